#include "platform/backends/sdl/services/sdl_browser.h"

#include <SDL.h>

#include "platform/core/log.h"

namespace vantor {

void SdlBrowser::SystemBrowser::open(const std::string& url) {
  // SDL reports success even when no opener is installed; a failure here is a real one.
  if (SDL_OpenURL(url.c_str()) != 0)
    log::warn("the system browser did not open \"" + url + "\": " + SDL_GetError());
}

}  // namespace vantor
