// vantor-artcheck: loads the whole art set and prints every fault, so broken art is found
// before the game is started on it.
#include <filesystem>
#include <iostream>
#include <string_view>

#include "app/game.h"
#include "platform/art/art_check.h"
#include "platform/art/game_requirements.h"
#include "platform/backends/sdl/render/font_check.h"
#include "tools/artcheck/art_contract.h"

namespace {

// Turns the command line into one of several jobs on the art or on the game's declared
// requirements, and returns that job's result as the exit code. The usage text and the contract
// are printed from inside the argument loop; the other jobs are chosen after it from the flags it
// set. Reports go to stdout, while notes and command-line errors go to stderr.
constexpr std::string_view kUsage =
    "usage: vantor-artcheck [--art DIR] [--requirements | --tap-targets] | --contract\n"
    "\n"
    "Loads the art set (DIR/stage.json and the files it lists, default DIR: art) and prints\n"
    "every fault: bad JSON, unknown or duplicate symbols, labels and frame ranges outside the\n"
    "frames, missing SVG files, SVG the game's rasteriser does not draw, pictures reaching\n"
    "more than ten stage sizes beyond the stage, and fonts that are missing, cut short, or do\n"
    "not open and draw text in the game's font library.\n"
    "\n"
    "  --art DIR        the art folder to check\n"
    "  --requirements   also check the labels, children and frames the game requires\n"
    "  --tap-targets    measure every clip the game taps instead: each one under 56 x 56\n"
    "                   stage units is named with its size, each two live together that\n"
    "                   overlap are named, and either is a fault; the last line counts them\n"
    "  --contract       print the art contract instead: every name, label, frame and sound\n"
    "                   the code requires, as docs/art-contract.md holds it\n"
    "  --locks          list instead each stretch in which a control's answer or a close-up's\n"
    "                   opening holds the input lock longer than 200 ms (rewards the player\n"
    "                   watches are left out); the last line counts them\n"
    "  --help           this text\n"
    "\n"
    "Exits with 0 when the art has no fault, 1 when it has, 2 on a bad command line.\n";

}  // namespace

int main(int argc, char** argv) {
  std::filesystem::path artDir = "art";
  bool withRequirements = false;
  bool tapTargets = false;
  bool locks = false;
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    if (arg == "--help" || arg == "-h") {
      std::cout << kUsage;
      return 0;
    }
    // Acts as soon as it is met: arguments after it are not read, and the art folder plays no
    // part, since the document comes from the requirements alone.
    if (arg == "--contract") {
      vantor::art::writeArtContract(vantor::gameArtRequirementSections(), std::cout);
      return 0;
    }
    if (arg == "--requirements") {
      withRequirements = true;
    } else if (arg == "--tap-targets") {
      tapTargets = true;
    } else if (arg == "--locks") {
      locks = true;
    } else if (arg == "--art" && i + 1 < argc) {
      artDir = argv[++i];
    } else {
      // An --art with no folder after it also ends here, because its branch needs a following
      // argument.
      std::cerr << "vantor-artcheck: unknown argument \"" << arg << "\"\n" << kUsage;
      return 2;
    }
  }
  // The order decides when several flags are given: --locks wins over --tap-targets, and either
  // one wins over --requirements.
  if (locks) return vantor::art::printLockedStretches(vantor::gameArtRequirements(), std::cout);
  if (tapTargets)
    return vantor::art::runTapTargetCheck(artDir, vantor::gameArtRequirements(), std::cout);
  // Stays empty without --requirements, so the check below then covers the art set alone.
  vantor::art::Requirements requirements;
  if (withRequirements) {
    requirements = vantor::gameArtRequirements();
    // An empty set would pass without a word, so the note tells that nothing was required; the
    // check still runs.
    if (requirements.count() == 0)
      std::cerr << "vantor-artcheck: note: this build holds no game requirements; only the art "
                   "set itself is checked\n";
  }
  return vantor::art::runArtCheck(artDir, requirements, std::cout, vantor::sdl::fontFault);
}
