/*
 * Joins the C++ program to its web page in both directions. Outward, the functions in the
 * namespace call EM_JS bodies, which run as JavaScript in the page and read C strings out of the
 * program's memory. Inward, the page calls vantor_web_back, which queues key events for the
 * program's own event loop to pick up later.
 */
#include "vantor_web.h"

#include <SDL.h>
#include <emscripten/emscripten.h>

// The JS side of persist() and the back guard lives in pre.js (Module.vantorPersist).
// The bodies below are JavaScript: clang-format would split its operators ("=== " into "== =").
// clang-format off
EM_JS(void, vantor_web_persist_js, (), {
  if (Module["vantorPersist"]) Module["vantorPersist"]();
});

EM_JS(void, vantor_web_open_url_js, (const char* url), {
  window.open(UTF8ToString(url), "_blank", "noopener");
});

EM_JS(void, vantor_web_first_frame_js, (), {
  var ms = performance.now();
  window["vantorTiming"] = window["vantorTiming"] || {};
  window["vantorTiming"]["firstFrameMs"] = ms;
  if (Module["vantorFirstFrame"]) Module["vantorFirstFrame"](ms);
});

// Parsing comes before the assignment, so malformed text throws and leaves the previous state in
// place.
EM_JS(void, vantor_web_publish_state_js, (const char* json), {
  window["vantorState"] = JSON.parse(UTF8ToString(json));
});

EM_JS(void, vantor_web_publish_located_js, (const char* json), {
  window["vantorLocated"] = JSON.parse(UTF8ToString(json));
});

// A full buffer may mean a cut address, so it counts as failure: with 2048 bytes the longest
// accepted address is 2046.
EM_JS(int, vantor_web_page_address_js, (const char* relative, char* out, int size), {
  var address = new URL(UTF8ToString(relative), location.href).href;
  var written = stringToUTF8(address, out, size);
  return written + 1 < size ? 1 : 0;
});

EM_JS(void, vantor_web_close_js, (), {
  if (Module["vantorClose"]) Module["vantorClose"]();
});

// Only an explicit false means offline; a missing navigator counts as online.
EM_JS(int, vantor_web_online_js, (), {
  return (typeof navigator === "undefined" || navigator.onLine !== false) ? 1 : 0;
});
// clang-format on

namespace vantor::web {

void persist() {
  vantor_web_persist_js();
}

void openUrl(const std::string& url) {
  vantor_web_open_url_js(url.c_str());
}

void firstFramePresented() {
  static bool done = false;
  if (done) return;
  done = true;
  vantor_web_first_frame_js();
}

void publishState(const std::string& json) {
  vantor_web_publish_state_js(json.c_str());
}

std::string pageAddress(const std::string& relative) {
  std::string out(2048, '\0');
  if (!vantor_web_page_address_js(relative.c_str(), out.data(), static_cast<int>(out.size())))
    return {};
  // Cuts off the zero padding, which would otherwise remain part of the string.
  out.resize(out.find('\0'));
  return out;
}

void publishLocated(const std::string& json) {
  vantor_web_publish_located_js(json.c_str());
}

void closePage() {
  vantor_web_close_js();
}

bool online() {
  return vantor_web_online_js() != 0;
}

}  // namespace vantor::web

extern "C" EMSCRIPTEN_KEEPALIVE void vantor_web_back() {
  // Both halves are queued, in this order, so the key does not appear to stay held. The zeroed
  // event also leaves repeat at 0, which handlers that skip repeats rely on.
  for (Uint32 type : {SDL_KEYDOWN, SDL_KEYUP}) {
    SDL_Event event{};
    event.type = type;
    event.key.timestamp = SDL_GetTicks();
    event.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
    event.key.keysym.scancode = SDL_SCANCODE_AC_BACK;
    event.key.keysym.sym = SDLK_AC_BACK;
    SDL_Window* window = SDL_GetKeyboardFocus();
    if (window == nullptr) window = SDL_GetMouseFocus();
    event.key.windowID = window != nullptr ? SDL_GetWindowID(window) : 0;
    SDL_PushEvent(&event);
  }
}
