// The art read in parts: the shell's at start, a level's when it is chosen, released and read
// again; a damaged level leaves the shell playable.
#include "platform/art/art_parts.h"

#include <gtest/gtest.h>

#include <set>

#include "tests/art/art_fixture.h"

namespace vantor::art {
namespace {

using testing::anyContains;
using testing::joined;

// The folders ArtParts treats as levels, each read by its own loadLevel() call and left out of
// loadShell().
const std::vector<std::string> kGameFolders{"level1", "level2", "level3"};

// A sorted set, so two libraries can be compared whatever order their symbols were read in.
std::set<std::string> symbolIds(const SymbolLibrary& library) {
  std::set<std::string> ids;
  for (const auto& [id, symbol] : library.symbols) ids.insert(id);
  return ids;
}

TEST(ArtParts, TheShippedArtInPartsIsTheWholeArt) {
  const LoadResult whole = loadArt(VANTOR_ART_DIR);
  ASSERT_TRUE(whole.ok()) << joined(whole.errors);
  ArtParts parts(std::make_unique<DiskArtFiles>(VANTOR_ART_DIR), kGameFolders);
  ASSERT_TRUE(parts.loadShell()) << joined(parts.errors());
  // Taken once and used after the levels are loaded: each load adds to this same library and does
  // not put another in its place.
  const SymbolLibrary& lib = parts.library();
  EXPECT_TRUE(lib.find("Main"));
  EXPECT_FALSE(lib.find("MainGameMc1.Root")) << "a level's art is read at start";
  // Bounds the shell's share: if the whole art had 1000 symbols, the shell alone must stay below
  // 250.
  EXPECT_LT(lib.symbols.size(), whole.library->symbols.size() / 4);

  for (const std::string& folder : kGameFolders) {
    ASSERT_TRUE(parts.loadLevel(folder)) << folder << ": " << joined(parts.errors());
    EXPECT_TRUE(parts.levelLoaded(folder));
  }
  EXPECT_EQ(symbolIds(lib), symbolIds(*whole.library));
  std::map<std::string, std::string> pictures;
  // Pictures are matched by id, because their positions depend on the order in which the parts
  // were read.
  for (const PictureDef& p : whole.library->pictures) pictures[p.id] = p.svg;
  ASSERT_EQ(lib.pictures.size(), whole.library->pictures.size());
  for (const PictureDef& p : lib.pictures) EXPECT_EQ(p.svg, pictures[p.id]) << p.id;
  // Each symbol's picture is the same picture as in the whole art.
  for (const auto& [id, symbol] : lib.symbols) {
    const ClipSymbol& same = *whole.library->find(id);
    // A symbol holds its picture as an index into its own library's list, negative for none. The
    // same picture can have different indices in the two libraries, so the ids behind them are
    // compared.
    ASSERT_EQ(symbol.content.picture >= 0, same.content.picture >= 0) << id;
    if (symbol.content.picture >= 0) {
      EXPECT_EQ(lib.pictures[static_cast<std::size_t>(symbol.content.picture)].id,
                whole.library->pictures[static_cast<std::size_t>(same.content.picture)].id)
          << id;
    }
  }
}

TEST(ArtParts, ALevelReleasedKeepsItsSymbolsAndIsReadAgainInPlace) {
  ArtParts parts(std::make_unique<DiskArtFiles>(VANTOR_ART_DIR), kGameFolders);
  ASSERT_TRUE(parts.loadShell()) << joined(parts.errors());
  ASSERT_TRUE(parts.loadLevel("level1")) << joined(parts.errors());
  SymbolLibrary& lib = parts.library();
  const ClipSymbol* root = lib.find("MainGameMc1.Root");
  ASSERT_TRUE(root);
  // A copy, not a reference, because releasing empties the SVG texts inside the library's own
  // list.
  const std::vector<PictureDef> before = lib.pictures;
  const std::uint64_t releases = lib.releases;

  parts.releaseLevel("level1");
  EXPECT_FALSE(parts.levelLoaded("level1"));
  EXPECT_EQ(lib.releases, releases + 1);
  // The address must be the same, not just the name, since clips hold plain pointers to their
  // symbols.
  EXPECT_EQ(lib.find("MainGameMc1.Root"), root) << "a clip may still point at its symbol";
  std::size_t released = 0;
  for (std::size_t i = 0; i < lib.pictures.size(); ++i) {
    // The source file tells a level's pictures from the rest: those of level1 are counted when
    // emptied, and the others must keep their text.
    const bool levelOne = before[i].sourceFile.starts_with("art/level1/");
    if (levelOne) released += lib.pictures[i].svg.empty() ? 1 : 0;
    if (!levelOne) {
      EXPECT_EQ(lib.pictures[i].svg, before[i].svg) << before[i].id;
    }
  }
  // Keeps the loop above from passing without having met any released picture.
  EXPECT_GT(released, 100u);

  ASSERT_TRUE(parts.loadLevel("level1")) << joined(parts.errors());
  EXPECT_EQ(lib.find("MainGameMc1.Root"), root);
  ASSERT_EQ(lib.pictures.size(), before.size()) << "read again into the same places";
  // Compared position by position: the symbols refer to pictures by index, so each text has to
  // return to the place it had before.
  for (std::size_t i = 0; i < before.size(); ++i)
    EXPECT_EQ(lib.pictures[i].svg, before[i].svg) << before[i].id;
}

// A small set in which the shell leans on the levels: Main places Root1 and Root2, and each of
// those extends a symbol that only its level's file defines. The first level's text is the
// caller's, so a test can damage it while level2 stays sound.
ArtFileMap twoLevelSet(std::string levelOne) {
  return {
      {"stage.json", R"({ "font": "fonts/f.ttf",
          "files": ["shell/main.json", "shell/roots.json", "level1/root.json", "level2/root.json"] })"},
      {"fonts/f.ttf", testing::fakeFont()},
      {"shell/main.json", R"({ "symbols": {
          "Main": { "children": [ { "name": "r1", "symbol": "Root1" },
                                  { "name": "r2", "symbol": "Root2" } ] } } })"},
      {"shell/roots.json", R"({ "symbols": {
          "Root1": { "extends": "L1.Root" }, "Root2": { "extends": "L2.Root" } } })"},
      {"level1/root.json", std::move(levelOne)},
      {"level2/root.json", R"({ "symbols": { "L2.Root": { "children": [
          { "name": "x", "symbol": "L2.Thing" } ] }, "L2.Thing": {} } })"},
  };
}

