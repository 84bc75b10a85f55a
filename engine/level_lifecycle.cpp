// The level object's life: construction and the play page, the start of play, the end of play,
// the final page with its two buttons, the input lock, and dropping the level.
#include "engine/clip_wiring.h"
#include "engine/level.h"
#include "engine/solved_sparkle.h"
#include "platform/core/log.h"
#include "platform/display/motion.h"
#include "seam/level_host.h"

namespace vantor {

Level::Level(LevelData data, const LevelPlace& place, ClipPtr root, LevelHost& main)
    : GAME_LEVEL(std::move(root)), data_(std::move(data)), main_(main) {
  data_.levelNumber = place.number;
  data_.storeName = place.storeName;
  for (const std::string& fault : checkLevelData(data_))
    log::warn("level " + std::to_string(data_.levelNumber) + " data: " + fault);
  GAME_SO = services().stores.open(data_.storeName);
  setUpNewGameTables();
  GME_TOTAL = data_.itemCount;
  GME_VIS_BTNARR = {nullptr, rootChild("RightBtn"), rootChild("LeftBtn"), rootChild("UpBtn"),
                    rootChild("DownBtn")};
}

Level::~Level() = default;

Services& Level::services() const {
  return main_.services();
}
Scheduler& Level::scheduler() {
  return services().scheduler();
}
Tweens& Level::tweens() {
  return services().tweens;
}

ClipPtr Level::rootChild(const std::string& name) const {
  return GAME_LEVEL ? GAME_LEVEL->child(name) : nullptr;
}

// The rest of construction, once the level's content is built: the continue button shows
// whether there is a game to continue, and the root clip's scripts run the play page.
void Level::start() {
  if (!GAME_LEVEL) return;
  if (ClipPtr load = rootChild("LOADBTN"))
    load->gotoAndStop(GAME_SO && GAME_SO->size() != 0 ? 2 : 1);
  CLIP_PROCESS_FUN();
}

void Level::CLIP_PROCESS_FUN() {
  if (!GAME_LEVEL) return;
  Clip& root = *GAME_LEVEL;
  attachScripts(root, owner_,
                {{"PLAYPAGE", [this] { CLIP_PLAY_FUN(); }},
                 {"a1", [this] { CLIP_1_FUN(); }},
                 {"a2", [this] { CLIP_2_FUN(); }},
                 {"a3", [this] { CLIP_3_FUN(); }},
                 {"a4", [this] { CLIP_4_FUN(); }},
                 {"FinalPage", [this] { FINAL_PAGE_FUN(); }}});
}

void Level::CLIP_PLAY_FUN() {
  GAME_LEVEL->gotoAndStop("PLAYPAGE");
  const bool stored = GAME_SO && GAME_SO->size() != 0;
  const bool loaded = stored && LOAD_FUN();
  ClipPtr load = rootChild("LOADBTN");
  if (loaded && !GameComplete) {
    if (load) {
      load->gotoAndStop(2);
      onTap(*load, owner_, "LOADBTN_Fun", [this](Clip&, Point) { LOADBTN_Fun(); });
    }
  } else {
    if (load) {
      load->gotoAndStop(1);
      offTap(*load, owner_, "LOADBTN_Fun");
    }
    if (GAME_SO) GAME_SO->clear();
    GAME_RESET_FUN();
  }
  if (ClipPtr play = rootChild("Play_level"))
    onTap(*play, owner_, "Play_level_Fun", [this](Clip&, Point) { Play_level_Fun(); });
  if (ClipPtr rate = rootChild("rateBtn"))
    onTap(*rate, owner_, "rateBtnFun", [this](Clip&, Point) { rateBtnFun(); });
}

void Level::rateBtnFun() {
  main_.playSound("Button");
}

void Level::Play_level_Fun() {
  main_.playSound("Button");
  if (ClipPtr play = rootChild("Play_level")) offTap(*play, owner_, "Play_level_Fun");
  if (GAME_SO) GAME_SO->clear();
  GAME_RESET_FUN();
  main_.LevelCompletbg = false;
  showLevelScreen("a1");
  INIT_FUN();
  OBJECT_PROC_FUN();
}

void Level::LOADBTN_Fun() {
  main_.playSound("Button");
  if (ClipPtr load = rootChild("LOADBTN")) offTap(*load, owner_, "LOADBTN_Fun");
  motion().crossFade();
  GAME_LEVEL->gotoAndStop(GME_FRAME);
  INIT_FUN();
  OBJ_ARRANGE_FUN();
}

void Level::INIT_FUN() {
  main_.GAME_STARTED = true;
  // A game that starts anew binds the end-of-level advert again, as a reset does.
  main_.adIsshowed = false;
  // The popups close with the flags they hold, or the clocks would stay paused behind them.
  setVisible(rootChild("watch_vid"), false);
  setVisible(rootChild("HomeMc"), false);
  setVisible(rootChild("popUp"), false);
  main_.HINT_PRESSED = false;
  main_.HOME_PRESSED = false;
  if (ClipPtr window = rootChild("IN_WIN_PAN")) window->gotoAndStop("empty");
  GME_STARTED = true;
  GME_VIS_BTNARR = {nullptr, rootChild("RightBtn"), rootChild("LeftBtn"), rootChild("UpBtn"),
                    rootChild("DownBtn")};
  IN_WIN_PAN_FUN();
  BTN_VISIBLE_FUN();
  BTN_PROCESS_FUN();
  SCROLL_FUN();
  HINT_HOME_FUN();
  ClipPtr panel = rootChild("PAN_MC");
  GME_PAN_CLIP = panel ? panel->child("CONT_MC") : nullptr;
  GME_CAL_CLIP = rootChild("called");
  GME_IW_CLIP = rootChild("IN_WIN_PAN");
  OBJECT_DRAG_FUN();
  OBJECT_INIT_FUN();
  startClocks();
}

void Level::REMOVE_LIST() {
  stopClocks();
  main_.GAME_STARTED = false;
  for (int k = 1; k <= GME_TOTAL; ++k)
    if (ClipPtr item = panelItem(k)) offPress(*item, owner_, "PAN_DOWN_FUN");
  services().sound.stopAll();
}

void Level::FINAL_PAGE_FUN() {
  if (!GAME_LEVEL) return;
  // Arriving on the page runs its script, this same operation; the repeat changes nothing.
  GAME_LEVEL->gotoAndStop("FinalPage");
  if (ClipPtr total = rootChild("total_txt")) total->setText(std::to_string(Score));
  main_.adIsshowed = true;
  main_.LevelCompletbg = true;
  main_.disposeInterstitial();
  EnabledFunc();
  if (const ClipPtr& advert = main_.ADSCLIP) {
    advert->gotoAndStop("a1");
    advert->setVisible(true);
  }
  TIMECNT = 480;
  if (GAME_SO) GAME_SO->clear();
  if (ClipPtr again = rootChild("again_btn"))
    onTap(*again, owner_, "AGAINBTN_FUN", [this](Clip&, Point) { AGAINBTN_FUN(); });
  if (ClipPtr rate = rootChild("rateBtn"))
    onTap(*rate, owner_, "rateBtnFun", [this](Clip&, Point) { rateBtnFun(); });
  if (ClipPtr next = rootChild("NextLevel"))
    onTap(*next, owner_, "NextLevelFun", [this](Clip&, Point) { NextLevelFun(); });
}

void Level::NextLevelFun() {
  GAME_RESET_FUN();
  if (GAME_SO) GAME_SO->clear();
  if (gid) scheduler().cancel(*gid);
  services().sound.stopAll();
  main_.HOME_PRESSED = false;
  main_.GAME_STARTED = false;
  LevelHost& main = main_;
  main.dropLevel(data_.levelNumber);
  // This object is dropped now: only the main object acts from here on.
  main.Level_next();
}

void Level::AGAINBTN_FUN() {
  GAME_RESET_FUN();
  if (GAME_SO) GAME_SO->clear();
  if (gid) scheduler().cancel(*gid);
  services().sound.stopAll();
  showLevelScreen("PLAYPAGE");
}

void Level::DisabledFunc() {
  main_.Main_DisabledFunc();
}
void Level::EnabledFunc() {
  main_.Main_EnabledFunc();
}

void Level::drop() {
  stopClocks();
  services().network.removeOnChange(owner_);
  // Every script, listener, delay and tween of the level was registered under this owner.
  owner_.drop();
}

void Level::setUpInRoomClip(const std::string&, const ClipPtr&) {}
void Level::setUpWindow(int, const ClipPtr&) {}
void Level::onRoomEntry(int) {}

}  // namespace vantor
