#include "bench/runtime/bench_screen.h"

#include <cstdio>

#include "platform/art/art_loader.h"
#include "platform/display/display_list.h"
#include "tools/render_demo/sample_screen.h"

namespace vantor::bench {

ScreenArt sampleArt(int pictures, const std::string& fontFile) {
  ScreenArt art;
  art.name = "sample screen";
  art.library = sample::makeSampleScreen(pictures, fontFile);
  return art;
}

std::optional<ScreenArt> shippedArt(const std::string& artDir) {
  art::LoadResult loaded = art::loadArt(artDir);
  if (!loaded.ok()) {
    std::fprintf(stderr, "vantor-bench: the art in %s does not load:\n", artDir.c_str());
    for (const std::string& e : loaded.errors) std::fprintf(stderr, "  %s\n", e.c_str());
    return std::nullopt;
  }
  ScreenArt art;
  art.library = std::move(*loaded.library);
  // The page that draws the most: the one a player looks at longest before a level.
  std::size_t most = 0;
  Player probe(art.library);
  ClipPtr main = Clip::create(art.library, art.symbol, "main");
  probe.stage().root().addChild(main);
  for (const FrameLabel& label : main->labels()) {
    main->gotoAndStop(label.name);
    DisplayList list;
    list.build(probe.stage());
    const std::size_t shown = list.size();
    if (shown > most) {
      most = shown;
      art.frame = label.name;
    }
  }
  art.name = "shipped art, Main@" + (art.frame.empty() ? std::string("1") : art.frame);
  return art;
}

LiveScreen::LiveScreen(const ScreenArt& art)
    : player_(std::make_unique<Player>(art.library)),
      main_(Clip::create(art.library, art.symbol, "main")) {
  stage().root().addChild(main_);
  if (!art.frame.empty()) main_->gotoAndStop(art.frame);
  if (ClipPtr tile = main_->child("tile")) tile->setGlow(GlowFilter{});
  // A script on a playing clip's frame, run every time the clip passes it.
  for (int i = 0; i < main_->numChildren(); ++i) {
    ClipPtr c = main_->childPtrAt(i);
    if (c->totalFrames() > 1) {
      c->play();
      c->setFrameScript(c->totalFrames() / 2, owner_, [this] { ++counter_; });
    }
  }
  main_->addListener(MouseEventType::EnterFrame, owner_, "follow", [this](const MouseEvent& e) {
    counter_ += static_cast<int>(e.stagePos.x) & 1;
  });
  player_->scheduler().interval(owner_, 1000, [this] { ++counter_; });
}

void LiveScreen::nextFrame() {
  // The finger moves every frame and taps now and then: input dispatch is part of a tick.
  const Point p{static_cast<double>((frames_ * 7) % 800), static_cast<double>((frames_ * 3) % 480)};
  stage().pointerMove(p);
  if (frames_ % 15 == 0) stage().pointerDown(p);
  if (frames_ % 15 == 1) stage().pointerUp(p);
  ++frames_;
  player_->advance(player_->frameTime(frames_) - player_->now());
}

}  // namespace vantor::bench
