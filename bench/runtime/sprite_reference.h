#pragma once
// SDL's own sprite benchmark (testsprite2, from Debian's libsdl2-tests) as the yardstick for
// what one drawn picture may cost: the same number of sprites, of our pictures' average size,
// alpha-blended, with the same renderer and the same video driver.
#include <optional>
#include <string>

namespace vantor::bench {

struct SpriteRun {
  double framesPerSecond = 0;
  int sprites = 0;
  int spriteSide = 0;
  double cpuMsPerFrame = 0;  // processor time over the run, per frame at the rate reported
  // Seconds per sprite drawn.
  double perSprite() const { return framesPerSecond > 0 ? 1.0 / (framesPerSecond * sprites) : 0; }
};

// Where testsprite2 is installed; nothing when it is not.
std::optional<std::string> findTestsprite();

// `renderer` is SDL's renderer name ("software", "opengl"), `videoDriver` the SDL video driver
// ("dummy", "offscreen"). It reports its first rate after five seconds; `seconds` is the most
// to wait for it.
std::optional<SpriteRun> runTestsprite(const std::string& program, const std::string& renderer,
                                       const std::string& videoDriver, int sprites, int spriteSide,
                                       int width, int height, double seconds);

}  // namespace vantor::bench
