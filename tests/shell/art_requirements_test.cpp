// The shell's requirements on the art hold for the test art and for the game's own art, and
// they notice what the shell cannot do without.
#include "shell/art_requirements.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>

#include "app/game.h"
#include "platform/art/art_loader.h"
#include "shell_test_art.h"

namespace vantor::shelltest {
namespace {

// An empty list gives an empty string, so comparing the result with "" both asserts that there are
// no faults and prints each one on its own line when there are.
std::string joined(const std::vector<std::string>& lines) {
  std::string all;
  for (const auto& line : lines) all += line + "\n";
  return all;
}

TEST(ShellArtRequirements, HoldForTheTestArt) {
  EXPECT_EQ(joined(shellArtRequirements(kShellTestLevels).check(shellTestArt())), "");
}

TEST(ShellArtRequirements, HoldForTheGamesArt) {
  const art::LoadResult art = art::loadArt(VANTOR_ART_DIR);
  // Must stop the test on failure, since the library is dereferenced below. The level count is
  // taken from the game's own list, so the art is held to as many levels as the game offers.
  ASSERT_TRUE(art.ok()) << joined(art.errors);
  const int levels = static_cast<int>(gameLevels().size());
  EXPECT_EQ(joined(shellArtRequirements(levels).check(*art.library)), "");
}

// One way to break the art, and the text that some fault must then contain.
struct Damage {
  const char* missing;
  std::function<void(SymbolLibrary&)> apply;
};

void removeChild(SymbolLibrary& lib, const std::string& symbol, const std::string& name) {
  std::erase_if(lib.symbols[symbol].children, [&](const Placement& p) { return p.name == name; });
}

TEST(ShellArtRequirements, NameWhatIsMissing) {
  const Damage damages[] = {
      {"L2", [](SymbolLibrary& lib) { removeChild(lib, "Main", "L2"); }},
      {"ins", [](SymbolLibrary& lib) { removeChild(lib, "EndAdvert", "ins"); }},
      {"exNo", [](SymbolLibrary& lib) { removeChild(lib, "ExitDialog", "exNo"); }},
      {"a4", [](SymbolLibrary& lib) { lib.symbols["LoadPanel"].labels.pop_back(); }},
      {"Button", [](SymbolLibrary& lib) { lib.sounds.clear(); }},
  };
  // Each row damages a fresh copy, so faults do not pile up from row to row. One matching fault is
  // enough, as a single loss may be reported in several ways.
  for (const Damage& damage : damages) {
    SymbolLibrary lib = shellTestArt();
    damage.apply(lib);
    const auto faults = shellArtRequirements(kShellTestLevels).check(lib);
    EXPECT_TRUE(std::any_of(
        faults.begin(), faults.end(),
        [&](const std::string& f) { return f.find(damage.missing) != std::string::npos; }))
        << damage.missing << ":\n"
        << joined(faults);
  }
}

}  // namespace
}  // namespace vantor::shelltest
