#pragma once
// Tells the player, over whatever screen shows, that a link could not be opened (no web browser,
// or the one there gave up), with the address, so that they can open it elsewhere. The notice
// stands on the stage above the game until its OK button is tapped; its backdrop keeps taps from
// the game meanwhile. A second failure while it shows puts the newer address in it.
//
// It listens to the game's browser from construction to destruction.
#include <string>

#include "platform/art/requirements.h"
#include "platform/services/services.h"
#include "shell/stage_notice.h"

namespace vantor {

class LinkNotice {
 public:
  static constexpr const char* kSymbol = "Shell.LinkNotice";
  static constexpr const char* kName = "linkNotice";  // stage/linkNotice in the runner

  explicit LinkNotice(Services& services);
  ~LinkNotice();
  LinkNotice(const LinkNotice&) = delete;
  LinkNotice& operator=(const LinkNotice&) = delete;

  void show(const std::string& url) { notice_.show(url); }
  void close() { notice_.close(); }
  bool shown() const { return notice_.shown(); }

 private:
  Services& services_;
  StageNotice notice_;
};

// What the notice needs of the art.
art::Requirements linkNoticeArtRequirements();

}  // namespace vantor
