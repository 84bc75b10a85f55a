#pragma once
// What the main object needs of a live level object. The levels (engine/ and levels/) implement
// it; the shell only holds the object in its slot and calls these.
#include <memory>

namespace vantor {

class LevelObject {
 public:
  virtual ~LevelObject() = default;
  virtual void SAVE_FUN() = 0;
  virtual void REMOVE_LIST() = 0;
  virtual void FINAL_PAGE_FUN() = 0;
  // The slot is being cleared: stop every interval, delay, tween and subscription at once, so
  // that nothing of this level runs again.
  virtual void drop() = 0;
};

}  // namespace vantor
