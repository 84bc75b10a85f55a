#pragma once
// Where a level's art comes from when the art is read in parts: the game asks for a level's art
// when the level is chosen and lets the others go. A build that reads all art at start has
// none of this (the main object then goes straight on).
#include <functional>
#include <string>

namespace vantor {

class LevelArt {
 public:
  virtual ~LevelArt() = default;
  // Makes the art of the level in `folder` ready and then calls `ready` with whether it can be
  // played (a fault is reported by the implementation, naming the file). It may call `ready`
  // before returning, when reading is quick and local.
  virtual void prepare(const std::string& folder, std::function<void(bool ok)> ready) = 0;
  // The level's art is not needed any more.
  virtual void release(const std::string& folder) = 0;
  // Whether preparing will hold the game up long enough (over about 100 ms) that the loading
  // should be on screen first.
  virtual bool slowToPrepare(const std::string& /*folder*/) const { return false; }
};

}  // namespace vantor
