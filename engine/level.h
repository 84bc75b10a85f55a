#pragma once
// The level object: what every level does the same way, on its own data. It shows the play
// page, starts or continues a game, runs the score and countdown, walks the rooms, opens and
// closes zoom views, keeps the inventory panel, drags items onto their targets, opens the
// inspection window, saves and loads progress, serves the level bar, and ends at the exit door
// on the final page.
//
// A level's content derives from it and adds the scripts of its hotspots and windows through
// the set-up routines below; everything else is the data in LevelData.
//
// Everything the level registers (label scripts, listeners, delays, intervals, tweens, the
// network subscription) goes under its own Owner, so dropping the level silences all of it.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/level_data.h"
#include "engine/navigation_table.h"
#include "engine/numbered.h"
#include "engine/saved_game.h"
#include "platform/core/owner.h"
#include "platform/core/scheduler.h"
#include "platform/display/clip.h"
#include "platform/services/services.h"
#include "puzzles/puzzle_host.h"
#include "seam/level_list.h"
#include "seam/level_object.h"

namespace vantor {

// A page of the panel scrolls this long, under the input lock: short enough that a tap right
// after it is not lost.
inline constexpr double kPanelScrollSeconds = 0.2;

// The spot-reveal aid's mark at a spot's top-left corner, drawn mirrored at the others:
// dark-edged amber, so that it reads on dark and light art alike.
inline constexpr const char* kSpotCornerSymbol = "Shell.SpotCorner";

class LevelHost;
class Motion;
class SolvedSparkle;
class Store;

class Level : public LevelObject, public PuzzleHost, public SavedGame {
 public:
  ~Level() override;
  Level(const Level&) = delete;
  Level& operator=(const Level&) = delete;

  // Creates a level's object over its root clip and shows its play page. `Content` derives from
  // Level; it is fully built before the play page's scripts run.
  template <typename Content, typename... Args>
  static std::unique_ptr<Content> create(Args&&... args) {
    auto level = std::make_unique<Content>(std::forward<Args>(args)...);
    level->start();
    return level;
  }

  const LevelData& data() const { return data_; }
  LevelHost& mainObject() const { return main_; }
  Services& services() const;

  // ---- the level root clip and the level's store
  ClipPtr GAME_LEVEL;  // GAME_LEVEL_1, _2 or _3 of its level
  std::shared_ptr<Store> GAME_SO;

  // ---- the state of a game: the fields of SavedGame (Score, HIT_ID_ARR, GME_ARRAY...), held
  // once in this object's SavedGame part and saved whole by SAVE_FUN
  const SavedGame& savedGame() const { return *this; }

  // ---- constant tables of the level (copies of its data)
  DestinationTable GME_LBLARR;
  Numbered<DropRecord> OBJECT_PROC_ARR;
  Numbered<int> GME_IN_WIN_ARR;
  Numbered<ReleaseRule> GME_IN_WIN_OBJ_ARR;

  // ---- clips and play state that are not saved
  std::vector<ClipPtr> GME_VIS_BTNARR;  // index 1 RightBtn, 2 LeftBtn, 3 UpBtn, 4 DownBtn
  ClipPtr GME_CLIP;                     // the hotspot clip whose zoom view is open
  ClipPtr DOWN_CLIP;                    // its inner clip while it stands in a sub-view
  Numbered<ClipPtr> Z_CLIP;             // Z_1_CLIP, Z_2_CLIP...: the hotspot clips
  ClipPtr GME_PAN_CLIP;                 // CONT_MC inside PAN_MC
  ClipPtr GME_CAL_CLIP;                 // the drag image `called`
  ClipPtr GME_IW_CLIP;                  // IN_WIN_PAN (also Z_IN_WIN_CLIP)
  ClipPtr GME_DRAG_CLIP;                // the panel item last pressed
  bool PAN_PRESSED = false;
  bool GME_IN_WIN_PRESSED = false;
  int GME_IN_WIN_NUM = 0;
  bool hasWifi = false;
  std::optional<TimerId> gid, tInt;  // the score and countdown intervals

  // ---- lifecycle, play page, final page
  void CLIP_PROCESS_FUN();
  void CLIP_PLAY_FUN();
  void Play_level_Fun();
  void LOADBTN_Fun();
  void rateBtnFun();
  void INIT_FUN();
  void REMOVE_LIST() override;
  void FINAL_PAGE_FUN() override;
  void NextLevelFun();
  void AGAINBTN_FUN();
  void DisabledFunc();
  void EnabledFunc();
  void drop() override;
  std::optional<double> probe(std::string_view name, int index = -1) const override;

