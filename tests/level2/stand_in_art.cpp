#include "stand_in_art.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <vector>

#include "platform/art/art_loader.h"

namespace vantor::level2test {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

// ---- what each clip holds, as written down from the level's text. A clip is its labels in
// timeline order, each with the children that stand on it: "a1[hitMc] a2 a3[obj10_0]". A dial
// with frames of its own says how many: "c1*8".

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
    {1, "a1 a2 a3[obj1_0]", "a1[hitMc] a2 a3[obj1_0]"},
    {2, "a1 a2 a3", "a1[hitMc] a2 a3"},
    {3, "a1 a2 a3[obj2_0]", "a1[clickmc] a2[c1*8 c2*8 c3*8] a3 a4[obj2_0]"},
    {4, "a1 a2 a3[obj3_0]", "a1[hitMc] a2 a3[obj3_0]"},
    {5, "a1 a2 a3[obj4_0]", "a1[hitMc] a2 a3[obj4_0]"},
    {6, "a1 a2 a3[obj5_0]", "a1[clickmc] a2[c1*4 c2*4 c3*4 c4*4] a3 a4[obj5_0]"},
    {7, "a1 a2", "a1"},
    {8, "a1 a2 a3[obj6_0]", "a1[hitMc] a2 a3[obj6_0]"},
    {9, "a1 a2 a3[obj7_0]", "a1[clickmc] a2[c1*5 c2*5 c3*5 c4*5] a3 a4[obj7_0]"},
    {10, "a1 a2 a3[obj8_0]", "a1[clickmc] a2[c1*5 c2*5 c3*5] a3 a4[obj8_0]"},
    {11, "a1 a2 a3[obj9_0]", "a1[hitMc] a2 a3[obj9_0]"},
    {12, "a1 a2 a3", "a1[hitMc] a2 a3"},
    {13, "a1 a2 a3[obj10_0]", "a1[hitMc] a2 a3[obj10_0]"},
    {14, "a1 a2 a3[obj11_0]",
     "a1[clickmc] a2[c1*2 c2*2 c3*2 c4*2 c5*2 c6*2 c7*2 c8*2 c9*2 c10*2 c11*2 c12*2] a3 "
     "a4[obj11_0]"},
    {15, "a1 a2 a3[obj12_0]", "a1[hitMc] a2 a3[obj12_0]"},
    {16, "a1 a2 a3[obj13_0]", "a1[hitMc] a2 a3[obj13_0]"},
    {17, "a1 a2 a3", "a1[hitMc] a2 a3"},
    {18, "a1 a2 a3[obj14_0]", "a1[hitMc] a2 a3[obj14_0]"},
    {19, "a1[m19_2] a2", "a1[hitMc] a2 a3"},
    {20, "a1 a2 a3[obj17_0]", "a1[hitMc] a2 a3[obj17_0]"},
    {21, "a1 a2 a3[obj18_0]", "a1[hitMc] a2 a3[obj18_0]"},
    {22, "a1 a2 a3[obj19_0]", "a1[clickmc] a2 a3[obj19_0]"},
    {23, "a1 a2 a3[obj20_0]", "a1[hitMc] a2 a3[obj20_0]"},
    {24, "a1 a2 a3[obj21_0]", "a1[hitMc] a2 a3[obj21_0]"},
    {25, "a1 a2 a3[obj15_0 obj16_0]", "a1[clickmc] a2[c1*5 c2*5 c3*5 c4*5] a3 a4[obj15_0 obj16_0]"},
};

const char* const kWindows[] = {
    "a1",
    "a1[hitMc] a2 a3",
    "a1[clickmc] a2 a3",
    "a1[clickmc] a2 a3",
};

// The in-room clip of room "a3": a tap, an animation, and where it rests.
const char* const kInRoomClip = "a1[clickmc] a2 a3 a4";
// clang-format on

constexpr int kItems = 25;
constexpr int kSectionFrames = 3;  // every label has a short animation after it
constexpr int kDialsPerRow = 6;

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

// The cell of the room grid where the spot number `cell` of a room stands.
double cellX(int cell) {
  return 90 + 130 * (cell % 4);
}
double cellY(int cell) {
  return 80 + 110 * (cell / 4);
}

class Builder {
 public:
  json symbols = json::object();

