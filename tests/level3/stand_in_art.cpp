#include "stand_in_art.h"

#include <filesystem>
#include <vector>

#include "stand_in_builder.h"

namespace vantor::level3test {
namespace {

namespace fs = std::filesystem;
using namespace levelstest;

// ---- what each clip holds, as written down from the level's text, in the clip text of
// stand_in_builder.h.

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

class Builder : public StandInSymbols {
 public:
  Builder() : StandInSymbols("L3T", kItems) {}

  // The slots of the exit hotspot and their pictures, its door, and the board.
  void ownSymbols() {
    // A slot of the close-up: empty, the item going in, full.
    symbols[id("Slot")] = {{"frames", 5},
                           {"labels", {{"a1", 1}, {"a2", 2}, {"a3", 5}}},
                           {"draw", json::array({rect(0, 0, 60, 60, "#7f8c8d")})}};
    // Its picture in the room: empty, full.
    symbols[id("SlotPicture")] = {{"frames", 2},
                                  {"labels", {{"a1", 1}, {"a2", 2}}},
                                  {"draw", json::array({rect(0, 0, 12, 12, "#7f8c8d")})}};
    symbols[id("Door")] = {{"frames", 6},
                           {"labels", {{"a1", 1}, {"a2", 2}, {"a3", 5}, {"a4", 6}}},
                           {"draw", json::array({rect(0, 0, 40, 60, "#6b4f2e")})}};
    // The board: waiting, a few frames of animation, done.
    symbols[id("Board")] = {{"frames", 8},
                            {"labels", {{"a1", 1}, {"a2", 2}, {"a3", 8}}},
                            {"draw", json::array({rect(0, 0, 100, 60, "#2e4d3b")})}};
  }

  // A room child: the spot's looks in the room, one frame per label, with the pictures of its
  // items, the slot pictures and the door.
  void roomChild(const std::string& childId, const std::string& text, double x, double y) {
    const std::vector<Section> sections = parseClip(text);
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
        if (startsWith(c.name, "obj"))
          children.push_back(
              place(c.name, id("SmallItem"), x + 4 + 28 * pictures++, y + 4, s.label));
        else if (startsWith(c.name, "s_"))
          children.push_back(
              place(c.name, id("SlotPicture"), x + 4 + 28 * pictures++, y + 40, s.label));
        else
          children.push_back(place(c.name, id("Door"), x + 10, y, s.label));
      }
    }
    symbols[childId] = {{"frames", sections.size()}, {"labels", labels}, {"children", children}};
  }

  // A hotspot: the spot in the room on "a1" (drawn by its room child where it has one), the
  // zoom view on "a2".
  void hotspot(const SpotArt& spot, int cell) {
    const double x = cellX(cell), y = cellY(cell);
    const std::string n = std::to_string(spot.number);
    content(id("In" + n), spot.inner, 100, 90);
    json children = json::array();
    if (spot.roomChild) {
      roomChild(id("Look" + n), spot.roomChild, x, y);
      children.push_back(place("m" + n + "_2", id("Look" + n), 0, 0, "a1"));
    } else {
      children.push_back(
          {{"draw", json::array({rect(x, y, 60, 60, "#8a6d4b")})}, {"frames", {1, 1}}});
    }
    children.push_back(
        {{"draw", json::array({rect(0, 0, 690, 480, "#3b3129")})}, {"frames", {2, 2}}});
    children.push_back(place("m" + n + "_1", id("In" + n), 0, 0, "a2"));
    symbols[id("Hs" + n)] = {
        {"frames", 2}, {"labels", {{"a1", 1}, {"a2", 2}}}, {"children", children}};
  }

  void rooms() {
    for (int r = 0; r < 4; ++r) {
      const RoomArt& room = kRooms[r];
      json children = json::array({json{{"draw", json::array({rect(0, 0, 690, 480, "#2a2420")})}}});
      int cell = 0;
      for (int n = room.first; n <= room.last; ++n, ++cell) {
        hotspot(kSpots[n - 1], cell);
        children.push_back(place("m" + std::to_string(n), id("Hs" + std::to_string(n)), 0, 0));
      }
      // The board and the loose items, in the cells after the hotspots.
      if (room.board) {
        children.push_back(place("board", id("Board"), cellX(cell), cellY(cell)));
        ++cell;
      }
      for (int k : room.looseItems) {
        children.push_back(
            place("obj" + std::to_string(k) + "_0", id("Item"), cellX(cell), cellY(cell)));
        ++cell;
      }
      symbols[id("Room" + std::to_string(r + 1))] = {{"children", children}};
    }
  }
};

SymbolLibrary loadStandInArt() {
  Builder b;
  b.basics();
  b.ownSymbols();
  b.rooms();
  b.window(kWindows);
  b.panel();
  b.root(3);
  return loadStandIn(standInFiles("level3_stand_in/level3.json", b.symbols));
}

}  // namespace

// Each art is loaded once for all the tests of a run; each game gets its own copy.
SymbolLibrary standInArt() {
  static const SymbolLibrary loaded = loadStandInArt();
  return loaded;
}

Level3Art realArt() {
  static const Level3Art loaded = gameArt(3, art::loadArt(fs::path(VANTOR_ART_DIR)));
  return loaded;
}

}  // namespace vantor::level3test
