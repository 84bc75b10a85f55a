#pragma once
// Tells the player, over the level select, that a level's art could not be had, naming the file
// and the fault, and what to do about it: a fetch over a network that was not there (the web
// build) or a damaged or missing file (the desktop). It stands until its OK button is tapped;
// choosing the level again reads it again.
#include <string>

#include "platform/art/requirements.h"
#include "platform/services/services.h"
#include "shell/stage_notice.h"

namespace vantor {

class LevelArtNotice {
 public:
  static constexpr const char* kSymbol = "Shell.LevelArtNotice";
  static constexpr const char* kName = "levelArtNotice";  // stage/levelArtNotice in the runner
  static constexpr const char* kFault = "fault";
  static constexpr const char* kAdvice = "advice";
  // For a build whose levels' art is on the player's own disk: trying the network is no help.
  static constexpr const char* kDamagedFilesAdvice =
      "Reinstall the game: its files may be damaged.";

  // `advice`: what the player can do, in place of the art's own line (a fetch's) when given.
  explicit LevelArtNotice(Services& services, std::string advice = {})
      : notice_(services, kSymbol, kName, kFault), advice_(std::move(advice)) {}
  void show(const std::string& fault) {
    notice_.show(fault);
    if (!advice_.empty()) notice_.setText(kAdvice, advice_);
  }
  void close() { notice_.close(); }
  bool shown() const { return notice_.shown(); }

 private:
  StageNotice notice_;
  std::string advice_;
};

// What the notice needs of the art.
inline art::Requirements levelArtNoticeArtRequirements() {
  art::Requirements r;
  r.child(LevelArtNotice::kSymbol, LevelArtNotice::kFault)
      .child(LevelArtNotice::kSymbol, LevelArtNotice::kAdvice)
      .child(LevelArtNotice::kSymbol, StageNotice::kOkButton);
  return r;
}

}  // namespace vantor
