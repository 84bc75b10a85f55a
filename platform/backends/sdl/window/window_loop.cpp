#include "platform/backends/sdl/window/window_loop.h"

#include <SDL.h>

#include <algorithm>
#include <cstdio>
#include <optional>
#include <string_view>
#include <utility>

#include "platform/backends/sdl/render/renderer_kind.h"
#include "platform/backends/sdl/render/sdl_handles.h"
#include "platform/backends/sdl/render/stage_renderer.h"
#include "platform/backends/sdl/window/input_mapping.h"
#include "platform/backends/sdl/window/stage_shape.h"
#include "platform/core/log.h"
#include "platform/display/display_list.h"
#include "platform/display/motion.h"

namespace vantor {
namespace {

// A long stall (a debugger, a suspended laptop) moves the game on by this much at most, instead
// of replaying minutes of timers at once.
constexpr Millis kLongestStep = 250;

// Keeps SDL's video subsystem up while the window exists; other parts (sound) count on their own.
class VideoSession {
 public:
  VideoSession() : ok_(SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) == 0) {}
  ~VideoSession() {
    if (ok_) SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
  }
  VideoSession(const VideoSession&) = delete;
  VideoSession& operator=(const VideoSession&) = delete;
  bool ok() const { return ok_; }

 private:
  bool ok_;
};

// The game time at which the next displayed frame falls due.
Millis nextFrameDue(const Player& player) {
  const Millis now = player.now();
  auto k = static_cast<std::uint64_t>(std::max<Millis>(now, 0) * player.frameRate() / 1000);
  while (player.frameTime(k + 1) <= now) ++k;
  return player.frameTime(k + 1);
}

}  // namespace

WindowOptions parseWindowOptions(int argc, const char* const* argv) {
  WindowOptions options;
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    if (arg == "--fullscreen") {
      options.fullscreen = true;
    } else if (arg == "--software") {
      options.software = true;
    } else if (arg == "--opengl") {
      options.acceptEmulatedOpenGl = true;
    } else if (arg == "--size" && i + 1 < argc) {
      int w = 0, h = 0;
      if (std::sscanf(argv[++i], "%dx%d", &w, &h) == 2 && w > 0 && h > 0) {
        options.width = w;
        options.height = h;
      } else {
        log::warn(std::string("--size wants WIDTHxHEIGHT, not \"") + argv[i] + "\"; using 800x480");
      }
    }
  }
  return options;
}

struct WindowLoop::Impl {
  explicit Impl(LifecycleSystem& s) : system(s) {}

  bool open(const WindowOptions& options);
  void attach(Player& p);
  bool showStartPicture(const std::string& name);
  void keepStartPicture(int width, int height);
  void handle(const SDL_Event& event);
  void handleWindowEvent(const SDL_WindowEvent& event);
  void activate();
  void deactivate();
  void close();
  void drawIfChanged();
  void updateCursor();
  void keepShape();
  void afterEvent() {
    if (betweenEvents) betweenEvents();
  }

  Player* player = nullptr;  // null while the window waits for the game (start-up)
  LifecycleSystem& system;
  VideoSession video;
  sdl::WindowPtr window;
  sdl::RendererPtr renderer;
  std::unique_ptr<sdl::StageRenderer> stageRenderer;
  sdl::CursorPtr arrow;
  sdl::CursorPtr hand;
  bool handShown = false;
  sdl::PointerInput pointer;
  // Rasters kept between runs: the first frame and each new room then cost a file read.
  std::optional<sdl::RasterStore> rasters;
  std::function<void()> betweenEvents;
  std::function<void(char)> letterKeys;
  std::string keepFirstFrameAs;  // the name the next frame drawn is kept under, if any

  DisplayList drawn;
  DisplayList next;
  int drawnWidth = 0;
  int drawnHeight = 0;
  bool redraw = true;
  bool keepsShape = false;  // a window (not full screen) keeps the stage's shape
  bool hoverMoved = false;
  std::uint64_t framesDrawn = 0;
  WindowSize shapedSize;  // the window's size when its shape was last looked at

  bool active = true;
  bool minimised = false;
  bool closed = false;
  std::optional<Uint64> lastTicks;
};

