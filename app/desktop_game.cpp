#include "app/desktop_game.h"

#include <algorithm>
#include <cstdio>
#include <memory>

#include "app/game.h"
#include "app/level_art_reader.h"
#include "app/play_recorder.h"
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
#include "platform/services/memory_store.h"
#include "platform/services/mutable_sound.h"
#include "platform/services/null_ads.h"
#include "platform/services/simulated_ads.h"
#include "platform/services/walkthrough_pages.h"

namespace vantor {

int runDesktopGame(const DesktopOptions& options, LevelList levels) {
  art::ArtParts art(std::make_unique<art::DiskArtFiles>(options.artDir), artFoldersOf(levels));
  const bool shellRead = art.loadShell();
  for (const auto& w : art.warnings()) std::fprintf(stderr, "vantor: warning: %s\n", w.c_str());
  if (!shellRead) {
    for (const auto& e : art.errors()) std::fprintf(stderr, "vantor: %s\n", e.c_str());
    std::fprintf(stderr, "vantor: the art in %s could not be loaded; the game does not start\n",
                 options.artDir.c_str());
    return 1;
  }
  const SymbolLibrary& library = art.library();
  LevelArtReader levelArt(art);

  BuildSettings settings = buildSettings();
  // The hint's walkthrough pages: the published ones of the build, else the game's own.
  const auto& links = settings.walkthroughUrls;
  if (std::any_of(links.begin() + 1, links.end(), [](const std::string& l) { return l.empty(); }))
    if (auto pages = walkthroughFolder(options.artDir))
      useOwnWalkthroughPages(settings, fileFolderAddress(*pages));
  Player player(library);
  std::unique_ptr<StoreProvider> stores;
  if (auto folder = prefPath()) {
    stores = std::make_unique<FileStoreProvider>(*folder);
  } else {
    std::fprintf(stderr, "vantor: warning: no data folder; progress is kept only until exit\n");
    stores = std::make_unique<MemoryStoreProvider>();
  }
  ClockTweens tweens(player);
  MixerSound mixer(library.sounds);
  MutableSound sound(mixer, options.mute);
  SdlBrowser browser(settings);
  DesktopNetwork network;
  DesktopSystem system(options.phone);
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
  auto window = WindowLoop::open(player, system, options.window);
  if (!window) return 1;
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
  bool firstFrameSeen = false;
  while (window->step()) {
    if (!firstFrameSeen && window->framesDrawn() > 0) {
      firstFrameSeen = true;
      if (options.reportStartup) {
        std::printf("first frame: %.0f ms\n", monotonicMs() - options.processStartMs);
        std::fflush(stdout);
      }
      if (options.exitAfterFirstFrame) {
        window->close();
        break;
      }
    }
    window->waitForNextStep();
  }
  if (recorder) recorder->finish(game.main());
  return 0;
}

}  // namespace vantor
