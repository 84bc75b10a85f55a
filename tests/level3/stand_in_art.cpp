#include "stand_in_art.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <vector>

#include "platform/art/art_loader.h"

namespace vantor::level3test {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

// ---- what each clip holds, as written down from the level's text. A clip is its labels in
// timeline order, each with the children that stand on it: "a1[hitMc] a2 a3[obj10_0]". A piece
// with frames of its own says how many: "c1*11".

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
  const char* roomChild;  // "m" + n + "_2" in the room, or none
  const char* inner;      // its close-up's inner clip
};

// clang-format off
const SpotArt kSpots[] = {
    {1, "a1 a2[obj1_0]", "a1[clickmc] a2[m1*3 m2*3 m3*3] a3 a4[obj1_0]"},
    {2, "a1 a2[obj2_0]", "a1[clickmc] a2 a3[obj2_0]"},
    {3, "a1 a2[obj3_0]", "a1[hitMc] a2 a3[obj3_0]"},
    {4, "a1 a2 a3[obj4_0]", "a1[hitMc] a2 a3[hitMc] a4 a5[obj4_0]"},
    {5, "a1 a2", "a1[hitMc] a2 a3"},
    {6, "a1 a2 a3", "a1[hitMc] a2 a3[hitMc] a4 a5"},
    {7, "a1 a2[obj5_0 obj17_0]", "a1[clickmc] a2 a3[obj5_0 obj17_0]"},
    {8, "a1 a2[obj6_0]", "a1[clickmc] a2[c1*3 c2*3 c3*3 c4*3 c5*3 c6*3] a3 a4[obj6_0]"},
    {9, nullptr, "a1[clickmc] a2[c1 c2] a3 a4"},
    {10, nullptr, "a1"},
    {11, "a1 a2", "a1[hitMc] a2 a3"},
    {12, "a1 a2", "a1[hitMc] a2 a3"},
    {13, "a1 a2[obj9_0]", "a1[clickmc] a2[c1*11 c2*11] a3 a4[obj9_0]"},
    {14, "a1 a2", "a1[hitMc] a2 a3"},
    {15, "a1 a2 a3[obj10_0]", "a1[hitMc] a2 a3[clickmc] a4 a5[obj10_0]"},
    {16, "a1 a2[obj11_0]", "a1[clickmc] a2[c1*5 c2*5 c3*5] a3 a4[obj11_0]"},
    {17, "a1 a2 a3[obj12_0]", "a1[hitMc] a2 a3[hitMc] a4 a5[obj12_0]"},
    {18, "a1 a2[obj13_0 obj14_0]", "a1[hitMc] a2 a3[obj13_0 obj14_0]"},
    {19, "a1[s_13 s_14] a2[door]", "a1[hitMc s_13 s_14] a2 a3"},
};

const char* const kWindows[] = {
    "a1[clickmc] a2 a3",
    "a1[clickmc] a2 a3[obj18_0]",
};
// clang-format on

// The hotspots of each room, first to last, and the loose items lying in it.
struct RoomArt {
  int first, last;
  std::vector<int> looseItems;
  bool board;
};
const RoomArt kRooms[] = {
    {1, 8, {15}, false}, {9, 11, {8, 16}, true}, {12, 15, {}, false}, {16, 19, {}, false}};

constexpr int kItems = 18;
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

json cellAt(int cell) {
  return {90 + 130 * (cell % 4), 80 + 110 * (cell / 4)};
}

class Builder {
 public:
  json symbols = json::object();

  void common() {
    symbols["L3T.Area"] = {{"draw", json::array({rect(0, 0, 120, 90, "#ffffff")})}};
    symbols["L3T.Item"] = {{"draw", json::array({rect(0, 0, 50, 50, "#e8a13a")})}};
    symbols["L3T.SmallItem"] = {{"draw", json::array({rect(0, 0, 20, 20, "#e8a13a")})}};
    symbols["L3T.Marker"] = json::object();
    // A slot of the close-up: empty, the item going in, full.
    symbols["L3T.Slot"] = {{"frames", 5},
                           {"labels", {{"a1", 1}, {"a2", 2}, {"a3", 5}}},
                           {"draw", json::array({rect(0, 0, 60, 60, "#7f8c8d")})}};
    // Its picture in the room: empty, full.
    symbols["L3T.SlotPicture"] = {{"frames", 2},
                                  {"labels", {{"a1", 1}, {"a2", 2}}},
                                  {"draw", json::array({rect(0, 0, 12, 12, "#7f8c8d")})}};
    symbols["L3T.Door"] = {{"frames", 6},
                           {"labels", {{"a1", 1}, {"a2", 2}, {"a3", 5}, {"a4", 6}}},
                           {"draw", json::array({rect(0, 0, 40, 60, "#6b4f2e")})}};
    // The board: waiting, a few frames of animation, done.
    symbols["L3T.Board"] = {{"frames", 8},
                            {"labels", {{"a1", 1}, {"a2", 2}, {"a3", 8}}},
                            {"draw", json::array({rect(0, 0, 100, 60, "#2e4d3b")})}};
  }

