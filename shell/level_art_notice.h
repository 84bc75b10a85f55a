#pragma once
// Tells the player, over the level select, that a level's art could not be fetched, naming the
// file and the fault, and that choosing the level again tries again. For builds whose levels'
// art comes over a network (the web build); it stands until its OK button is tapped.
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

  explicit LevelArtNotice(Services& services) : notice_(services, kSymbol, kName, kFault) {}
  void show(const std::string& fault) { notice_.show(fault); }
  void close() { notice_.close(); }
  bool shown() const { return notice_.shown(); }

 private:
  StageNotice notice_;
};

// What the notice needs of the art.
inline art::Requirements levelArtNoticeArtRequirements() {
  art::Requirements r;
  r.child(LevelArtNotice::kSymbol, LevelArtNotice::kFault)
      .child(LevelArtNotice::kSymbol, StageNotice::kOkButton);
  return r;
}

}  // namespace vantor
