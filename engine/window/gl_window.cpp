/*
 * Opens one SDL window with an OpenGL context and turns SDL's events into WindowEvents. Open
 * starts the process-wide video state, creates the window, makes its context current, and then
 * loads the OpenGL functions. PollEvents passes positions through ToDrawable, which uses the size
 * kept by RefreshSize, and maps the mouse and fingers to small pointer ids in one shared list. An
 * id lasts from press to release, or until focus loss cancels it.
 */
#include "engine/window/gl_window.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <cstdlib>
#include <limits>
#include <string_view>
#include <utility>

#include "engine/core/log.h"
#include "engine/window/gl_api.h"

namespace engine {
namespace {

// The mouse's key in the pointer list it shares with SDL's 64-bit finger ids; the lowest value
// keeps it apart from small ids such as 0 or 1.
constexpr std::int64_t kMouseSource = std::numeric_limits<std::int64_t>::min();

// Must run before SDL_CreateWindow: SDL picks the window's pixel format from these attributes, and
// the context takes its version and profile from them.
void SetContextAttributes() {
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
}

// A desktop smaller than the requested window gets it scaled down whole, so
// that a portrait window fits a landscape screen.
void FitToDisplay(int& width, int& height) {
  SDL_Rect usable;
  // Without readable bounds the requested size stands unchanged.
  if (SDL_GetDisplayUsableBounds(0, &usable) != 0 || usable.h <= 0 || usable.w <= 0) return;
  // One factor for both sides keeps the aspect ratio, and the 1.0 cap means a window is never
  // enlarged. A 720x1280 request on a usable area of 1920x1040 gives min(1, 0.7475, 2.45), so the
  // window becomes 538x956.
  float scale = std::min({1.0f, 0.92f * static_cast<float>(usable.h) / static_cast<float>(height),
                          0.92f * static_cast<float>(usable.w) / static_cast<float>(width)});
  width = std::max(1, static_cast<int>(static_cast<float>(width) * scale));
  height = std::max(1, static_cast<int>(static_cast<float>(height) * scale));
}

// SDL's video and the OpenGL driver stay loaded from the first window to the
// end of the process. Unloading the driver would throw away its own caches
// (and make every allocation it still holds look like a leak); a program
// opens its window once, so nothing is gained by letting go. Switching
// between on-screen and off-screen restarts video with the other driver.
struct VideoState {
  bool started = false;
  bool offscreen = false;
};
VideoState g_video;

bool StartVideo(bool offscreen) {
  if (g_video.started && g_video.offscreen == offscreen) return true;
  // Changing drivers gives back the library reference taken below, then quits video. Clearing the
  // flag here means that a failed restart is tried afresh by the next call.
  if (g_video.started) {
    SDL_GL_UnloadLibrary();
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    g_video.started = false;
  }
  // The driver is chosen inside SDL_InitSubSystem, so the hint has to be settled first. Resetting
  // it removes what an earlier off-screen start left behind.
  if (offscreen) {
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
  } else {
    SDL_ResetHint(SDL_HINT_VIDEODRIVER);
  }
  // Fingers and the mouse arrive once each, as themselves.
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
  // The program handles interrupts itself.
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    Log::Error("window", "cannot start SDL video: {}", SDL_GetError());
    return false;
  }
  // One reference of our own keeps the driver loaded between windows.
  if (SDL_GL_LoadLibrary(nullptr) != 0) {
    Log::Error("window", "cannot load OpenGL: {}", SDL_GetError());
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return false;
  }
  // Recorded only once both video and the driver are up, so the early return above never reports a
  // half-started state.
  g_video = {true, offscreen};
  return true;
}

}  // namespace

struct GlWindow::Impl {
  SDL_Window* window = nullptr;
  SDL_GLContext context = nullptr;
  // Pointers that are down: where they come from and the id they were given.
  std::vector<std::pair<std::int64_t, int>> pointers;

  // The context goes before the window it was made for. Either may still be null when Open gives
  // up partway.
  ~Impl() {
    if (context) SDL_GL_DeleteContext(context);
    if (window) SDL_DestroyWindow(window);
  }
};

// Looks only at the environment and connects to nothing; a variable that is set but empty counts
// as absent.
bool GlWindow::DisplayAvailable() {
  for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY"}) {
    const char* value = std::getenv(name);
    if (value && *value) return true;
  }
  return false;
}