bool WindowLoop::Impl::open(const WindowOptions& options) {
  if (!video.ok()) {
    log::warn(std::string("no display to open the game window on: ") + SDL_GetError() +
              " (SDL_VIDEODRIVER=dummy runs without one)");
    return false;
  }
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
  SDL_SetHint(SDL_HINT_ORIENTATIONS, "LandscapeLeft LandscapeRight");
  Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
  if (options.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
  flags |= options.hidden ? SDL_WINDOW_HIDDEN : SDL_WINDOW_SHOWN;
  int width = options.width, height = options.height;
  int x = SDL_WINDOWPOS_CENTERED, y = SDL_WINDOWPOS_CENTERED;
  SDL_DisplayMode desktop{};
  if (options.fullscreen && SDL_GetDesktopDisplayMode(0, &desktop) == 0) {
    // Made at the screen's size, so that it covers the screen even where no window manager
    // honours the full-screen request.
    width = desktop.w;
    height = desktop.h;
    x = y = 0;
  }
  window.reset(SDL_CreateWindow(options.title.c_str(), x, y, width, height, flags));
  if (!window) {
    log::warn(std::string("the game window cannot be opened: ") + SDL_GetError());
    return false;
  }
  SDL_SetWindowMinimumSize(window.get(), 200, 120);
  SDL_GetWindowSize(window.get(), &shapedSize.w, &shapedSize.h);
  keepsShape = !options.fullscreen;
  const bool tryAccelerated =
      !options.software && (options.acceptEmulatedOpenGl || sdl::mayHaveGraphicsCard());
  if (!options.software && !tryAccelerated)
    log::info("no graphics card found; drawing in software");
  if (tryAccelerated) {
    const Uint32 vsync = options.vsync ? SDL_RENDERER_PRESENTVSYNC : 0;
    renderer.reset(SDL_CreateRenderer(window.get(), -1, SDL_RENDERER_ACCELERATED | vsync));
    if (!renderer) {
      log::info(std::string("no accelerated renderer (") + SDL_GetError() +
                "); drawing in software");
    } else if (const std::string gl = sdl::openGlDriverName(*renderer);
               !options.acceptEmulatedOpenGl && sdl::isEmulatedOpenGl(gl)) {
      log::info("the OpenGL driver " + gl +
                " draws on the processor; SDL's software renderer is cheaper here");
      renderer.reset();
    }
  }
  if (!renderer) {
    // Drawn into the window's own pixels; otherwise SDL would first try OpenGL for the window's
    // framebuffer, loading a whole GL driver (over 60 MB here) that is then not used.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    renderer.reset(SDL_CreateRenderer(window.get(), -1, SDL_RENDERER_SOFTWARE));
  }
  if (!renderer) {
    log::warn(std::string("nothing can draw into the game window: ") + SDL_GetError());
    return false;
  }
  if (const auto folder = sdl::RasterStore::defaultFolder()) rasters.emplace(*folder);
  arrow.reset(SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_ARROW));
  hand.reset(SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_HAND));
  return true;
}

void WindowLoop::Impl::attach(Player& p) {
  player = &p;
  if (keepsShape) keepShape();  // a --size of another shape than the stage's
  stageRenderer = std::make_unique<sdl::StageRenderer>(*renderer, player->stage().library());
  stageRenderer->setRasterStore(rasters ? &*rasters : nullptr);
  redraw = true;
  lastTicks.reset();  // the game's clock starts at its first step
}

// The picture is stretched to the window as the stage is; it counts as a frame shown.
bool WindowLoop::Impl::showStartPicture(const std::string& name) {
  if (!rasters) return false;
  const sdl::SurfacePtr picture = rasters->findNamed(name);
  if (!picture) return false;
  const sdl::TexturePtr texture(SDL_CreateTextureFromSurface(renderer.get(), picture.get()));
  if (!texture) return false;
  SDL_RenderClear(renderer.get());
  SDL_RenderCopy(renderer.get(), texture.get(), nullptr, nullptr);
  SDL_RenderPresent(renderer.get());
  ++framesDrawn;
  return true;
}

// Read back before it is presented (after presenting, the buffer's content is undefined).
void WindowLoop::Impl::keepStartPicture(int width, int height) {
  const std::string name = std::exchange(keepFirstFrameAs, {});
  if (!rasters) return;
  const sdl::SurfacePtr picture(
      SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888));
  if (!picture || SDL_RenderReadPixels(renderer.get(), nullptr, SDL_PIXELFORMAT_ARGB8888,
                                       picture->pixels, picture->pitch) != 0)
    return;
  rasters->keepNamed(name, *picture);
}

void WindowLoop::Impl::activate() {
  if (active) return;
  active = true;
  system.activate();
  system.stageActivate();
  redraw = true;
}

