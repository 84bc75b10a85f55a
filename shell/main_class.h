#pragma once
// The main object: the one instance of MainClass, which is the main timeline itself. It drives
// the five screens, owns the flags that the levels, the lifecycle and the advert flow share, the
// input lock and the button sound, the advert flow, and holds the live level object.
//
// A level knows it only as its LevelHost, the advert flow only as its AdvertHost.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "ads/advert_flow.h"
#include "platform/services/services.h"
#include "seam/level_host.h"
#include "seam/level_list.h"
#include "seam/level_object.h"
#include "shell/level_art.h"

namespace vantor {

class MainClass : public Clip, public LevelHost, public AdvertHost {
 public:
  // Construction: binds the main timeline symbol "Main", stops it on "a1", opens "MAINSHARED".
  // `levels` is the level list: what the level-select page offers.
  static std::shared_ptr<MainClass> create(Services& services, LevelList levels);
  ~MainClass() override;

  // Places the main timeline on the stage; StageInit runs, once.
  void placeOnStage();

  Services& services() override { return services_; }
  const Owner& owner() const { return owner_; }

  // ---- references
  MainClass* GAME_MC = nullptr;
  ClipPtr GAME_MC_SUB;
  ClipPtr LOADPANCLIP;
  ClipPtr SELECT_CLIP;

  // The flags shared with the levels and the advert flow are fields of SharedFlags.

  // The advert flow: banner, interstitial, hint videos, the end-of-level advert clip.
  AdvertFlow& adverts() { return adverts_; }

  // ---- start-up and screens (shell/)
  void StageInit();
  void GAME_START_FUN();
  void MAIN_LOADER_FUN();
  void PLAY_PAGE_FUN();
  void INSTRUCTION_PAGE_FUN();
  void LEVEL_SELECT_PAGE_FUN();
  void GAME_PROCESS_FUN();
  void loader_FUN1();
  void loader_FUN2();
  void loader_FUN3();
  void loader_FUN4();
  void loader_FUN5();
  void LOADPANCLIP_1();
  void LOADPANCLIP_2();
  void LOADPANCLIP_3();
  void LOADPANCLIP_4();
  // LEVEL_1_FUN, LEVEL_2_FUN, ...: the label script of the level container's frame "a" + n,
  // which makes level n's object.
  void LEVEL_N_FUN(int levelNum);
  void PLAY_FUN();
  void rateBtnFun();
  void PrivacyBtnFun();
  void nextBtnFun();
  void SELECT_LEVEL_FUN(Clip& button);
  void GAMELEVEL_START_FUN();
  void Level_next() override;
  void playSound(const std::string& name) override;
  void Main_DisabledFunc() override;
  void Main_EnabledFunc() override;
  void soundFun_new() override;
  bool inputLocked() const { return inputLocked_; }

  // ---- the levels: one slot per row of the level list
  const LevelList& levels() const { return levels_; }
  int levelCount() const override { return static_cast<int>(levels_.size()); }
  bool isLevelNumber(int levelNum) const { return levelNum >= 1 && levelNum <= levelCount(); }
  // Whether this build holds the level's content. The level-select page shows the others
  // dimmed and without a handler, so a player never reaches an empty level.
  bool levelPlayable(int levelNum) const {
    return isLevelNumber(levelNum) && levels_[static_cast<std::size_t>(levelNum - 1)].make;
  }
  // Where the levels' art comes from when it is read per level (null: all art is read at start).
  // It must outlive the main object.
  void setLevelArt(LevelArt* art) { levelArt_ = art; }
  // The slot Obj1, Obj2, ... of level n: its live level object, or null.
  LevelObject* Obj(int levelNum) const override;
  // GAME_MC_SUB_LEVEL1, ...: the root clip last handed to an object of level n, or null.
  ClipPtr GAME_MC_SUB_LEVEL(int levelNum) const;
  // The live level object (the first slot that is set), or null, and its number (0 for none).
  LevelObject* liveLevel();
  int liveLevelNumber() const;
  // Clears a slot: the level object is dropped at once and destroyed after the current event.
  void dropLevel(int levelNum) override;
  // Frees dropped level objects; the loop calls it between events.
  void collectDroppedLevels();

  // ---- lifecycle and exit dialog (shell/)
  void handleActivate();
  void handleDeactivate();
  void onResume();
  void onInvoke();
  void handleKeys(KeyEvent& e);
  void ExitAdFun();
  void ETween1() override;
  void ETween2();
  void ETween3();
  bool exitDialogOpen() const { return exitDialogOpen_; }

  // ---- the advert calls a level makes at fixed points of play (LevelHost)
  void banner_new() override { adverts_.banner_new(); }
  void destroyAd() override { adverts_.destroyAd(); }
  void preloadInterstitialAd() override { adverts_.preloadInterstitialAd(); }
  void disposeInterstitial() override { adverts_.disposeInterstitial(); }
  void HINT_CHECK_FUN() override { adverts_.HINT_CHECK_FUN(); }

  // ---- the rest of LevelHost and AdvertHost
  Clip& mainTimeline() override { return *this; }
  void showLevelSelectPage() override;

 protected:
  MainClass(Services& services, LevelList levels);

 private:
  struct LevelSlot {
    ClipPtr GAME_MC_SUB_LEVEL;
    std::unique_ptr<LevelObject> Obj;
  };
  LevelSlot* slot(int levelNum);
  const LevelSlot* slot(int levelNum) const;
  void applyInputLock();

  Services& services_;
  void enterChosenLevel();
  // The loading shown over the level-select page while a level's art is being made ready.
  void showLevelLoading();
  void hideLevelLoading();
  ClipPtr levelLoading_;

  LevelList levels_;
  LevelArt* levelArt_ = nullptr;
  std::vector<LevelSlot> slots_;  // slots_[n - 1] is level n's
  Owner owner_;
  std::shared_ptr<Store> mainShared_, adFree_;
  std::vector<std::unique_ptr<LevelObject>> dropped_;
  bool inputLocked_ = false;
  bool exitDialogOpen_ = false;
  bool stageInitDone_ = false;
  AdvertFlow adverts_;  // after the members it uses
};

}  // namespace vantor
