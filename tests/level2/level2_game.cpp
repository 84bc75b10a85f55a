#include "level2_game.h"

#include <algorithm>
#include <vector>

namespace vantor::level2test {
namespace {

constexpr Millis kFrameMs = 1000 / 30;
constexpr Millis kDragMs = 300;
constexpr Millis kFlightMs = 600;
constexpr Millis kSettleStep = 10;
// Once input is free, a little longer, to the next quarter second: a replay on art whose
// animations run a few frames longer still finds input free.
constexpr Millis kSettleMargin = 100;
constexpr Millis kSettleRound = 250;
constexpr int kLevel = 2;

Level2Art artOf(ArtKind kind) {
  if (kind == ArtKind::StandIn) return {standInArt(), false, {}};
  return realArt();
}

}  // namespace

std::string artName(ArtKind kind) {
  return kind == ArtKind::StandIn ? "StandInArt" : "GameArt";
}

std::string labelOf(const ClipPtr& clip) {
  return clip ? clip->currentLabel() : "(missing)";
}
int frameOf(const ClipPtr& clip) {
  return clip ? clip->currentFrame() : 0;
}
bool shown(const ClipPtr& clip) {
  return clip && clip->visible();
}
std::string textOf(const ClipPtr& clip) {
  return clip ? clip->text() : "(missing)";
}

void PrintTo(ArtKind kind, std::ostream* out) {
  *out << artName(kind);
}

Level2Game::Level2Game(ArtKind kind, const std::function<void(MemoryStoreProvider&)>& earlierRun)
    : art(artOf(kind)), t(art.library) {
  // Without the game's art there is nothing to play on: the test skips.
  playable_ = kind == ArtKind::StandIn || art.real;
  if (!playable_) return;
  t.system.setAndroid(false);
  if (earlierRun) earlierRun(t.stores);
  main = MainClass::create(
      t.services,
      [this](int levelNum, ClipPtr levelRoot, MainClass& owner) -> std::unique_ptr<LevelObject> {
        if (levelNum != kLevel) return nullptr;
        auto made = makeLevel2(std::move(levelRoot), owner);
        level_ = dynamic_cast<Level2*>(made.get());
        return made;
      });
}

Level2Game::~Level2Game() {
  if (!main) return;
  if (Clip* stage = main->parent()) stage->removeChild(*main);
}

void Level2Game::toPlayPage() {
  main->placeOnStage();
  log("the loading screen, the play page, the instructions, the level-select page");
  for (int i = 0; i < 500 && main->currentLabel() != "a2"; ++i) advance(kSettleStep);
  tap(main->child("play_btn"));
  tap(main->child("next_btns"));
  expectLabel(main, "a4");
  tap(main->child("L2"));
  ASSERT_TRUE(level_) << "no level object for level 2";
  // The load panel plays over the new level with input locked, and opens away from it.
  for (int i = 0; i < 500; ++i) {
    ClipPtr panel = main->child("Loadpan_mc");
    if (!locked() && (!panel || panel->currentFrame() == 1)) break;
    advance(kSettleStep);
  }
  ASSERT_TRUE(settle());
  expectLabel(root(), "PLAYPAGE");
}

void Level2Game::newGame() {
  tap("Play_level");
  expectLabel(root(), "a1");
}

void Level2Game::continueGame() {
  tap("LOADBTN");
}

ClipPtr Level2Game::root() const {
  return main->find("StartGameMc/MainGameMc2");
}

ClipPtr Level2Game::part(const std::string& path) const {
  ClipPtr r = root();
  return r ? r->find(path) : nullptr;
}

ClipPtr Level2Game::room() const {
  ClipPtr r = root();
  if (!r || r->currentFrame() < 2 || r->currentFrame() > 5) return nullptr;
  return r->child("Clip" + std::to_string(r->currentFrame() - 1));
}

ClipPtr Level2Game::hotspot(int n) const {
  ClipPtr r = room();
  return r ? r->child("m" + std::to_string(n)) : nullptr;
}

ClipPtr Level2Game::inner(int n) const {
  ClipPtr h = hotspot(n);
  return h ? h->child("m" + std::to_string(n) + "_1") : nullptr;
}

ClipPtr Level2Game::window(int w) const {
  return part("IN_WIN_PAN/in_" + std::to_string(w));
}

ClipPtr Level2Game::panelItem(int k) const {
  return part("PAN_MC/CONT_MC/md" + std::to_string(k));
}

bool Level2Game::inPanel(int k) const {
  const auto& order = level_->GME_ARRAY;
  return std::find(order.begin(), order.end(), k) != order.end();
}

ClipPtr Level2Game::childOf(const ClipPtr& parent, const std::string& name) {
  return parent ? parent->child(name) : nullptr;
}

Point Level2Game::centre(const Clip& clip) {
  const Rect r = clip.stageBounds();
  return {r.x + r.w / 2, r.y + r.h / 2};
}

void Level2Game::tap(const ClipPtr& clip) {
  ASSERT_TRUE(clip) << "nothing to tap";
  note("tap " + pathOf(*clip));
  const Point p = centre(*clip);
  t.stage().pointerDown(p);
  t.stage().pointerUp(p);
  collect();
}

void Level2Game::openHotspot(int n) {
  tap(hotspot(n));
  expectOpen(n);
}

void Level2Game::pickUp(const ClipPtr& parent, int k) {
  tap(childOf(parent, "obj" + std::to_string(k) + "_0"));
  advance(kFlightMs);
  expectTaken(k);
  expectPanelCount();
}

void Level2Game::showInPanel(int k) {
  ClipPtr panel = part("PAN_MC");
  ClipPtr item = panelItem(k);
  ASSERT_TRUE(panel && item);
  // The panel shows one page of 399 units under its top edge.
  for (int steps = 0; steps < 10; ++steps) {
    const double y = centre(*item).y;
    if (y >= panel->y() && y < panel->y() + 399) return;
    tap(panel->child(y < panel->y() ? "Down_Arr" : "Up_Arr"));
    ASSERT_TRUE(settle());
  }
  FAIL() << "item " << k << " cannot be scrolled into view";
}

void Level2Game::goTo(int r) {
  // The rooms are a chain: "a1", "a2", "a3", "a4" from left to right.
  for (int steps = 0; steps < 4; ++steps) {
    const int here = level().GME_FRAME - 1;
    if (here == r) break;
    tap(r > here ? "RightBtn" : "LeftBtn");
    ASSERT_NE(level().GME_FRAME - 1, here) << "no way out of room " << here;
  }
  ASSERT_EQ(level().GME_FRAME - 1, r);
  expectLabel(root(), "a" + std::to_string(r));
}

void Level2Game::press(int k) {
  showInPanel(k);
  tap(panelItem(k));
}

void Level2Game::dragOnto(int k, const ClipPtr& target) {
  ASSERT_TRUE(target);
  showInPanel(k);
  ClipPtr item = panelItem(k);
  ASSERT_TRUE(item);
  ClipPtr area = target->child("hitMc");
  const ClipPtr& onto = area ? area : target;
  note("drag " + pathOf(*item) + " to " + pathOf(*onto));
  const Point from = centre(*item), to = centre(*onto);
  // As the runner drags: the finger moves a step each displayed frame, then lifts.
  quiet_ = true;
  t.stage().pointerDown(from);
  const int steps = static_cast<int>(kDragMs / kFrameMs);
  for (int i = 1; i <= steps; ++i) {
    const double f = double(i) / steps;
    t.stage().pointerMove({from.x + (to.x - from.x) * f, from.y + (to.y - from.y) * f});
    advance(kFrameMs);
  }
  t.stage().pointerUp(to);
  quiet_ = false;
  collect();
}

void Level2Game::advance(Millis ms) {
  if (!quiet_) pendingWait_ += ms;
  t.advance(ms);
  collect();
}

bool Level2Game::settle(Millis limit) {
  Millis waited = 0;
  while (locked() && waited < limit) {
    advance(kSettleStep);
    waited += kSettleStep;
  }
  if (locked()) return false;
  const Millis total = (waited + kSettleMargin + kSettleRound - 1) / kSettleRound * kSettleRound;
  advance(total - waited);
  note("expect unlocked");
  return !locked();
}

void Level2Game::playTo(const ClipPtr& clip, const std::string& label, Millis limit) {
  ASSERT_TRUE(clip);
  for (Millis waited = 0; clip->currentLabel() != label && waited < limit; waited += kSettleStep)
    advance(kSettleStep);
  expectLabel(clip, label);
}

void Level2Game::collect() {
  main->collectDroppedLevels();
  if (level_ && !main->liveLevel()) level_ = nullptr;
}

// ---- checks

void Level2Game::expectFlag(int k, int value) {
  note("expect flag level.HIT_ID_ARR[" + std::to_string(k) + "] " + std::to_string(value));
  EXPECT_EQ(flag(k), value) << "flag " << k;
}

void Level2Game::expectComplete(int hotspot, int value) {
  note("expect flag level.COMPLETE_ARR[" + std::to_string(hotspot) + "] " + std::to_string(value));
  EXPECT_EQ(level().COMPLETE_ARR[hotspot], value) << "hotspot " << hotspot;
}

void Level2Game::expectTaken(int k) {
  note("expect flag level.OBJECTTAKE_ARR[" + std::to_string(k) + "] 1");
  EXPECT_TRUE(taken(k)) << "item " << k << " was not taken";
}

void Level2Game::expectLabel(const ClipPtr& clip, const std::string& label) {
  ASSERT_TRUE(clip);
  note("expect label " + pathOf(*clip) + " " + label);
  EXPECT_EQ(clip->currentLabel(), label) << pathOf(*clip);
}

void Level2Game::expectPanelCount() {
  note("expect flag level.panelCount " + std::to_string(level().GME_ARRAY.size()));
}

void Level2Game::expectOpen(int hotspot) {
  note("expect flag level.GME_TOPCOUNT " + std::to_string(hotspot));
  ASSERT_EQ(level().GME_TOPCOUNT, hotspot) << "the zoom view open";
}

void Level2Game::expectArrow(const std::string& arrow, bool shown) {
  ClipPtr clip = part(arrow);
  ASSERT_TRUE(clip);
  note("expect visible " + pathOf(*clip) + (shown ? " yes" : " no"));
  EXPECT_EQ(clip->visible(), shown) << arrow;
}

void Level2Game::expectText(const ClipPtr& clip, const std::string& text) {
  ASSERT_TRUE(clip);
  note("expect text " + pathOf(*clip) + " \"" + text + "\"");
  EXPECT_EQ(clip->text(), text) << pathOf(*clip);
}

void Level2Game::log(const std::string& text) {
  note("");
  note("# " + text);
}

void Level2Game::screenshot(const std::string& name) {
  note("screenshot " + name);
}

// ---- the transcript

std::string Level2Game::pathOf(const Clip& clip) const {
  const ClipPtr levelRoot = root();
  std::vector<std::string> names;
  const Clip* c = &clip;
  for (; c && c != levelRoot.get() && c != main.get(); c = c->parent()) names.push_back(c->name());
  if (!c) return "?";
  if (names.empty()) return c == main.get() ? "main" : "StartGameMc/MainGameMc2";
  std::string path = c == levelRoot.get() ? "level" : "";
  for (auto name = names.rbegin(); name != names.rend(); ++name)
    path += (path.empty() ? "" : "/") + *name;
  return path;
}

void Level2Game::flushWait() {
  if (pendingWait_ == 0 || !transcript_) {
    pendingWait_ = 0;
    return;
  }
  *transcript_ << "wait " << pendingWait_ << "\n";
  pendingWait_ = 0;
}

void Level2Game::note(const std::string& line) {
  if (quiet_) return;
  flushWait();
  if (transcript_) *transcript_ << line << "\n";
}

}  // namespace vantor::level2test
