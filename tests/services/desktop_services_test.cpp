// The desktop build's facilities, on this machine: no audio device or display is needed.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <thread>

#include "platform/backends/sdl/services/desktop_network.h"
#include "platform/backends/sdl/services/desktop_system.h"
#include "platform/backends/sdl/services/mixer_sound.h"
#include "platform/backends/sdl/services/pref_path.h"
#include "platform/backends/sdl/services/sdl_browser.h"
#include "platform/backends/sdl/services/walkthrough_folder.h"

namespace vantor {
namespace {

namespace fs = std::filesystem;

// Runs the desktop services against the real machine: network interfaces, data and walkthrough
// folders, sound, link opening and the app lifecycle. Surroundings are steered through environment
// variables, temporary files and small system programs. Much of what is checked is what the player
// would read, so tests capture stderr around the calls and search the text. Capturing has to start
// before the service acts and end before the text is examined.
TEST(DesktopNetwork, ListsInterfacesWithoutTheLoopback) {
  for (const auto& info : readSystemInterfaces()) {
    EXPECT_FALSE(info.name.empty());
    EXPECT_NE(info.name, "lo");
  }
  DesktopNetwork network;
  EXPECT_TRUE(network.supported());
  // The service must agree in number with a fresh reading of the system, whatever interfaces this
  // machine has.
  EXPECT_EQ(network.interfaces().size(), readSystemInterfaces().size());
}

TEST(PrefPath, TheEnvironmentOverridesTheSystemFolder) {
  // The detour through ".." shows that the result is normalised: paths compare by their text, so
  // one returned as given would not equal the short form expected below.
  const fs::path folder = fs::temp_directory_path() / "vantor-data" / ".." / "vantor-data";
  ::setenv("VANTOR_DATA_DIR", folder.c_str(), 1);
  const auto path = prefPath();
  ::unsetenv("VANTOR_DATA_DIR");
  // Checked only after the variable is removed, since a failed ASSERT returns at once and would
  // leave it set for later tests.
  ASSERT_TRUE(path);
  EXPECT_EQ(*path, fs::temp_directory_path() / "vantor-data");
}

// The game's own walkthrough pages are found in the art folder's "walkthrough" when they are
// there; with none anywhere, nothing is found and a warning names where it looked.
TEST(WalkthroughFolder, IsTheArtFoldersWhenItHoldsThePages) {
  // The process id keeps test runs going on at the same time out of each other's folder.
  const fs::path art = fs::temp_directory_path() / ("vantor-art-" + std::to_string(::getpid()));
  fs::create_directories(art / "walkthrough");
  ::testing::internal::CaptureStderr();
  // The folder exists but holds no page yet, and existing is not enough for it to count.
  EXPECT_FALSE(walkthroughFolder(art));
  const std::string warning = ::testing::internal::GetCapturedStderr();
  EXPECT_NE(warning.find((art / "walkthrough").string()), std::string::npos) << warning;
  // The unnamed stream is destroyed at the end of this statement, so the page is written and
  // closed before the next search.
  std::ofstream(art / "walkthrough" / "level-1.html") << "<!doctype html>";
  EXPECT_EQ(walkthroughFolder(art), art / "walkthrough");
  fs::remove_all(art);
}

// Sounds with the dummy audio driver: a device that plays into nothing.
class MixerSoundTest : public ::testing::Test {
 protected:
  // The driver has to be chosen before a test creates its MixerSound, because SDL reads the
  // variable when audio starts.
  void SetUp() override {
    ::setenv("SDL_AUDIODRIVER", "dummy", 1);
    wav_ = fs::temp_directory_path() / ("vantor-click-" + std::to_string(::getpid()) + ".wav");
    writeSilentWav(wav_);
  }
  // Also clears the driver names that some tests set for themselves, even when such a test fails
  // or is skipped halfway.
  void TearDown() override {
    fs::remove(wav_);
    ::unsetenv("SDL_AUDIODRIVER");
  }

