// A small stand-in for the game in the web build. It goes through everything the game will
// need in the browser: a per-frame step driven by emscripten_set_main_loop, an SVG picture
// through SDL2_image and a text through SDL2_ttf read from the preloaded art folder, mouse and
// touch on a canvas stretched to the window (exact fit), Escape and the browser's back
// navigation as "back", a link opened in a new tab, a sound through SDL2_mixer, and a counter
// saved in a file under the IndexedDB folder. Its state is published as window.vantorState.
#include <SDL.h>
#include <SDL_image.h>
#include <SDL_mixer.h>
#include <SDL_ttf.h>
#include <emscripten/emscripten.h>

#include <cmath>
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "vantor_web.h"

namespace {

// Stage units, used for both drawing and hit tests. toStage brings pointer positions into them and
// render scales them to the canvas, so layout code need not know the window's size.
constexpr int kStageW = 800;
constexpr int kStageH = 480;
constexpr SDL_Rect kLinkButton{600, 400, 180, 60};
// Relative, so the browser resolves it against the page's own address.
constexpr const char* kLinkUrl = "link.html?from=standin";

// All state of the program in one place. It is a global below because the main loop calls step
// without arguments, and it has to outlive main's stack frame.
struct StandIn {
  SDL_Window* window = nullptr;
  SDL_Renderer* renderer = nullptr;
  SDL_Texture* room = nullptr;
  TTF_Font* font = nullptr;
  SDL_Texture* title = nullptr;
  SDL_Texture* status = nullptr;
  SDL_Texture* linkLabel = nullptr;
  std::string statusText;
  Mix_Chunk* beep = nullptr;
  // The samples behind beep. Mix_QuickLoad_RAW does not copy them, so this vector must not be
  // resized or freed while the chunk is in use.
  std::vector<Uint8> beepBytes;
  bool audio = false;
  std::string rendererName;
  std::string art = "/art";
  std::string counterFile;
  std::string saveError;

