#include "app/desktop_game.h"

#include <cstdio>
#include <deque>
#include <functional>
#include <memory>

#include "app/game.h"
#include "app/level_art_reader.h"
#include "app/play_recorder.h"
#include "app/start_picture.h"
#include "app/startup_clock.h"
#include "platform/art/art_parts.h"
#include "platform/backends/sdl/services/desktop_network.h"
#include "platform/backends/sdl/services/desktop_system.h"
#include "platform/backends/sdl/services/mixer_sound.h"
#include "platform/backends/sdl/services/pref_path.h"
#include "platform/backends/sdl/services/sdl_browser.h"
#include "platform/backends/sdl/services/walkthrough_folder.h"
#include "platform/display/motion.h"
#include "platform/services/clock_tweens.h"
#include "platform/services/file_store.h"
#include "platform/services/late_sound.h"
#include "platform/services/memory_store.h"
#include "platform/services/mutable_sound.h"
#include "platform/services/null_ads.h"
#include "platform/services/simulated_ads.h"
#include "platform/services/walkthrough_pages.h"
#include "shell/level_art_notice.h"

namespace vantor {
namespace {

// The raster folder is kept to this: the three levels played through leave about 50 MB of
// rasters at the window's default size, more in a larger window.
constexpr std::uintmax_t kRasterFolderBytes = 256u * 1024u * 1024u;

}  // namespace

// Start-up shows the loading screen before anything it does not need is read. A start picture
// kept by an earlier run (the loading screen's first frame, for the same art, build and
// options) is shown as soon as the window is open; the shell's art is read and the game built
// after it, taking the window's events between the steps. The sound device is opened a frame
// after the loading screen is drawn, and the raster folder tidied a frame later. Without a kept
// picture the art is read first, as a damaged one must be reported before any window opens.
int runDesktopGame(const DesktopOptions& options, LevelList levels) {
  DesktopSystem system(options.phone);
  std::unique_ptr<WindowLoop> window;
  bool firstFrameSeen = false;
  // True when the game should end now, after its first frame (--exit-after-first-frame).
  const auto sawFirstFrame = [&] {
    firstFrameSeen = true;
    if (options.reportStartup) {
      std::printf("first frame: %.0f ms\n", monotonicMs() - options.processStartMs);
      std::fflush(stdout);
    }
    if (!options.exitAfterFirstFrame) return false;
    window->close();
    return true;
  };
  const std::string startName = startPictureName(options, artFoldersOf(levels));
  if (!startName.empty() && WindowLoop::hasStartPicture(startName)) {
    window = WindowLoop::openBeforeGame(system, options.window);
    if (!window) return 1;
    if (window->showStartPicture(startName) && sawFirstFrame()) return 0;
    if (!window->step()) return 0;
  }

  art::ArtParts art(std::make_unique<art::DiskArtFiles>(options.artDir), artFoldersOf(levels));
  const bool shellRead = art.loadShell();
  for (const auto& w : art.warnings()) std::fprintf(stderr, "vantor: warning: %s\n", w.c_str());
  if (!shellRead) {
    for (const auto& e : art.errors()) std::fprintf(stderr, "vantor: %s\n", e.c_str());
    std::fprintf(stderr, "vantor: the art in %s could not be loaded; the game does not start\n",
                 options.artDir.c_str());
    return 1;
  }
  if (window && !window->step()) return 0;
  const SymbolLibrary& library = art.library();
  LevelArtReader levelArt(art, LevelArtReader::kWindowSlowBytes);

  BuildSettings settings = buildSettings();
  // The hint's walkthrough pages: the published ones of the build, else the game's own.
  const int levelCount = static_cast<int>(levels.size());
  if (lacksWalkthroughPages(settings, levelCount))
    if (auto pages = walkthroughFolder(options.artDir))
      useOwnWalkthroughPages(settings, fileFolderAddress(*pages), levelCount);
  Player player(library);
  std::unique_ptr<StoreProvider> stores;
  if (auto folder = prefPath()) {
    stores = std::make_unique<FileStoreProvider>(*folder);
  } else {
    std::fprintf(stderr, "vantor: warning: no data folder; progress is kept only until exit\n");
    stores = std::make_unique<MemoryStoreProvider>();
  }
  ClockTweens tweens(player);
  LateSound lateSound;  // the device is opened once the loading screen shows
  MutableSound sound(lateSound, options.mute);
  SdlBrowser browser(settings);
  DesktopNetwork network;
  // A desktop has no advert services; in phone mode they are simulated on screen.
  std::unique_ptr<AdService> ads;
  std::unique_ptr<VideoAdService> video;
  if (options.phone) {
    ads = std::make_unique<SimulatedAdService>(player);
    video = std::make_unique<SimulatedVideoAdService>(player);
  } else {
    ads = std::make_unique<NullAdService>();
    video = std::make_unique<NullVideoAdService>();
  }
  Services services{player,  *stores, tweens, sound,  browser,
                    network, system,  *ads,   *video, settings};

  player.stage().motion().setReduced(options.reduceMotion);
  Game game(services, std::move(levels));
  game.main().setLevelArt(&levelArt);
  // A level whose art is damaged or missing is not entered; the player is told which file.
  LevelArtNotice levelArtNotice(services, LevelArtNotice::kDamagedFilesAdvice);
  levelArt.setOnFault([&](const std::string& fault) { levelArtNotice.show(fault); });
  if (!window) {
    window = WindowLoop::open(player, system, options.window);
    if (!window) return 1;
  } else {
    window->attach(player);
  }
  if (!firstFrameSeen && !startName.empty()) window->keepFirstFrameAs(startName);
  window->setBetweenEvents([&] {
    game.betweenEvents();
    network.poll(player.now());
    browser.poll();
  });
  window->setLetterKeys([&](char letter) {
    if (letter == 'm') {
      sound.toggle();
      std::fprintf(stderr, "vantor: sound %s\n", sound.muted() ? "off" : "on");
    }
  });
  std::unique_ptr<PlayRecorder> recorder;
  if (!options.recordFile.empty()) {
    recorder =
        std::make_unique<PlayRecorder>(options.recordFile, player, system, network, options.phone);
    if (!recorder->ok()) {
      std::fprintf(stderr, "vantor: cannot write the recording %s; the game plays unrecorded\n",
                   options.recordFile.c_str());
      recorder.reset();
    }
  }
  game.start();
  // What the loading screen does not need, one piece a frame once it is drawn.
  std::deque<std::function<void()>> afterFirstFrame{
      [&] { lateSound.arrive(std::make_unique<MixerSound>(library.sounds)); },
      [&] { window->tidyRasters(kRasterFolderBytes); }};
  while (window->step()) {
    if (!firstFrameSeen && window->framesDrawn() > 0 && sawFirstFrame()) break;
    if (firstFrameSeen && !afterFirstFrame.empty()) {
      afterFirstFrame.front()();
      afterFirstFrame.pop_front();
      continue;
    }
    window->waitForNextStep();
  }
  if (recorder) recorder->finish(game.main());
  return 0;
}

}  // namespace vantor
