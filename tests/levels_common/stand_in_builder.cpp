/*
 * Turns short texts about a level's clips into art symbols as JSON, puts them among the art
 * folder's files and loads the result as a library. content() parses a text and lays its children
 * out as boxes; window(), panel() and root() build the clips around them. They refer to one
 * another by id, so basics(), the level's Room1 to Room4, and Part and Slot where used, have to be
 * in symbols before standInFiles() gets it. gameArt() works on loaded art instead and checks it
 * for the level's root clip.
 */
#include "stand_in_builder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "app/game.h"

namespace vantor::levelstest {
namespace {

namespace fs = std::filesystem;

constexpr int kSectionFrames = 3;  // every label of a close-up has a short animation after it

std::string readFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

}  // namespace

// Splits at white space and tracks whether a bracket is open. In "a1[hitMc c1*6] a2" the first
// word opens section a1 and leaves hitMc, the second gives c1 with 6 frames and closes it, and a2
// becomes a section without children. A closing bracket counts only at the end of a word, so
// sections need a space between them; what follows * must be a number, or stoi throws.
std::vector<Section> parseClip(const std::string& text) {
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

json rect(double x, double y, double w, double h, const char* fill) {
  return {{"rect", {x, y, w, h}}, {"fill", fill}};
}

json place(const std::string& name, const std::string& symbol, double x, double y,
           const std::string& label) {
  json c{{"name", name}, {"symbol", symbol}, {"x", x}, {"y", y}};
  if (!label.empty()) c["frames"] = {label, label};
  return c;
}

bool startsWith(const std::string& s, const char* prefix) {
  return s.rfind(prefix, 0) == 0;
}

// Cell 5 is column 1 of row 1: x = 90 + 130 = 220, and cellY() gives 80 + 110 = 190.
double cellX(int cell) {
  return 90 + 130 * (cell % 4);
}

double cellY(int cell) {
  return 80 + 110 * (cell / 4);
}

StandInSymbols::StandInSymbols(std::string prefix, int items)
    : prefix_(std::move(prefix)), items_(items) {}

std::string StandInSymbols::id(std::string_view name) const {
  return prefix_ + "." + std::string(name);
}

void StandInSymbols::basics() {
  symbols[id("Area")] = {{"draw", json::array({rect(0, 0, 120, 90, "#ffffff")})}};
  symbols[id("Item")] = {{"draw", json::array({rect(0, 0, 50, 50, "#e8a13a")})}};
  symbols[id("SmallItem")] = {{"draw", json::array({rect(0, 0, 20, 20, "#e8a13a")})}};
  symbols[id("Marker")] = json::object();
}

// Pieces with the same number of frames share one symbol, so asking again just writes the same
// entry.
std::string StandInSymbols::piece(int frames) {
  const std::string piece = id("Piece" + std::to_string(frames));
  symbols[piece] = {{"frames", frames}, {"draw", json::array({rect(0, 0, 50, 50, "#16a085")})}};
  return piece;
}

void StandInSymbols::content(const std::string& contentId, const std::string& text, double left,
                             double top) {
  const std::vector<Section> sections = parseClip(text);
  json labels = json::object();
  json children = json::array();
  int frame = 1;
  for (const Section& s : sections) {
    // Labels start at frames 1, 4, 7 and so on; three sections end on frame 9, hence the frame - 1
    // at the end. The counters start afresh per section, so children under different labels may
    // share a place.
    labels[s.label] = frame;
    frame += kSectionFrames;
    int items = 0, pieces = 0, parts = 0, slots = 0;
    for (const Child& c : s.children) {
      if (c.name == "clickmc") {
        children.push_back(place(c.name, id("Area"), left, top, s.label));
      } else if (c.name == "clickmc1") {
        children.push_back(place(c.name, id("Area"), left, top + 130, s.label));
      } else if (c.name == "hitMc") {
        children.push_back(place(c.name, id("Area"), left + 150, top, s.label));
      } else if (startsWith(c.name, "obj")) {
        children.push_back(place(c.name, id("Item"), left + 300 + 70 * items++, top, s.label));
      } else if (startsWith(c.name, "mc")) {
        children.push_back(place(c.name, id("Part"), left + 100 * parts++, top + 150, s.label));
      } else if (startsWith(c.name, "s_")) {
        children.push_back(
            place(c.name, id("Slot"), left + 150 + 70 * slots++, top + 130, s.label));
      } else {
        // With four to a row, the piece counted 5 from zero stands in row 1, column 1: left + 22,
        // top + 260.
        const int row = piecesPerRow ? pieces / piecesPerRow : 0;
        const int column = piecesPerRow ? pieces % piecesPerRow : pieces;
        ++pieces;
        children.push_back(
            place(c.name, piece(c.frames), left - 40 + 62 * column, top + 200 + 60 * row, s.label));
      }
    }
  }
  symbols[contentId] = {{"frames", frame - 1}, {"labels", labels}, {"children", children}};
}

void StandInSymbols::window(std::span<const char* const> contents) {
  json labels = json::object();
  json children = json::array();
  const int count = static_cast<int>(contents.size());
  children.push_back(
      {{"draw", json::array({rect(100, 60, 500, 360, "#151c2a")})}, {"frames", {1, count}}});
  // Window w stands on frame w and takes its text from entry w - 1. Three contents give frames 1
  // to 3, and "empty" is frame 4, past the backdrop's range.
  for (int w = 1; w <= count; ++w) {
    const std::string win = id("Win" + std::to_string(w));
    content(win, contents[static_cast<std::size_t>(w - 1)], 150, 110);
    labels["a" + std::to_string(w)] = w;
    children.push_back({{"name", "in_" + std::to_string(w)}, {"symbol", win}, {"frames", {w, w}}});
  }
  labels["empty"] = count + 1;
  symbols[id("Window")] = {{"frames", count + 1}, {"labels", labels}, {"children", children}};
}

// Markers count from 0, items and drag frames from 1. Marker nn7 is the second place of the second
// page, at y = 399 + 10 + 62 = 471. The items start far below the first pages, md1 at 4070, out of
// view until something moves them.
void StandInSymbols::panel() {
  json content = json::array();
  // Six places a page, pages 399 units apart.
  for (int s = 0; s < items_; ++s)
    content.push_back(
        place("nn" + std::to_string(s), id("Marker"), 27, 399 * (s / 6) + 10 + 62 * (s % 6)));
  for (int k = 1; k <= items_; ++k)
    content.push_back(place("md" + std::to_string(k), id("Item"), 27, 4000 + 70 * k));
  symbols[id("PanelContent")] = {{"children", content}};
  symbols[id("Panel")] = {
      {"children", json::array({json{{"draw", json::array({rect(0, 0, 104, 400, "#151c2a")})}},
                                place("CONT_MC", id("PanelContent"), 0, 0),
                                place("Up_Arr", "LevelRoot.ScrollUp", 22, -34),
                                place("Down_Arr", "LevelRoot.ScrollDown", 22, 406)})}};
  json drag = json::array();
  for (int k = 1; k <= items_; ++k) {
    // Frame k of the drag image holds item k, and -25 puts the middle of the 50 unit box on the
    // origin.
    json c = place("item" + std::to_string(k), id("Item"), -25, -25);
    c["frames"] = {k, k};
    drag.push_back(c);
  }
  symbols[id("DragImage")] = {{"frames", items_}, {"children", drag}};
}

void StandInSymbols::root(int levelNumber) {
  const std::string rootId = "MainGameMc" + std::to_string(levelNumber) + ".Root";
  symbols[rootId] = {{"extends", "LevelRoot"},
                     {"replace",
                      {{"Clip1", id("Room1")},
                       {"Clip2", id("Room2")},
                       {"Clip3", id("Room3")},
                       {"Clip4", id("Room4")},
                       {"PAN_MC", id("Panel")},
                       {"IN_WIN_PAN", id("Window")},
                       {"called", id("DragImage")}}}};
  // The shell's level container places the level root clips under these ids, one per level.
  const int levels = static_cast<int>(gameLevels().size());
  // The other levels get empty symbols, so their ids exist without their art.
  for (int n = 1; n <= levels; ++n)
    symbols["Level" + std::to_string(n) + "Root"] =
        n == levelNumber ? json{{"extends", rootId}} : json::object();
}

art::ArtFileMap artFolderFiles() {
  art::ArtFileMap files;
  const fs::path artDir = VANTOR_ART_DIR;
  // Keys are paths relative to the folder, with forward slashes on every platform, like the names
  // in the stage's file list. A missing folder throws here.
  for (const auto& entry : fs::recursive_directory_iterator(artDir))
    if (entry.is_regular_file())
      files[fs::relative(entry.path(), artDir).generic_string()] = readFile(entry.path());
  return files;
}

art::ArtFileMap standInFiles(const std::string& file, const json& symbols) {
  art::ArtFileMap files = artFolderFiles();
  files[file] = json{{"symbols", symbols}}.dump(1);
  files["stage.json"] =
      json{{"frameRate", 30},
           {"width", 800},
           {"height", 480},
           {"font", "fonts/DejaVuSans.ttf"},
           {"boldFont", "fonts/DejaVuSans-Bold.ttf"},
           {"files",
            {"shell/main.json", "shell/buttons.json", "shell/loader.json", "shell/advert.json",
             "shell/exit.json", "levels/level_root.json", file}},
           {"sounds", {{"Button", "sounds/button.wav"}}}}
          .dump(1);
  return files;
}

SymbolLibrary loadStandIn(art::ArtFileMap files) {
  art::LoadResult loaded = art::loadArt(std::move(files));
  // These failures do not stop the test: after a failed load it goes on with an empty library.
  for (const std::string& e : loaded.errors) ADD_FAILURE() << e;
  return loaded.ok() ? std::move(*loaded.library) : SymbolLibrary{};
}

LevelArt gameArt(int levelNumber, art::LoadResult loaded) {
  if (!loaded.ok()) return {{}, false, "the game's art does not load: " + loaded.errors.front()};
  SymbolLibrary library = std::move(*loaded.library);
  const std::string rootId = "MainGameMc" + std::to_string(levelNumber) + ".Root";
  const ClipSymbol* root = library.find(rootId);
  if (!root) return {{}, false, "the game's art has no " + rootId + " yet"};
  // Until the level container places the level's own root clip, the stand-in id points at it.
  const std::string placedId = "Level" + std::to_string(levelNumber) + "Root";
  const ClipSymbol* placed = library.find(placedId);
  // A symbol without labels counts as a mere placeholder and is replaced; one with labels is left
  // alone.
  if (!placed || placed->labels.empty()) {
    // Copied before the write below, as root points into the library being changed.
    ClipSymbol alias = *root;
    alias.id = placedId;
    library.symbols[placedId] = std::move(alias);
  }
  return {std::move(library), true, {}};
}

}  // namespace vantor::levelstest
