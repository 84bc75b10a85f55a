/*
 * Passes keep-awake requests to SDL's screen saver switch, and turns the saver back on at
 * destruction if one still holds.
 */
#include "platform/backends/sdl/services/desktop_system.h"

#include <SDL.h>

namespace vantor {

DesktopSystem::~DesktopSystem() {
  if (keptAwake()) SDL_EnableScreenSaver();
}

void DesktopSystem::applyKeepAwake(bool on) {
  if (on)
    SDL_DisableScreenSaver();
  else
    SDL_EnableScreenSaver();
}

}  // namespace vantor