std::unique_ptr<GlWindow> GlWindow::Open(const WindowOptions& options) {
  if (!StartVideo(options.offscreen)) return nullptr;
  // From here on Impl owns the handles, so each early return below also destroys whatever was
  // already created.
  auto impl = std::make_unique<Impl>();
  std::string_view driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
  bool headlessDriver = driver == "offscreen" || driver == "dummy";
  // SDL can start with a driver that shows nothing; an on-screen request then fails here instead
  // of running unseen.
  if (!options.offscreen && headlessDriver) {
    Log::Error("window", "no display to open a window on (SDL chose the {} driver)", driver);
    return nullptr;
  }

  SetContextAttributes();
  int width = std::max(1, options.width);
  int height = std::max(1, options.height);
  // Off-screen windows keep the exact size asked for, whatever the display.
  if (!options.offscreen) FitToDisplay(width, height);
  Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI;
  flags |= options.offscreen ? SDL_WINDOW_HIDDEN : SDL_WINDOW_SHOWN;
  if (options.resizable && !options.offscreen) flags |= SDL_WINDOW_RESIZABLE;
  impl->window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED,
                                  SDL_WINDOWPOS_CENTERED, width, height, flags);
  if (!impl->window) {
    Log::Error("window", "cannot create a window: {}", SDL_GetError());
    return nullptr;
  }
  impl->context = SDL_GL_CreateContext(impl->window);
  if (!impl->context) {
    Log::Error("window", "cannot create an OpenGL 3.3 core context: {}", SDL_GetError());
    return nullptr;
  }
  // Current before gl::Load and the swap interval, since both work on the current context.
  SDL_GL_MakeCurrent(impl->window, impl->context);
  if (!gl::Load()) return nullptr;
  SDL_GL_SetSwapInterval(options.vsync && !options.offscreen ? 1 : 0);

  // The constructor is private, which std::make_unique could not reach.
  std::unique_ptr<GlWindow> window(new GlWindow(std::move(impl)));
  window->offscreen_ = options.offscreen;
  const auto* version = reinterpret_cast<const char*>(gl::GetString(GL_VERSION));
  const auto* renderer = reinterpret_cast<const char*>(gl::GetString(GL_RENDERER));
  window->rendererName_ = std::string(version ? version : "?") + ", " + (renderer ? renderer : "?");
  window->RefreshSize();
  Log::Info("window", "{}x{} {} window on {} ({})", window->width_, window->height_,
            options.offscreen ? "off-screen" : "on-screen", driver, window->rendererName_);
  return window;
}

GlWindow::GlWindow(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}

GlWindow::~GlWindow() = default;

void GlWindow::RefreshSize() {
  // On a high-density display the drawable has more pixels than the window has units. The window
  // size stands in when the drawable reports nothing, and the floor of 1 keeps both sides
  // positive.
  SDL_GL_GetDrawableSize(impl_->window, &width_, &height_);
  if (width_ <= 0 || height_ <= 0) SDL_GetWindowSize(impl_->window, &width_, &height_);
  width_ = std::max(1, width_);
  height_ = std::max(1, height_);
}

void GlWindow::Present() {
  SDL_GL_SwapWindow(impl_->window);
}

// A source that is already down keeps its id; a new one gets the smallest free id. With the mouse
// on 0 and a finger on 1, releasing the mouse makes 0 the next id given out.
int GlWindow::AcquirePointer(std::int64_t source) {
  if (int existing = FindPointer(source); existing >= 0) return existing;
  int id = 0;
  while (std::any_of(impl_->pointers.begin(), impl_->pointers.end(),
                     [&](const auto& p) { return p.second == id; })) {
    ++id;
  }
  impl_->pointers.emplace_back(source, id);
  return id;
}

// Gives -1 for a source that is not down; PollEvents relies on that to tell hovering from
// dragging.
int GlWindow::FindPointer(std::int64_t source) const {
  for (const auto& [s, id] : impl_->pointers) {
    if (s == source) return id;
  }
  return -1;
}

// Forgets the source and frees its id for reuse, so the caller must take the id from the return
// value. A source that is not down gives -1.
int GlWindow::ReleasePointer(std::int64_t source) {
  auto& list = impl_->pointers;
  auto it =
      std::find_if(list.begin(), list.end(), [&](const auto& p) { return p.first == source; });
  if (it == list.end()) return -1;
  int id = it->second;
  list.erase(it);
  return id;
}

