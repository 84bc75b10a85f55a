// The game in a browser: the same composition as the desktop game (app/main.cpp), driven one
// step per animation frame by emscripten_set_main_loop. Differences from the desktop:
// - the art is the folder /art: the shell's art preloaded with the program, each level's
//   fetched into it when the level is first chosen (FetchedLevelArt);
// - the stores live under SDL_GetPrefPath, inside the IndexedDB folder /libsdl, and every flush
//   also writes that folder to IndexedDB (vantor::web::persist);
// - the first drawn frame hides the page's loading message;
// - when the game exits, the page is left through the browser's history (closePage);
// - window.vantorState tells the page and its tests how far the game got and where the
//   player is (gameState).
// - the network is navigator.onLine, not the list of network interfaces.
// The browser's back navigation arrives as SDLK_AC_BACK, which the window loop already maps
// to back; links go through SDL_OpenURL, which opens a new tab on the web.
#include <emscripten/emscripten.h>

#include <cstdio>
#include <map>
#include <memory>
#include <string>

#include "app/game.h"
#include "app/level_art_reader.h"
#include "app/web/fetched_level_art.h"
#include "platform/art/art_parts.h"
#include "platform/backends/sdl/services/desktop_system.h"
#include "platform/backends/sdl/services/mixer_sound.h"
#include "platform/backends/sdl/services/pref_path.h"
#include "platform/backends/sdl/services/sdl_browser.h"
#include "platform/backends/sdl/window/window_loop.h"
#include "platform/display/motion.h"
#include "platform/services/clock_tweens.h"
#include "platform/services/file_store.h"
#include "platform/services/memory_store.h"
#include "platform/services/null_ads.h"
#include "platform/services/polling_network.h"
#include "platform/services/walkthrough_pages.h"
#include "shell/level_art_notice.h"
#include "vantor_web.h"

namespace {

// The network as the browser sees it: one interface, up while navigator.onLine says so.
class BrowserNetwork final : public vantor::PollingNetwork {
 public:
  BrowserNetwork()
      : PollingNetwork([] {
          return std::vector<vantor::NetworkInterfaceInfo>{{"browser", vantor::web::online()}};
        }) {}
};

// A store whose flush and clear also write the IndexedDB folder.
class PersistingStore final : public vantor::Store {
 public:
  explicit PersistingStore(std::shared_ptr<vantor::Store> inner) : inner_(std::move(inner)) {}
  const std::string& name() const override { return inner_->name(); }
  std::size_t size() const override { return inner_->size(); }
  bool has(const std::string& key) const override { return inner_->has(key); }
  const vantor::StoreValue& get(const std::string& key) const override { return inner_->get(key); }
  void set(const std::string& key, vantor::StoreValue value) override {
    inner_->set(key, std::move(value));
  }
  bool flush() override {
    const bool ok = inner_->flush();
    vantor::web::persist();
    return ok;
  }
  void clear() override {
    inner_->clear();
    vantor::web::persist();
  }

 private:
  std::shared_ptr<vantor::Store> inner_;
};

class PersistingStoreProvider final : public vantor::StoreProvider {
 public:
  explicit PersistingStoreProvider(std::unique_ptr<vantor::StoreProvider> inner)
      : inner_(std::move(inner)) {}
  // Keeps the inner provider's rule: while a store is open, opening its name gives that store.
  std::shared_ptr<vantor::Store> open(const std::string& name) override {
    if (auto open = open_[name].lock()) return open;
    auto inner = inner_->open(name);
    if (!inner) return nullptr;
    auto store = std::make_shared<PersistingStore>(std::move(inner));
    open_[name] = store;
    return store;
  }

