#pragma once
// What the web (emscripten) build of the game needs from its page, beyond SDL itself:
// data that survives a reload, the browser's back navigation, links in a new tab, the moment
// the first frame is on screen, and a state the page's tests can read.
//
// Link web/glue/vantor_web.cpp and pass --pre-js web/glue/pre.js and -lidbfs.js (see
// cmake/web/VantorWeb.cmake). Web builds only.
#include <string>

namespace vantor::web {

// The folder kept in the browser's IndexedDB. pre.js mounts it before main() runs and loads
// what was saved there; SDL_GetPrefPath(org, app) returns a folder inside it on the web, so a
// store under the pref path survives reloads once persist() has run.
inline constexpr const char* kPersistentRoot = "/libsdl";

// Writes the persistent folder to IndexedDB in the background. Call it after every change of a
// saved file (a store flush). Calls made while a write is running are merged into one more
// write that starts when it ends, so it is cheap to call often.
void persist();

// Opens a web address in a new tab (window.open(url, "_blank"), without an opener).
// SDL_OpenURL does the same on the web, but keeps the opener.
void openUrl(const std::string& url);

// Call once, right after the first SDL_RenderPresent: hides the page's loading message and
// records the time since navigation in window.vantorTiming.firstFrameMs.
void firstFramePresented();

// Sets window.vantorState to the given JSON object text (for the page and its tests).
void publishState(const std::string& json);

// A relative address resolved against the page's own ("walkthrough/" ->
// "https://example.org/game/walkthrough/"); empty if it does not fit in 2 KB.
std::string pageAddress(const std::string& relative);

// Sets window.vantorLocated to the given JSON text (the answer to a test's Module.vantorLocate).
void publishLocated(const std::string& json);

// The program has ended (the game asked to exit): stops taking the browser's back, writes the
// saves, shows the page's closing message and goes back past the page in the browser's history,
// as Android's back leaves an app. Stop the main loop as well.
void closePage();

// The browser's idea of being online (navigator.onLine). The web build uses this instead of
// listing network interfaces: getifaddrs would pull emscripten's socket emulation in.
bool online();

}  // namespace vantor::web

// Called by pre.js when the browser navigates back (history popstate): posts a key press and
// release of SDLK_AC_BACK (the key Android's back button gives), so the game handles it like
// Escape. Exported to JS.
extern "C" void vantor_web_back();
