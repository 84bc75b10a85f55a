#pragma once
// A screen of the shipped Level 1 as a player sees it mid-game: the real game (the Game of
// app/game.h on the test services) played from its loading screen through the stage's taps and
// presses into room a3 with four items in the panel and hotspot 28's close-up open, and an item
// being dragged over it. The finger never lifts: every frame it moves on, and the drag image,
// the clocks of the level and the playing clips go on as they do in play.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "app/game.h"
#include "bench/runtime/bench_screen.h"
#include "platform/services/testing/test_services.h"

namespace vantor::bench {

class Level1Screen final : public BenchScreen {
 public:
  // Null, with `why` set, when the art or the game does not get there.
  static std::unique_ptr<Level1Screen> create(const SymbolLibrary& library, std::string& why);
  ~Level1Screen() override;
  Level1Screen(const Level1Screen&) = delete;
  Level1Screen& operator=(const Level1Screen&) = delete;

  Player& player() override { return t_.player; }
  Stage& stage() override { return t_.stage(); }
  void nextFrame() override;
  // The drag still follows the finger and the close-up is still open.
  bool intact();
  // For a window of its own: the lifecycle that the window feeds, and what runs between two of
  // its events (dropped level objects are freed).
  LifecycleSystem& system() { return t_.system; }
  void betweenEvents() { game_.betweenEvents(); }

  static constexpr const char* kName = "Level 1, room a3, close-up open, drag";

 private:
  explicit Level1Screen(const SymbolLibrary& library);
  // The moves that lead there; false, with `why` set, at the first that cannot be made.
  bool playThere(std::string& why);
  bool tap(const std::string& path, std::string& why);
  bool settle(std::string& why);
  void advance(Millis ms);
  void toNextFrame();  // the game clock to its next displayed frame: exactly one tick
  std::optional<double> field(std::string_view name, int index = -1);
  ClipPtr find(const std::string& path);

  TestServices t_;
  Game game_;     // after the services it uses, so that it goes first
  Point centre_;  // of the close-up, which the finger circles
  std::uint64_t frames_ = 0;
};

}  // namespace vantor::bench
