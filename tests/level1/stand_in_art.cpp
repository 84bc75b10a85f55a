#include "stand_in_art.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <vector>

#include "platform/art/art_loader.h"

namespace vantor::level1test {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

// ---- what each clip holds, as written down from the level's design. A clip is its labels in
// timeline order, each with the children that stand on it: "a1[hitMc] a2 a3[obj10_0]". A piece
// with frames of its own says how many: "c1*6".

struct Child {
  std::string name;
  int frames = 1;
};
struct Section {
  std::string label;
  std::vector<Child> children;
};

std::vector<Section> parse(const std::string& text) {
  std::vector<Section> sections;
  std::istringstream in(text);
  std::string word;
  bool inside = false;
  while (in >> word) {
    if (!inside) {
      const auto open = word.find('[');
      sections.push_back({word.substr(0, open), {}});
      if (open == std::string::npos) continue;
      inside = true;
      word = word.substr(open + 1);
      if (word.empty()) continue;
    }
    if (word.back() == ']') {
      inside = false;
      word.pop_back();
      if (word.empty()) continue;
    }
    const auto star = word.find('*');
    sections.back().children.push_back(
        {word.substr(0, star), star == std::string::npos ? 1 : std::stoi(word.substr(star + 1))});
  }
  return sections;
}

struct SpotArt {
  int number;
  const char* room;   // the hotspot clip in its room
  const char* inner;  // its close-up's inner clip
};

// clang-format off
const SpotArt kSpots[] = {
    {1, "a1 a2 a3", "a1[clickmc] a2 a3[clickmc1] a4"},
    {2, "a1[DarkMc] a2", "a1"},
    {3, "a1 a2 a3[obj1_0 obj41_0]", "a1[clickmc] a2[c1*6 c2*6 c3*6 c4*6] a3 a4[obj1_0 obj41_0]"},
    {4, "a1 a2 a3[obj2_0] a4", "a1[clickmc] a2[m1*4 m2*4 m3*4 m4*4] a3 a4[hitMc] a5 a6[obj2_0]"},
    {5, "a1 a2 a3", "a1[obj3_0]"},
    {6, "a1 a2 a3[obj4_0]", "a1[clickmc] a2[c1*2 c2*2 c3*2 c4*2] a3 a4[obj4_0]"},
    {7, "a1 a2 a3", "a1[hitMc] a2 a3"},
    {8, "a1 a2 a3", "a1[clickmc] a2[c1*8] a3 a4"},
    {9, "a1[m9_2] a2", "a1[clickmc] a2[c0 c1 c2 c3 c4 c5 c6 c7 c8 c9] a3 a4[hitMc] a5 a6"},
    {10, "a1 a2 a3[obj5_0]", "a1[hitMc] a2 a3"},
    {11, "a1 a2 a3", "a1[hitMc] a2 a3"},
    {12, "a1 a2 a3[obj6_0 obj7_0] a4", "a1[hitMc] a2 a3[hitMc] a4 a5[obj6_0 obj7_0]"},
    {13, "a1 a2 a3 a4", "a1[hitMc] a2 a3[clickmc] a4 a5[clickmc] a6 a7"},
    {14, "a1 a2 a3[obj8_0]",
     "a1[clickmc] a2[m1*8 m2*8 m3*8 m4*8 m5*8 m6*8 m7*8 m8*8] a3 a4[obj8_0]"},
    {15, "a1 a2 a3[obj9_0]", "a1[clickmc] a2 a3[obj9_0]"},
    {16, "a1 a2 a3 a4", "a1[hitMc] a2 p[clickmc] a3[hitMc] a4 a5"},
    {17, "a1 a2 a3[obj10_0]", "a1[hitMc] a2 a3[obj10_0]"},
    {18, "a1 a2 a3[obj11_0 obj12_0]", "a1[clickmc] a2[c1*5] a3 a4[obj11_0 obj12_0]"},
    {19, "a1 a2 a3[obj13_0]", "a1[hitMc] a2 a3"},
    {20, "a1 a2 a3[obj14_0]", "a1[hitMc] a2 a3[obj14_0]"},
    {21, "a1 a2 a3[obj15_0]", "a1[clickmc] a2 a3[obj15_0]"},
    {22, "a1[obj16_0] a2", "a1[obj16_0]"},
    {23, "a1 a2 a3", "a1[hitMc] a2 a3"},
    {24, "a1 a2", "a1[obj18_0]"},
    {25, "a1 a2", "a1"},
    {26, "a1 a2 a3[obj19_0]", "a1[clickmc] a2[c1*5 c2*5 c3*5] a3 a4[obj19_0]"},
    {27, "a1 a2 a3[obj40_0]", "a1[clickmc] a2[c1*5 c2*5 c3*5] a3 a4[obj40_0]"},
    {28, "a1 a2 a3[obj20_0] a4 a5", "a1[hitMc] a2 a3[clickmc] a4 a5[hitMc] a6 a7[obj20_0]"},
    {29, "a1 a2 a3", "a1[hitMc] a2 a3"},
    {30, "a1 a2 a3[obj22_0]", "a1[clickmc] a2 a3[obj22_0]"},
    {31, "a1 a2 a3[obj21_0]", "a1[hitMc] a2 a3[obj21_0]"},
    {32, "a1 a2", "a1"},
    {33, "a1 a2 a3[obj23_0]", "a1[clickmc] a2 a3[obj23_0]"},
    {34, "a1 a2 a3[obj24_0]", "a1[c1*2 c2*2] a2 a3[obj24_0]"},
    {35, "a1 a2 a3", "a1[hitMc] a2 a3"},
    {36, "a1 a2 a3[obj25_0]", "a1[clickmc] a2 a3[obj25_0]"},
    {37, "a1 a2 a3[obj29_0] a4", "a1[hitMc] a2 a3[hitMc] a4 a5[obj29_0]"},
    {38, "a1 a2 a3", "a1[obj30_0]"},
};

const char* const kWindows[] = {
    "a1",
    "a1[clickmc] a2 a3",
    "a1[clickmc] a2 a3[obj31_0]",
    "a1[clickmc] a2 a3[hitMc] a4 a5[obj32_0]",
    "a1[hitMc] a2 a3",
    "a1[clickmc] a2 a3[obj33_0]",
    "a1[mc1 mc2 mc3 mc4] a2[obj34_0]",
    "a1[hitMc] a2 a3[obj38_0]",
    "a1[hitMc] a2 a3[hitMc] a4 a5",
};
// clang-format on

constexpr int kItems = 41;
constexpr int kSectionFrames = 3;  // every label of a close-up has a short animation after it

json rect(double x, double y, double w, double h, const char* fill) {
  return {{"rect", {x, y, w, h}}, {"fill", fill}};
}

json place(const std::string& name, const std::string& symbol, double x, double y,
           const std::string& label = {}) {
  json c{{"name", name}, {"symbol", symbol}, {"x", x}, {"y", y}};
  if (!label.empty()) c["frames"] = {label, label};
  return c;
}

bool starts(const std::string& s, const char* prefix) {
  return s.rfind(prefix, 0) == 0;
}

class Builder {
 public:
  json symbols = json::object();

