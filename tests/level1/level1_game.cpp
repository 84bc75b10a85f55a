#include "level1_game.h"

#include <algorithm>

namespace vantor::level1test {

Level1Game::Level1Game(const std::function<void(MemoryStoreProvider&)>& earlierRun)
    : art(level1Art()), t(art.library) {
  t.system.setAndroid(false);
  if (earlierRun) earlierRun(t.stores);
  main = MainClass::create(
      t.services,
      [this](int levelNum, ClipPtr levelRoot, MainClass& owner) -> std::unique_ptr<LevelObject> {
        if (levelNum != 1) return nullptr;
        auto made = makeLevel1(std::move(levelRoot), owner);
        level_ = dynamic_cast<Level1*>(made.get());
        return made;
      });
}

Level1Game::~Level1Game() {
  if (Clip* stage = main->parent()) stage->removeChild(*main);
}

void Level1Game::toPlayPage() {
  main->placeOnStage();
  for (int i = 0; i < 500 && main->currentLabel() != "a2"; ++i) advance(10);
  tap(main->child("play_btn"));
  tap(main->child("next_btns"));
  tap(main->child("L1"));
  ASSERT_TRUE(level_) << "no level object for level 1";
  // The load panel plays over the new level with input locked, and opens away from it.
  for (int i = 0; i < 500; ++i) {
    ClipPtr panel = main->child("Loadpan_mc");
    if (!locked() && (!panel || panel->currentFrame() == 1)) break;
    advance(10);
  }
  ASSERT_FALSE(locked());
  ASSERT_EQ(root()->currentLabel(), "PLAYPAGE");
}

void Level1Game::newGame() {
  tap("Play_level");
  ASSERT_EQ(root()->currentLabel(), "a1");
}

void Level1Game::continueGame() {
  tap("LOADBTN");
}

ClipPtr Level1Game::root() const {
  return main->find("StartGameMc/MainGameMc1");
}

ClipPtr Level1Game::part(const std::string& path) const {
  ClipPtr r = root();
  return r ? r->find(path) : nullptr;
}

ClipPtr Level1Game::room() const {
  ClipPtr r = root();
  if (!r || r->currentFrame() < 2 || r->currentFrame() > 5) return nullptr;
  return r->child("Clip" + std::to_string(r->currentFrame() - 1));
}

ClipPtr Level1Game::hotspot(int n) const {
  ClipPtr r = room();
  return r ? r->child("m" + std::to_string(n)) : nullptr;
}

ClipPtr Level1Game::inner(int n) const {
  ClipPtr h = hotspot(n);
  return h ? h->child("m" + std::to_string(n) + "_1") : nullptr;
}

ClipPtr Level1Game::window(int w) const {
  return part("IN_WIN_PAN/in_" + std::to_string(w));
}

ClipPtr Level1Game::panelItem(int k) const {
  return part("PAN_MC/CONT_MC/md" + std::to_string(k));
}

bool Level1Game::inPanel(int k) const {
  const auto& order = level_->GME_ARRAY;
  return std::find(order.begin(), order.end(), k) != order.end();
}

Point Level1Game::centre(const Clip& clip) {
  const Rect r = clip.stageBounds();
  return {r.x + r.w / 2, r.y + r.h / 2};
}

void Level1Game::tap(const ClipPtr& clip) {
  ASSERT_TRUE(clip) << "nothing to tap";
  const Point p = centre(*clip);
  t.stage().pointerDown(p);
  t.stage().pointerUp(p);
  collect();
}

void Level1Game::openHotspot(int n) {
  tap(hotspot(n));
  ASSERT_EQ(level().GME_TOPCOUNT, n) << "hotspot " << n << " did not open";
}

void Level1Game::pickUp(const ClipPtr& parent, int k) {
  ASSERT_TRUE(parent);
  tap(parent->child("obj" + std::to_string(k) + "_0"));
  advance(600);
  ASSERT_TRUE(taken(k)) << "item " << k << " was not picked up";
}

void Level1Game::showInPanel(int k) {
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

void Level1Game::goTo(int r) {
  // The rooms are a star around "a1": "a2" to its right, "a3" to its left, "a4" right of "a3".
  for (int steps = 0; steps < 4; ++steps) {
    const int here = level().GME_FRAME - 1;
    if (here == r) return;
    const bool rightward = (here == 1 && r == 2) || (here == 2) || (here == 3 && r == 4);
    tap(rightward ? "RightBtn" : "LeftBtn");
    ASSERT_NE(level().GME_FRAME - 1, here) << "no way out of room " << here;
  }
  ASSERT_EQ(level().GME_FRAME - 1, r);
}

void Level1Game::press(int k) {
  showInPanel(k);
  ClipPtr item = panelItem(k);
  ASSERT_TRUE(item);
  const Point p = centre(*item);
  t.stage().pointerDown(p);
  t.stage().pointerUp(p);
}

void Level1Game::dragOnto(int k, const ClipPtr& target) {
  ASSERT_TRUE(target);
  ClipPtr area = target->child("hitMc");
  const Point to = centre(area ? *area : *target);
  showInPanel(k);
  ClipPtr item = panelItem(k);
  ASSERT_TRUE(item);
  t.stage().pointerDown(centre(*item));
  t.stage().pointerMove(to);
  advance(10 * 1000 / 30);
  t.stage().pointerUp(to);
  collect();
}

void Level1Game::advance(Millis ms) {
  t.advance(ms);
  collect();
}

void Level1Game::collect() {
  main->collectDroppedLevels();
  if (level_ && !main->liveLevel()) level_ = nullptr;
}

bool Level1Game::settle(Millis limit) {
  for (Millis waited = 0; waited < limit; waited += 10) {
    if (!locked()) return true;
    advance(10);
  }
  return !locked();
}

}  // namespace vantor::level1test