void WindowLoop::Impl::deactivate() {
  if (!active) return;
  active = false;
  system.deactivate();
}

// Closing the window is what the phone does when it ends the application: it goes to the
// background first (the game saves there), then it is gone.
void WindowLoop::Impl::close() {
  deactivate();
  closed = true;
}

void WindowLoop::Impl::handleWindowEvent(const SDL_WindowEvent& event) {
  switch (event.event) {
    case SDL_WINDOWEVENT_MINIMIZED:
      minimised = true;
      deactivate();
      break;
    case SDL_WINDOWEVENT_FOCUS_LOST:
      deactivate();
      break;
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
      minimised = false;
      activate();
      redraw = true;
      break;
    case SDL_WINDOWEVENT_FOCUS_GAINED:
      minimised = false;
      activate();
      break;
    case SDL_WINDOWEVENT_SIZE_CHANGED:
      keepShape();
      redraw = true;
      break;
    case SDL_WINDOWEVENT_EXPOSED:
    case SDL_WINDOWEVENT_SHOWN:
      redraw = true;
      break;
    case SDL_WINDOWEVENT_CLOSE:
      close();
      break;
    default:
      break;
  }
}

void WindowLoop::Impl::handle(const SDL_Event& event) {
  int windowWidth = 0, windowHeight = 0;
  SDL_GetWindowSize(window.get(), &windowWidth, &windowHeight);
  if (player && pointer.handle(event, player->stage(), windowWidth, windowHeight)) {
    hoverMoved = true;
    afterEvent();
    return;
  }
  switch (event.type) {
    case SDL_QUIT:
    case SDL_APP_TERMINATING:
      close();
      afterEvent();
      break;
    case SDL_APP_WILLENTERBACKGROUND:
      deactivate();
      afterEvent();
      break;
    case SDL_APP_DIDENTERFOREGROUND:
      activate();
      afterEvent();
      break;
    case SDL_WINDOWEVENT:
      handleWindowEvent(event.window);
      afterEvent();
      break;
    case SDL_KEYDOWN:
      if (event.key.repeat) break;
      if (const auto key = sdl::phoneKeyFor(event.key.keysym.sym)) {
        const KeyEvent result = system.key(*key);
        // On the phone an unhandled back key leaves the application.
        if (*key == Key::Back && !result.defaultPrevented) close();
        afterEvent();
      } else if (const SDL_Keycode sym = event.key.keysym.sym;
                 letterKeys && sym >= SDLK_a && sym <= SDLK_z &&
                 (event.key.keysym.mod & (KMOD_CTRL | KMOD_ALT | KMOD_GUI)) == 0) {
        letterKeys(static_cast<char>('a' + (sym - SDLK_a)));
        afterEvent();
      }
      break;
    case SDL_RENDER_TARGETS_RESET:
      redraw = true;
      break;
    case SDL_RENDER_DEVICE_RESET:
      // Every texture is gone with the device: start the caches afresh.
      if (!player) break;
      stageRenderer = std::make_unique<sdl::StageRenderer>(*renderer, player->stage().library());
      stageRenderer->setRasterStore(rasters ? &*rasters : nullptr);
      redraw = true;
      break;
    default:
      break;
  }
}

void WindowLoop::Impl::drawIfChanged() {
  if (minimised || !player) return;
  int width = 0, height = 0;
  if (SDL_GetRendererOutputSize(renderer.get(), &width, &height) != 0 || width <= 0 || height <= 0)
    return;
  buildShown(player->stage(), next);  // with the motion drawn over it
  if (!redraw && width == drawnWidth && height == drawnHeight && next == drawn) return;
  stageRenderer->draw(next, width, height);
  if (!keepFirstFrameAs.empty()) keepStartPicture(width, height);
  SDL_RenderPresent(renderer.get());
  std::swap(drawn, next);
  drawnWidth = width;
  drawnHeight = height;
  redraw = false;
  hoverMoved = true;  // what lies under a still pointer may have changed
  ++framesDrawn;
}

