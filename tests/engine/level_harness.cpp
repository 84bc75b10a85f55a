/*
 * Sets a test level up in the shell's art and plays it through the main object as a player would.
 * The art comes from two folders merged into one symbol library, in which the level's root clip is
 * derived from a template. The main object gets a level list whose factory notes each level it
 * makes, so tests can reach the level's state while the main object's side owns it. Clips are
 * looked up by name under the level root, and gestures become pointer events at a clip's centre.
 * The game has to be brought to the play page before the level or its clips can be used.
 */
#include "level_harness.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/art/art_loader.h"

namespace vantor::enginetest {
namespace {

namespace fs = std::filesystem;

std::string readFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// Keys are the prefix plus the path below the folder with forward slashes: `rooms/a.json` under
// prefix `engine_test/` becomes `engine_test/rooms/a.json`. A key already in the map is
// overwritten, so the order of calls decides which folder wins.
void addFolder(art::ArtFileMap& files, const fs::path& folder, const std::string& prefix) {
  for (const auto& entry : fs::recursive_directory_iterator(folder)) {
    if (!entry.is_regular_file()) continue;
    const std::string relative = fs::relative(entry.path(), folder).generic_string();
    files[prefix + relative] = readFile(entry.path());
  }
}

// What `extends` with `replace` will do in the art files: the template's frames, labels and
// children, with the level's own symbols in the named places.
ClipSymbol extendTemplate(const SymbolLibrary& library, const std::string& base, std::string id,
                          const std::map<std::string, std::string>& replace) {
  // Works on a copy, so the template stays as it was for other uses. `base` has to be in the
  // library, as the result of the lookup is dereferenced at once.
  ClipSymbol symbol = *library.find(base);
  symbol.id = std::move(id);
  for (Placement& p : symbol.children) {
    auto swap = replace.find(p.name);
    if (swap != replace.end()) p.symbol = swap->second;
  }
  return symbol;
}

// What adding level n to the game's art is: a button "L" + n on the level-select page, next to
// the others, and a frame "a" + n of the level container holding its root clip "MainGameMc" + n.
void addLevelToShellArt(SymbolLibrary& library, int n, const std::string& rootSymbol) {
  const std::string number = std::to_string(n);
  ClipSymbol& main = library.symbols["Main"];
  // Searches from the back for the button of level n - 1. Without that neighbour there is no place
  // to derive, and the function returns before it touches the container either.
  const auto last = std::find_if(main.children.rbegin(), main.children.rend(),
                                 [&](auto& p) { return p.name == "L" + std::to_string(n - 1); });
  if (last == main.children.rend()) return;
  Placement button = *last;
  button.name = "L" + number;
  button.base.y += 150;
  // The base of a reverse iterator is the element after the one it points to, so the new button
  // lands directly behind its neighbour in the child list. `button` is a separate copy, as the
  // insertion may move the elements.
  main.children.insert(last.base(), button);

  ClipSymbol& container = library.symbols["Shell.LevelContainer"];
  container.frames = n;
  container.labels.push_back({"a" + number, n});
  Placement root;
  root.name = "MainGameMc" + number;
  root.symbol = rootSymbol;
  // The root clip spans a single frame. For n = 7 the container gets 7 frames, label "a7" on frame
  // 7, and "MainGameMc7" placed on frame 7 alone.
  root.firstFrame = root.lastFrame = n;
  container.children.push_back(root);
}

}  // namespace

SymbolLibrary testArt(int levelNumber) {
  art::ArtFileMap files;
  addFolder(files, VANTOR_ART_DIR, "");
  addFolder(files, VANTOR_ENGINE_TEST_ART_DIR, "engine_test/");
  // Puts the test folder's stage description under the top-level name, in place of one the first
  // folder may have brought.
  files["stage.json"] = files["engine_test/stage.json"];
  art::LoadResult loaded = art::loadArt(std::move(files));
  for (const std::string& e : loaded.errors) ADD_FAILURE() << e;
  // The failures recorded above do not stop the test by themselves, so the caller goes on with an
  // empty library.
  if (!loaded.ok()) return {};
  SymbolLibrary library = std::move(*loaded.library);
  const std::string rootSymbol = "Level" + std::to_string(levelNumber) + "Root";
  // This check has to come before the assignment below, which creates the root symbol; after it
  // the level would seem to have its place already.
  if (!library.find(rootSymbol)) addLevelToShellArt(library, levelNumber, rootSymbol);
  library.symbols[rootSymbol] = extendTemplate(library, "LevelRoot", rootSymbol,
                                               {{"Clip1", "T.Room1"},
                                                {"Clip2", "T.Room2"},
                                                {"Clip3", "T.Room3"},
                                                {"Clip4", "T.Room4"},
                                                {"PAN_MC", "T.Panel"},
                                                {"IN_WIN_PAN", "T.Window"},
                                                {"called", "T.DragImage"}});
  return library;
}

// The number is 1 for the single-row list; with four levels in the game's own list, the added one
// would be 5. The level factory keeps `this`, so the object has to stay where it is while levels
// can be made.
LevelGame::LevelGame(TestLevelRow row)
    : levelNumber_(row == TestLevelRow::First ? 1 : static_cast<int>(gameLevels().size()) + 1),
      t(testArt(levelNumber_), testSettings(levelNumber_)) {  // the test level is the last row
  t.system.setAndroid(false);
  main = MainClass::create(t.services, testLevels(row));
}

LevelList LevelGame::testLevels(TestLevelRow row) {
  auto make = [this](const LevelPlace& place, ClipPtr root,
                     LevelHost& owner) -> std::unique_ptr<LevelObject> {
    // Ownership goes to the caller; `level_` is a plain pointer beside it, which `tap` and
    // `advance` clear once the main object has no live level.
    auto made = Level::create<TestLevel>(place, std::move(root), owner);
    level_ = made.get();
    return made;
  };
  if (row == TestLevelRow::First) return {{"TestLevel", "Vantor01", make, "engine_test", {}}};
  LevelList levels = gameLevels();
  levels.push_back({"TestLevel", "VantorTest", make, "engine_test", {}});
  return levels;
}

// The members still exist while this body runs, so the main clip can leave the stage first. A game
// that was not placed has no parent to leave.
LevelGame::~LevelGame() {
  if (Clip* stage = main->parent()) stage->removeChild(*main);
}

// A failed ASSERT returns from this function alone, and the calling test runs on. The same holds
// for the other helpers that assert.
void LevelGame::toPlayPage() {
  main->placeOnStage();
  ASSERT_TRUE(advanceUntil([this] { return main->currentLabel() == "a2"; }));
  tap(main->child("play_btn"));
  tap(main->child("next_btns"));
  ASSERT_EQ(main->currentLabel(), "a4");
  tap(main->child("L" + std::to_string(levelNumber_)));
  ASSERT_EQ(main->currentLabel(), "a5");
  ASSERT_TRUE(level_);
  // The load panel plays over the new level with input locked, and opens away from it.
  ASSERT_TRUE(advanceUntil([this] {
    ClipPtr panel = main->child("Loadpan_mc");
    // A load panel that is not there counts as opened, just like one standing on frame 1.
    return !locked() && (!panel || panel->currentFrame() == 1);
  }));
  ASSERT_EQ(root()->currentLabel(), "PLAYPAGE");
}

void LevelGame::newGame() {
  tap("Play_level");
  ASSERT_EQ(root()->currentLabel(), "a1");
}

void LevelGame::continueGame() {
  tap("LOADBTN");
}

ClipPtr LevelGame::root() const {
  return main->find("StartGameMc/MainGameMc" + std::to_string(levelNumber_));
}

ClipPtr LevelGame::part(const std::string& path) const {
  ClipPtr r = root();
  // A null clip is passed on through the lookups rather than dereferenced, and `tap` finally turns
  // it into a test failure.
  return r ? r->find(path) : nullptr;
}

ClipPtr LevelGame::room() const {
  ClipPtr r = root();
  // Frames 2 to 5 of the root clip are the rooms, so frame 3 gives "Clip2"; on other frames there
  // is no room.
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

ClipPtr LevelGame::panelItem(int k) const {
  return part("PAN_MC/CONT_MC/md" + std::to_string(k));
}

Point LevelGame::centre(const Clip& clip) {
  const Rect r = clip.stageBounds();
  return {r.x + r.w / 2, r.y + r.h / 2};
}

void LevelGame::tap(const ClipPtr& clip) {
  ASSERT_TRUE(clip) << "nothing to tap";
  const Point p = centre(*clip);
  // The stage gets a point and not the clip, so the stage decides what is hit there.
  t.stage().pointerDown(p);
  t.stage().pointerUp(p);
  main->collectDroppedLevels();
  // Once the level is dropped the pointer would dangle, so it is cleared right after the
  // collection.
  if (level_ && !main->liveLevel()) level_ = nullptr;
}

void LevelGame::pickUp(const ClipPtr& parent, int k) {
  ASSERT_TRUE(parent);
  tap(parent->child("obj" + std::to_string(k) + "_0"));
  advance(600);
}

// Leaves the pointer down; the caller has to send the release.
void LevelGame::press(int k) {
  ClipPtr item = panelItem(k);
  ASSERT_TRUE(item);
  t.stage().pointerDown(centre(*item));
}

void LevelGame::drag(int k, Point to, int frames) {
  press(k);
  t.stage().pointerMove(to);
  // The extra millisecond makes up for integer division: 8 frames at 30 per second give 266 + 1 =
  // 267 ms, just past the exact 266.67.
  advance(frames * 1000 / 30 + 1);
  t.stage().pointerUp(to);
  main->collectDroppedLevels();
}

void LevelGame::drag(int k, const ClipPtr& target, int frames) {
  ASSERT_TRUE(target);
  drag(k, centre(*target), frames);
}

void LevelGame::advance(Millis ms) {
  t.advance(ms);
  main->collectDroppedLevels();
  if (level_ && !main->liveLevel()) level_ = nullptr;
}

bool LevelGame::advanceUntil(const std::function<bool()>& done, Millis limit) {
  // The condition is tested before each 10 ms step, so one that already holds costs no time.
  for (Millis waited = 0; waited < limit; waited += 10) {
    if (done()) return true;
    advance(10);
  }
  // Tested once more, so that a change made by the last step still counts.
  return done();
}

}  // namespace vantor::enginetest