  // 0.01 s of 16-bit mono silence.
  static void writeSilentWav(const fs::path& path) {
    // 220 samples at 22050 a second last about 0.01 s and take 440 bytes at two bytes each.
    const std::uint32_t rate = 22050, samples = 220, dataBytes = samples * 2;
    std::ofstream out(path, std::ios::binary);
    // Writes the bytes in the machine's own order, which is the order WAV expects on a
    // little-endian host.
    auto u32 = [&](std::uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
    auto u16 = [&](std::uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
    out.write("RIFF", 4);
    // A RIFF size leaves out its own first 8 bytes: 4 for "WAVE", 24 for the format chunk and 8
    // for the data chunk's header make 36, plus 440 of samples gives 476.
    u32(36 + dataBytes);
    out.write("WAVEfmt ", 8);
    // Length of the format chunk, which the next six fields must add up to: 2 + 2 + 4 + 4 + 2 + 2
    // = 16.
    u32(16);
    u16(1);
    u16(1);
    u32(rate);
    // Bytes per second: 22050 samples of 2 bytes on one channel, 44100.
    u32(rate * 2);
    u16(2);
    u16(16);
    out.write("data", 4);
    u32(dataBytes);
    for (std::uint32_t i = 0; i < samples; ++i) u16(0);
  }

  fs::path wav_;
};

TEST_F(MixerSoundTest, PlaysOverlappingAndWarnsOnceForAMissingFile) {
  MixerSound::SoundFiles files;
  files["Button"] = SoundDef{"Button", wav_.string()};
  // Listed, but its file does not exist; "Unknown" further down is not listed at all. Both must
  // give a warning and neither may stop the game.
  files["Door"] = SoundDef{"Door", "/nonexistent/door.wav"};
  MixerSound sound(files);
  ASSERT_TRUE(sound.hasDevice());

  ::testing::internal::CaptureStderr();
  sound.play("Button");
  sound.play("Button");  // overlapping playbacks are fine
  sound.play("Door");
  sound.play("Door");
  sound.play("Unknown");
  sound.stopAll();
  const std::string warnings = ::testing::internal::GetCapturedStderr();

  EXPECT_EQ(warnings.find("Button"), std::string::npos) << warnings;
  const auto first = warnings.find("/nonexistent/door.wav");
  ASSERT_NE(first, std::string::npos) << warnings;
  // Searching from just past the first match finds any second mention, so the path must appear
  // exactly once although Door was played twice.
  EXPECT_EQ(warnings.find("/nonexistent/door.wav", first + 1), std::string::npos)
      << "one warning per missing file: " << warnings;
  EXPECT_NE(warnings.find("Unknown"), std::string::npos) << warnings;
}

TEST_F(MixerSoundTest, WithoutADeviceTheGamePlaysSilent) {
  ::setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
  ::testing::internal::CaptureStderr();
  {
    // The inner scope destroys the mixer before the capture ends, so anything printed while it
    // shuts down is in the text too. The sound file itself exists, which leaves the device as the
    // only thing wrong.
    MixerSound sound({{"Button", SoundDef{"Button", wav_.string()}}});
    EXPECT_FALSE(sound.hasDevice());
    // Both calls must do nothing and return when there is no device.
    sound.play("Button");
    sound.stopAll();
  }
  const std::string warnings = ::testing::internal::GetCapturedStderr();
  EXPECT_NE(warnings.find("no audio device"), std::string::npos) << warnings;
}

// The audio library's own complaints (ALSA prints several lines when its device is missing)
// stay out of the terminal: the player reads one line.
TEST_F(MixerSoundTest, AMissingDeviceIsOneLine) {
  ::setenv("SDL_AUDIODRIVER", "alsa", 1);
  ::setenv("AUDIODEV", "hw:97,0", 1);
  ::testing::internal::CaptureStderr();
  {
    MixerSound sound({{"Button", SoundDef{"Button", wav_.string()}}});
    // If a device opens after all, there is no failure to look at, so the test is skipped and not
    // failed.
    if (sound.hasDevice()) GTEST_SKIP() << "this machine has that device";
  }
  // The capture redirects the stderr descriptor itself, so lines printed directly by C libraries
  // are caught as well as the game's own.
  const std::string said = ::testing::internal::GetCapturedStderr();
  ::unsetenv("AUDIODEV");
  EXPECT_NE(said.find("plays silent"), std::string::npos) << said;
  // Counting line ends over the whole output makes any extra line from the audio library fail the
  // test.
  EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
}

TEST(SdlBrowser, RefusesWhatTheBuildDoesNotAllow) {
  const BuildSettings settings = buildSettings();
  SdlBrowser browser(settings);
  ::testing::internal::CaptureStderr();
  browser.open("file:///etc/passwd");  // never reaches the system
  // The refusal is written before open() returns, so no poll() is needed here.
  EXPECT_NE(::testing::internal::GetCapturedStderr().find("refused"), std::string::npos);
}

#if defined(__linux__)
// The opener is run for real: a missing one fails at once, one that gives up fails when it ends,
// and one that succeeds is never reported.
TEST(SdlBrowser, ReportsALinkThatDidNotOpen) {
  const BuildSettings settings = buildSettings();
  // Taken from the settings the browser is built with, so the link passes its check and the opener
  // gets to run.
  const std::string link = settings.privacyPolicyUrl;
  struct Case {
    const char* opener;
    bool fails;
  };
  // "false" starts and then exits with an error, "true" exits with success, and the first path
  // cannot be started at all.
  for (const Case c :
       {Case{"/nonexistent/xdg-open", true}, Case{"false", true}, Case{"true", false}}) {
    SdlBrowser browser(settings);
    browser.setOpener(c.opener);
    std::vector<std::string> failed;
    browser.onFailure([&](const std::string& url) { failed.push_back(url); });
    ::testing::internal::CaptureStderr();
    browser.open(link);
    // Polls for up to 200 * 10 ms, about 2 s, and leaves as soon as a failure is reported. The
    // successful opener goes through all the rounds, which gives a wrong late report time to show
    // up.
    for (int i = 0; i < 200 && failed.empty(); ++i) {
      browser.poll();
      if (failed.empty()) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    const std::string warnings = ::testing::internal::GetCapturedStderr();
    if (c.fails) {
      // Exactly one report, carrying the link that was asked for.
      EXPECT_EQ(failed, std::vector<std::string>{link}) << c.opener;
      EXPECT_NE(warnings.find(link), std::string::npos) << warnings;
    } else {
      EXPECT_TRUE(failed.empty()) << c.opener;
      EXPECT_TRUE(warnings.empty()) << warnings;
    }
  }
}
#endif

TEST(DesktopSystem, TheWindowLoopFeedsTheLifecycle) {
  DesktopSystem system(/*phoneMode=*/false);
  EXPECT_FALSE(system.isAndroid());
  // The answer follows the constructor's flag and not the machine the test runs on.
  EXPECT_TRUE(DesktopSystem(true).isAndroid());
  Owner shell;
  std::vector<std::string> heard;
  system.onDeactivate(shell, [&] { heard.push_back("deactivate"); });
  system.onActivate(shell, [&] { heard.push_back("activate"); });
  // Called directly in place of a window loop. The listeners run within these calls, so heard is
  // complete as soon as they return.
  system.deactivate();
  system.activate();
  EXPECT_EQ(heard, (std::vector<std::string>{"deactivate", "activate"}));
  system.keepAwake(true);
  system.keepAwake(false);
  EXPECT_FALSE(system.exitRequested());
  // Only records the request: the process goes on, and whoever runs the loop has to ask
  // exitRequested().
  system.exit();
  EXPECT_TRUE(system.exitRequested());
}

}  // namespace
}  // namespace vantor