  void common() {
    symbols["L1T.Area"] = {{"draw", json::array({rect(0, 0, 120, 90, "#ffffff")})}};
    symbols["L1T.Item"] = {{"draw", json::array({rect(0, 0, 50, 50, "#e8a13a")})}};
    symbols["L1T.SmallItem"] = {{"draw", json::array({rect(0, 0, 20, 20, "#e8a13a")})}};
    symbols["L1T.Marker"] = json::object();
    symbols["L1T.Part"] = {{"frames", 5},
                           {"labels", {{"a1", 1}, {"a2", 2}, {"a3", 5}}},
                           {"draw", json::array({rect(0, 0, 80, 80, "#7f8c8d")})}};
    symbols["L1T.Door"] = {{"frames", 6},
                           {"labels", {{"a1", 1}, {"a2", 2}, {"a3", 5}, {"a4", 6}}},
                           {"draw", json::array({rect(0, 0, 40, 60, "#6b4f2e")})}};
    symbols["L1T.DoorHolder"] = {
        {"frames", 3},
        {"labels", {{"a1", 1}, {"a2", 2}, {"a3", 3}}},
        {"draw", json::array({rect(0, 0, 60, 60, "#3d4a63")})},
        {"children", json::array({place("door", "L1T.Door", 10, 0, "a3")})}};
  }

  std::string piece(int frames) {
    const std::string id = "L1T.Piece" + std::to_string(frames);
    symbols[id] = {{"frames", frames}, {"draw", json::array({rect(0, 0, 50, 50, "#16a085")})}};
    return id;
  }

