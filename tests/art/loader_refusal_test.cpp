// A damaged or inconsistent art set is refused as a whole, each fault named by file, symbol and
// what is wrong.
#include <gtest/gtest.h>

#include "tests/art/art_fixture.h"

namespace vantor::art {
namespace {

using testing::anyContains;
using testing::artSet;
using testing::joined;

// Runs loadArt on small art sets held in memory and checks the errors and warnings it returns.
// Each refusal case pairs a map of files with pieces of text its errors must hold; one
// parameterised test loads the map, expects no library and looks for every piece. The helpers
// derive a damaged set from a sound one, so that a case shows little more than its own fault. Two
// separate tests then cover a fault that only warns, and a set with several faults at once.
struct RefusalCase {
  const char* name;
  ArtFileMap files;
  std::vector<std::string> expected;  // parts that the errors must contain
};

// The map is taken by value and handed back, so calls can nest: the case of an id repeated across
// files first swaps the stage for one listing two files, then adds the second file. A path already
// in the map has its text replaced, not joined.
ArtFileMap withFile(ArtFileMap files, std::string path, std::string text) {
  files[std::move(path)] = std::move(text);
  return files;
}

// The art beneath the stage is one empty symbol, which loads without error, so a fault in these
// cases comes from the stage text or from what it points to. Paths inside the stage are relative
// to the art folder: "shell/main.json" is reported as art/shell/main.json.
ArtFileMap withStage(std::string stage) {
  ArtFileMap files = artSet(R"({ "symbols": { "A": {} } })");
  files["stage.json"] = std::move(stage);
  return files;
}

const std::string kBadSvg =
    R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 10 10">
<text x="1" y="5">Hi</text></svg>)";

// Each row is a name, the files and the expected pieces. The name becomes part of the test's name,
// so it must be unique here and hold only letters, digits or underscores, as GoogleTest demands.
std::vector<RefusalCase> refusalCases() {
  // Frames count from 1 and ranges include both ends. That is why 1-4 and 4-6 overlap: both hold
  // frame 4. A key is held against its child's range and not the parent's, so key frame 6 is
  // refused for a child on frames 1-4 although the parent has 9 frames. Paths in a symbol start
  // from the folder of its own file, so "../../secret.svg" climbs from art/shell past the art
  // folder, while one ".." in the stage is already enough.
  return {
      {"BadJsonNamesTheLine",
       artSet("{ \"symbols\": {\n  \"A\": { \"frames\": 2, }\n} }"),
       {"art/shell/main.json: bad JSON", "line 2"}},
      {"UnknownSymbolOfAChild",
       artSet(R"({ "symbols": { "A": { "children": [ { "name": "b", "symbol": "Nope" } ] } } })"),
       {R"(art/shell/main.json: symbol "A": child "b": unknown symbol "Nope")"}},
      {"DuplicateIdInOneFile",
       artSet(R"({ "symbols": { "A": {}, "A": { "frames": 2 } } })"),
       {R"(art/shell/main.json: duplicate symbol id "A")"}},
      {"DuplicateIdAcrossFiles",
       withFile(withFile(artSet(R"({ "symbols": { "A": {} } })"), "stage.json",
                         R"({ "font": "fonts/f.ttf", "files": ["shell/main.json", "b.json"] })"),
                "b.json", R"({ "symbols": { "A": {} } })"),
       {R"(art/b.json: duplicate symbol id "A" (also in art/shell/main.json))"}},
      {"FrameRangeNamesAMissingLabel",
       artSet(R"({ "symbols": { "A": { "frames": 3, "labels": { "a1": 1 },
                  "children": [ { "name": "b", "symbol": "B", "frames": ["a1", "a9"] } ] },
                  "B": {} } })"),
       {R"(symbol "A": child "b": last frame: no label "a9")"}},
      {"LabelOutsideTheFrames",
       artSet(R"({ "symbols": { "A": { "frames": 3, "labels": { "a1": 1, "a4": 4 } } } })"),
       {R"(symbol "A": label "a4" stands on frame 4, outside the symbol's 3 frames)"}},
      {"DuplicateLabel",
       artSet(R"({ "symbols": { "A": { "frames": 3, "labels": { "a1": 1, "a1": 2 } } } })"),
       {R"(duplicate label "a1")", R"(symbol "A")"}},
      {"TwoLabelsOnOneFrame",
       artSet(R"({ "symbols": { "A": { "frames": 3, "labels": { "a1": 2, "b": 2 } } } })"),
       {R"(labels "a1" and "b" both stand on frame 2)"}},
      {"FrameRangeOutsideTheParent",
       artSet(R"({ "symbols": { "A": { "frames": 3,
                  "children": [ { "name": "b", "symbol": "B", "frames": [2, 5] } ] },
                  "B": {} } })"),
       {R"(symbol "A": child "b": last frame 5 is outside the symbol's 3 frames)"}},
      {"SameNameOnOverlappingFrames",
       artSet(R"({ "symbols": { "A": { "frames": 6, "children": [
                  { "name": "b", "symbol": "B", "frames": [1, 4] },
                  { "name": "b", "symbol": "B", "frames": [4, 6] } ] }, "B": {} } })"),
       {R"(symbol "A": two children "b" on frames 1-4 and frames 4-6 overlap)"}},
      {"MissingSvgFile",
       artSet(R"({ "symbols": { "A": { "svg": "svg/door.svg" } } })"),
       {R"(symbol "A": missing SVG file art/shell/svg/door.svg)"}},
      {"SvgUsingWhatTheRasteriserDrops",
       withFile(artSet(R"({ "symbols": { "A": { "svg": "svg/hi.svg" } } })"), "shell/svg/hi.svg",
                kBadSvg),
       {R"(symbol "A": art/shell/svg/hi.svg: line 2: <text> is not drawn)"}},
      {"SvgPathLeadingOutOfTheArtFolder",
       artSet(R"({ "symbols": { "A": { "svg": "../../secret.svg" } } })"),
       {R"(symbol "A": field "svg": path "../../secret.svg" leads out of the art folder)"}},
      {"AbsoluteSvgPath",
       artSet(R"({ "symbols": { "A": { "svg": "/etc/hosts" } } })"),
       {R"(symbol "A": field "svg": absolute path "/etc/hosts")"}},
      {"ArtFileOutsideTheArtFolder",
       withStage(R"({ "font": "fonts/f.ttf", "files": ["../other/main.json"] })"),
       {R"(art/stage.json: files: path "../other/main.json" leads out of the art folder)"}},
      {"MissingFont",
       withStage(R"({ "font": "fonts/none.ttf", "files": ["shell/main.json"] })"),
       {"art/stage.json: missing font art/fonts/none.ttf"}},
      {"FontThatIsNoFont",
       withFile(withStage(R"({ "font": "fonts/bad.ttf", "files": ["shell/main.json"] })"),
                "fonts/bad.ttf", "<html>not a font at all</html>"),
       {"art/fonts/bad.ttf is not a TrueType or OpenType font"}},
      {"MissingArtFile",
       withStage(R"({ "font": "fonts/f.ttf", "files": ["shell/gone.json"] })"),
       {"art/stage.json: missing art file art/shell/gone.json"}},
      {"MissingStage", ArtFileMap{}, {"art/stage.json: missing"}},
      {"CycleOfSymbols",
       artSet(R"({ "symbols": {
                  "A": { "children": [ { "name": "b", "symbol": "B" } ] },
                  "B": { "children": [ { "name": "a", "symbol": "A" } ] } } })"),
       {R"(symbol "A" contains itself: "A" > "B" > "A")"}},
      {"UnknownField",
       artSet(R"({ "symbols": { "A": { "frames": 2, "lables": { "a1": 1 } } } })"),
       {R"(symbol "A": unknown field "lables")"}},
      {"FieldOfTheWrongType",
       artSet(R"({ "symbols": { "A": { "frames": "ten" } } })"),
       {R"(symbol "A": field "frames" must be a whole number from 1, not "ten")"}},
      {"KeyOutsideTheChildsFrames",
       artSet(R"({ "symbols": { "A": { "frames": 9, "children": [
                  { "name": "b", "symbol": "B", "frames": [1, 4],
                    "keys": [ { "f": 6, "x": 3 } ] } ] }, "B": {} } })"),
       {R"(child "b": key 1: key frame 6 lies outside the child's frames 1-4)"}},
      {"BadColourInADrawList",
       artSet(R"({ "symbols": { "A": { "draw": [ { "rect": [0, 0, 5, 5], "fill": "red" } ] } } })"),
       {R"(symbol "A": draw item 1: field "fill" must be #rgb, #rrggbb or none, not "red")"}},
      {"SymbolIdThatBreaksClipPaths",
       artSet(R"({ "symbols": { "A/B": {} } })"),
       {R"(symbol id "A/B" must not hold '/', '@' or '#')"}},
  };
}

