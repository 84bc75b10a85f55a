// Draws the web app's home-screen icons from the shell's art: the amber door of the how-to-play
// page, the game's sign, at each size a phone asks for. Two kinds: "any" (the rounded tile
// alone, its corners clear) and "maskable" (the tile's colour to every edge and the door inside
// the middle 60 %, so that whatever shape a phone's launcher cuts out, the door stays whole).
//
//   vantor-icons --art art --out web/page/icons
//
// Writes icon-<size>.png and icon-maskable-<size>.png. The icons are kept in the repository;
// run this again when the art of the door or the tile changes.
#include <cstdio>
#include <filesystem>
#include <string>
#include <string_view>

#include "platform/art/art_loader.h"
#include "platform/backends/sdl/render/offscreen_renderer.h"
#include "platform/display/player.h"

namespace {

constexpr const char* kSign = "Shell.IconDoor";
constexpr const char* kTile = "Shell.IconTile";
constexpr double kSignSize = 36;  // the tile's side in stage units
constexpr int kSizes[] = {48, 72, 96, 144, 192, 256, 384, 512};
constexpr int kMaskableSizes[] = {192, 512};

// Places `symbol` so that the square (x, y, side) of the output holds its 36 x 36 tile. The
// output stretches the 800 x 480 stage to a square, so the clip is scaled unevenly to make up.
void place(vantor::Clip& clip, int outputSide, double x, double y, double side) {
  const double stageW = 800.0, stageH = 480.0;
  clip.setScaleX(side / kSignSize * stageW / outputSide);
  clip.setScaleY(side / kSignSize * stageH / outputSide);
  clip.setX(x * stageW / outputSide);
  clip.setY(y * stageH / outputSide);
}

bool draw(const vantor::SymbolLibrary& library, int side, bool maskable,
          const std::filesystem::path& file) {
  vantor::Player player(library);
  vantor::Clip& root = player.stage().root();
  if (maskable) {
    // The tile, grown past the edges: its colour everywhere, its rounded corners out of sight.
    vantor::ClipPtr back = vantor::Clip::create(library, kTile, "back");
    root.addChild(back);
    place(*back, side, -0.25 * side, -0.25 * side, 1.5 * side);
  }
  vantor::ClipPtr sign = vantor::Clip::create(library, kSign, "sign");
  root.addChild(sign);
  const double inset = maskable ? 0.2 * side : 0.0;
  place(*sign, side, inset, inset, side - 2 * inset);
  return vantor::saveStageScreenshot(player.stage(), file.string(), side, side);
}

}  // namespace

int main(int argc, char** argv) {
  std::filesystem::path artDir = "art";
  std::filesystem::path outDir;
  for (int i = 1; i + 1 < argc; ++i) {
    const std::string_view a = argv[i];
    if (a == "--art")
      artDir = argv[++i];
    else if (a == "--out")
      outDir = argv[++i];
  }
  if (outDir.empty()) {
    std::fputs("usage: vantor-icons --art DIR --out DIR\n", stderr);
    return 2;
  }
  vantor::art::LoadResult loaded = vantor::art::loadArt(artDir);
  for (const auto& e : loaded.errors) std::fprintf(stderr, "vantor-icons: %s\n", e.c_str());
  if (!loaded.ok()) return 1;
  for (const char* id : {kSign, kTile}) {
    if (!loaded.library->find(id)) {
      std::fprintf(stderr, "vantor-icons: the art has no symbol \"%s\"\n", id);
      return 1;
    }
  }
  std::error_code ec;
  std::filesystem::create_directories(outDir, ec);
  bool ok = true;
  for (int side : kSizes)
    ok = draw(*loaded.library, side, false, outDir / ("icon-" + std::to_string(side) + ".png")) &&
         ok;
  for (int side : kMaskableSizes)
    ok = draw(*loaded.library, side, true,
              outDir / ("icon-maskable-" + std::to_string(side) + ".png")) &&
         ok;
  return ok ? 0 : 1;
}