  // A close-up or window content: each label a few frames long, its children on its section.
  void content(const std::string& id, const std::string& text, double left, double top) {
    const std::vector<Section> sections = parse(text);
    json labels = json::object();
    json children = json::array();
    int frame = 1;
    for (const Section& s : sections) {
      labels[s.label] = frame;
      frame += kSectionFrames;
      int items = 0, pieces = 0, parts = 0;
      for (const Child& c : s.children) {
        if (c.name == "clickmc") {
          children.push_back(place(c.name, "L1T.Area", left, top, s.label));
        } else if (c.name == "clickmc1") {
          children.push_back(place(c.name, "L1T.Area", left, top + 130, s.label));
        } else if (c.name == "hitMc") {
          children.push_back(place(c.name, "L1T.Area", left + 150, top, s.label));
        } else if (starts(c.name, "obj")) {
          children.push_back(place(c.name, "L1T.Item", left + 300 + 70 * items++, top, s.label));
        } else if (starts(c.name, "mc")) {
          children.push_back(place(c.name, "L1T.Part", left + 100 * parts++, top + 150, s.label));
        } else {
          children.push_back(
              place(c.name, piece(c.frames), left - 40 + 62 * pieces++, top + 200, s.label));
        }
      }
    }
    symbols[id] = {{"frames", frame - 1}, {"labels", labels}, {"children", children}};
  }

  // A hotspot: a spot in the room on its room labels, the zoom view on "a2".
  void hotspot(const SpotArt& spot, int cell) {
    const double x = 90 + 130 * (cell % 4), y = 80 + 110 * (cell / 4);
    const std::string n = std::to_string(spot.number);
    content("L1T.In" + n, spot.inner, 100, 90);
    const std::vector<Section> sections = parse(spot.room);
    json labels = json::object();
    json children = json::array();
    for (std::size_t i = 0; i < sections.size(); ++i) {
      const Section& s = sections[i];
      const int frame = static_cast<int>(i) + 1;
      labels[s.label] = frame;
      if (s.label == "a2") {
        children.push_back(
            {{"draw", json::array({rect(0, 0, 690, 480, "#3b3129")})}, {"frames", {2, 2}}});
        children.push_back(place("m" + n + "_1", "L1T.In" + n, 0, 0, "a2"));
        continue;
      }
      children.push_back(
          {{"draw", json::array({rect(x, y, 60, 60, "#8a6d4b")})}, {"frames", {frame, frame}}});
      int items = 0;
      for (const Child& c : s.children) {
        if (starts(c.name, "obj"))
          children.push_back(place(c.name, "L1T.SmallItem", x + 4 + 28 * items++, y + 4, s.label));
        else if (c.name == "DarkMc")
          children.push_back(place(c.name, "L1T.SmallItem", x + 36, y + 36, s.label));
        else
          children.push_back(place(c.name, "L1T.DoorHolder", x, y, s.label));
      }
    }
    symbols["L1T.Hs" + n] = {
        {"frames", sections.size()}, {"labels", labels}, {"children", children}};
  }

  void rooms() {
    const int first[] = {1, 10, 19, 30, 39};
    for (int r = 0; r < 4; ++r) {
      json children = json::array({json{{"draw", json::array({rect(0, 0, 690, 480, "#2a2420")})}}});
      for (int n = first[r]; n < first[r + 1]; ++n) {
        hotspot(kSpots[n - 1], n - first[r]);
        children.push_back(place("m" + std::to_string(n), "L1T.Hs" + std::to_string(n), 0, 0));
      }
      // The loose item of room "a2", in the cell after its hotspots.
      if (r == 1) children.push_back(place("obj39_0", "L1T.Item", 90 + 130 * 1, 80 + 110 * 2));
      symbols["L1T.Room" + std::to_string(r + 1)] = {{"children", children}};
    }
  }

  void window() {
    json labels = json::object();
    json children = json::array();
    const int count = static_cast<int>(std::size(kWindows));
    children.push_back(
        {{"draw", json::array({rect(100, 60, 500, 360, "#151c2a")})}, {"frames", {1, count}}});
    for (int w = 1; w <= count; ++w) {
      const std::string id = "L1T.Win" + std::to_string(w);
      content(id, kWindows[w - 1], 150, 110);
      labels["a" + std::to_string(w)] = w;
      children.push_back({{"name", "in_" + std::to_string(w)}, {"symbol", id}, {"frames", {w, w}}});
    }
    labels["empty"] = count + 1;
    symbols["L1T.Window"] = {{"frames", count + 1}, {"labels", labels}, {"children", children}};
  }

  void panel() {
    json content = json::array();
    // Six places a page, pages 399 units apart.
    for (int s = 0; s < kItems; ++s)
      content.push_back(
          place("nn" + std::to_string(s), "L1T.Marker", 27, 399 * (s / 6) + 10 + 62 * (s % 6)));
    for (int k = 1; k <= kItems; ++k)
      content.push_back(place("md" + std::to_string(k), "L1T.Item", 27, 4000 + 70 * k));
    symbols["L1T.PanelContent"] = {{"children", content}};
    symbols["L1T.Panel"] = {
        {"children", json::array({json{{"draw", json::array({rect(0, 0, 104, 400, "#151c2a")})}},
                                  place("CONT_MC", "L1T.PanelContent", 0, 0),
                                  place("Up_Arr", "LevelRoot.ScrollUp", 22, -34),
                                  place("Down_Arr", "LevelRoot.ScrollDown", 22, 406)})}};
    json drag = json::array();
    for (int k = 1; k <= kItems; ++k) {
      json c = place("item" + std::to_string(k), "L1T.Item", -25, -25);
      c["frames"] = {k, k};
      drag.push_back(c);
    }
    symbols["L1T.DragImage"] = {{"frames", kItems}, {"children", drag}};
  }