// Flips y, as SDL counts from the top and the result from the bottom. With a 400x300 window drawn
// at 800x600, the mouse at (100, 50) becomes (200, 500), and a normalised finger at (0.25, 0.5)
// becomes (200, 300).
Vec2 GlWindow::ToDrawable(float x, float y, bool normalised) const {
  if (normalised) return {x * static_cast<float>(width_), (1.0f - y) * static_cast<float>(height_)};
  int w = 1;
  int h = 1;
  SDL_GetWindowSize(impl_->window, &w, &h);
  float sx = static_cast<float>(width_) / static_cast<float>(std::max(1, w));
  float sy = static_cast<float>(height_) / static_cast<float>(std::max(1, h));
  return {x * sx, static_cast<float>(height_) - y * sy};
}

void GlWindow::PollEvents(std::vector<WindowEvent>& out) {
  SDL_Event e;
  while (SDL_PollEvent(&e)) {
    WindowEvent w;
    switch (e.type) {
      case SDL_QUIT:
        w.kind = WindowEventKind::Quit;
        out.push_back(w);
        break;
      case SDL_WINDOWEVENT:
        if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
          // Refreshed before the event is filled in, so it carries the new size and later
          // positions in the same poll are scaled by it.
          RefreshSize();
          w.kind = WindowEventKind::Resized;
          w.width = width_;
          w.height = height_;
          out.push_back(w);
        } else if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
          // A button or finger lifted elsewhere would never report; let go.
          for (const auto& [source, id] : impl_->pointers) {
            WindowEvent cancel;
            cancel.kind = WindowEventKind::PointerCancel;
            cancel.pointerId = id;
            out.push_back(cancel);
          }
          // With the list empty, a release that still arrives finds no id and is dropped, so no
          // PointerUp follows a PointerCancel.
          impl_->pointers.clear();
        }
        break;
      case SDL_KEYDOWN:
      case SDL_KEYUP:
        w.kind = e.type == SDL_KEYDOWN ? WindowEventKind::KeyDown : WindowEventKind::KeyUp;
        w.key = e.key.keysym.sym;
        w.repeat = e.key.repeat != 0;
        out.push_back(w);
        break;
      case SDL_MOUSEBUTTONDOWN:
      case SDL_MOUSEBUTTONUP:
        // Mouse events that SDL makes up from touches are skipped, or one finger would count as
        // two pointers. Buttons other than the left are ignored.
        if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) break;
        w.position =
            ToDrawable(static_cast<float>(e.button.x), static_cast<float>(e.button.y), false);
        if (e.type == SDL_MOUSEBUTTONDOWN) {
          w.kind = WindowEventKind::PointerDown;
          w.pointerId = AcquirePointer(kMouseSource);
          w.held = true;
        } else {
          w.kind = WindowEventKind::PointerUp;
          w.pointerId = ReleasePointer(kMouseSource);
          // A release with no recorded press, as after a focus loss, is dropped; the break leaves
          // the switch, and polling goes on.
          if (w.pointerId < 0) break;
        }
        out.push_back(w);
        break;
      case SDL_MOUSEMOTION: {
        if (e.motion.which == SDL_TOUCH_MOUSEID) break;
        w.kind = WindowEventKind::PointerMove;
        w.position =
            ToDrawable(static_cast<float>(e.motion.x), static_cast<float>(e.motion.y), false);
        // Moves without the button down are still reported, with id -1 and held false, so hovering
        // can be followed.
        w.pointerId = FindPointer(kMouseSource);
        w.held = w.pointerId >= 0;
        out.push_back(w);
        break;
      }
      case SDL_FINGERDOWN:
      case SDL_FINGERMOTION:
      case SDL_FINGERUP: {
        w.position = ToDrawable(e.tfinger.x, e.tfinger.y, true);
        w.held = e.type != SDL_FINGERUP;
        if (e.type == SDL_FINGERDOWN) {
          w.kind = WindowEventKind::PointerDown;
          w.pointerId = AcquirePointer(e.tfinger.fingerId);
        } else if (e.type == SDL_FINGERUP) {
          w.kind = WindowEventKind::PointerUp;
          w.pointerId = ReleasePointer(e.tfinger.fingerId);
        } else {
          w.kind = WindowEventKind::PointerMove;
          w.pointerId = FindPointer(e.tfinger.fingerId);
        }
        // Unlike the mouse, a finger has no hover: motion or release of one that is not in the
        // list is dropped.
        if (w.pointerId >= 0) out.push_back(w);
        break;
      }
      default:
        break;
    }
  }
}

}  // namespace engine
