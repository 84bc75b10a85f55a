#pragma once
// What kind of renderer draws: SDL's software one, or an accelerated one and then with which
// OpenGL driver. Mesa's llvmpipe and softpipe draw on the processor: "accelerated" in name only,
// and costlier there than SDL's own software renderer.
#include <SDL.h>

#include <string>

namespace vantor::sdl {

// SDL's own software renderer (it draws into a surface; batching buys it nothing).
bool isSoftwareRenderer(SDL_Renderer& renderer);

// The driver's name (e.g. "llvmpipe (LLVM 15.0.6, 256 bits)"); empty when the renderer does not
// draw with OpenGL.
std::string openGlDriverName(SDL_Renderer& renderer);
// Whether that driver only emulates a graphics card in software.
bool isEmulatedOpenGl(const std::string& driverName);

// False when the system plainly has no graphics card to draw with (a desktop Linux without a
// DRM render node or NVIDIA device, or with software OpenGL asked for): OpenGL there could only
// be emulated, and merely trying it loads a driver of some 60 MB. True wherever it cannot tell.
bool mayHaveGraphicsCard();

}  // namespace vantor::sdl