  void common() {
    symbols["L2T.Area"] = {{"draw", json::array({rect(0, 0, 120, 90, "#ffffff")})}};
    symbols["L2T.Spot"] = {{"draw", json::array({rect(0, 0, 60, 60, "#ffffff")})}};
    symbols["L2T.Item"] = {{"draw", json::array({rect(0, 0, 50, 50, "#e8a13a")})}};
    symbols["L2T.SmallItem"] = {{"draw", json::array({rect(0, 0, 20, 20, "#e8a13a")})}};
    symbols["L2T.Marker"] = json::object();
    symbols["L2T.Door"] = {{"frames", 6},
                           {"labels", {{"a1", 1}, {"a2", 2}, {"a3", 5}, {"a4", 6}}},
                           {"draw", json::array({rect(0, 0, 40, 60, "#6b4f2e")})}};
    // Hotspot 19's room child: the wall on "a1", the door on "a2".
    symbols["L2T.DoorHolder"] = {
        {"frames", 2},
        {"labels", {{"a1", 1}, {"a2", 2}}},
        {"draw", json::array({rect(0, 0, 60, 60, "#3d4a63")})},
        {"children", json::array({place("door", "L2T.Door", 10, 0, "a2")})}};
  }

  std::string dial(int frames) {
    const std::string id = "L2T.Dial" + std::to_string(frames);
    symbols[id] = {{"frames", frames}, {"draw", json::array({rect(0, 0, 50, 50, "#16a085")})}};
    return id;
  }

  // A clip of sections: each label a few frames long, its children on its section. Tap areas
  // stand at (left, top); `small` makes them spot-sized, for a clip that stands in the room.
  void content(const std::string& id, const std::string& text, double left, double top,
               bool small = false) {
    const std::vector<Section> sections = parse(text);
    json labels = json::object();
    json children = json::array();
    int frame = 1;
    for (const Section& s : sections) {
      labels[s.label] = frame;
      frame += kSectionFrames;
      int items = 0, dials = 0;
      for (const Child& c : s.children) {
        if (c.name == "clickmc") {
          children.push_back(place(c.name, small ? "L2T.Spot" : "L2T.Area", left, top, s.label));
        } else if (c.name == "hitMc") {
          children.push_back(place(c.name, "L2T.Area", left + 150, top, s.label));
        } else if (starts(c.name, "obj")) {
          children.push_back(place(c.name, "L2T.Item", left + 300 + 70 * items++, top, s.label));
        } else {
          const int row = dials / kDialsPerRow, column = dials % kDialsPerRow;
          ++dials;
          children.push_back(place(c.name, dial(c.frames), left - 40 + 62 * column,
                                   top + 200 + 60 * row, s.label));
        }
      }
    }
    symbols[id] = {{"frames", frame - 1}, {"labels", labels}, {"children", children}};
  }