  // ---- clocks
  void gametimer();
  void timerFun();
  bool playConditionHolds() const;

  // ---- exit door: the room child goes to its door label and the door clip's four scripts
  // (Z_9_CLIP_door_FUN_1..4 in level 1, Z_19_CLIP_door_FUN_1..4 in levels 2 and 3) attach.
  void EXIT_DOOR_FUN(const ClipPtr& roomChild);
  void door_FUN_1();
  void door_FUN_2();
  void door_FUN_3();
  void door_FUN_4();

  // ---- rooms
  void BTN_PROCESS_FUN();
  void BTN_PROC_ARR(int arrow);
  void BTN_VISIBLE_FUN();
  void CLIP_1_FUN();
  void CLIP_2_FUN();
  void CLIP_3_FUN();
  void CLIP_4_FUN();
  void ZOOM_SHOTS_FUN_1();
  void ZOOM_SHOTS_FUN_2();
  void ZOOM_SHOTS_FUN_3();
  void ZOOM_SHOTS_FUN_4();
  void DOWN_SET_FUN();
  // ---- motion drawn over the level's changes (engine/level_motion.cpp)
  Motion& motion() const;
  void walkTo(const std::string& destination, int arrow);        // the room slides in from `arrow`
  void showPopup(const std::string& rootChildName, bool shown);  // eased in or out
  void showLevelScreen(const std::string& label);  // the level root fades to another screen
  ClipPtr roomClip() const;                        // "Clip" + r of the room shown, or null

  // ---- zoom views
  void ZOOM_CALL_FUN(const ClipPtr& room, int first, int last);
  void ZOOM_CHECK_FUN(int hotspot);
  void ZOOM_PRESS_FUN(const ClipPtr& hotspotClip);
  void ZOOM_RE_SET_FUN(const ClipPtr& room);
  // Whether hotspot n's zoom view is open and `clip` is that hotspot clip, still on the stage.
  bool zoomViewOpen(int hotspot, const Clip& clip) const;

  // ---- inventory panel
  void SINGLE_OBJECT_PROC_FUN(const ClipPtr& parent, const std::vector<int>& items);
  void S_CLIP_FUN(Clip& worldClip, Point stagePos);
  void zoomfun1();
  void OBJECT_PROC_FUN();
  void OBJ_ARRANGE_FUN();
  void OBJECT_SPLICE_FUN(int item);
  void OBJECT_INIT_FUN();
  void SCROLL_FUN();
  void Up_Arr_FUN();
  void Down_Arr_FUN();
  ClipPtr panelItem(int item) const;  // "md" + k inside CONT_MC

  // ---- dragging
  void OBJECT_DRAG_FUN();
  void PAN_DOWN_FUN(Clip& panelItem, Point stagePos);
  void PAN_ENTER_FUN();
  void PAN_UP_FUN();
  // Each tests the drop where the drag ended; false when it was refused (the item is back).
  bool MC_HIT_FUN();
  bool IW_HIT_FUN();
  void openCloseUpUnder(Point stagePos);
  // Ends the following of a drag at once, as the stage edge does: the item is back in the panel
  // and the release that ends the drag finds no target. The main object calls it when the game
  // goes to the background or its exit dialog opens.
  void cancelDrag() override;

  // ---- inspection window
  void IN_WIN_PAN_FUN();
  void CLOSE_BTN_FUN();
  void IN_WIN_OBJ_FUN();
  bool windowClosed() const;  // IN_WIN_PAN stands on "empty" (or is not there)

  // ---- saved progress
  void SAVE_FUN() override;
  // Applies the saved game if the store holds a sound one; false when it holds none or a
  // damaged one (which is then kept aside and reported).
  bool LOAD_FUN();
  void GAME_RESET_FUN();

  // ---- level bar and connection
  void HINT_HOME_FUN();
  void HOME_CLICK_FUN();
  void HOME_YES_FUN();
  void HOME_NO_FUN();
  void HINT_CLICK_FUN();
  void HINT_YES_FUN();
  void HINT_NO_FUN();
  // The hint offer's other choice: the places that answer a tap, shown for a moment.
  void HINT_SPOTS_FUN();

