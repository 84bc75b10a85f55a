#include "shell/main_class.h"

#include <utility>

#include "platform/display/label_scripts.h"

namespace vantor {

std::shared_ptr<MainClass> MainClass::create(Services& services, LevelList levels) {
  // The constructor is protected so that only this and the level classes build one.
  struct Made : MainClass {
    Made(Services& s, LevelList l) : MainClass(s, std::move(l)) {}
  };
  return std::make_shared<Made>(services, std::move(levels));
}

MainClass::MainClass(Services& services, LevelList levels)
    : services_(services),
      levels_(std::move(levels)),
      slots_(levels_.size()),
      adverts_(services, *this, *this) {
  bindSymbol(services.stage().library(), "Main", "main");
  GAME_MC = this;
  gotoAndStop(1);
  setPosition(0, 0);
  mainShared_ = services.stores.open("MAINSHARED");
}

MainClass::~MainClass() {
  // A level is told to go quiet before it is freed, whichever way the game ends.
  for (int levelNum = 1; levelNum <= levelCount(); ++levelNum) dropLevel(levelNum);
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
  adverts_.AdServiceExample();
  adverts_.VideoAdExample();
  preloadInterstitialAd();
  adverts_.VideoRequestFun();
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

MainClass::LevelSlot* MainClass::slot(int levelNum) {
  return isLevelNumber(levelNum) ? &slots_[static_cast<std::size_t>(levelNum - 1)] : nullptr;
}

const MainClass::LevelSlot* MainClass::slot(int levelNum) const {
  return isLevelNumber(levelNum) ? &slots_[static_cast<std::size_t>(levelNum - 1)] : nullptr;
}

LevelObject* MainClass::Obj(int levelNum) const {
  const LevelSlot* s = slot(levelNum);
  return s ? s->Obj.get() : nullptr;
}

ClipPtr MainClass::GAME_MC_SUB_LEVEL(int levelNum) const {
  const LevelSlot* s = slot(levelNum);
  return s ? s->GAME_MC_SUB_LEVEL : nullptr;
}

LevelObject* MainClass::liveLevel() {
  return Obj(liveLevelNumber());
}

int MainClass::liveLevelNumber() const {
  for (int levelNum = 1; levelNum <= levelCount(); ++levelNum)
    if (Obj(levelNum)) return levelNum;
  return 0;
}

void MainClass::dropLevel(int levelNum) {
  LevelSlot* s = slot(levelNum);
  if (!s || !s->Obj) return;
  // Quiet at once, but freed only between events: the call may come from the level's own code.
  s->Obj->drop();
  dropped_.push_back(std::move(s->Obj));
  s->Obj.reset();
}

void MainClass::collectDroppedLevels() {
  auto freed = std::move(dropped_);
  dropped_.clear();
  freed.clear();
}

}  // namespace vantor