// A window the player resized goes back to the stage's shape. Full screen and a maximised
// window take the screen's shape instead, stretched as on a phone.
void WindowLoop::Impl::keepShape() {
  if (!player) return;
  WindowSize now;
  SDL_GetWindowSize(window.get(), &now.w, &now.h);
  const Uint32 flags = SDL_GetWindowFlags(window.get());
  const bool screenShaped =
      (flags & (SDL_WINDOW_FULLSCREEN | SDL_WINDOW_FULLSCREEN_DESKTOP | SDL_WINDOW_MAXIMIZED)) != 0;
  const WindowSize shaped = screenShaped ? now
                                         : keepStageShape(shapedSize, now, player->stage().width(),
                                                          player->stage().height());
  shapedSize = shaped;
  if (shaped != now) SDL_SetWindowSize(window.get(), shaped.w, shaped.h);
}

void WindowLoop::Impl::updateCursor() {
  if (!hoverMoved || !player) return;
  hoverMoved = false;
  const auto at = pointer.hover();
  const bool wantHand = at && player->stage().handCursorAt(*at);
  if (wantHand == handShown) return;
  handShown = wantHand;
  if (SDL_Cursor* c = (wantHand ? hand : arrow).get()) SDL_SetCursor(c);
}

WindowLoop::WindowLoop(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}
WindowLoop::~WindowLoop() = default;

std::unique_ptr<WindowLoop> WindowLoop::open(Player& player, LifecycleSystem& system,
                                             WindowOptions options) {
  auto window = openBeforeGame(system, std::move(options));
  if (window) window->attach(player);
  return window;
}

std::unique_ptr<WindowLoop> WindowLoop::openBeforeGame(LifecycleSystem& system,
                                                       WindowOptions options) {
  auto impl = std::make_unique<Impl>(system);
  if (!impl->open(options)) return nullptr;
  return std::unique_ptr<WindowLoop>(new WindowLoop(std::move(impl)));
}

void WindowLoop::attach(Player& player) {
  impl_->attach(player);
}

bool WindowLoop::showStartPicture(const std::string& name) {
  return impl_->showStartPicture(name);
}

bool WindowLoop::hasStartPicture(const std::string& name) {
  const auto folder = sdl::RasterStore::defaultFolder();
  return folder && sdl::RasterStore(*folder).hasNamed(name);
}

void WindowLoop::tidyRasters(std::uintmax_t maxBytes) {
  if (impl_->rasters) impl_->rasters->tidy(maxBytes);
}

void WindowLoop::keepFirstFrameAs(std::string name) {
  impl_->keepFirstFrameAs = std::move(name);
}

void WindowLoop::setBetweenEvents(std::function<void()> hook) {
  impl_->betweenEvents = std::move(hook);
}

void WindowLoop::setLetterKeys(std::function<void(char)> hook) {
  impl_->letterKeys = std::move(hook);
}

bool WindowLoop::step() {
  Impl& s = *impl_;
  SDL_Event event;
  while (SDL_PollEvent(&event)) {
    s.handle(event);
    if (s.closed || s.system.exitRequested()) return false;
  }
  if (s.closed || s.system.exitRequested()) return false;
  if (!s.player) return true;  // events only, until the game is there

  const Uint64 now = SDL_GetTicks64();
  const Millis elapsed =
      s.lastTicks ? std::clamp<Millis>(static_cast<Millis>(now - *s.lastTicks), 0, kLongestStep)
                  : 0;
  s.lastTicks = now;
  s.player->advance(elapsed);
  s.afterEvent();
  if (s.system.exitRequested()) return false;

  s.drawIfChanged();
  s.updateCursor();
  return true;
}

void WindowLoop::waitForNextStep() {
  Impl& s = *impl_;
  if (!s.player) return;  // start-up goes on at once
  Millis due = nextFrameDue(*s.player);
  if (const auto timer = s.player->scheduler().nextDue()) due = std::min(due, *timer);
  // The time already spent since the clock last moved counts towards the wait.
  Millis spent = 0;
  if (s.lastTicks) spent = static_cast<Millis>(SDL_GetTicks64() - *s.lastTicks);
  const Millis wait = std::clamp<Millis>(due - s.player->now() - spent, 0, kLongestStep);
  if (wait > 0) SDL_WaitEventTimeout(nullptr, static_cast<int>(wait));
}

void WindowLoop::run() {
  while (step()) waitForNextStep();
}

void WindowLoop::close() {
  impl_->close();
}

std::uint64_t WindowLoop::framesDrawn() const {
  return impl_->framesDrawn;
}

std::string WindowLoop::rendererName() const {
  SDL_RendererInfo info{};
  if (SDL_GetRendererInfo(impl_->renderer.get(), &info) != 0 || !info.name) return "unknown";
  return info.name;
}

}  // namespace vantor
