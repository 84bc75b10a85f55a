// Symbols built on a template ("extends"): what they inherit, replace and add.
#include <gtest/gtest.h>

#include "tests/art/art_fixture.h"

namespace vantor::art {
namespace {

using testing::anyContains;
using testing::joined;

// The template in one file and the symbols built on it in another, read before it.
ArtFileMap templateSet(std::string levels) {
  // Loads symbols that extend a template and checks the resulting ClipSymbols, or the errors when
  // the definition is wrong. Each test supplies only the JSON of the deriving symbols, and
  // templateSet() adds the stage file and the template around it. As the deriving file is listed
  // first, every successful load also shows that a base may be defined after the symbols that
  // extend it. Accepted sets are examined through the library, and refused ones go through a table
  // of faults matched against the error texts.
  ArtFileMap files = testing::artSet(std::move(levels), "levels/roots.json");
  files["stage.json"] =
      R"({ "font": "fonts/f.ttf", "files": ["levels/roots.json", "shell/template.json"] })";
  // Label a2 stands on frame 2 and the next label on frame 4, so its section covers frames 2 and
  // 3. The text in the drawing has no name and turns up as a child of its own in front of the
  // three named ones. The empty symbols exist so that placements and replacements can refer to
  // them.
  files["shell/template.json"] = R"({ "symbols": {
    "LevelRoot": {
      "frames": 4, "labels": { "a1": 1, "a2": 2, "a4": 4 },
      "draw": [ { "rect": [0, 0, 800, 480], "fill": "#000" }, { "text": "Score" } ],
      "children": [
        { "name": "Clip1", "symbol": "Room", "frame": "a1" },
        { "name": "Clip2", "symbol": "Room", "frame": "a2" },
        { "name": "PAN_MC", "symbol": "Room" } ] },
    "Room": {}, "Room1": {}, "Room2": {}, "X": {} } })";
  return files;
}

std::vector<std::string> childNames(const ClipSymbol& s) {
  std::vector<std::string> names;
  // An unnamed child is listed by its symbol in brackets, as in "(LevelRoot#text1)" for the drawn
  // text, so that it still shows up in comparisons of order.
  for (const auto& p : s.children) names.push_back(p.name.empty() ? "(" + p.symbol + ")" : p.name);
  return names;
}

// A replacement swaps the symbol but keeps the child's name and place in the order. An added child
// goes to the end unless "before" names an inherited one: "extra" lands in front of PAN_MC, and
// "top" comes last.
TEST(Templates, InheritReplaceAndAddChildren) {
  const LoadResult result = loadArt(templateSet(R"({ "symbols": {
    "L1.Root": { "extends": "LevelRoot", "replace": { "Clip1": "Room1", "Clip2": "Room2" },
                 "children": [ { "name": "extra", "symbol": "X", "frames": ["a1", "a2"],
                                 "before": "PAN_MC" },
                               { "name": "top", "symbol": "X" } ] } } })"));
  ASSERT_TRUE(result.ok()) << joined(result.errors);
  const ClipSymbol& root = *result.library->find("L1.Root");
  EXPECT_EQ(root.sourceFile, "art/levels/roots.json");
  EXPECT_EQ(root.frames, 4);
  ASSERT_EQ(root.labels.size(), 3u);
  EXPECT_EQ(childNames(root), (std::vector<std::string>{"(LevelRoot#text1)", "Clip1", "Clip2",
                                                        "extra", "PAN_MC", "top"}));
  EXPECT_EQ(root.children[1].symbol, "Room1");
  EXPECT_EQ(root.children[2].symbol, "Room2");
  // "a2" is a section of frames 2-3 in the inherited labels.
  EXPECT_EQ(root.children[3].lastFrame, 3);
  // The symbol has no drawing of its own, so it must end up with the very picture of its template.
  EXPECT_EQ(root.content.picture, result.library->find("LevelRoot")->content.picture);
  // The template itself is unchanged.
  EXPECT_EQ(result.library->find("LevelRoot")->children.size(), 4u);
}