  long frames = 0;
  int counter = 0;   // saved: pointer presses on the stage (not on the link button)
  int presses = 0;   // every primary-button press, touch-synthesised ones included
  int clicks = 0;    // presses that came from a real mouse
  int touches = 0;   // finger-down events
  int back = 0;      // Escape and browser back together
  int escapes = 0;
  int browserBacks = 0;
  int links = 0;
  float lastX = -1;  // stage units
  float lastY = -1;
  std::string lastInput = "none";
  // Set by whatever alters the published state and cleared by step when it publishes. Starts true
  // so that the first frame reports.
  bool changed = true;
};

StandIn app;

void fail(const std::string& what) {
  std::fprintf(stderr, "vantor stand-in: %s\n", what.c_str());
  vantor::web::publishState("{\"error\":\"" + what + "\"}");
}

// The caller owns the returned texture. A null result is allowed: drawTexture skips it.
SDL_Texture* textTexture(const std::string& text, SDL_Color color) {
  SDL_Surface* surface = TTF_RenderUTF8_Blended(app.font, text.c_str(), color);
  if (surface == nullptr) return nullptr;
  SDL_Texture* texture = SDL_CreateTextureFromSurface(app.renderer, surface);
  SDL_FreeSurface(surface);
  return texture;
}

void drawTexture(SDL_Texture* texture, int x, int y) {
  if (texture == nullptr) return;
  int w = 0;
  int h = 0;
  SDL_QueryTexture(texture, nullptr, nullptr, &w, &h);
  SDL_Rect where{x, y, w, h};
  SDL_RenderCopy(app.renderer, texture, nullptr, &where);
}

// A missing or unreadable file gives 0, which is also the value for a first run.
int readCounter() {
  std::ifstream in(app.counterFile);
  int value = 0;
  if (in >> value) return value;
  return 0;
}

// Writes a temporary file and renames it over the real one, so a failed write leaves the last good
// counter alone. Either failure is kept in saveError, which the published state shows, and
// persist() runs only once the new file is in place.
void saveCounter() {
  const std::string temporary = app.counterFile + ".tmp";
  {
    std::ofstream out(temporary, std::ios::trunc);
    out << app.counter << "\n";
    // Flushing here brings a write error to light before the rename. The enclosing block then
    // closes the file, so the rename acts on a finished one.
    if (!out.flush()) {
      app.saveError = "could not write " + temporary;
      return;
    }
  }
  if (std::rename(temporary.c_str(), app.counterFile.c_str()) != 0) {
    app.saveError = "could not rename " + temporary;
    return;
  }
  vantor::web::persist();
}

// Needs an open audio device, and asks it for its real format rather than assuming the one
// requested. For any format but native 16-bit the beep stays null and presses are silent.
void makeBeep() {
  int frequency = 0;
  Uint16 format = 0;
  int channels = 0;
  if (Mix_QuerySpec(&frequency, &format, &channels) == 0 || format != AUDIO_S16SYS) return;
  // A twelfth of a second: at 44100 Hz that is 3675 samples per channel, or 14700 bytes in stereo.
  const int samples = frequency / 12;
  std::vector<Sint16> pcm(static_cast<size_t>(samples) * static_cast<size_t>(channels));
  for (int i = 0; i < samples; ++i) {
    // Falls steadily from 1 to nearly 0, so the tone dies away instead of stopping with a click.
    const double fade = 1.0 - static_cast<double>(i) / samples;
    const auto value = static_cast<Sint16>(6000.0 * fade * std::sin(2.0 * M_PI * 880.0 * i / frequency));
    for (int c = 0; c < channels; ++c) pcm[static_cast<size_t>(i * channels + c)] = value;
  }
  app.beepBytes.resize(pcm.size() * sizeof(Sint16));
  SDL_memcpy(app.beepBytes.data(), pcm.data(), app.beepBytes.size());
  app.beep = Mix_QuickLoad_RAW(app.beepBytes.data(), static_cast<Uint32>(app.beepBytes.size()));
}

// Mouse events come in window coordinates, so this divides by the window size and not by the
// renderer's output size, which can differ on high-density screens. In a 400 x 240 window the
// point (100, 60) becomes (200, 120). A zero size is replaced by 1 to avoid dividing by zero.
void toStage(int windowX, int windowY, float& x, float& y) {
  int w = 1;
  int h = 1;
  SDL_GetWindowSize(app.window, &w, &h);
  x = windowX * static_cast<float>(kStageW) / static_cast<float>(w > 0 ? w : 1);
  y = windowY * static_cast<float>(kStageH) / static_cast<float>(h > 0 ? h : 1);
}

// The right and bottom edges are outside: the link button takes x from 600 up to, but not
// including, 780.
bool inside(const SDL_Rect& r, float x, float y) {
  return x >= r.x && x < r.x + r.w && y >= r.y && y < r.y + r.h;
}

void press(float x, float y, bool fromTouch) {
  ++app.presses;
  if (!fromTouch) ++app.clicks;
  app.lastX = x;
  app.lastY = y;
  app.lastInput = fromTouch ? "touch" : "mouse";
  if (app.beep != nullptr) Mix_PlayChannel(-1, app.beep, 0);
  // A press on the button counts as a link and leaves the saved counter alone; elsewhere it raises
  // the counter and saves it at once.
  if (inside(kLinkButton, x, y)) {
    ++app.links;
    vantor::web::openUrl(kLinkUrl);
  } else {
    ++app.counter;
    saveCounter();
  }
  app.changed = true;
}

void handle(const SDL_Event& event) {
  switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
      if (event.button.button == SDL_BUTTON_LEFT) {
        float x = 0;
        float y = 0;
        toStage(event.button.x, event.button.y, x, y);
        // SDL also turns a touch into a mouse press, marked with this id. One tap thus gives one
        // press, one touch and no click.
        press(x, y, event.button.which == SDL_TOUCH_MOUSEID);
      }
      break;
    case SDL_FINGERDOWN:
      // Only counted here. Calling press() as well would handle the same tap twice, since its
      // synthesised mouse event arrives too.
      ++app.touches;
      app.changed = true;
      break;
    case SDL_KEYDOWN:
      // A held key sends repeats; only the first event counts as a back.
      if (event.key.repeat != 0) break;
      if (event.key.keysym.sym == SDLK_ESCAPE) {
        ++app.escapes;
        ++app.back;
        app.changed = true;
      } else if (event.key.keysym.sym == SDLK_AC_BACK) {
        ++app.browserBacks;
        ++app.back;
        app.changed = true;
      }
      break;
    case SDL_WINDOWEVENT:
      // The window and output sizes are part of the published state, so a resize has to publish it
      // again.
      if (event.window.event == SDL_WINDOWEVENT_RESIZED ||
          event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
        app.changed = true;
      }
      break;
    default:
      break;
  }
}