class ArtRefusal : public ::testing::TestWithParam<RefusalCase> {};

TEST_P(ArtRefusal, RefusesTheWholeSetNamingTheFault) {
  const RefusalCase& c = GetParam();
  // Everything comes from the map, so a file counts as missing when it has no entry there; no case
  // has to touch the disk.
  const LoadResult result = loadArt(c.files);
  // One error is enough to withhold the library; a partly loaded set is never handed over in these
  // cases.
  EXPECT_FALSE(result.library.has_value());
  // The pieces are looked for one by one and may stand in different errors. Further errors do not
  // fail the case, and the failure text prints the whole list to show what was reported instead.
  for (const auto& part : c.expected)
    EXPECT_TRUE(anyContains(result.errors, part)) << "no error with: " << part << "\nerrors:\n"
                                                  << joined(result.errors);
}

INSTANTIATE_TEST_SUITE_P(Cases, ArtRefusal, ::testing::ValuesIn(refusalCases()),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ArtWarnings, AMissingSoundIsOnlyAWarning) {
  ArtFileMap files = artSet(R"({ "symbols": { "A": {} } })");
  // The stage names a sound, but the map gets no sounds/button.wav, which makes the sound the one
  // thing missing.
  files["stage.json"] =
      R"({ "font": "fonts/f.ttf", "files": ["shell/main.json"],
           "sounds": { "Button": "sounds/button.wav" } })";
  const LoadResult result = loadArt(files);
  // The test stops here if loading failed, since the library is dereferenced further down.
  ASSERT_TRUE(result.ok()) << joined(result.errors);
  // The exact count also guards against unrelated warnings, and makes the access to the first one
  // valid.
  ASSERT_EQ(result.warnings.size(), 1u);
  EXPECT_NE(result.warnings[0].find("missing sound file art/sounds/button.wav"), std::string::npos);
  // The sound stays known, so the game asks for it and plays silence.
  EXPECT_TRUE(result.library->sounds.contains("Button"));
}

TEST(ArtWarnings, EveryFaultOfTheSetIsReportedNotOnlyTheFirst) {
  // Symbol "A" has two faults, a frame count below 1 and a child of an unknown symbol, and "B" has
  // a label on frame 5 without asking for any frames. Checking must therefore go on after a fault,
  // both within a symbol and from one symbol to the next.
  const LoadResult result = loadArt(artSet(R"({ "symbols": {
      "A": { "frames": 0, "children": [ { "name": "b", "symbol": "Nope" } ] },
      "B": { "labels": { "x": 5 } } } })"));
  EXPECT_FALSE(result.ok());
  EXPECT_TRUE(anyContains(result.errors, R"(symbol "A": field "frames")"));
  EXPECT_TRUE(anyContains(result.errors, R"(unknown symbol "Nope")"));
  EXPECT_TRUE(anyContains(result.errors, R"(symbol "B": label "x")"));
}

}  // namespace
}  // namespace vantor::art