 private:
  std::unique_ptr<vantor::StoreProvider> inner_;
  std::map<std::string, std::weak_ptr<vantor::Store>> open_;
};

// Everything the game needs, on the heap: main() returns into the browser's event loop.
struct WebGame {
  std::unique_ptr<vantor::art::ArtParts> art;
  std::unique_ptr<vantor::web::FetchedLevelArt> levelArt;
  vantor::BuildSettings settings;
  std::unique_ptr<vantor::Player> player;
  std::unique_ptr<vantor::StoreProvider> stores;
  std::unique_ptr<vantor::ClockTweens> tweens;
  std::unique_ptr<vantor::MixerSound> sound;
  std::unique_ptr<vantor::SdlBrowser> browser;
  std::unique_ptr<BrowserNetwork> network;
  std::unique_ptr<vantor::DesktopSystem> system;
  vantor::NullAdService ads;
  vantor::NullVideoAdService video;
  std::unique_ptr<vantor::Services> services;
  std::unique_ptr<vantor::Game> game;
  std::unique_ptr<vantor::LevelArtNotice> levelArtNotice;
  std::unique_ptr<vantor::WindowLoop> window;
  long steps = 0;
  bool shown = false;
  std::string published;  // the game's part of the last published state
};

WebGame* web = nullptr;

// Text as a JSON string, quotes included.
std::string quoted(const std::string& text) {
  std::string out = "\"";
  for (char c : text) {
    if (c == '"' || c == '\\') {
      out += '\\';
      out += c;
    } else if (static_cast<unsigned char>(c) < 0x20) {
      out += ' ';
    } else {
      out += c;
    }
  }
  return out + "\"";
}

// The root clip of the live level, or null.
vantor::Clip* liveRoot(const vantor::MainClass& main) {
  return main.GAME_MC_SUB_LEVEL(main.liveLevelNumber()).get();
}

// Where the player is, for the page's tests: the main timeline's screen, the chosen level,
// whether its object is live and where its root clip stands, the continue button's frame on the
// level's play page (1 nothing to continue, 2 continue; 0 elsewhere), whether the home
// confirmation is open, and the input lock.
std::string gameState() {
  vantor::MainClass& main = web->game->main();
  const vantor::Clip* root = liveRoot(main);
  const vantor::ClipPtr loadButton = root != nullptr ? root->child("LOADBTN") : nullptr;
  const vantor::ClipPtr homeDialog = root != nullptr ? root->child("HomeMc") : nullptr;
  std::string json = "\"mainLabel\":" + quoted(main.currentLabel());
  json += ",\"LEVEL_NUM\":" + std::to_string(main.LEVEL_NUM);
  json += ",\"levelLive\":" + std::string(main.liveLevel() != nullptr ? "true" : "false");
  json += ",\"levelLabel\":" + (root != nullptr ? quoted(root->currentLabel()) : "null");
  json += ",\"loadBtnFrame\":" + std::to_string(loadButton ? loadButton->currentFrame() : 0);
  json += ",\"homeOpen\":" + std::string(homeDialog && homeDialog->visible() ? "true" : "false");
  json += ",\"inputLocked\":" + std::string(main.inputLocked() ? "true" : "false");
  json += ",\"levelArtFault\":" + quoted(web->levelArt->lastFault());
  json += ",\"levelArtNotice\":" +
          std::string(web->levelArtNotice && web->levelArtNotice->shown() ? "true" : "false");
  return json;
}

void publish(bool running, const std::string& game) {
  std::string json = "{\"ready\":true,\"running\":" + std::string(running ? "true" : "false");
  json += ",\"steps\":" + std::to_string(web->steps);
  json += ",\"framesDrawn\":" + std::to_string(web->window->framesDrawn());
  json += ",\"renderer\":" + quoted(web->window->rendererName());
  json += "," + game + "}";
  vantor::web::publishState(json);
}

// Publishes the state on the first frame, whenever the game's part of it changes, every 30
// steps (the counters) and when the game ends.
void frame() {
  web->levelArt->deliver();
  const bool running = web->window->step();
  ++web->steps;
  std::string game = gameState();
  const bool first = !web->shown && web->window->framesDrawn() > 0;
  if (first) {
    web->shown = true;
    vantor::web::firstFramePresented();
  }
  if (!running || (web->shown && (first || game != web->published || web->steps % 30 == 0))) {
    publish(running, game);
    web->published = std::move(game);
  }
  // A page cannot close itself: when the game asks to exit, it leaves the page instead.
  if (!running) {
    emscripten_cancel_main_loop();
    vantor::web::closePage();
  }
}

// For the page's tests: where a clip of the game stands, by the scripted-play runner's names
// ("play_btn", "level/Clip1/m5": "level/" is the live level's root clip). The answer goes to
// window.vantorLocated: {"x","y","w","h"} in stage units and whether it is shown, or null.
char locateQuery[512];

vantor::ClipPtr locateClip(const std::string& path) {
  vantor::MainClass& main = web->game->main();
  if (path == "level" || path.rfind("level/", 0) == 0) {
    vantor::Clip* root = liveRoot(main);
    if (root == nullptr || path == "level") return root ? root->shared_from_this() : nullptr;
    return root->find(path.substr(6));
  }
  return main.find(path);
}

bool shownOnStage(const vantor::Clip& clip) {
  if (!clip.onStage()) return false;
  for (const vantor::Clip* c = &clip; c != nullptr; c = c->parent())
    if (!c->visible()) return false;
  return true;
}

void startupFailed(const std::string& why) {
  std::fprintf(stderr, "vantor: %s\n", why.c_str());
  std::string json = "{\"ready\":false,\"error\":\"";
  for (char c : why) json += (c == '"' || c == '\\') ? ' ' : c;
  json += "\"}";
  vantor::web::publishState(json);
}

}  // namespace

// The page's reduced-motion setting: 1 turns the slides and fades off, 0 on again. The game
// reads the browser's prefers-reduced-motion once at start; a page that follows later changes
// of the preference calls this (Module._vantor_web_set_reduced_motion(1)).
extern "C" EMSCRIPTEN_KEEPALIVE void vantor_web_set_reduced_motion(int reduced) {
  if (web && web->player) web->player->stage().motion().setReduced(reduced != 0);
}

