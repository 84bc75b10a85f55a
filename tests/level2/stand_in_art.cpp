#include "stand_in_art.h"

#include <filesystem>

#include "stand_in_builder.h"

namespace vantor::level2test {
namespace {

using namespace levelstest;

// ---- what each clip holds, as written down from the level's text, in the clip text of
// stand_in_builder.h.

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

class Builder : public StandInSymbols {
 public:
  Builder() : StandInSymbols("L2T", kItems) {
    // Hotspot 14's twelve switches stand in two rows.
    piecesPerRow = 6;
  }

  // A spot-sized tap area, and the door holder of hotspot 19's room child.
  void ownSymbols() {
    symbols[id("Spot")] = {{"draw", json::array({rect(0, 0, 60, 60, "#ffffff")})}};
    symbols[id("Door")] = {{"frames", 6},
                           {"labels", {{"a1", 1}, {"a2", 2}, {"a3", 5}, {"a4", 6}}},
                           {"draw", json::array({rect(0, 0, 40, 60, "#6b4f2e")})}};
    // Hotspot 19's room child: the wall on "a1", the door on "a2".
    symbols[id("DoorHolder")] = {
        {"frames", 2},
        {"labels", {{"a1", 1}, {"a2", 2}}},
        {"draw", json::array({rect(0, 0, 60, 60, "#3d4a63")})},
        {"children", json::array({place("door", id("Door"), 10, 0, "a2")})}};
  }

  // A hotspot: a spot in the room on its room labels, the zoom view on "a2".
  void hotspot(const SpotArt& spot, int cell) {
    const double x = cellX(cell), y = cellY(cell);
    const std::string n = std::to_string(spot.number);
    content(id("In" + n), spot.inner, 100, 90);
    const std::vector<Section> sections = parseClip(spot.room);
    json labels = json::object();
    json children = json::array();
    for (std::size_t i = 0; i < sections.size(); ++i) {
      const Section& s = sections[i];
      const int frame = static_cast<int>(i) + 1;
      labels[s.label] = frame;
      if (s.label == "a2") {
        children.push_back(
            {{"draw", json::array({rect(0, 0, 690, 480, "#3b3129")})}, {"frames", {2, 2}}});
        children.push_back(place("m" + n + "_1", id("In" + n), 0, 0, "a2"));
        continue;
      }
      children.push_back(
          {{"draw", json::array({rect(x, y, 60, 60, "#8a6d4b")})}, {"frames", {frame, frame}}});
      int items = 0;
      for (const Child& c : s.children) {
        if (startsWith(c.name, "obj"))
          children.push_back(place(c.name, id("SmallItem"), x + 4 + 28 * items++, y + 4, s.label));
        else
          children.push_back(place(c.name, id("DoorHolder"), x, y, s.label));
      }
    }
    symbols[id("Hs" + n)] = {
        {"frames", sections.size()}, {"labels", labels}, {"children", children}};
  }

  // The in-room clip stands in the room: its tap area is spot-sized.
  void inRoomClip(double x, double y) {
    content(id("InRoom26"), kInRoomClip, x, y);
    for (json& child : symbols[id("InRoom26")]["children"])
      if (child.value("name", "") == "clickmc") child["symbol"] = id("Spot");
  }

  void rooms() {
    const int first[] = {1, 7, 12, 20, 26};
    for (int r = 0; r < 4; ++r) {
      json children = json::array({json{{"draw", json::array({rect(0, 0, 690, 480, "#2a2420")})}}});
      for (int n = first[r]; n < first[r + 1]; ++n) {
        hotspot(kSpots[n - 1], n - first[r]);
        children.push_back(place("m" + std::to_string(n), id("Hs" + std::to_string(n)), 0, 0));
      }
      const int next = first[r + 1] - first[r];  // the cell after the room's hotspots
      // The loose item of room "a2", and the in-room clip of room "a3".
      if (r == 1) children.push_back(place("obj22_0", id("Item"), cellX(next), cellY(next)));
      if (r == 2) {
        inRoomClip(cellX(next), cellY(next));
        children.push_back(place("m26", id("InRoom26"), 0, 0));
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
  b.root(2);
  return loadStandIn(standInFiles("level2_stand_in/level2.json", b.symbols));
}

}  // namespace

// Each is loaded once for all the tests of a run; each game gets its own copy.
SymbolLibrary standInArt() {
  static const SymbolLibrary loaded = loadStandInArt();
  return loaded;
}

Level2Art realArt() {
  static const Level2Art loaded = gameArt(2, art::loadArt(std::filesystem::path(VANTOR_ART_DIR)));
  return loaded;
}

Level2Art level2Art() {
  Level2Art real = realArt();
  if (real.real) return real;
  return {standInArt(), false, real.note};
}

}  // namespace vantor::level2test
