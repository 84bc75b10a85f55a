#pragma once
// The level as a puzzle sees it, reduced to records: the flags, the input lock (which really
// switches input off on the test's main timeline, so locked taps never arrive), DOWN_CLIP, and
// the items used up and laid out, and the announcements of a solved puzzle.
#include <utility>
#include <vector>

#include "platform/display/player.h"
#include "platform/services/clock_tweens.h"
#include "puzzles/puzzle_host.h"

namespace vantor::testing {

class FakeHost final : public PuzzleHost {
 public:
  FakeHost(Player& player, Tweens& tweens, Clip& mainTimeline)
      : player_(player), tweens_(tweens), main_(mainTimeline) {}

  int flag(int index) const override { return flags.at(static_cast<std::size_t>(index)); }
  void setFlag(int index, int value) override { flags.at(static_cast<std::size_t>(index)) = value; }
  void setDownClip(ClipPtr innerClip) override { downClip = std::move(innerClip); }
  void clearDownClip() override { downClip.reset(); }
  void lock() override {
    lockCalls.push_back(true);
    setLocked(true);
  }
  void unlock() override {
    lockCalls.push_back(false);
    setLocked(false);
  }
  void useUpItem(int item) override { usedUp.push_back(item); }
  void revealItems(const ClipPtr& parent, const std::vector<int>& items) override {
    revealed.emplace_back(parent.get(), items);
  }
  const Owner& owner() const override { return owner_; }
  Scheduler& scheduler() override { return player_.scheduler(); }
  Tweens& tweens() override { return tweens_; }
  const GlowFilter& glow() const override { return glow_; }
  void announceSolved(const Rect& control) override { solvedAt.push_back(control); }

  bool locked() const { return locked_; }
  void dropLevel() { owner_.drop(); }

  std::vector<int> flags = std::vector<int>(100, 0);
  ClipPtr downClip;
  std::vector<bool> lockCalls;  // true for each lock, false for each unlock, in order
  std::vector<int> usedUp;
  std::vector<std::pair<const Clip*, std::vector<int>>> revealed;
  std::vector<Rect> solvedAt;  // each announcement of a solved puzzle: where its pieces stood

 private:
  void setLocked(bool on) {
    locked_ = on;
    main_.setMouseEnabled(!on);
    main_.setMouseChildren(!on);
  }

  Player& player_;
  Tweens& tweens_;
  Clip& main_;
  Owner owner_;
  GlowFilter glow_;
  bool locked_ = false;
};

}  // namespace vantor::testing