// The chain has two steps: Redrawn takes its 8 frames from Long, which sets them over the
// template's 4. Its label a8 on frame 8 is valid only because of that inherited length.
TEST(Templates, OwnFramesLabelsAndDrawingReplaceTheBases) {
  const LoadResult result = loadArt(templateSet(R"({ "symbols": {
    "Long": { "extends": "LevelRoot", "frames": 8 },
    "Redrawn": { "extends": "Long", "draw": [ { "circle": [5, 5, 5], "fill": "#fff" } ],
                 "labels": { "a1": 1, "a2": 2, "a4": 4, "a8": 8 } } } })"));
  ASSERT_TRUE(result.ok()) << joined(result.errors);
  const ClipSymbol& longer = *result.library->find("Long");
  EXPECT_EQ(longer.frames, 8);
  EXPECT_EQ(longer.children.front().lastFrame, 8);  // the drawn text follows the timeline
  const ClipSymbol& redrawn = *result.library->find("Redrawn");
  EXPECT_EQ(redrawn.frames, 8);  // from its own base, which extended another
  EXPECT_EQ(redrawn.labels.back().name, "a8");
  EXPECT_NE(redrawn.content.picture, longer.content.picture);
  // The text came from the template's drawing, so replacing the drawing removes the text child
  // too, while the placed children stay.
  EXPECT_EQ(childNames(redrawn), (std::vector<std::string>{"Clip1", "Clip2", "PAN_MC"}));
}

// One broken set of symbols: the name becomes the test's suffix and must be unique, and the
// expected text need only be part of an error.
struct TemplateFault {
  const char* name;
  const char* levels;
  const char* expected;
};

class TemplateRefusal : public ::testing::TestWithParam<TemplateFault> {};

// One matching error is enough, so a set may raise further errors without failing the case.
TEST_P(TemplateRefusal, NamesTheFault) {
  const LoadResult result = loadArt(templateSet(GetParam().levels));
  EXPECT_FALSE(result.ok());
  EXPECT_TRUE(anyContains(result.errors, GetParam().expected)) << joined(result.errors);
}

// Each set breaks one rule of extending. With "frames" cut to 2, the inherited label a4 would
// stand on frame 4, past the end. The added PAN_MC on frame 3 clashes because the inherited one
// has no frame limits and is present there too. The duplicate id arises across files: "Room" is
// defined both in the levels file and in the template file.
INSTANTIATE_TEST_SUITE_P(
    Cases, TemplateRefusal,
    ::testing::Values(
        TemplateFault{"UnknownBase", R"({ "symbols": { "A": { "extends": "Nope" } } })",
                      R"(art/levels/roots.json: symbol "A": extends unknown symbol "Nope")"},
        TemplateFault{"Cycle",
                      R"({ "symbols": { "A": { "extends": "B" }, "B": { "extends": "A" } } })",
                      R"(extends itself through "A" > "B" > "A")"},
        TemplateFault{"ReplaceNamesNoChild",
                      R"({ "symbols": { "A": { "extends": "LevelRoot",
                                               "replace": { "Clip9": "Room1" } } } })",
                      R"(symbol "A": replace: no inherited child "Clip9")"},
        TemplateFault{"BeforeNamesNoChild",
                      R"({ "symbols": { "A": { "extends": "LevelRoot", "children": [
                             { "name": "x", "symbol": "X", "before": "Nope" } ] } } })",
                      R"(child "x": before: no inherited child "Nope")"},
        TemplateFault{"FewerFramesThanTheInheritedLabels",
                      R"({ "symbols": { "A": { "extends": "LevelRoot", "frames": 2 } } })",
                      R"(inherited label "a4" stands on frame 4, outside the symbol's 2 frames)"},
        TemplateFault{"ReplacedByAnUnknownSymbol",
                      R"({ "symbols": { "A": { "extends": "LevelRoot",
                                               "replace": { "Clip1": "Gone" } } } })",
                      R"(symbol "A": child "Clip1": unknown symbol "Gone")"},
        TemplateFault{"AddedChildOverlapsAnInheritedName",
                      R"({ "symbols": { "A": { "extends": "LevelRoot", "children": [
                             { "name": "PAN_MC", "symbol": "X", "frame": 3 } ] } } })",
                      R"(two children "PAN_MC")"},
        TemplateFault{"DuplicateTemplateId",
                      R"({ "symbols": { "Room": { "extends": "LevelRoot" } } })",
                      R"(duplicate symbol id "Room")"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace vantor::art
