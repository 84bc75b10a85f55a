#include "shell/main_class.h"

#include <utility>

#include "shell/label_scripts.h"

namespace vantor {
namespace {

bool isLevelNumber(int levelNum) {
  return levelNum >= 1 && levelNum <= 3;
}

}  // namespace

std::shared_ptr<MainClass> MainClass::create(Services& services, LevelFactory levels) {
  // The constructor is protected so that only this and the level classes build one.
  struct Made : MainClass {
    Made(Services& s, LevelFactory l) : MainClass(s, std::move(l)) {}
  };
  return std::make_shared<Made>(services, std::move(levels));
}

MainClass::MainClass(Services& services, LevelFactory levels)
    : services_(services), levelFactory_(std::move(levels)) {
  bindSymbol(services.stage().library(), "Main", "main");
  GAME_MC = this;
  gotoAndStop(1);
  setPosition(0, 0);
  mainShared_ = services.stores.open("MAINSHARED");
}

MainClass::~MainClass() {
  // A level is told to go quiet before it is freed, whichever way the game ends.
  for (int levelNum = 1; levelNum <= 3; ++levelNum) dropLevel(levelNum);
  collectDroppedLevels();
}

void MainClass::placeOnStage() {
  if (!onStage()) services_.stage().root().addChild(shared_from_this());
  if (!stageInitDone_) StageInit();
}

void MainClass::StageInit() {
  if (stageInitDone_) return;
  stageInitDone_ = true;
  // Exact-fit scaling, top-left alignment and touch gestures are what the stage always does
  // here: the backends stretch the 800 x 480 stage to the window.
  System& system = services_.system;
  system.onStageActivate(owner_, [this] { onResume(); });
  system.onActivate(owner_, [this] { handleActivate(); });
  system.onDeactivate(owner_, [this] { handleDeactivate(); });
  system.onInvoke(owner_, [this] { onInvoke(); });
  system.onKey(owner_, [this](KeyEvent& e) { handleKeys(e); });
  adFree_ = services_.stores.open("adFreeORV");
  AdServiceExample();
  VideoAdExample();
  preloadInterstitialAd();
  VideoRequestFun();
  GAME_START_FUN();
}

void MainClass::GAME_START_FUN() {
  // The timeline stands on "a1", so attaching the loading screen's script starts loading.
  attachLabelScripts(
      *this, owner_, *this,
      {&MainClass::MAIN_LOADER_FUN, &MainClass::PLAY_PAGE_FUN, &MainClass::INSTRUCTION_PAGE_FUN,
       &MainClass::LEVEL_SELECT_PAGE_FUN, &MainClass::GAME_PROCESS_FUN});
}

// ---- level slots

std::unique_ptr<LevelObject>& MainClass::slot(int levelNum) {
  // Callers pass 1 to 3 only.
  if (levelNum == 1) return Obj1;
  if (levelNum == 2) return Obj2;
  return Obj3;
}

LevelObject* MainClass::liveLevel() {
  for (auto* level : {&Obj1, &Obj2, &Obj3})
    if (*level) return level->get();
  return nullptr;
}

void MainClass::dropLevel(int levelNum) {
  if (!isLevelNumber(levelNum)) return;
  auto& level = slot(levelNum);
  if (!level) return;
  // Quiet at once, but freed only between events: the call may come from the level's own code.
  level->drop();
  dropped_.push_back(std::move(level));
  level.reset();
}

void MainClass::collectDroppedLevels() {
  auto freed = std::move(dropped_);
  dropped_.clear();
  freed.clear();
}

}  // namespace vantor