TEST(ArtParts, ADamagedLevelIsNamedAndTheOthersStillLoad) {
  // One level is cut off in the middle of its JSON, the other parses but places a symbol nobody
  // defines, so a fault is met both in reading a file and in resolving its names.
  const struct {
    const char* levelOne;
    const char* fault;
  } cases[] = {
      {"{ \"symbols\": { \"L1.Root\": ", "art/level1/root.json"},
      {R"({ "symbols": { "L1.Root": { "children": [ { "symbol": "Missing" } ] } } })",
       "unknown symbol \"Missing\""},
  };
  for (const auto& c : cases) {
    ArtParts parts(std::make_unique<MemoryArtFiles>(twoLevelSet(c.levelOne)), {"level1", "level2"});
    ASSERT_TRUE(parts.loadShell()) << joined(parts.errors());
    // The shell loads although Root1 cannot be built yet: its base is in level1, so it stays out
    // of the library until that level is read.
    EXPECT_FALSE(parts.library().find("Root1"));
    EXPECT_FALSE(parts.loadLevel("level1")) << c.fault;
    EXPECT_TRUE(anyContains(parts.errors(), c.fault)) << joined(parts.errors());
    EXPECT_FALSE(parts.levelLoaded("level1"));
    EXPECT_FALSE(parts.library().find("L1.Root")) << "what a failed read added is taken out";
    ASSERT_TRUE(parts.loadLevel("level2")) << joined(parts.errors());
    // Root2 belongs to the shell's files but appears only now, together with the base it extends.
    EXPECT_TRUE(parts.library().find("Root2"));
    EXPECT_TRUE(parts.library().find("L2.Thing"));
  }
}

TEST(ArtParts, ALevelTheStageListsNoFilesForIsAFault) {
  // The folder level9 is named as a level, yet stage.json lists nothing in it. The shell still
  // loads, and the fault comes only when that level is asked for.
  ArtParts parts(
      std::make_unique<MemoryArtFiles>(twoLevelSet(R"({ "symbols": { "L1.Root": {} } })")),
      {"level1", "level2", "level9"});
  ASSERT_TRUE(parts.loadShell()) << joined(parts.errors());
  EXPECT_FALSE(parts.loadLevel("level9"));
  EXPECT_TRUE(anyContains(parts.errors(), "lists no art file in art/level9"))
      << joined(parts.errors());
  // The failed request before it does not stop a sound level from loading.
  EXPECT_TRUE(parts.loadLevel("level1")) << joined(parts.errors());
}

// Files that are not there until the test puts them there, as a level's files fetched from a
// server only once the level is chosen.
class ArrivingArtFiles final : public ArtFiles {
 public:
  // Keeps a reference to the caller's map, so files added later are seen by the next read. The map
  // must outlive this object.
  explicit ArrivingArtFiles(const ArtFileMap& files) : files_(files) {}
  std::optional<std::string> read(const std::string& path) const override {
    const auto file = files_.find(path);
    // An absent file gives no value, which is different from a file that is there but empty.
    return file != files_.end() ? std::optional<std::string>(file->second) : std::nullopt;
  }
  bool exists(const std::string& path) const override { return files_.contains(path); }
  std::string locate(const std::string& path) const override { return path; }

 private:
  const ArtFileMap& files_;
};

TEST(ArtParts, TheShellIsReadWithoutTheLevelsFilesWhichCanArriveLater) {
  const ArtFileMap whole = twoLevelSet(R"({ "symbols": { "L1.Root": {} } })");
  ArtFileMap present;
  // Leaves out level1/root.json and level2/root.json but keeps stage.json, whose list still names
  // them. That is how levelFiles() can tell what to fetch before any of it is there.
  for (const auto& [path, text] : whole)
    if (!path.starts_with("level")) present.emplace(path, text);
  ArtParts parts(std::make_unique<ArrivingArtFiles>(present), {"level1", "level2"});
  ASSERT_TRUE(parts.loadShell()) << joined(parts.errors());
  EXPECT_EQ(parts.levelFiles("level1"), std::vector<std::string>{"level1/root.json"});
  EXPECT_EQ(parts.levelFiles("level2"), std::vector<std::string>{"level2/root.json"});
  EXPECT_TRUE(parts.levelFiles("level9").empty());

  EXPECT_FALSE(parts.loadLevel("level2")) << "a level whose files have not arrived";
  EXPECT_TRUE(anyContains(parts.errors(), "art/level2/root.json")) << joined(parts.errors());
  // Fetches just what levelFiles() named. The same call that failed above must now succeed, so a
  // failed load may not be remembered as final.
  for (const std::string& file : parts.levelFiles("level2")) present.emplace(file, whole.at(file));
  ASSERT_TRUE(parts.loadLevel("level2")) << joined(parts.errors());
  EXPECT_TRUE(parts.library().find("L2.Thing"));
}

}  // namespace
}  // namespace vantor::art
