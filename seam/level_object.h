#pragma once
// What the main object needs of a live level object. The levels (engine/ and levels/) implement
// it; the shell only holds the object in its slot and calls these.
#include <memory>
#include <optional>
#include <string_view>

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
  // The game is leaving play for a moment (the background, the exit dialog): a drag under way
  // ends at once, the item back in its place. A level without dragging has nothing to do.
  virtual void cancelDrag() {}
  // The player asks where a tap still does something (the desktop's H key): the level shows it
  // for a moment without changing anything. A level without the aid does nothing.
  virtual void showTappableSpots() {}
  // A field of the level by its name ("Score", "GME_FRAME"), or an entry of one of its lists
  // ("HIT_ID_ARR", 12); for the scripted-play runner's checks. Empty when there is no such field.
  virtual std::optional<double> probe(std::string_view /*name*/, int /*index*/ = -1) const {
    return std::nullopt;
  }
};

}  // namespace vantor