// Needs the window and renderer, which main creates before the loop starts. The image and text
// flags tell whether those textures were made, so a page test can spot a failed load; lastX and
// lastY read -1.0 until the first press.
std::string stateJson() {
  int ww = 0;
  int wh = 0;
  int ow = 0;
  int oh = 0;
  SDL_GetWindowSize(app.window, &ww, &wh);
  SDL_GetRendererOutputSize(app.renderer, &ow, &oh);
  char buffer[1024];
  std::snprintf(buffer, sizeof buffer,
                "{\"ready\":true,\"frame\":%ld,\"counter\":%d,\"presses\":%d,\"clicks\":%d,"
                "\"touches\":%d,\"back\":%d,\"escape\":%d,\"browserBack\":%d,\"links\":%d,"
                "\"lastX\":%.1f,\"lastY\":%.1f,\"lastInput\":\"%s\",\"window\":[%d,%d],"
                "\"output\":[%d,%d],\"renderer\":\"%s\",\"audio\":%s,\"image\":%s,\"text\":%s,"
                "\"counterFile\":\"%s\",\"saveError\":\"%s\"}",
                app.frames, app.counter, app.presses, app.clicks, app.touches, app.back,
                app.escapes, app.browserBacks, app.links, app.lastX, app.lastY,
                app.lastInput.c_str(), ww, wh, ow, oh, app.rendererName.c_str(),
                app.audio ? "true" : "false", app.room != nullptr ? "true" : "false",
                app.title != nullptr ? "true" : "false", app.counterFile.c_str(),
                app.saveError.c_str());
  return buffer;
}

void render() {
  int ow = 0;
  int oh = 0;
  // Read afresh each frame so that a resize takes effect at once. An output of 1600 x 720 gives
  // scales of 2 and 1.5, so the picture is stretched rather than given borders.
  SDL_GetRendererOutputSize(app.renderer, &ow, &oh);
  // Exact fit, both directions: the 800 x 480 stage fills the canvas, whatever its shape.
  SDL_RenderSetScale(app.renderer, static_cast<float>(ow) / kStageW,
                     static_cast<float>(oh) / kStageH);

  SDL_SetRenderDrawColor(app.renderer, 27, 42, 65, 255);
  SDL_RenderClear(app.renderer);
  SDL_Rect stage{0, 0, kStageW, kStageH};
  if (app.room != nullptr) SDL_RenderCopy(app.renderer, app.room, nullptr, &stage);

  // Without blending the alpha of 150 would be ignored and the band would be solid black over the
  // room.
  SDL_SetRenderDrawBlendMode(app.renderer, SDL_BLENDMODE_BLEND);
  SDL_Rect band{0, 0, kStageW, 78};
  SDL_SetRenderDrawColor(app.renderer, 0, 0, 0, 150);
  SDL_RenderFillRect(app.renderer, &band);
  drawTexture(app.title, 16, 8);

  const std::string status = "saved " + std::to_string(app.counter) + "   clicks " +
                             std::to_string(app.clicks) + "   touches " +
                             std::to_string(app.touches) + "   back " + std::to_string(app.back);
  // Text is rendered again only when it differs from what the texture shows. The old texture is
  // destroyed first, as nothing else holds it.
  if (status != app.statusText || app.status == nullptr) {
    if (app.status != nullptr) SDL_DestroyTexture(app.status);
    app.status = textTexture(status, SDL_Color{255, 230, 150, 255});
    app.statusText = status;
  }
  drawTexture(app.status, 16, 44);

  SDL_SetRenderDrawColor(app.renderer, 30, 110, 200, 255);
  SDL_RenderFillRect(app.renderer, &kLinkButton);
  SDL_SetRenderDrawColor(app.renderer, 255, 255, 255, 255);
  SDL_RenderDrawRect(app.renderer, &kLinkButton);
  drawTexture(app.linkLabel, kLinkButton.x + 30, kLinkButton.y + 17);

  // lastX starts at -1, so no mark is drawn before the first press. A press at (100, 60) gives a
  // 20 x 20 square from (90, 50).
  if (app.lastX >= 0) {
    SDL_Rect mark{static_cast<int>(app.lastX) - 10, static_cast<int>(app.lastY) - 10, 20, 20};
    SDL_SetRenderDrawColor(app.renderer, 230, 40, 60, 255);
    SDL_RenderFillRect(app.renderer, &mark);
  }
  SDL_RenderPresent(app.renderer);
}

