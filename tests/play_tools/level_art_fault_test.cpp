// A level's art read when the level is chosen, from an art folder damaged after the game
// started: the player stays on the level select with the notice naming the file and the fault,
// OK closes it, and once the file is mended choosing the level again enters it.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <sstream>

#include "app/game.h"
#include "app/level_art_reader.h"
#include "platform/art/art_parts.h"
#include "shell/level_art_notice.h"
#include "tools/play/play_session.h"
#include "tools/play/screenshot.h"

namespace vantor::play {
namespace {

namespace fs = std::filesystem;

// Runs a game on a private copy of the art, damages one room file of Level 2 after the shell has
// loaded, and follows what choosing that level does. ArtParts reads the shell at set-up and a
// level's folder when the level is chosen, through the LevelArtReader given to the session's
// options. One session lives through both kinds of damage and the mending, so a failed read must
// leave nothing behind that spoils the next. The two file helpers work in binary, so the mended
// file has the very bytes of the first.
std::string readAll(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

void writeAll(const fs::path& file, const std::string& text) {
  std::ofstream(file, std::ios::binary | std::ios::trunc) << text;
}

// What the game has saved, store by store.
std::map<std::string, std::optional<StoreMap>> savedGames(Session& session) {
  std::map<std::string, std::optional<StoreMap>> saved;
  // Two fixed stores and then one for each level; the optional keeps a store that was never saved
  // apart from one saved empty.
  for (const std::string& name : {std::string("MAINSHARED"), std::string("adFreeORV")})
    saved[name] = session.services().stores.saved(name);
  for (const LevelEntry& level : gameLevels())
    saved[level.storeName] = session.services().stores.saved(level.storeName);
  return saved;
}

class DamagedLevelArt : public ::testing::Test {
 protected:
  void SetUp() override {
    dir = fs::path(::testing::TempDir()) / "vantor_damaged_level_art";
    // Clears what an interrupted run may have left, since a copy without an overwrite option fails
    // on files that already exist.
    fs::remove_all(dir);
    fs::copy(VANTOR_ART_DIR, dir, fs::copy_options::recursive);
    parts = std::make_unique<art::ArtParts>(std::make_unique<art::DiskArtFiles>(dir),
                                            artFoldersOf(gameLevels()));
    // The shell must be loaded before the session is built on the library; the level folders stay
    // unread, which leaves time to damage one.
    ASSERT_TRUE(parts->loadShell());
    reader = std::make_unique<LevelArtReader>(*parts);
    // A plain pointer: the reader stays owned by the fixture and has to outlive the session.
    options.levelArt = reader.get();
    options.outDir = fs::path(VANTOR_SHOTS_DIR) / "damaged_level_art";
    fs::create_directories(options.outDir);
    options.screenshot = pngScreenshotWriter(dir);
    session = std::make_unique<Session>(parts->library(), options, out);
  }
  void TearDown() override { fs::remove_all(dir); }

  void play(const std::string& script) {
    for (const Step& s : parseScript(script, "test").steps) {
      std::string why;
      ASSERT_TRUE(session->run(s, why)) << s.source << ": " << why;
    }
  }
  // Null when no notice is on the stage, so the tests use the result as a yes or no.
  ClipPtr notice() { return session->resolve("stage/levelArtNotice"); }

  fs::path dir;
  std::unique_ptr<art::ArtParts> parts;
  std::unique_ptr<LevelArtReader> reader;
  RunOptions options;
  std::ostringstream out;
  // Declared last and so destroyed first, while the parts, reader, options and stream it was given
  // still exist.
  std::unique_ptr<Session> session;
};

constexpr const char* kToLevelSelect =
    "wait 2440\ntap play_btn\ntap next_btns\nwait 1500\nexpect label main a4\n";

TEST_F(DamagedLevelArt, TheNoticeNamesTheFileAndAMendedFileIsReadOnTheNextChoice) {
  play(kToLevelSelect);
  const fs::path room = dir / "level2" / "room3.json";
  const std::string whole = readAll(room);
  // Makes sure that half of the file is a real cut and not an almost empty file.
  ASSERT_GT(whole.size(), 100u);
  const auto savedBefore = savedGames(*session);

  struct Damage {
    const char* name;
    bool remove;  // else cut short
  };
  // Both rounds start from the unchosen level in the same session: the first leaves half a file,
  // and the second removes that half.
  for (const Damage& damage : {Damage{"cut short", false}, Damage{"missing", true}}) {
    SCOPED_TRACE(damage.name);
    if (damage.remove)
      fs::remove(room);
    else
      writeAll(room, whole.substr(0, whole.size() / 2));
    play("tap L2\nwait 100\nexpect label main a4\nexpect visible stage/levelArtNotice yes\n");
    ASSERT_TRUE(notice());
    const ClipPtr fault = notice()->child(LevelArtNotice::kFault);
    ASSERT_TRUE(fault);
    EXPECT_NE(fault->text().find("room3.json"), std::string::npos) << fault->text();
    EXPECT_EQ(notice()->child(LevelArtNotice::kAdvice)->text(),
              LevelArtNotice::kDamagedFilesAdvice);
    EXPECT_FALSE(parts->levelLoaded("level2"));
    // One picture is enough, so only the first round takes it, after a wait with the notice up.
    if (!damage.remove) play("wait 600\nscreenshot level_art_notice_desktop\n");
    // Under the notice the level select takes no tap.
    play("tap L1\nwait 100\nexpect label main a4\n");
    play("tap stage/levelArtNotice/okBtn\nwait 600\n");
    EXPECT_FALSE(notice());
    play("expect label main a4\nexpect unlocked\n");
    // Compared in each round, after the notice is closed, so that a write made at any point of the
    // failed choice shows.
    EXPECT_EQ(savedGames(*session), savedBefore)
        << "a level that could not be read changed saved games";
  }

  // Writes the file anew, as the last round removed it. The tap that was refused twice must now
  // reach a5 without a restart.
  writeAll(room, whole);
  play("tap L2\nwait 100\nexpect label main a5\nexpect flag LEVEL_NUM 2\n");
  EXPECT_FALSE(notice());
  EXPECT_TRUE(parts->levelLoaded("level2"));
}

}  // namespace
}  // namespace vantor::play
