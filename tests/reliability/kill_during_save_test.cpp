// The game killed while it saves: a child process plays Level 1 on the game's file store and
// saves it again and again (going to the background saves the level), and is killed with
// SIGKILL at a random moment. Each time the store must hold the save before the one in progress
// or that one, whole and valid, and the next child must continue the game from it.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <optional>
#include <random>
#include <sstream>
#include <string>
#include <thread>

#include "engine/saved_game.h"
#include "levels/level1/level1_data.h"
#include "platform/art/art_loader.h"
#include "platform/services/file_store.h"
#include "tools/play/play_script.h"
#include "tools/play/play_session.h"

namespace vantor {
namespace {

namespace fs = std::filesystem;

constexpr int kKills = 200;
constexpr int kScoreStep = 7;  // the score's rise per second of play

// Into Level 1's play page from the loading screen.
constexpr const char* kToPlayPage = R"(
wait 2440
tap play_btn
tap next_btns
tap L1
wait 1250
)";

// One second of play, then the background, which saves the level.
constexpr const char* kPlayAndSave = R"(
wait 1000
background
)";
constexpr const char* kBackToPlay = "foreground\n";

std::vector<play::Step> steps(const std::string& text) {
  auto parsed = play::parseScript(text, "kill_during_save");
  EXPECT_TRUE(parsed.errors.empty()) << parsed.errors.front();
  return parsed.steps;
}

void say(int fd, const std::string& line) {
  const std::string text = line + "\n";
  [[maybe_unused]] const auto written = ::write(fd, text.data(), text.size());
}

// The child: continues the saved game (or starts one when there is none), tells the parent, and
// then plays and saves until it is killed. Never returns.
[[noreturn]] void saveUntilKilled(const SymbolLibrary& library, const fs::path& dataDir,
                                  std::optional<int> savedScore, int fd) {
  play::RunOptions options;
  options.dataDir = dataDir;
  std::ostringstream quiet;
  play::Session session(library, options, quiet);
  std::string start = kToPlayPage;
  if (savedScore)
    start += "expect frame level/LOADBTN 2\ntap level/LOADBTN\nexpect flag level.Score " +
             std::to_string(*savedScore) + "\n";
  else
    start += "expect frame level/LOADBTN 1\ntap level/Play_level\n";
  start += "expect label level a1\n";
  auto run = [&](const std::vector<play::Step>& list) {
    std::string why;
    for (const play::Step& s : list)
      if (!session.run(s, why)) {
        say(fd, "failed: line " + std::to_string(s.line) + ": " + why + "\n" + quiet.str());
        ::_exit(3);
      }
  };
  run(steps(start));
  say(fd, "continued");
  const auto save = steps(kPlayAndSave);
  const auto back = steps(kBackToPlay);
  for (int i = 0; i < 1'000'000; ++i) {
    run(save);
    say(fd, "saved");
    run(back);
  }
  ::_exit(4);
}

struct ChildReport {
  bool continued = false;
  int saves = 0;  // saves completed and reported
  std::string text;
};

void readLines(int fd, ChildReport& report, bool untilContinued) {
  char buffer[4096];
  while (!(untilContinued && report.continued)) {
    const ssize_t n = ::read(fd, buffer, sizeof buffer);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return;
    report.text.append(buffer, static_cast<std::size_t>(n));
    report.continued = report.text.find("continued\n") != std::string::npos;
  }
}

int countOf(const std::string& text, const std::string& line) {
  int n = 0;
  for (auto at = text.find(line); at != std::string::npos; at = text.find(line, at + line.size()))
    ++n;
  return n;
}

TEST(KillDuringSave, TheStoreIsAlwaysTheOldOrTheNewSaveAndTheGameContinuesFromIt) {
  auto loaded = art::loadArt(VANTOR_ART_DIR);
  ASSERT_TRUE(loaded.ok());
  const fs::path dir =
      fs::temp_directory_path() / ("vantor-kill-during-save-" + std::to_string(::getpid()));
  fs::remove_all(dir);
  fs::create_directories(dir);

  const unsigned seed = std::random_device{}();
  std::mt19937 random(seed);
  SCOPED_TRACE("seed " + std::to_string(seed));
  std::optional<int> score;  // what the store holds: the score saved, or no game
  int killedMidWrite = 0, saves = 0, oldKept = 0, newFound = 0;
  // Kills land from before the first save to a few saves into the loop.
  std::uniform_int_distribution<int> delayMicros(0, 12'000);
  for (int kill = 0; kill < kKills; ++kill) {
    SCOPED_TRACE("kill " + std::to_string(kill + 1));
    int fds[2];
    ASSERT_EQ(::pipe(fds), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      ::close(fds[0]);
      saveUntilKilled(*loaded.library, dir, score, fds[1]);
    }
    ::close(fds[1]);
    ChildReport report;
    readLines(fds[0], report, true);
    if (report.continued) {
      std::this_thread::sleep_for(std::chrono::microseconds(delayMicros(random)));
      ::kill(child, SIGKILL);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    readLines(fds[0], report, false);
    ::close(fds[0]);
    ASSERT_TRUE(report.continued) << "the child could not continue the saved game:\n"
                                  << report.text;
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << report.text;
    report.saves = countOf(report.text, "saved\n");
    saves += report.saves;

    bool temporary = false;
    for (const auto& entry : fs::directory_iterator(dir)) {
      const std::string name = entry.path().filename().string();
      ASSERT_EQ(name.find(".damaged-"), std::string::npos) << "a torn store: " << name;
      temporary = temporary || name.find(".tmp-") != std::string::npos;
    }
    killedMidWrite += temporary ? 1 : 0;

    // What the next run of the game finds.
    const int started = score.value_or(0);
    FileStoreProvider stores(dir);
    const auto store = stores.open("Vantor01");
    ASSERT_TRUE(store);
    if (store->size() == 0) {
      // Only a new game killed before its first save leaves no store.
      ASSERT_FALSE(score) << "a saved game was lost";
      ASSERT_EQ(report.saves, 0);
      continue;
    }
    const ReadResult read = readSavedGame(*store, level1::level1Data());
    ASSERT_TRUE(std::holds_alternative<SavedGame>(read)) << std::get<std::string>(read);
    const int saved = std::get<SavedGame>(read).Score;
    const int old = started + kScoreStep * report.saves;
    ASSERT_TRUE(saved == old || saved == old + kScoreStep)
        << "the store holds score " << saved << "; the last save finished held " << old;
    (saved == old ? oldKept : newFound) += 1;
    score = saved;
  }
  fs::remove_all(dir);
  std::cout << kKills << " kills, " << saves << " saves finished, " << killedMidWrite
            << " kills in the middle of writing a save; the store held the last finished save "
            << oldKept << " times and the one in progress " << newFound << " times\n";
  // Kills must have landed while a save was being written, or the test proves nothing.
  EXPECT_GT(killedMidWrite, 0);
  EXPECT_GT(oldKept, 0);
  EXPECT_GT(newFound, 0);
}

}  // namespace
}  // namespace vantor