  // ---- the spot-reveal aid
  // For two seconds every place of the current view that still answers a tap (open hotspots,
  // loose items, the arrows, a window's content and its close button) and every place of it
  // where an item in the panel may be dropped now glows, and corner marks drawn over the
  // picture frame each one while the view stays as it was. It changes no flag and nothing
  // saved; asking again starts the two seconds afresh.
  void showTappableSpots() override;
  // The clips the aid outlines now: they answer a tap, and a tap at their centre reaches them.
  std::vector<ClipPtr> tappableSpots() const;
  // The drop areas ("hitMc") of the current view that take an item of the panel now.
  std::vector<ClipPtr> dropPlaces() const;

  // Where `target` of item k's drop record takes the item in the view as it stands: the clip
  // that holds the drop area ("hitMc") and the clip that plays on when the item is taken; both
  // null when it takes nothing now. The drop must still land on the area.
  struct OpenDrop {
    ClipPtr holder;
    ClipPtr played;
  };
  OpenDrop openDrop(int item, const DropRecord& record, const DropTarget& target) const;
  void INTERNETCHECKFUN();
  void okBtnFun();
  void isConnectionOn();
  // The walk over the network interfaces that sets hasWifi; true when a connection is found.
  bool findConnection();
  // What a test that finds a connection does: the popup goes and paused play resumes.
  void connectionFound();
  void onNetwork_ChangeHandler();

  // ---- PuzzleHost, and the calls hotspot scripts use
  int flag(int index) const override;
  void setFlag(int index, int value) override;
  bool itemTaken(int item) const;
  bool holds(const Condition& condition) const;
  void setDownClip(ClipPtr innerClip) override;
  void clearDownClip() override;
  void lock() override { DisabledFunc(); }
  void unlock() override { EnabledFunc(); }
  void useUpItem(int item) override { OBJECT_SPLICE_FUN(item); }
  void revealItems(const ClipPtr& parent, const std::vector<int>& items) override {
    SINGLE_OBJECT_PROC_FUN(parent, items);
  }
  const Owner& owner() const override { return owner_; }
  Scheduler& scheduler() override;
  Tweens& tweens() override;
  const GlowFilter& glow() const override { return glow_; }  // the level's one glow
  void announceSolved(const Rect& control) override;
  // The answers to the player's touches (sounds and a shake); none changes the state.
  void answerOpened();                      // a door, lid or drawer opens: "Open"
  void answerRefusedDrop(Clip& panelItem);  // the item shakes in its place: "Refuse"
  // Opens the way of `arrow` (right or left) in the room on `frame` (an entry of GME_BTNARR).
  void openWay(int frame, int arrow) { GME_BTNARR.set(frame, arrow, 1); }

 protected:
  // `place` is the level's row of the level list; `root` is the level root clip inside the
  // level container; `main` the main object.
  Level(LevelData data, const LevelPlace& place, ClipPtr root, LevelHost& main);

  // ---- level content
  // The set-up routine of hotspot n (its Z_n_FUN): attaches the clip's label scripts.
  virtual void setUpHotspot(int hotspot, const ClipPtr& clip) = 0;
  // The set-up routine of an in-room clip (Z_26_FUN, Board_FUN...).
  virtual void setUpInRoomClip(const std::string& name, const ClipPtr& clip);
  // The content scripts of window w (IN_WIN_w_FUN_1...), attached to its content clip "in_" + w.
  virtual void setUpWindow(int window, const ClipPtr& content);
  // Runs on every entry into room r, before the arrows are set (opening a way on entry).
  virtual void onRoomEntry(int room);

 private:
  void start();
  void roomEntry(int room);
  void zoomShots(int room);
  void setUpNewGameTables();
  void startClocks();
  void stopClocks();
  void windowLabelScript(int window);
  bool windowTest(int item);
  void endDrag();
  void attachDragListeners();
  void detachDragListeners();
  ClipPtr rootChild(const std::string& name) const;
  ClipPtr closeButton() const;
  void parkDragImage(double x, double y);
  void useUp(Clip& panelItem, int item);
  void endSpotReveal();
  void endSpotRevealOnNewView();
  GlowFilter revealGlow() const;
  std::string viewShown() const;

  LevelData data_;
  LevelHost& main_;
  Owner owner_;
  GlowFilter glow_;
  std::weak_ptr<Clip> door_;  // the exit door clip, once shown
  bool dragCancelled_ = false;
  // The clips the spot-reveal aid outlines, with the glow each had before it.
  struct RevealedSpot {
    std::weak_ptr<Clip> clip;
    std::optional<GlowFilter> before;
  };
  std::vector<RevealedSpot> revealed_;
  TimerId revealEnd_ = 0;
  std::string revealView_;                  // the view the spots were shown in
  std::unique_ptr<SolvedSparkle> sparkle_;  // made at the first solved puzzle
};

}  // namespace vantor
