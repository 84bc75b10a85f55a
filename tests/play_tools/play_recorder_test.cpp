// A recorded play replays to the state it recorded: the game played through its stage, keys,
// lifecycle and network as the window delivers them, recorded, then replayed by the runner,
// whose last step checks the digest.
#include "app/play_recorder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "app/game.h"
#include "app/game_state.h"
#include "platform/art/art_loader.h"
#include "platform/services/testing/test_services.h"
#include "tools/play/play_runner.h"

namespace vantor {
namespace {

const SymbolLibrary& art() {
  static const auto loaded = art::loadArt(VANTOR_ART_DIR);
  return *loaded.library;
}

std::string readAll(const std::filesystem::path& file) {
  std::ifstream in(file);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

TEST(PlayRecorder, ARecordedPlayReplaysToTheSameState) {
  const auto file = std::filesystem::temp_directory_path() / "vantor_recorder_test.play";
  std::string digest;
  {
    TestServices t(art());
    t.system.setAndroid(false);
    Game game(t.services);
    PlayRecorder recorder(file, t.player, t.system, t.network, false);
    ASSERT_TRUE(recorder.ok());
    game.start();
    Stage& stage = t.stage();
    auto tap = [&](Point p, Millis after) {
      stage.pointerDown(p);
      t.advance(80);
      stage.pointerUp(p);
      game.betweenEvents();
      t.advance(after);
    };
    t.advance(2440);
    tap({580, 296}, 500);           // play
    tap({660, 430}, 500);           // on to the level-select page
    tap({170, 226}, 1300);          // level 1
    tap({400, 196}, 500);           // a new game
    tap({560, 107}, 500);           // hotspot 5's close-up
    tap({350, 194}, 700);           // item 3 taken
    stage.pointerMove({10, 10});    // hovering: not recorded
    stage.pointerDown({743, 114});  // item 3 dragged about the room and let go
    for (int i = 1; i <= 5; ++i) {
      t.advance(33);
      stage.pointerMove({743.0 - i * 60, 114.0 + i * 30});
    }
    stage.pointerUp({443, 264});
    t.advance(900);
    t.system.key(Key::Back);
    t.advance(300);
    t.system.deactivate();
    t.advance(1000);
    t.system.activate();
    t.system.stageActivate();
    t.network.setOnline(false);
    t.network.fireChange();
    t.advance(400);
    t.network.setOnline(true);
    t.network.fireChange();
    t.advance(1500);
    recorder.finish(game.main());
    digest = stateDigest(game.main());
  }
  const std::string text = readAll(file);
  EXPECT_NE(text.find("press @743,114\nwait 33\nmove @683,144\n"), std::string::npos) << text;
  EXPECT_EQ(text.find("@10,10"), std::string::npos) << text;
  for (const char* step :
       {"key back\n", "background\n", "foreground\n", "network off\n", "network on\n"})
    EXPECT_NE(text.find(step), std::string::npos) << step;
  ASSERT_NE(text.find("expect state " + digest + "\n"), std::string::npos) << text;

  auto parsed = play::parseScript(text, file.string());
  ASSERT_TRUE(parsed.errors.empty()) << parsed.errors[0];
  play::RunOptions options;
  std::ostringstream out;
  EXPECT_TRUE(play::runScript(art(), parsed.steps, file.string(), options, out).ok) << out.str();

  // A replay that ends elsewhere fails on the digest.
  parsed.steps.insert(parsed.steps.end() - 1, play::parseScript("wait 1000", "x").steps[0]);
  std::ostringstream failed;
  EXPECT_FALSE(play::runScript(art(), parsed.steps, file.string(), options, failed).ok);
  EXPECT_NE(failed.str().find("the state's digest is"), std::string::npos) << failed.str();
  std::filesystem::remove(file);
}

}  // namespace
}  // namespace vantor
