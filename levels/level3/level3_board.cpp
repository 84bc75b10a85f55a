// The board, the in-room clip of room "a2": it stands on "a1" until hotspot 9's keys have closed
// their zoom view (flag 14), then plays once at that room entry, under the input lock; its end
// opens hotspot 10. Every later entry shows its end state at once.
#include "engine/level.h"
#include "levels/level3/level3_data.h"
#include "levels/level3/level3_own_scripts.h"

namespace vantor::level3 {
namespace {

constexpr int kKeysClosed = 14;
constexpr int kBoardStarted = 15;
constexpr int kBoardEnded = 16;  // records that hotspot 10 has been opened

void Board_FUN_1(Level& level, const WeakClip& board) {
  const ClipPtr clip = board.lock();
  if (!clip) return;
  if (level.flag(kBoardStarted) == 1) {
    clip->gotoAndStop("a3");
  } else if (level.flag(kKeysClosed) == 1) {
    clip->gotoAndPlay("a2");
  } else {
    clip->stop();
  }
}

void Board_FUN_2(Level& level) {
  level.lock();
  level.setFlag(kBoardStarted, 1);
}

void Board_FUN_3(Level& level, const WeakClip& board) {
  if (const ClipPtr clip = board.lock()) clip->stop();
  level.unlock();
  openClosedHotspot(level, kClueHotspot, kBoardEnded);
}

}  // namespace

LabelScripts boardScripts(Level& level, const ClipPtr& board) {
  const WeakClip weak = board;
  return {{"a1", [&level, weak] { Board_FUN_1(level, weak); }},
          {"a2", [&level] { Board_FUN_2(level); }},
          {"a3", [&level, weak] { Board_FUN_3(level, weak); }}};
}

}  // namespace vantor::level3
