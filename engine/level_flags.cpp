// The level's flags as hotspot scripts and puzzles reach them, and the sub-view marker.
#include "engine/level.h"
#include "platform/core/log.h"

namespace vantor {

// A number outside the table reads as 0, just like a flag not yet set; only the warning tells them
// apart.
int Level::flag(int index) const {
  if (!HIT_ID_ARR.has(index)) {
    log::warn("level " + std::to_string(data_.levelNumber) + " has no target flag " +
              std::to_string(index));
    return 0;
  }
  return HIT_ID_ARR[index];
}

void Level::setFlag(int index, int value) {
  if (!HIT_ID_ARR.has(index)) {
    log::warn("level " + std::to_string(data_.levelNumber) + " has no target flag " +
              std::to_string(index));
    return;
  }
  // Stores only 0 or 1, because holds() compares with 1: a value of 5 becomes 1.
  HIT_ID_ARR[index] = value != 0 ? 1 : 0;
}

bool Level::itemTaken(int item) const {
  return OBJECTTAKE_ARR.has(item) && OBJECTTAKE_ARR[item] == 1;
}

// Unlike flag(), a number out of range logs nothing here and counts as unmet.
bool Level::holds(const Condition& condition) const {
  if (condition.kind == Condition::Kind::ItemTaken) return itemTaken(condition.number);
  return HIT_ID_ARR.has(condition.number) && HIT_ID_ARR[condition.number] == 1;
}

// While a clip is held here, a refused drop opens no close-up.
void Level::setDownClip(ClipPtr innerClip) {
  DOWN_CLIP = std::move(innerClip);
}
void Level::clearDownClip() {
  DOWN_CLIP = nullptr;
}

}  // namespace vantor