  std::string piece(int frames) {
    const std::string id = "L3T.Piece" + std::to_string(frames);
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
      int items = 0, pieces = 0, slots = 0;
      for (const Child& c : s.children) {
        if (c.name == "clickmc") {
          children.push_back(place(c.name, "L3T.Area", left, top, s.label));
        } else if (c.name == "hitMc") {
          children.push_back(place(c.name, "L3T.Area", left + 150, top, s.label));
        } else if (starts(c.name, "obj")) {
          children.push_back(place(c.name, "L3T.Item", left + 300 + 70 * items++, top, s.label));
        } else if (starts(c.name, "s_")) {
          children.push_back(
              place(c.name, "L3T.Slot", left + 150 + 70 * slots++, top + 130, s.label));
        } else {
          children.push_back(
              place(c.name, piece(c.frames), left - 40 + 62 * pieces++, top + 200, s.label));
        }
      }
    }
    symbols[id] = {{"frames", frame - 1}, {"labels", labels}, {"children", children}};
  }

  // A room child: the spot's looks in the room, one frame per label, with the pictures of its
  // items, the slot pictures and the door.
  void roomChild(const std::string& id, const std::string& text, double x, double y) {
    const std::vector<Section> sections = parse(text);
    json labels = json::object();
    json children = json::array();
    for (std::size_t i = 0; i < sections.size(); ++i) {
      const Section& s = sections[i];
      const int frame = static_cast<int>(i) + 1;
      labels[s.label] = frame;
      children.push_back(
          {{"draw", json::array({rect(x, y, 60, 60, "#8a6d4b")})}, {"frames", {frame, frame}}});
      int pictures = 0;
      for (const Child& c : s.children) {
        if (starts(c.name, "obj"))
          children.push_back(
              place(c.name, "L3T.SmallItem", x + 4 + 28 * pictures++, y + 4, s.label));
        else if (starts(c.name, "s_"))
          children.push_back(
              place(c.name, "L3T.SlotPicture", x + 4 + 28 * pictures++, y + 40, s.label));
        else
          children.push_back(place(c.name, "L3T.Door", x + 10, y, s.label));
      }
    }
    symbols[id] = {{"frames", sections.size()}, {"labels", labels}, {"children", children}};
  }

  // A hotspot: the spot in the room on "a1" (drawn by its room child where it has one), the
  // zoom view on "a2".
  void hotspot(const SpotArt& spot, int cell) {
    const double x = cellAt(cell)[0], y = cellAt(cell)[1];
    const std::string n = std::to_string(spot.number);
    content("L3T.In" + n, spot.inner, 100, 90);
    json children = json::array();
    if (spot.roomChild) {
      roomChild("L3T.Look" + n, spot.roomChild, x, y);
      children.push_back(place("m" + n + "_2", "L3T.Look" + n, 0, 0, "a1"));
    } else {
      children.push_back(
          {{"draw", json::array({rect(x, y, 60, 60, "#8a6d4b")})}, {"frames", {1, 1}}});
    }
    children.push_back(
        {{"draw", json::array({rect(0, 0, 690, 480, "#3b3129")})}, {"frames", {2, 2}}});
    children.push_back(place("m" + n + "_1", "L3T.In" + n, 0, 0, "a2"));
    symbols["L3T.Hs" + n] = {
        {"frames", 2}, {"labels", {{"a1", 1}, {"a2", 2}}}, {"children", children}};
  }

  void rooms() {
    for (int r = 0; r < 4; ++r) {
      const RoomArt& room = kRooms[r];
      json children = json::array({json{{"draw", json::array({rect(0, 0, 690, 480, "#2a2420")})}}});
      int cell = 0;
      for (int n = room.first; n <= room.last; ++n, ++cell) {
        hotspot(kSpots[n - 1], cell);
        children.push_back(place("m" + std::to_string(n), "L3T.Hs" + std::to_string(n), 0, 0));
      }
      // The board and the loose items, in the cells after the hotspots.
      if (room.board) {
        children.push_back(place("board", "L3T.Board", cellAt(cell)[0], cellAt(cell)[1]));
        ++cell;
      }
      for (int k : room.looseItems) {
        children.push_back(
            place("obj" + std::to_string(k) + "_0", "L3T.Item", cellAt(cell)[0], cellAt(cell)[1]));
        ++cell;
      }
      symbols["L3T.Room" + std::to_string(r + 1)] = {{"children", children}};
    }
  }

  void window() {
    json labels = json::object();
    json children = json::array();
    const int count = static_cast<int>(std::size(kWindows));
    children.push_back(
        {{"draw", json::array({rect(100, 60, 500, 360, "#151c2a")})}, {"frames", {1, count}}});
    for (int w = 1; w <= count; ++w) {
      const std::string id = "L3T.Win" + std::to_string(w);
      content(id, kWindows[w - 1], 150, 110);
      labels["a" + std::to_string(w)] = w;
      children.push_back({{"name", "in_" + std::to_string(w)}, {"symbol", id}, {"frames", {w, w}}});
    }
    labels["empty"] = count + 1;
    symbols["L3T.Window"] = {{"frames", count + 1}, {"labels", labels}, {"children", children}};
  }

  void panel() {
    json content = json::array();
    // Six places a page, pages 399 units apart.
    for (int s = 0; s < kItems; ++s)
      content.push_back(
          place("nn" + std::to_string(s), "L3T.Marker", 27, 399 * (s / 6) + 10 + 62 * (s % 6)));
    for (int k = 1; k <= kItems; ++k)
      content.push_back(place("md" + std::to_string(k), "L3T.Item", 27, 4000 + 70 * k));
    symbols["L3T.PanelContent"] = {{"children", content}};
    symbols["L3T.Panel"] = {
        {"children", json::array({json{{"draw", json::array({rect(0, 0, 104, 400, "#151c2a")})}},
                                  place("CONT_MC", "L3T.PanelContent", 0, 0),
                                  place("Up_Arr", "LevelRoot.ScrollUp", 22, -34),
                                  place("Down_Arr", "LevelRoot.ScrollDown", 22, 406)})}};
    json drag = json::array();
    for (int k = 1; k <= kItems; ++k) {
      json c = place("item" + std::to_string(k), "L3T.Item", -25, -25);
      c["frames"] = {k, k};
      drag.push_back(c);
    }
    symbols["L3T.DragImage"] = {{"frames", kItems}, {"children", drag}};
  }

  void root() {
    symbols["MainGameMc3.Root"] = {{"extends", "LevelRoot"},
                                   {"replace",
                                    {{"Clip1", "L3T.Room1"},
                                     {"Clip2", "L3T.Room2"},
                                     {"Clip3", "L3T.Room3"},
                                     {"Clip4", "L3T.Room4"},
                                     {"PAN_MC", "L3T.Panel"},
                                     {"IN_WIN_PAN", "L3T.Window"},
                                     {"called", "L3T.DragImage"}}}};
    // The shell's level container places the level root clips under these ids.
    symbols["Level1Root"] = json::object();
    symbols["Level2Root"] = json::object();
    symbols["Level3Root"] = {{"extends", "MainGameMc3.Root"}};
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
  files["level3_stand_in/level3.json"] = json{{"symbols", b.symbols}}.dump(1);
  files["stage.json"] =
      json{{"frameRate", 30},
           {"width", 800},
           {"height", 480},
           {"font", "fonts/DejaVuSans.ttf"},
           {"boldFont", "fonts/DejaVuSans-Bold.ttf"},
           {"files",
            {"shell/main.json", "shell/buttons.json", "shell/loader.json", "shell/advert.json",
             "shell/exit.json", "levels/level_root.json", "level3_stand_in/level3.json"}},
           {"sounds", {{"Button", "sounds/button.wav"}}}}
          .dump(1);
  art::LoadResult loaded = art::loadArt(std::move(files));
  for (const std::string& e : loaded.errors) ADD_FAILURE() << e;
  return loaded.ok() ? std::move(*loaded.library) : SymbolLibrary{};
}

Level3Art loadRealArt() {
  art::LoadResult real = art::loadArt(fs::path(VANTOR_ART_DIR));
  if (!real.ok()) return {{}, false, "the game's art does not load: " + real.errors.front()};
  SymbolLibrary library = std::move(*real.library);
  const ClipSymbol* root = library.find("MainGameMc3.Root");
  if (!root) return {{}, false, "the game's art has no MainGameMc3.Root yet"};
  // Until the level container places the level's own root clip, the stand-in id points at it.
  const ClipSymbol* placed = library.find("Level3Root");
  if (!placed || placed->labels.empty()) {
    ClipSymbol alias = *root;
    alias.id = "Level3Root";
    library.symbols["Level3Root"] = std::move(alias);
  }
  return {std::move(library), true, {}};
}

}  // namespace

// Each art is loaded once for all the tests of a run; each game gets its own copy.
SymbolLibrary standInArt() {
  static const SymbolLibrary loaded = loadStandInArt();
  return loaded;
}

Level3Art realArt() {
  static const Level3Art loaded = loadRealArt();
  return loaded;
}

}  // namespace vantor::level3test
