/*
 * Plays one level through the game's shell by touching the stage and stepping a virtual clock, and
 * writes the moves and checks down as script lines. The constructor swaps the makers in the level
 * list, so level_ points at the level once the shell makes it. Moves look clips up by path, touch
 * their centres and then let dropped levels go, which can null level_. Waits add up in
 * pendingWait_ and reach the transcript just before the next line. toPlayPage() comes first, then
 * newGame() or continueGame(), before rooms can be found.
 */
#include "level_game.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "app/game.h"

namespace vantor::levelstest {
namespace {

// Integer division makes this 33 ms, so a drag takes 300 / 33 = 9 moves, 297 ms in all.
constexpr Millis kFrameMs = 1000 / 30;
constexpr Millis kDragMs = 300;
constexpr Millis kFlightMs = 600;
constexpr Millis kSettleStep = 10;
// Once input is free, a little longer: a replay on art whose animations run a few frames longer
// still finds input free.
constexpr Millis kSettleMargin = 100;

}  // namespace

// Members are built in declared order: art first, then t, which is given the library inside the
// member, not the moved-from argument. The makers capture this, so the object must stay where it
// is while main lives.
LevelGame::LevelGame(LevelArt artToPlay, LevelUnderTest level, const EarlierRun& earlierRun,
                     bool needsRealArt)
    : art(std::move(artToPlay)), t(art.library), under_(std::move(level)) {
  // Without the game's art there is nothing to play on: the test skips.
  if (needsRealArt && !art.real) return;
  t.system.setAndroid(false);
  // The stores are filled before the main object exists, so it starts with them in place.
  if (earlierRun) earlierRun(t.stores);
  // The game's level list, with only the level under test made: the others' art may not be
  // there to play on.
  LevelList levels = gameLevels();
  for (LevelEntry& entry : levels) {
    entry.make = [this](const LevelPlace& place, ClipPtr levelRoot,
                        LevelHost& owner) -> std::unique_ptr<LevelObject> {
      if (place.number != under_.number) return nullptr;
      auto made = under_.make(place, std::move(levelRoot), owner);
      // level_ is a plain observer: the returned unique_ptr carries the ownership away, so
      // collect() has to clear level_ when the level goes.
      level_ = dynamic_cast<Level*>(made.get());
      return made;
    };
  }
  main = MainClass::create(t.services, std::move(levels));
}

// Takes main off the stage while t still stands; afterwards the members go in reverse order, main
// before t.
LevelGame::~LevelGame() {
  if (!main) return;
  if (Clip* stage = main->parent()) stage->removeChild(*main);
}

void LevelGame::toPlayPage() {
  main->placeOnStage();
  log("the loading screen, the play page, the instructions, the level-select page");
  for (int i = 0; i < 500 && main->currentLabel() != "a2"; ++i) advance(kSettleStep);
  tap(main->child("play_btn"));
  tap(main->child("next_btns"));
  expectLabel(main, "a4");
  chooseLevel();
}

void LevelGame::chooseLevel() {
  tap(main->child("L" + std::to_string(under_.number)));
  ASSERT_TRUE(level_) << "no level object for level " << under_.number;
  // The load panel plays over the new level with input locked, and opens away from it.
  for (int i = 0; i < 500; ++i) {
    ClipPtr panel = main->child("Loadpan_mc");
    if (!locked() && (!panel || panel->currentFrame() == 1)) break;
    advance(kSettleStep);
  }
  ASSERT_TRUE(settle());
  expectLabel(root(), "PLAYPAGE");
}

void LevelGame::newGame() {
  tap("Play_level");
  expectLabel(root(), "a1");
}

void LevelGame::continueGame() {
  tap("LOADBTN");
}

std::string LevelGame::rootPath() const {
  return "StartGameMc/MainGameMc" + std::to_string(under_.number);
}

ClipPtr LevelGame::root() const {
  return main->find(rootPath());
}

ClipPtr LevelGame::part(const std::string& path) const {
  ClipPtr r = root();
  return r ? r->find(path) : nullptr;
}

ClipPtr LevelGame::room() const {
  ClipPtr r = root();
  // Frames 2 to 5 are the rooms: frame 3 gives Clip2. On another frame the result is null, which
  // hotspot() and inner() pass on and tap() reports.
  if (!r || r->currentFrame() < 2 || r->currentFrame() > 5) return nullptr;
  return r->child("Clip" + std::to_string(r->currentFrame() - 1));
}

ClipPtr LevelGame::hotspot(int n) const {
  ClipPtr r = room();
  return r ? r->child("m" + std::to_string(n)) : nullptr;
}

ClipPtr LevelGame::inner(int n) const {
  ClipPtr h = hotspot(n);
  return h ? h->child("m" + std::to_string(n) + "_1") : nullptr;
}

ClipPtr LevelGame::window(int w) const {
  return part("IN_WIN_PAN/in_" + std::to_string(w));
}

ClipPtr LevelGame::panelItem(int k) const {
  return part("PAN_MC/CONT_MC/md" + std::to_string(k));
}

bool LevelGame::inPanel(int k) const {
  const auto& order = level_->GME_ARRAY;
  return std::find(order.begin(), order.end(), k) != order.end();
}

Point LevelGame::centre(const Clip& clip) {
  const Rect r = clip.stageBounds();
  return {r.x + r.w / 2, r.y + r.h / 2};
}

void LevelGame::tap(const ClipPtr& clip) {
  ASSERT_TRUE(clip) << "nothing to tap";
  // Written before the touch, because the touch may change the tree the path is read from.
  write("tap " + pathOf(*clip));
  const Point p = centre(*clip);
  t.stage().pointerDown(p);
  t.stage().pointerUp(p);
  collect();
}

void LevelGame::openHotspot(int n) {
  tap(hotspot(n));
  expectOpen(n);
}

void LevelGame::pickUp(const ClipPtr& parent, int k) {
  ASSERT_TRUE(parent);
  tap(parent->child("obj" + std::to_string(k) + "_0"));
  advance(kFlightMs);
  expectTaken(k);
  expectPanelCount();
}

void LevelGame::showInPanel(int k) {
  ClipPtr panel = part("PAN_MC");
  ClipPtr item = panelItem(k);
  ASSERT_TRUE(panel && item);
  // The panel shows one page of 399 units under its top edge.
  for (int steps = 0; steps < 10; ++steps) {
    // The item's stage y is held against the panel's y in its parent, so the clips above the panel
    // must not be shifted or scaled. With the panel at 40, an item at 500 needs Up_Arr and one at
    // 20 Down_Arr.
    const double y = centre(*item).y;
    if (y >= panel->y() && y < panel->y() + 399) return;
    tap(panel->child(y < panel->y() ? "Down_Arr" : "Up_Arr"));
    ASSERT_TRUE(settle());
  }
  FAIL() << "item " << k << " cannot be scrolled into view";
}

void LevelGame::goTo(int r) {
  for (int steps = 0; steps < 4; ++steps) {
    // GME_FRAME runs one ahead of the room: 3 means room 2. If a tap leaves it unchanged, the walk
    // fails at once.
    const int here = level().GME_FRAME - 1;
    if (here == r) break;
    tap(under_.rightward(here, r) ? "RightBtn" : "LeftBtn");
    ASSERT_NE(level().GME_FRAME - 1, here) << "no way out of room " << here;
  }
  ASSERT_EQ(level().GME_FRAME - 1, r);
  expectLabel(root(), "a" + std::to_string(r));
}

void LevelGame::press(int k) {
  showInPanel(k);
  tap(panelItem(k));
}

void LevelGame::dragOnto(int k, const ClipPtr& target) {
  ASSERT_TRUE(target);
  showInPanel(k);
  ClipPtr item = panelItem(k);
  ASSERT_TRUE(item);
  ClipPtr area = target->child("hitMc");
  const ClipPtr& onto = area ? area : target;
  write("drag " + pathOf(*item) + " to " + pathOf(*onto));
  const Point from = centre(*item), to = centre(*onto);
  // As the runner drags: the finger moves a step each displayed frame, then lifts.
  quiet_ = true;
  t.stage().pointerDown(from);
  const int steps = static_cast<int>(kDragMs / kFrameMs);
  // Of nine moves the third lies a third of the way and the ninth on the target. Both ends were
  // fixed beforehand, so a moving target is not followed.
  for (int i = 1; i <= steps; ++i) {
    const double f = double(i) / steps;
    t.stage().pointerMove({from.x + (to.x - from.x) * f, from.y + (to.y - from.y) * f});
    advance(kFrameMs);
  }
  t.stage().pointerUp(to);
  // Cleared after the finger lifts: the waits between the moves belong to the drag line and must
  // not be written again as waits.
  quiet_ = false;
  collect();
}

void LevelGame::advance(Millis ms) {
  if (!quiet_) pendingWait_ += ms;
  t.advance(ms);
  collect();
}

bool LevelGame::settle(Millis limit) {
  Millis waited = 0;
  while (locked() && waited < limit) {
    advance(kSettleStep);
    waited += kSettleStep;
  }
  if (locked()) return false;
  const Millis round = under_.settleRound;
  // Rounds up: 40 ms waited and a round of 50 give (40 + 100 + 49) / 50 * 50 = 150, so 110 ms
  // more. Input may lock again meanwhile, hence the last look at locked().
  const Millis total = (waited + kSettleMargin + round - 1) / round * round;
  advance(total - waited);
  write("expect unlocked");
  return !locked();
}

void LevelGame::collect() {
  main->collectDroppedLevels();
  // The main object has let the level go, so the pointer would dangle.
  if (level_ && !main->liveLevel()) level_ = nullptr;
}

// ---- checks

void LevelGame::expectFlag(int k, int value) {
  write("expect flag level.HIT_ID_ARR[" + std::to_string(k) + "] " + std::to_string(value));
  EXPECT_EQ(flag(k), value) << "flag " << k;
}

void LevelGame::expectTaken(int k) {
  write("expect flag level.OBJECTTAKE_ARR[" + std::to_string(k) + "] 1");
  EXPECT_TRUE(taken(k)) << "item " << k << " was not taken";
}

void LevelGame::expectLabel(const ClipPtr& clip, const std::string& label) {
  ASSERT_TRUE(clip);
  write("expect label " + pathOf(*clip) + " " + label);
  EXPECT_EQ(clip->currentLabel(), label) << pathOf(*clip);
}

void LevelGame::expectPanelCount() {
  // Nothing is compared in the test itself: the count of this moment goes into the transcript for
  // the replay to match.
  write("expect flag level.panelCount " + std::to_string(level().GME_ARRAY.size()));
}

void LevelGame::expectOpen(int hotspot) {
  write("expect flag level.GME_TOPCOUNT " + std::to_string(hotspot));
  ASSERT_EQ(level().GME_TOPCOUNT, hotspot) << "the zoom view open";
}

void LevelGame::expectArrow(const std::string& arrow, bool shown) {
  ClipPtr clip = part(arrow);
  ASSERT_TRUE(clip);
  write("expect visible " + pathOf(*clip) + (shown ? " yes" : " no"));
  EXPECT_EQ(clip->visible(), shown) << arrow;
}

void LevelGame::expectText(const ClipPtr& clip, const std::string& text) {
  ASSERT_TRUE(clip);
  write("expect text " + pathOf(*clip) + " \"" + text + "\"");
  EXPECT_EQ(clip->text(), text) << pathOf(*clip);
}

void LevelGame::expectFrame(const ClipPtr& clip, int frame) {
  ASSERT_TRUE(clip);
  write("expect frame " + pathOf(*clip) + " " + std::to_string(frame));
  EXPECT_EQ(clip->currentFrame(), frame) << pathOf(*clip);
}

void LevelGame::expectVisible(const ClipPtr& clip, bool shown) {
  ASSERT_TRUE(clip);
  write("expect visible " + pathOf(*clip) + (shown ? " yes" : " no"));
  bool seen = clip->onStage();
  // A visible clip inside a hidden one is not seen, so the parents count too; expectArrow() looks
  // at the clip's own flag alone.
  for (const Clip* c = clip.get(); c && seen; c = c->parent()) seen = c->visible();
  EXPECT_EQ(seen, shown) << pathOf(*clip);
}

void LevelGame::expectField(const std::string& name, int index, int value) {
  const std::string entry = index < 0 ? name : name + "[" + std::to_string(index) + "]";
  write("expect flag level." + entry + " " + std::to_string(value));
  // Compared as an optional, so a field without a value fails rather than passing as 0.
  EXPECT_EQ(level().probe(name, index), std::optional<double>(value)) << entry;
}

void LevelGame::log(const std::string& text) {
  write("");
  write("# " + text);
}

// ---- the transcript

std::string LevelGame::pathOf(const Clip& clip) const {
  const ClipPtr levelRoot = root();
  std::vector<std::string> names;
  const Clip* c = &clip;
  // Climbs to the level root or main, whichever comes first; a clip under neither gives "?". The
  // names are gathered from the inside out, so m7_1 in m7 in Clip1 is turned round into
  // level/Clip1/m7/m7_1.
  for (; c && c != levelRoot.get() && c != main.get(); c = c->parent()) names.push_back(c->name());
  if (!c) return "?";
  if (names.empty()) return c == main.get() ? "main" : rootPath();
  std::string path = c == levelRoot.get() ? "level" : "";
  for (auto name = names.rbegin(); name != names.rend(); ++name)
    path += (path.empty() ? "" : "/") + *name;
  return path;
}

void LevelGame::flushWait() {
  // Waits in a row come out as one line: 10, 10 and 100 give "wait 120". Without a transcript the
  // sum is dropped.
  if (pendingWait_ == 0 || !transcript_) {
    pendingWait_ = 0;
    return;
  }
  *transcript_ << "wait " << pendingWait_ << "\n";
  pendingWait_ = 0;
}

void LevelGame::write(const std::string& line) {
  if (quiet_) return;
  flushWait();
  if (transcript_) *transcript_ << line << "\n";
}

}  // namespace vantor::levelstest