// The page's answer to a level's art fetch (FetchedLevelArt); the game hears of it at the next
// step.
extern "C" EMSCRIPTEN_KEEPALIVE void vantor_web_level_art_arrived(int id, int ok) {
  if (web && web->levelArt) web->levelArt->arrived(id, ok != 0);
}

extern "C" EMSCRIPTEN_KEEPALIVE char* vantor_web_locate_query() {
  return locateQuery;
}

extern "C" EMSCRIPTEN_KEEPALIVE void vantor_web_locate() {
  locateQuery[sizeof locateQuery - 1] = '\0';
  const vantor::ClipPtr clip = web && web->game ? locateClip(locateQuery) : nullptr;
  if (!clip) {
    vantor::web::publishLocated("null");
    return;
  }
  const vantor::Rect r = clip->stageBounds();
  vantor::web::publishLocated("{\"x\":" + std::to_string(r.x) + ",\"y\":" + std::to_string(r.y) +
                              ",\"w\":" + std::to_string(r.w) + ",\"h\":" + std::to_string(r.h) +
                              ",\"shown\":" + (shownOnStage(*clip) ? "true" : "false") + "}");
}

int main(int argc, char** argv) {
  std::string artDir = "/art";
  for (int i = 1; i + 1 < argc; ++i) {
    if (std::string(argv[i]) == "--art") artDir = argv[i + 1];
  }

  web = new WebGame();
  vantor::LevelList levels = vantor::gameLevels();
  web->art = std::make_unique<vantor::art::ArtParts>(
      std::make_unique<vantor::art::DiskArtFiles>(artDir), vantor::artFoldersOf(levels));
  const bool shellRead = web->art->loadShell();
  for (const auto& w : web->art->warnings())
    std::fprintf(stderr, "vantor: warning: %s\n", w.c_str());
  if (!shellRead) {
    for (const auto& e : web->art->errors()) std::fprintf(stderr, "vantor: %s\n", e.c_str());
    startupFailed("the art in " + artDir + " could not be loaded");
    return 1;
  }
  const vantor::SymbolLibrary& library = web->art->library();
  // The server keeps the art folder's levels under "art/" beside the page.
  web->levelArt = std::make_unique<vantor::web::FetchedLevelArt>(
      *web->art, artDir, "art/", [](const std::string& fault) {
        if (web->levelArtNotice) web->levelArtNotice->show(fault);
      });

  web->settings = vantor::buildSettings();
  // The hint's walkthrough pages: the published ones of the build, else the game's own, which
  // the web build carries in its folder "walkthrough" on the page's own origin.
  vantor::useOwnWalkthroughPages(web->settings, vantor::web::pageAddress("walkthrough/"),
                                 static_cast<int>(vantor::gameLevels().size()));
  const vantor::BuildSettings& settings = web->settings;
  web->player = std::make_unique<vantor::Player>(library);
  const int prefersReducedMotion = EM_ASM_INT({
    return typeof matchMedia == 'function' && matchMedia('(prefers-reduced-motion: reduce)').matches
               ? 1
               : 0;
  });
  web->player->stage().motion().setReduced(prefersReducedMotion != 0);
  std::unique_ptr<vantor::StoreProvider> files;
  if (auto folder = vantor::prefPath()) {
    files = std::make_unique<vantor::FileStoreProvider>(*folder);
  } else {
    std::fprintf(stderr,
                 "vantor: warning: no data folder; progress is kept only until the page closes\n");
    files = std::make_unique<vantor::MemoryStoreProvider>();
  }
  web->stores = std::make_unique<PersistingStoreProvider>(std::move(files));
  web->tweens = std::make_unique<vantor::ClockTweens>(*web->player);
  web->sound = std::make_unique<vantor::MixerSound>(library.sounds);
  web->browser = std::make_unique<vantor::SdlBrowser>(settings);
  web->network = std::make_unique<BrowserNetwork>();
  web->system = std::make_unique<vantor::DesktopSystem>(false);
  web->services = std::make_unique<vantor::Services>(
      vantor::Services{*web->player, *web->stores, *web->tweens, *web->sound, *web->browser,
                       *web->network, *web->system, web->ads, web->video, settings});

  web->game = std::make_unique<vantor::Game>(*web->services, std::move(levels));
  web->game->main().setLevelArt(web->levelArt.get());
  web->levelArtNotice = std::make_unique<vantor::LevelArtNotice>(*web->services);
  web->window =
      vantor::WindowLoop::open(*web->player, *web->system, vantor::parseWindowOptions(argc, argv));
  if (!web->window) {
    startupFailed("no window: the browser gave no graphics context");
    return 1;
  }
  web->window->setBetweenEvents([] {
    web->game->betweenEvents();
    web->network->poll(web->player->now());
  });
  web->game->start();
  emscripten_set_main_loop(frame, 0, 1);
  return 0;
}
