/*
 * Plays scripted steps against one game on a virtual clock and checks what comes of them. The
 * constructor wires the test doubles, or the file store and simulated adverts in their place, into
 * the game's services and starts the game; run() then takes one step at a time. Clip paths go
 * through resolve() and locate() to become stage points, and expectations are read back from the
 * same game and doubles. A step that reaches the end of run() lets the game work between events
 * before the invariant watch looks at it. A restart needs a new Session, built by restarted() from
 * the old one's saved stores.
 */
#include "tools/play/play_session.h"

#include <cmath>
#include <sstream>

#include "app/game_state.h"
#include "app/main_flags.h"
#include "platform/display/motion.h"
#include "platform/services/file_store.h"
#include "tools/play/play_script.h"

namespace vantor::play {
namespace {

// Default stream formatting keeps six significant digits, so 0.12345678 reads 0.123457 in a
// message although the check compared the full value.
std::string describe(double v) {
  std::ostringstream s;
  s << v;
  return s.str();
}

// The game's services: the test doubles, with the simulated advert services in place of the
// scripted ones when the run asks for them, and the file store in place of the memory one when
// the run names a data folder.
Services servicesFor(TestServices& t, StoreProvider* files, AdService* ads, VideoAdService* video) {
  // A null pointer keeps the test double for that service, so the caller chooses each replacement
  // separately.
  const Services& s = t.services;
  return Services{s.player,
                  files ? *files : s.stores,
                  s.tweens,
                  s.sound,
                  s.browser,
                  s.network,
                  s.system,
                  ads ? *ads : s.ads,
                  video ? *video : s.video,
                  s.settings};
}

// Null without a data folder, which servicesFor() and resumes() both take to mean the memory
// stores.
std::unique_ptr<FileStoreProvider> fileStoresFor(const RunOptions& options) {
  if (options.dataDir.empty()) return nullptr;
  return std::make_unique<FileStoreProvider>(options.dataDir);
}

// Every store the game keeps: the main one, the advert setting and one per row of the level list.
std::vector<std::string> storeNames() {
  // The constructor carries over just the names listed here, so a store missing from this list
  // would start empty after a restart.
  std::vector<std::string> names{"MAINSHARED", "adFreeORV"};
  for (const LevelEntry& level : gameLevels()) names.push_back(level.storeName);
  return names;
}

// Returns false in every case, so that run() can fill `why` and fail in one return statement.
bool scriptedOnly(const Step& s, std::string& why) {
  why = "\"" + s.words[0] +
        "\" steps answer the scripted advert services; with the simulated ones, tap their "
        "close buttons";
  return false;
}

}  // namespace

// A clip taken off the stage counts as not visible even if its own flag and those of its ancestors
// are set.
bool visibleOnStage(const Clip& c) {
  if (!c.onStage()) return false;
  for (const Clip* p = &c; p; p = p->parent())
    if (!p->visible()) return false;
  return true;
}

// Members are initialised in the order the header declares them: services_ needs t_, the file
// stores and the simulated adverts to exist already, and it reads the parameter `options` because
// options_ comes later. The library, options and stream are kept as references, so the caller must
// keep them alive as long as the session.
Session::Session(const SymbolLibrary& library, const RunOptions& options, std::ostream& out,
                 const MemoryStoreProvider* savedFrom)
    : t_(library, testSettings(static_cast<int>(gameLevels().size()))),
      fileStores_(fileStoresFor(options)),
      simulatedAds_(t_.player),
      simulatedVideo_(t_.player),
      services_(servicesFor(t_, fileStores_.get(), options.simulatedAds ? &simulatedAds_ : nullptr,
                            options.simulatedAds ? &simulatedVideo_ : nullptr)),
      library_(library),
      options_(options),
      out_(out) {
  // The saved stores must be in place before the game is made and started, or it would begin
  // without them. With a data folder the game reads the files instead of these memory stores.
  if (savedFrom)
    for (const std::string& name : storeNames())
      if (auto saved = savedFrom->saved(name)) t_.stores.preload(name, std::move(*saved));
  t_.stage().motion().setReduced(options.reduceMotion);
  game_ = std::make_unique<Game>(services_);
  if (options.levelArt) {
    game_->main().setLevelArt(options.levelArt);
    levelArtNotice_ =
        std::make_shared<LevelArtNotice>(services_, LevelArtNotice::kDamagedFilesAdvice);
    // The callback holds a weak pointer, so a fault reported after this session has ended finds no
    // notice and is dropped. It is set before start(), so a fault met while starting can already
    // be shown.
    options.levelArt->setOnFault(
        [notice = std::weak_ptr<LevelArtNotice>(levelArtNotice_)](const std::string& fault) {
          if (const auto shown = notice.lock()) shown->show(fault);
        });
  }
  // Simulated adverts imply a phone even when the phone option is off. Both settings are made
  // before start(), so the game finds them from its first moment.
  const bool phone = options.phone || options.simulatedAds;
  t_.system.setAndroid(phone);
  t_.video.setSupported(phone);
  game_->start();
  watch_ = std::make_unique<InvariantWatch>(t_, game_->main());
}

// Members are destroyed in reverse order of declaration: the notice and the watch first, then the
// game, and last the services and doubles it uses.
Session::~Session() = default;

// Runs one step; false with `why` set when it failed.
bool Session::run(const Step& s, std::string& why) {
  using K = Step::Kind;
  // Carries a failed advert, screenshot or expectation down to the common end of the function. A
  // place that cannot be located, or an advert step refused under simulated adverts, returns
  // earlier and skips that end.
  bool ok = true;
  switch (s.kind) {
    case K::Wait:
      // However long the wait, betweenEvents() runs once after it, unlike in a drag, where it runs
      // after every frame.
      t_.advance(s.ms);
      break;
    case K::Tap:
    case K::Press:
    case K::Release:
    case K::Move: {
      Point p;
      if (!locate(s.place, p, why)) return false;
      // A tap takes both this branch and the release below, at the same point and with no clock
      // time between them.
      if (s.kind == K::Tap || s.kind == K::Press) t_.stage().pointerDown(p);
      if (s.kind == K::Move) t_.stage().pointerMove(p);
      if (s.kind == K::Tap || s.kind == K::Release) t_.stage().pointerUp(p);
      break;
    }
    case K::Drag: {
      Point a, b;
      // Both ends are found before the press, so a bad target leaves no pointer held down. The end
      // point is fixed here and does not follow a clip that moves during the drag.
      if (!locate(s.place, a, why) || !locate(s.to, b, why)) return false;
      t_.stage().pointerDown(a);
      // Whole milliseconds per frame: at 30 frames a second this is 33, so a 300 ms drag makes 9
      // steps and takes 297 ms. The inner max avoids dividing by zero, the outer one keeps a rate
      // above 1000 from giving a frame of 0 ms.
      const Millis frame = std::max<Millis>(1, 1000 / std::max(1, t_.player.frameRate()));
      const int steps = static_cast<int>(std::max<long long>(1, s.ms / frame));
      // Counting from 1 to steps makes the last fraction exactly 1, so the final move lands on the
      // target before the release. With 9 steps from x 0 to x 90 the moves go to 10, 20 and so on
      // up to 90.
      for (int i = 1; i <= steps; ++i) {
        const double f = double(i) / steps;
        t_.stage().pointerMove({a.x + (b.x - a.x) * f, a.y + (b.y - a.y) * f});
        t_.advance(frame);
        game_->betweenEvents();
      }
      t_.stage().pointerUp(b);
      break;
    }
    case K::Key: {
      const std::string& k = s.words[0];
      // Any word other than back, menu and spots ends up as Search.
      t_.system.key(k == "back"    ? Key::Back
                    : k == "menu"  ? Key::Menu
                    : k == "spots" ? Key::Spots
                                   : Key::Search);
      break;
    }
    case K::Background:
      t_.system.deactivate();
      break;
    case K::Foreground:
      t_.system.activate();
      t_.system.stageActivate();
      break;
    case K::Network:
      t_.network.setOnline(s.words[0] == "on");
      // The new state is set first, so that whoever is told of the change and asks for the state
      // gets the new one.
      t_.network.fireChange();
      break;
    case K::Ad:
      if (options_.simulatedAds) return scriptedOnly(s, why);
      // False means the double had no request this answer fits, and the step fails.
      ok = advert(s.words[0], s.words[1]);
      if (!ok) why = "the advert service had nothing to " + s.words[1];
      break;
    case K::Video:
      if (options_.simulatedAds) return scriptedOnly(s, why);
      ok = video(s.words[0]);
      if (!ok) why = "the video service had nothing to " + s.words[0];
      break;
    case K::Browser:
      // Stays in force until the next browser step; a restart brings new doubles and so clears it.
      t_.browser.failing = s.words[0] == "fails";
      break;
    case K::Screenshot:
      ok = screenshot(s.words[0], why);
      break;
    case K::Expect:
      // Counted before the check is made, so failed expectations are in the total too.
      ++checks_;
      ok = expect(s.words, why);
      break;
    case K::Log:
      out_ << "  " << s.source << "\n";
      break;
    case K::Restart:
      why = "a restart replaces the session; the runner does it";
      return false;
  }
  // The game finishes its work between events first, so the watch judges the settled state. Both
  // calls also happen after a step that failed with `ok` false.
  game_->betweenEvents();
  watch_->afterStep();
  return ok;
}

// Only the exact word or the word with a slash selects a special root; another name that merely
// begins with "level" is looked up from the main timeline. Both "level/" and "stage/" are six
// characters long, hence substr(6).
ClipPtr Session::resolve(const std::string& path) {
  MainClass& m = game_->main();
  if (path == "level" || path.rfind("level/", 0) == 0) {
    // The root clip's name carries the current level number: with LEVEL_NUM 3 the path is
    // "StartGameMc/MainGameMc3".
    ClipPtr root = m.find("StartGameMc/MainGameMc" + std::to_string(m.LEVEL_NUM));
    if (!root || path == "level") return root;
    return root->find(path.substr(6));
  }
  if (path == "main") return m.shared_from_this();
  // The stage's root holds the main timeline and what is drawn above it (the simulated
  // adverts: "stage/simulatedInterstitial/closeBtn").
  if (path == "stage") return t_.stage().root().shared_from_this();
  if (path.rfind("stage/", 0) == 0) return t_.stage().root().find(path.substr(6));
  return m.find(path);
}

// A stage point is taken as given, without asking what lies there. A clip must exist and be
// visible, and gives the centre of its bounds: x 100 with width 40 yields 120. Just the point is
// passed on, not the clip.
bool Session::locate(const Place& place, Point& p, std::string& why) {
  if (place.path.empty()) {
    p = {place.x, place.y};
    return true;
  }
  ClipPtr c = resolve(place.path);
  if (!c) {
    why = "no clip " + place.path + " on the stage";
    return false;
  }
  if (!visibleOnStage(*c)) {
    why = "clip " + place.path + " is not shown";
    return false;
  }
  const Rect r = c->stageBounds();
  p = {r.x + r.w / 2, r.y + r.h / 2};
  if (options_.tracePoints) out_ << "  point " << place.path << " @" << p.x << "," << p.y << "\n";
  return true;
}

// Words not matched fall through to the last choice: a banner answer other than fill means fail,
// and an interstitial one other than fill or fail means close.
bool Session::advert(const std::string& kind, const std::string& what) {
  if (kind == "banner") return what == "fill" ? t_.ads.fillBanner() : t_.ads.failBanner();
  if (what == "fill") return t_.ads.fillInterstitial();
  if (what == "fail") return t_.ads.failInterstitial();
  return t_.ads.closeInterstitial();
}

bool Session::video(const std::string& what) {
  if (what == "fill") return t_.video.fillVideo();
  if (what == "nofill") return t_.video.notFillVideo();
  if (what == "close") return t_.video.closeVideo();
  return t_.video.expireVideo();
}

// The writer is optional and fills `why` itself when it fails; a failed picture is not counted.
bool Session::screenshot(const std::string& name, std::string& why) {
  if (!options_.screenshot) {
    why = "this runner was built without screenshots";
    return false;
  }
  const auto file = options_.outDir / (name + ".png");
  if (!options_.screenshot(t_.stage(), file, why)) return false;
  ++screenshots_;
  out_ << "  screenshot " << file.string() << "\n";
  return true;
}

// The first word picks the check, and need() counts that word too: need(3) asks for a name and two
// arguments, and its message says 2.
bool Session::expect(const std::vector<std::string>& w, std::string& why) {
  const std::string& what = w[0];
  auto need = [&](std::size_t n) {
    if (w.size() == n) return true;
    why = "expect " + what + " takes " + std::to_string(n - 1) + " argument(s)";
    return false;
  };
  if (what == "locked" || what == "unlocked") {
    const bool locked = !game_->main().mouseChildren();
    if (locked == (what == "locked")) return true;
    why = std::string("input is ") + (locked ? "locked" : "free");
    return false;
  }
  if (what == "invariants") {
    // The current step has not reached the watch yet, so this tells of what was found up to the
    // step before.
    if (!watch_->fault()) return true;
    why = "an invariant failed " + *watch_->fault();
    return false;
  }
  if (what == "state" && w.size() == 3 && (w[1] == "keep" || w[1] == "same")) {
    // "keep NAME" notes the digest as it is now; "same NAME" finds it unchanged since (the
    // clocks, which run on by themselves, left out).
    const std::string digest = stateDigest(game_->main(), false);
    if (w[1] == "keep") {
      // Keeping a name again replaces its digest. The map belongs to the session, so a restart
      // forgets what was kept.
      keptStates_[w[2]] = digest;
      return true;
    }
    const auto kept = keptStates_.find(w[2]);
    if (kept == keptStates_.end()) {
      why = "no state was kept as " + w[2];
      return false;
    }
    if (kept->second == digest) return true;
    why = "the state changed since it was kept as " + w[2];
    return false;
  }
  if (what == "state") {
    if (!need(2)) return false;
    const std::string digest = stateDigest(game_->main());
    if (digest == w[1]) return true;
    // The message gives the actual digest, which can be copied into the script as the expected
    // one.
    why = "the state's digest is " + digest;
    return false;
  }
  if (what == "glow") {
    if (!need(3)) return false;
    ClipPtr c = resolve(w[1]);
    if (!c) {
      why = "no clip " + w[1] + " on the stage";
      return false;
    }
    const bool glowing = c->glow().has_value();
    if (glowing == (w[2] == "yes")) return true;
    why = w[1] + (glowing ? " glows" : " does not glow");
    return false;
  }
  if (what == "resumes") return resumes(why);
  if (what == "exited") {
    if (t_.system.exitRequested()) return true;
    why = "the game has not exited";
    return false;
  }
  if (what == "opened") {
    if (!need(2)) return false;
    // Looks through every link still listed and removes none, so a later check can pass on the
    // same link.
    for (const auto& u : t_.browser.opened)
      if (u == w[1]) return true;
    why = "no link " + w[1] + " was opened";
    return false;
  }
  if (what == "sound") {
    if (!need(2)) return false;
    if (t_.sound.count(w[1]) > 0) return true;
    why = "sound " + w[1] + " never played";
    return false;
  }
  if (what == "flag") {
    if (!need(3)) return false;
    auto value = flag(w[1]);
    if (!value) {
      why = "no flag " + w[1];
      return false;
    }
    // Flags are compared as numbers: "true" is 1 and "false" is 0, and text that is no number
    // becomes 0 through atof.
    const double want = w[2] == "true" ? 1 : w[2] == "false" ? 0 : std::atof(w[2].c_str());
    if (std::abs(*value - want) < 1e-9) return true;
    why = w[1] + " is " + describe(*value);
    return false;
  }
  if (what == "position") {
    // x and y in the parent's coordinates, such as the exit dialog's y 0 (shown) or -800.
    if (!need(4)) return false;
    ClipPtr c = resolve(w[1]);
    if (!c) {
      why = "no clip " + w[1];
      return false;
    }
    if (std::abs(c->x() - std::atof(w[2].c_str())) < 1e-6 &&
        std::abs(c->y() - std::atof(w[3].c_str())) < 1e-6)
      return true;
    why = w[1] + " is at " + describe(c->x()) + "," + describe(c->y());
    return false;
  }
  if (what == "gone") {
    // For what comes and goes as a whole, such as a simulated advert once it is closed.
    if (!need(2)) return false;
    ClipPtr c = resolve(w[1]);
    // Passes both when the path finds nothing and when the clip found is off the stage; one that
    // is merely hidden is still there and fails.
    if (!c || !c->onStage()) return true;
    why = w[1] + " is still on the stage";
    return false;
  }
  if (what == "frame" || what == "label" || what == "text" || what == "visible") {
    if (!need(3)) return false;
    ClipPtr c = resolve(w[1]);
    if (!c) {
      why = "no clip " + w[1];
      return false;
    }
    std::string got;
    if (what == "frame") got = std::to_string(c->currentFrame());
    if (what == "label") got = c->currentLabel();
    if (what == "text") got = c->text();
    if (what == "visible") got = visibleOnStage(*c) ? "yes" : "no";
    // Compared as text, so frame 3 must be written "3" and not "03".
    if (got == w[2]) return true;
    why = w[1] + " " + what + " is \"" + got + "\"";
    return false;
  }
  why = "unknown check \"" + what + "\"";
  return false;
}

// Without "level." the name is looked up on the main object. "level.NAME[2]" becomes field NAME
// with index 2, and without brackets the index is -1. Empty when no level is live.
std::optional<double> Session::flag(const std::string& name) {
  if (name.rfind("level.", 0) != 0) return mainFlag(game_->main(), name);
  LevelObject* level = game_->main().liveLevel();
  if (!level) return std::nullopt;
  std::string field = name.substr(6);
  int index = -1;
  if (auto open = field.find('['); open != std::string::npos) {
    index = std::atoi(field.c_str() + open + 1);
    field = field.substr(0, open);
  }
  return level->probe(field, index);
}

// `old` must live until this returns, as its stores are read during construction; the new session
// keeps no pointer to it. The counts of checks and screenshots start from 0 again.
std::unique_ptr<Session> restarted(Session& old, const SymbolLibrary& library,
                                   const RunOptions& options, std::ostream& out) {
  return std::make_unique<Session>(library, options, out, &old.services().stores);
}

// What a player who leaves the level now and continues it later finds: the level's store as
// the game last saved it, continued in a fresh game (a desktop one, with no advert in the way)
// from its play page, must give back the game it holds.
bool Session::resumes(std::string& why) {
  const Level* level = liveEngineLevel(game_->main());
  const int levelNum = game_->main().LEVEL_NUM;
  // Also guards the index below, where level 1 is entry 0.
  if (!level || !game_->main().isLevelNumber(levelNum)) return true;  // no level to leave
  const std::string storeName =
      game_->main().levels()[static_cast<std::size_t>(levelNum - 1)].storeName;
  // The store as last saved: the memory store's saved copy, or the file in the data folder.
  MemoryStoreProvider memoryCopy;
  // A separate provider and a separate memory copy are opened for reading, so the check does not
  // go through the stores the running game holds.
  std::unique_ptr<StoreProvider> files = fileStoresFor(options_);
  if (!files)
    if (auto saved = t_.stores.saved(storeName)) memoryCopy.preload(storeName, std::move(*saved));
  auto store = files ? files->open(storeName) : memoryCopy.open(storeName);
  if (!store || store->size() == 0) return true;  // nothing saved yet: a new game is offered
  auto held = readSavedGame(*store, level->data());
  if (const std::string* fault = std::get_if<std::string>(&held)) {
    why = "the saved game is refused: " + *fault;
    return false;
  }
  const SavedGame& game = std::get<SavedGame>(held);
  if (!game.GME_STARTED || game.GameComplete) return true;  // nothing to continue
  std::ostringstream quiet;
  // Only the data folder is carried over. The fresh session refers to these options and to
  // `quiet`, so both are declared before it.
  RunOptions desktop;
  desktop.dataDir = options_.dataDir;
  Session fresh(library_, desktop, quiet, &t_.stores);
  // The way through the menus to the level and its load button; for level 3 the third tap is "tap
  // L3". It holds no expect step, so the fresh session cannot come back into resumes().
  const std::string road = "wait 2440\ntap play_btn\ntap next_btns\ntap L" +
                           std::to_string(levelNum) + "\nwait 1250\ntap level/LOADBTN\n";
  for (const Step& step : parseScript(road, "continue").steps) {
    std::string failed;
    if (!fresh.run(step, failed)) {
      why = "continuing the saved level failed at \"" + step.source + "\": " + failed;
      return false;
    }
  }
  const Level* continued = liveEngineLevel(fresh.main());
  if (!continued) {
    why = "continuing the saved level left no level in play";
    return false;
  }
  // The continued level is compared with the save and not with the level in play here, so progress
  // made since the last save is no difference.
  const std::string want = savedGameText(game), got = savedGameText(savedGameOf(*continued));
  if (want == got) return true;
  why =
      "the continued level differs from its save:\n  saved:     " + want + "\n  continued: " + got;
  return false;
}

}  // namespace vantor::play
