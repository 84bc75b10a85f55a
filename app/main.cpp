// The desktop game: the art, the desktop's phone facilities, the main object, and the window.
#include <algorithm>
#include <cstdio>
#include <memory>
#include <string>

#include "app/game.h"
#include "app/startup_clock.h"
#include "platform/art/art_loader.h"
#include "platform/backends/sdl/services/desktop_network.h"
#include "platform/backends/sdl/services/desktop_system.h"
#include "platform/backends/sdl/services/mixer_sound.h"
#include "platform/backends/sdl/services/pref_path.h"
#include "platform/backends/sdl/services/sdl_browser.h"
#include "platform/backends/sdl/services/walkthrough_folder.h"
#include "platform/backends/sdl/window/window_loop.h"
#include "platform/display/motion.h"
#include "platform/services/clock_tweens.h"
#include "platform/services/file_store.h"
#include "platform/services/memory_store.h"
#include "platform/services/mutable_sound.h"
#include "platform/services/null_ads.h"
#include "platform/services/simulated_ads.h"
#include "platform/services/walkthrough_pages.h"

namespace {

constexpr const char* kHelp =
    R"(usage: vantor [--art DIR] [--fullscreen] [--software] [--size WxH] [--phone] [--mute]
              [--reduce-motion] [--report-startup] [--exit-after-first-frame]

  --art DIR     the art folder (default: art)
  --fullscreen  full screen instead of a window
  --software    the software renderer
  --size WxH    the window's size (default 800x480)
  --phone       the game believes it runs on an Android phone: adverts and hint videos are
                simulated on screen
  --mute        start with the sound off (M turns it on and off)
  --reduce-motion
                no slides or fades between views (the state changes at once as always)
  --report-startup          prints "first frame: N ms", the time from the start of the
                            process to its first frame shown
  --exit-after-first-frame  quits (as closing the window does) once the first frame is shown

Keys: Escape or Backspace = back, F1 = menu, F3 = search, H = show the places a tap answers,
M = sound off / on.
)";

}  // namespace

int main(int argc, char** argv) {
  const double started = vantor::processStartMs();
  std::string artDir = "art";
  bool phone = false;
  bool reportStartup = false;
  bool exitAfterFirstFrame = false;
  bool mute = false;
  bool reduceMotion = false;
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    if (a == "--help" || a == "-h") {
      std::fputs(kHelp, stdout);
      return 0;
    }
    if (a == "--art" && i + 1 < argc) artDir = argv[++i];
    if (a == "--phone") phone = true;
    if (a == "--report-startup") reportStartup = true;
    if (a == "--exit-after-first-frame") exitAfterFirstFrame = true;
    if (a == "--mute") mute = true;
    if (a == "--reduce-motion") reduceMotion = true;
  }

  auto loaded = vantor::art::loadArt(artDir);
  for (const auto& w : loaded.warnings) std::fprintf(stderr, "vantor: warning: %s\n", w.c_str());
  if (!loaded.ok()) {
    for (const auto& e : loaded.errors) std::fprintf(stderr, "vantor: %s\n", e.c_str());
    std::fprintf(stderr, "vantor: the art in %s could not be loaded; the game does not start\n",
                 artDir.c_str());
    return 1;
  }
  const vantor::SymbolLibrary& library = *loaded.library;

  vantor::BuildSettings settings = vantor::buildSettings();
  // The hint's walkthrough pages: the published ones of the build, else the game's own.
  const auto& links = settings.walkthroughUrls;
  if (std::any_of(links.begin() + 1, links.end(), [](const std::string& l) { return l.empty(); }))
    if (auto pages = vantor::walkthroughFolder(artDir))
      vantor::useOwnWalkthroughPages(settings, vantor::fileFolderAddress(*pages));
  vantor::Player player(library);
  std::unique_ptr<vantor::StoreProvider> stores;
  if (auto folder = vantor::prefPath()) {
    stores = std::make_unique<vantor::FileStoreProvider>(*folder);
  } else {
    std::fprintf(stderr, "vantor: warning: no data folder; progress is kept only until exit\n");
    stores = std::make_unique<vantor::MemoryStoreProvider>();
  }
  vantor::ClockTweens tweens(player);
  vantor::MixerSound mixer(library.sounds);
  vantor::MutableSound sound(mixer, mute);
  vantor::SdlBrowser browser(settings);
  vantor::DesktopNetwork network;
  vantor::DesktopSystem system(phone);
  // A desktop has no advert services; in phone mode they are simulated on screen.
  std::unique_ptr<vantor::AdService> ads;
  std::unique_ptr<vantor::VideoAdService> video;
  if (phone) {
    ads = std::make_unique<vantor::SimulatedAdService>(player);
    video = std::make_unique<vantor::SimulatedVideoAdService>(player);
  } else {
    ads = std::make_unique<vantor::NullAdService>();
    video = std::make_unique<vantor::NullVideoAdService>();
  }
  vantor::Services services{player,  *stores, tweens, sound,  browser,
                            network, system,  *ads,   *video, settings};

  player.stage().motion().setReduced(reduceMotion);
  vantor::Game game(services);
  auto window = vantor::WindowLoop::open(player, system, vantor::parseWindowOptions(argc, argv));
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
  game.start();
  bool firstFrameSeen = false;
  while (window->step()) {
    if (!firstFrameSeen && window->framesDrawn() > 0) {
      firstFrameSeen = true;
      if (reportStartup) {
        std::printf("first frame: %.0f ms\n", vantor::monotonicMs() - started);
        std::fflush(stdout);
      }
      if (exitAfterFirstFrame) {
        window->close();
        break;
      }
    }
    window->waitForNextStep();
  }
  return 0;
}