// One browser frame. Input is handled before drawing, so a press shows in the same frame, and the
// state goes out after drawing, so a test that reads it finds the matching picture already
// presented. The frame number in it is that of the last publication, not a running count.
void step() {
  SDL_Event event;
  while (SDL_PollEvent(&event)) handle(event);
  render();
  ++app.frames;
  if (app.frames == 1) vantor::web::firstFramePresented();
  if (app.changed || app.frames == 1) {
    app.changed = false;
    vantor::web::publishState(stateJson());
  }
}

}  // namespace

int main(int argc, char** argv) {
  // Stops one before the end so that --art has a value after it; if it is given twice, the last
  // one wins.
  for (int i = 1; i + 1 < argc; ++i) {
    if (std::string(argv[i]) == "--art") app.art = argv[i + 1];
  }

  // Sound is optional: if starting it together with video fails, video is tried alone, and audioOk
  // later keeps the mixer from being opened.
  const bool audioOk = SDL_Init(SDL_INIT_VIDEO | SDL_INIT_AUDIO) == 0;
  if (!audioOk && SDL_Init(SDL_INIT_VIDEO) != 0) {
    fail(std::string("SDL_Init: ") + SDL_GetError());
    return 1;
  }
  // Has to come before any texture is created, because SDL reads the hint at creation.
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
  app.window = SDL_CreateWindow("Vantor", SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED,
                                kStageW, kStageH, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (app.window == nullptr) {
    fail(std::string("SDL_CreateWindow: ") + SDL_GetError());
    return 1;
  }
  app.renderer = SDL_CreateRenderer(app.window, -1, SDL_RENDERER_ACCELERATED);
  // Falls back to software drawing where no accelerated renderer can be made.
  if (app.renderer == nullptr) app.renderer = SDL_CreateRenderer(app.window, -1, SDL_RENDERER_SOFTWARE);
  if (app.renderer == nullptr) {
    fail(std::string("SDL_CreateRenderer: ") + SDL_GetError());
    return 1;
  }
  SDL_RendererInfo info{};
  SDL_GetRendererInfo(app.renderer, &info);
  app.rendererName = info.name != nullptr ? info.name : "?";

  // A missing picture or font is logged but does not end the program; the published state then
  // reports it as false.
  app.room = IMG_LoadTexture(app.renderer, (app.art + "/standin/room.svg").c_str());
  if (app.room == nullptr) std::fprintf(stderr, "vantor stand-in: picture: %s\n", IMG_GetError());

  if (TTF_Init() == 0) {
    app.font = TTF_OpenFont((app.art + "/fonts/DejaVuSans.ttf").c_str(), 22);
    if (app.font == nullptr) std::fprintf(stderr, "vantor stand-in: font: %s\n", TTF_GetError());
  }
  // These two labels never change, so they are made once here, unlike the status line.
  if (app.font != nullptr) {
    app.title = textTexture("Vantor web stand-in", SDL_Color{255, 255, 255, 255});
    app.linkLabel = textTexture("Open link", SDL_Color{255, 255, 255, 255});
  }

  if (audioOk && Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) == 0) {
    app.audio = true;
    makeBeep();
  }

  // The counter must lie under the persistent folder, or persist() would not keep it across
  // reloads. The path is copied into folder before SDL_free, which accepts null.
  char* pref = SDL_GetPrefPath("Vantor", "standin");
  const std::string folder = pref != nullptr ? pref : std::string(vantor::web::kPersistentRoot) + "/";
  SDL_free(pref);
  app.counterFile = folder + "counter.txt";
  app.counter = readCounter();

  // A rate of 0 lets the browser's animation frames drive step. The final 1 makes this call leave
  // main without returning, so all setup has to be done above it.
  emscripten_set_main_loop(step, 0, 1);
  return 0;
}
