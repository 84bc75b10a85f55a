#pragma once
// The composition of the game: the main object over a set of services, with the factory that
// makes the level objects. The window, the scripted-play runner and the web build all start the
// game through this, so they cannot differ in what they run.
#include <memory>
#include <string>
#include <vector>

#include "platform/art/game_requirements.h"
#include "platform/services/services.h"
#include "shell/link_notice.h"
#include "shell/main_class.h"
#include "shell/tap_ripple.h"

namespace vantor {

// The level list: the levels the game offers, in the order of the level-select page. This is
// the one place that names them.
LevelList gameLevels();

// What the shell and every level of `levels` require of the art.
art::Requirements artRequirementsOf(const LevelList& levels);

// Everything the game requires of the art, in sections by the code that requires it: the art
// checker checks them all (gameArtRequirements), the art contract lists them section by section.
struct ArtRequirementSection {
  std::string title;
  std::string note;
  art::Requirements requirements;
};
std::vector<ArtRequirementSection> gameArtRequirementSections();

class Game {
 public:
  explicit Game(Services& services, LevelList levels = gameLevels());
  // Takes the main timeline off the stage and drops the live level while the services it uses
  // are still there.
  ~Game();
  Game(const Game&) = delete;
  Game& operator=(const Game&) = delete;
  MainClass& main() { return *main_; }
  // Places the main timeline on the stage: the game starts on its loading screen.
  void start();
  // Between two events of the loop: frees the level objects dropped meanwhile.
  void betweenEvents();

 private:
  std::shared_ptr<MainClass> main_;
  LinkNotice linkNotice_;  // a link that did not open is said so over the game
  TapRipple tapRipple_;    // a tap that nothing takes is answered at the finger
};

}  // namespace vantor