  // A hotspot: a spot in the room on its room labels, the zoom view on "a2".
  void hotspot(const SpotArt& spot, int cell) {
    const double x = cellX(cell), y = cellY(cell);
    const std::string n = std::to_string(spot.number);
    content("L2T.In" + n, spot.inner, 100, 90);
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
        children.push_back(place("m" + n + "_1", "L2T.In" + n, 0, 0, "a2"));
        continue;
      }
      children.push_back(
          {{"draw", json::array({rect(x, y, 60, 60, "#8a6d4b")})}, {"frames", {frame, frame}}});
      int items = 0;
      for (const Child& c : s.children) {
        if (starts(c.name, "obj"))
          children.push_back(place(c.name, "L2T.SmallItem", x + 4 + 28 * items++, y + 4, s.label));
        else
          children.push_back(place(c.name, "L2T.DoorHolder", x, y, s.label));
      }
    }
    symbols["L2T.Hs" + n] = {
        {"frames", sections.size()}, {"labels", labels}, {"children", children}};
  }

  void rooms() {
    const int first[] = {1, 7, 12, 20, 26};
    for (int r = 0; r < 4; ++r) {
      json children = json::array({json{{"draw", json::array({rect(0, 0, 690, 480, "#2a2420")})}}});
      for (int n = first[r]; n < first[r + 1]; ++n) {
        hotspot(kSpots[n - 1], n - first[r]);
        children.push_back(place("m" + std::to_string(n), "L2T.Hs" + std::to_string(n), 0, 0));
      }
      const int next = first[r + 1] - first[r];  // the cell after the room's hotspots
      // The loose item of room "a2", and the in-room clip of room "a3".
      if (r == 1) children.push_back(place("obj22_0", "L2T.Item", cellX(next), cellY(next)));
      if (r == 2) {
        content("L2T.InRoom26", kInRoomClip, cellX(next), cellY(next), true);
        children.push_back(place("m26", "L2T.InRoom26", 0, 0));
      }
      symbols["L2T.Room" + std::to_string(r + 1)] = {{"children", children}};
    }
  }

  void window() {
    json labels = json::object();
    json children = json::array();
    const int count = static_cast<int>(std::size(kWindows));
    children.push_back(
        {{"draw", json::array({rect(100, 60, 500, 360, "#151c2a")})}, {"frames", {1, count}}});
    for (int w = 1; w <= count; ++w) {
      const std::string id = "L2T.Win" + std::to_string(w);
      content(id, kWindows[w - 1], 150, 110);
      labels["a" + std::to_string(w)] = w;
      children.push_back({{"name", "in_" + std::to_string(w)}, {"symbol", id}, {"frames", {w, w}}});
    }
    labels["empty"] = count + 1;
    symbols["L2T.Window"] = {{"frames", count + 1}, {"labels", labels}, {"children", children}};
  }

  void panel() {
    json content = json::array();
    // Six places a page, pages 399 units apart.
    for (int s = 0; s < kItems; ++s)
      content.push_back(
          place("nn" + std::to_string(s), "L2T.Marker", 27, 399 * (s / 6) + 10 + 62 * (s % 6)));
    for (int k = 1; k <= kItems; ++k)
      content.push_back(place("md" + std::to_string(k), "L2T.Item", 27, 4000 + 70 * k));
    symbols["L2T.PanelContent"] = {{"children", content}};
    symbols["L2T.Panel"] = {
        {"children", json::array({json{{"draw", json::array({rect(0, 0, 104, 400, "#151c2a")})}},
                                  place("CONT_MC", "L2T.PanelContent", 0, 0),
                                  place("Up_Arr", "LevelRoot.ScrollUp", 22, -34),
                                  place("Down_Arr", "LevelRoot.ScrollDown", 22, 406)})}};
    json drag = json::array();
    for (int k = 1; k <= kItems; ++k) {
      json c = place("item" + std::to_string(k), "L2T.Item", -25, -25);
      c["frames"] = {k, k};
      drag.push_back(c);
    }
    symbols["L2T.DragImage"] = {{"frames", kItems}, {"children", drag}};
  }

  void root() {
    symbols["MainGameMc2.Root"] = {{"extends", "LevelRoot"},
                                   {"replace",
                                    {{"Clip1", "L2T.Room1"},
                                     {"Clip2", "L2T.Room2"},
                                     {"Clip3", "L2T.Room3"},
                                     {"Clip4", "L2T.Room4"},
                                     {"PAN_MC", "L2T.Panel"},
                                     {"IN_WIN_PAN", "L2T.Window"},
                                     {"called", "L2T.DragImage"}}}};
    // The shell's level container places the level root clips under these ids.
    symbols["Level1Root"] = json::object();
    symbols["Level2Root"] = {{"extends", "MainGameMc2.Root"}};
    symbols["Level3Root"] = json::object();
  }
};

std::string readFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

SymbolLibrary loadStandInArt() {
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
  files["level2_stand_in/level2.json"] = json{{"symbols", b.symbols}}.dump(1);
  files["stage.json"] =
      json{{"frameRate", 30},
           {"width", 800},
           {"height", 480},
           {"font", "fonts/DejaVuSans.ttf"},
           {"boldFont", "fonts/DejaVuSans-Bold.ttf"},
           {"files",
            {"shell/main.json", "shell/buttons.json", "shell/loader.json", "shell/advert.json",
             "shell/exit.json", "levels/level_root.json", "level2_stand_in/level2.json"}},
           {"sounds", {{"Button", "sounds/button.wav"}}}}
          .dump(1);
  art::LoadResult loaded = art::loadArt(std::move(files));
  for (const std::string& e : loaded.errors) ADD_FAILURE() << e;
  return loaded.ok() ? std::move(*loaded.library) : SymbolLibrary{};
}

Level2Art loadRealArt() {
  art::LoadResult real = art::loadArt(fs::path(VANTOR_ART_DIR));
  if (!real.ok()) return {{}, false, "the game's art does not load: " + real.errors.front()};
  SymbolLibrary library = std::move(*real.library);
  const ClipSymbol* root = library.find("MainGameMc2.Root");
  if (!root) return {{}, false, "the game's art has no MainGameMc2.Root yet"};
  // Until the level container places the level's own root clip, the stand-in id points at it.
  const ClipSymbol* placed = library.find("Level2Root");
  if (!placed || placed->labels.empty()) {
    ClipSymbol alias = *root;
    alias.id = "Level2Root";
    library.symbols["Level2Root"] = std::move(alias);
  }
  return {std::move(library), true, {}};
}

}  // namespace

// Each is loaded once for all the tests of a run; each game gets its own copy.
SymbolLibrary standInArt() {
  static const SymbolLibrary loaded = loadStandInArt();
  return loaded;
}

Level2Art realArt() {
  static const Level2Art loaded = loadRealArt();
  return loaded;
}

Level2Art level2Art() {
  Level2Art real = realArt();
  if (real.real) return real;
  return {standInArt(), false, real.note};
}

}  // namespace vantor::level2test
