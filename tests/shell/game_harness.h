#pragma once
// The main object over the test art and TestServices, with stand-in level objects that count
// what the shell asks of them, and the moves a player makes: tapping a button, waiting.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "platform/services/testing/test_services.h"
#include "shell/main_class.h"
#include "shell_test_art.h"

namespace vantor::shelltest {

// What one level object was asked to do, readable after the object is gone.
struct LevelProbe {
  int levelNum = 0;
  ClipPtr root;
  int removeLists = 0;
  int finalPages = 0;
  int drops = 0;
  int saves = 0;
  int cancelledDrags = 0;
  std::vector<std::string> asked;  // "save", "cancelDrag", in order
  bool destroyed = false;
  std::function<void()> onFinalPage;        // what the test wants the level to do on its final page
  std::vector<std::string>* log = nullptr;  // the game's log of level events
  void note(const std::string& what) {
    if (log) log->push_back(what + " " + std::to_string(levelNum));
  }
};

class FakeLevel final : public LevelObject {
 public:
  explicit FakeLevel(std::shared_ptr<LevelProbe> probe) : probe_(std::move(probe)) {}
  ~FakeLevel() override {
    probe_->destroyed = true;
    probe_->note("destroy");
  }
  void SAVE_FUN() override {
    ++probe_->saves;
    probe_->asked.push_back("save");
  }
  void cancelDrag() override {
    ++probe_->cancelledDrags;
    probe_->asked.push_back("cancelDrag");
  }
  void REMOVE_LIST() override { ++probe_->removeLists; }
  void FINAL_PAGE_FUN() override {
    ++probe_->finalPages;
    if (probe_->onFinalPage) probe_->onFinalPage();
  }
  void drop() override {
    ++probe_->drops;
    probe_->note("drop");
  }

 private:
  std::shared_ptr<LevelProbe> probe_;
};

struct GameOptions {
  bool android = false;  // phone mode: the advert flow runs
  ArtTiming timing;
  std::set<int> unbuiltLevels;  // the factory has no object for these
  // The walkthrough links named, as a release sets them.
  BuildSettings settings = testSettings(kShellTestLevels);

  static GameOptions phone() {
    GameOptions o;
    o.android = true;
    return o;
  }
  GameOptions& loaderWait(int frames) {
    timing.loaderA4Frames = frames;
    return *this;
  }
  GameOptions& advertAfterInterstitial(int frames) {
    timing.insA3ToA4Frames = frames;
    return *this;
  }
  GameOptions& unbuilt(int levelNum) {
    unbuiltLevels.insert(levelNum);
    return *this;
  }
};

class Game {
 public:
  explicit Game(GameOptions options = {}) : t(shellTestArt(options.timing), options.settings) {
    t.system.setAndroid(options.android);
    auto make = [this, unbuilt = options.unbuiltLevels](
                    const LevelPlace& place, ClipPtr root,
                    LevelHost& owner) -> std::unique_ptr<LevelObject> {
      EXPECT_EQ(&owner, main.get());
      auto probe = std::make_shared<LevelProbe>();
      probe->levelNum = place.number;
      probe->root = std::move(root);
      probe->log = &levelLog;
      probe->note("create");
      factoryCalls.push_back(probe);
      if (unbuilt.count(place.number)) return nullptr;
      return std::make_unique<FakeLevel>(probe);
    };
    // As many rows as the shell's test art has level buttons.
    LevelList levels;
    for (int n = 1; n <= kShellTestLevels; ++n)
      levels.push_back(
          {"FakeLevel", "Vantor0" + std::to_string(n), make, "level" + std::to_string(n), {}});
    main = MainClass::create(t.services, std::move(levels));
  }

  // ---- the player
  ClipPtr part(const std::string& path) const { return main->find(path); }
  // A tap in the middle of the named button of the current screen.
  void tap(const std::string& path) {
    const ClipPtr button = part(path);
    ASSERT_TRUE(button) << "no " << path << " on " << main->currentLabel();
    const Rect r = button->stageBounds();
    const Point p{r.x + r.w / 2, r.y + r.h / 2};
    t.stage().pointerDown(p);
    t.stage().pointerUp(p);
    main->collectDroppedLevels();
  }

  // ---- the clock, a millisecond at a time so that the tests see when things happen
  bool advanceUntil(const std::function<bool()>& done, Millis limit = 10000) {
    for (Millis waited = 0; waited < limit; ++waited) {
      if (done()) return true;
      t.advance(1);
      main->collectDroppedLevels();
    }
    return done();
  }
  bool onScreen(const std::string& label) const { return main->currentLabel() == label; }

  // ---- roads through the shell
  void start() { main->placeOnStage(); }
  void toPlayPage() {
    start();
    ASSERT_TRUE(advanceUntil([this] { return onScreen("a2"); }));
  }
  void toLevelSelect() {
    toPlayPage();
    tap("play_btn");
    tap("next_btns");
    ASSERT_TRUE(onScreen("a4"));
  }
  void enterLevel(int levelNum) {
    tap("L" + std::to_string(levelNum));
    ASSERT_TRUE(onScreen("a5"));
  }
  // What a level's exit door does to start the end-of-level advert.
  void runExitDoor() {
    ClipPtr advert = main->ADSCLIP;
    ASSERT_TRUE(advert);
    advert->setVisible(true);
    advert->gotoAndStop("a2");
    ASSERT_TRUE(main->ADS_SUBCLIP);
    main->ADS_SUBCLIP->gotoAndPlay("a2");
  }
  int adCalls(const std::string& call) const { return t.ads.calls().count(call); }

  ~Game() {
    // The stage holds the main timeline; take it off before the services go.
    if (Clip* stage = main->parent()) stage->removeChild(*main);
  }

  TestServices t;
  std::vector<std::string> levelLog;  // "create 1", "drop 1", "destroy 1", in order
  std::shared_ptr<MainClass> main;
  std::vector<std::shared_ptr<LevelProbe>> factoryCalls;  // one per level object asked for
};

}  // namespace vantor::shelltest