  void root() {
    symbols["MainGameMc1.Root"] = {{"extends", "LevelRoot"},
                                   {"replace",
                                    {{"Clip1", "L1T.Room1"},
                                     {"Clip2", "L1T.Room2"},
                                     {"Clip3", "L1T.Room3"},
                                     {"Clip4", "L1T.Room4"},
                                     {"PAN_MC", "L1T.Panel"},
                                     {"IN_WIN_PAN", "L1T.Window"},
                                     {"called", "L1T.DragImage"}}}};
    // The shell's level container places the level root clips under these ids.
    symbols["Level1Root"] = {{"extends", "MainGameMc1.Root"}};
    symbols["Level2Root"] = json::object();
    symbols["Level3Root"] = json::object();
  }
};

std::string readFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

}  // namespace

art::ArtFileMap standInArtFiles() {
  art::ArtFileMap files;
  const fs::path artDir = VANTOR_ART_DIR;
  for (const auto& entry : fs::recursive_directory_iterator(artDir))
    if (entry.is_regular_file())
      files[fs::relative(entry.path(), artDir).generic_string()] = readFile(entry.path());
  Builder b;
  b.common();
  b.rooms();
  b.window();
  b.panel();
  b.root();
  files["level1_stand_in/level1.json"] = json{{"symbols", b.symbols}}.dump(1);
  files["stage.json"] =
      json{{"frameRate", 30},
           {"width", 800},
           {"height", 480},
           {"font", "fonts/DejaVuSans.ttf"},
           {"boldFont", "fonts/DejaVuSans-Bold.ttf"},
           {"files",
            {"shell/main.json", "shell/buttons.json", "shell/loader.json", "shell/advert.json",
             "shell/exit.json", "levels/level_root.json", "level1_stand_in/level1.json"}},
           {"sounds", {{"Button", "sounds/button.wav"}}}}
          .dump(1);
  return files;
}

SymbolLibrary standInArt() {
  art::LoadResult loaded = art::loadArt(standInArtFiles());
  for (const std::string& e : loaded.errors) ADD_FAILURE() << e;
  return loaded.ok() ? std::move(*loaded.library) : SymbolLibrary{};
}

namespace {

// The art folder as files; the level's root clip and the template it extends are listed in
// the stage settings if they are not yet (the game lists them once the level is in it).
art::ArtFileMap gameArtFiles() {
  art::ArtFileMap files;
  const fs::path artDir = VANTOR_ART_DIR;
  for (const auto& entry : fs::recursive_directory_iterator(artDir))
    if (entry.is_regular_file())
      files[fs::relative(entry.path(), artDir).generic_string()] = readFile(entry.path());
  json stage = json::parse(files["stage.json"], nullptr, true, true);
  for (const char* needed : {"levels/level_root.json", "level1/root.json"}) {
    const bool listed =
        std::find(stage["files"].begin(), stage["files"].end(), needed) != stage["files"].end();
    if (!listed && files.contains(needed)) stage["files"].push_back(needed);
  }
  files["stage.json"] = stage.dump(1);
  return files;
}

Level1Art loadLevel1Art() {
  art::LoadResult real = art::loadArt(gameArtFiles());
  if (!real.ok())
    return {standInArt(), false, "the game's art does not load: " + real.errors.front()};
  SymbolLibrary library = std::move(*real.library);
  const ClipSymbol* root = library.find("MainGameMc1.Root");
  if (!root) return {standInArt(), false, "the game's art has no MainGameMc1.Root yet"};
  // Until the level container places the level's own root clip, the stand-in id points at it.
  const ClipSymbol* placed = library.find("Level1Root");
  if (!placed || placed->labels.empty()) {
    ClipSymbol alias = *root;
    alias.id = "Level1Root";
    library.symbols["Level1Root"] = std::move(alias);
  }
  return {std::move(library), true, {}};
}

}  // namespace

Level1Art level1Art() {
  // Loaded once for all the tests of a run; each game gets its own copy.
  static const Level1Art loaded = loadLevel1Art();
  return loaded;
}

}  // namespace vantor::level1test
