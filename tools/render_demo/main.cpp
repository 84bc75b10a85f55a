// Shows one symbol of the art in the game window, to look at the art and the renderer without
// the game: a click anywhere moves the symbol to its next frame (Main's pages one after another).
//
//   vantor-render-demo [ART_DIR] [--symbol Main] [--frame a2] [--sample]
//                      [--screenshot FILE.png] [--fullscreen] [--software] [--size WxH]
//
// --sample shows a made-up busy screen instead of the art; --screenshot draws one frame without
// a window and saves it.
#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "platform/art/art_loader.h"
#include "platform/backends/sdl/render/offscreen_renderer.h"
#include "platform/backends/sdl/services/desktop_system.h"
#include "platform/backends/sdl/window/window_loop.h"
#include "platform/core/log.h"
#include "platform/display/player.h"
#include "tools/render_demo/sample_screen.h"

namespace {

struct DemoOptions {
  std::filesystem::path artDir = VANTOR_ART_DIR;
  std::string symbol = "Main";
  std::string frame;
  std::string screenshot;
  bool sample = false;
};

DemoOptions parseDemoOptions(int argc, const char* const* argv) {
  DemoOptions o;
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    const bool hasValue = i + 1 < argc;
    if (arg == "--symbol" && hasValue)
      o.symbol = argv[++i];
    else if (arg == "--frame" && hasValue)
      o.frame = argv[++i];
    else if (arg == "--screenshot" && hasValue)
      o.screenshot = argv[++i];
    else if (arg == "--sample")
      o.sample = true;
    else if (arg == "--size")
      ++i;  // the window's option
    else if (!arg.starts_with("--"))
      o.artDir = arg;
  }
  return o;
}

std::optional<vantor::SymbolLibrary> loadLibrary(const DemoOptions& o) {
  if (o.sample)
    return vantor::sample::makeSampleScreen(150, VANTOR_ART_DIR "/fonts/DejaVuSans.ttf");
  vantor::art::LoadResult result = vantor::art::loadArt(o.artDir);
  for (const std::string& w : result.warnings) vantor::log::warn(w);
  for (const std::string& e : result.errors)
    std::fprintf(stderr, "vantor: art error: %s\n", e.c_str());
  if (!result.ok()) {
    std::fprintf(stderr, "vantor: the art in %s cannot be shown\n", o.artDir.string().c_str());
    return std::nullopt;
  }
  return std::move(result.library);
}

}  // namespace

int main(int argc, char** argv) {
  const DemoOptions options = parseDemoOptions(argc, argv);
  const std::optional<vantor::SymbolLibrary> library = loadLibrary(options);
  if (!library) return 1;
  if (!library->find(options.symbol)) {
    std::fprintf(stderr, "vantor: the art has no symbol \"%s\"\n", options.symbol.c_str());
    return 1;
  }

  vantor::Player player(*library);
  vantor::ClipPtr shown = vantor::Clip::create(*library, options.symbol, "main");
  player.stage().root().addChild(shown);
  if (!options.frame.empty()) shown->gotoAndStop(options.frame);
  if (vantor::ClipPtr tile = shown->child("tile")) tile->setGlow(vantor::GlowFilter{});

  const vantor::WindowOptions windowOptions = vantor::parseWindowOptions(argc, argv);
  if (!options.screenshot.empty()) {
    const bool saved = vantor::saveStageScreenshot(player.stage(), options.screenshot,
                                                   windowOptions.width, windowOptions.height);
    return saved ? 0 : 1;
  }

  vantor::Owner owner;
  shown->setButtonMode(true);
  shown->addListener(vantor::MouseEventType::Tap, owner, "next", [&](const vantor::MouseEvent&) {
    shown->gotoAndStop(shown->currentFrame() % shown->totalFrames() + 1);
  });

  vantor::DesktopSystem system(false);
  auto window = vantor::WindowLoop::open(player, system, windowOptions);
  if (!window) return 1;
  vantor::log::info("drawing with " + window->rendererName());
  window->run();
  return 0;
}
