#pragma once
// What a player sees of a solved puzzle beside the "Solved" sound: a short burst of light over
// the control that was set right (about 600 ms), drawn over everything and taking no input. It
// changes nothing of the game and holds no lock; with reduced motion a still mark shows for the
// same time instead.
#include <optional>

#include "platform/core/owner.h"
#include "platform/core/scheduler.h"
#include "platform/display/clip.h"
#include "platform/display/stage.h"

namespace vantor {

class SolvedSparkle {
 public:
  static constexpr const char* kSymbol = "Shell.SolvedSparkle";
  static constexpr const char* kName = "solvedSparkle";  // stage/solvedSparkle in the runner
  static constexpr const char* kStillLabel = "still";    // the mark shown with reduced motion
  static constexpr Millis kShownMs = 600;

  SolvedSparkle(Stage& stage, Scheduler& scheduler) : stage_(stage), scheduler_(scheduler) {}
  ~SolvedSparkle();
  SolvedSparkle(const SolvedSparkle&) = delete;
  SolvedSparkle& operator=(const SolvedSparkle&) = delete;

  // Over `control` (stage units), sized to it within limits.
  void show(const Rect& control, bool still);

 private:
  void hide();

  Stage& stage_;
  Scheduler& scheduler_;
  Owner owner_;
  ClipPtr clip_;
  std::optional<TimerId> hideTimer_;
};

}  // namespace vantor
