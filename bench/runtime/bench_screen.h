#pragma once
// The screens the benchmark measures, set up on a game clock as the game would show them: the
// shipped art's main timeline, and the busy made-up screen of about 150 pictures (a room with its
// close-ups and inventory shows about as much at once).
#include <memory>
#include <optional>
#include <string>

#include "platform/display/player.h"
#include "platform/display/symbol.h"

namespace vantor::bench {

struct ScreenArt {
  std::string name;  // for the report
  SymbolLibrary library;
  std::string symbol = "Main";
  std::string frame;  // the label to show; empty for frame 1
};

// The made-up screen of `pictures` pictures.
ScreenArt sampleArt(int pictures, const std::string& fontFile);
// The shipped art at the main timeline's busiest page; nothing (after a message) when the art
// does not load.
std::optional<ScreenArt> shippedArt(const std::string& artDir);

// What the benchmark measures: a stage that changes from frame to frame.
class BenchScreen {
 public:
  virtual ~BenchScreen() = default;
  virtual Player& player() = 0;
  virtual Stage& stage() = 0;
  // Moves the clock to the next displayed frame: exactly one tick.
  virtual void nextFrame() = 0;
};

// A screen on the stage, with what the game keeps busy every frame: playing clips, a frame
// script, a per-frame handler (a drag follows the finger this way), a repeating timer (the clocks
// of a level) and a glowing tile.
class LiveScreen final : public BenchScreen {
 public:
  explicit LiveScreen(const ScreenArt& art);
  Player& player() override { return *player_; }
  Stage& stage() override { return player_->stage(); }
  void nextFrame() override;

 private:
  std::unique_ptr<Player> player_;
  Owner owner_;
  ClipPtr main_;
  std::uint64_t frames_ = 0;
  int counter_ = 0;
};

}  // namespace vantor::bench
