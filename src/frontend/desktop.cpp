/*
 * Runs the game in an SDL window with an OpenGL 3.3 context. RunDesktop opens the window and loops
 * until the engine is asked to quit; each pass lays out the widgets, turns SDL events into engine
 * input, steps the world, draws, updates the sound and swaps. Events are matched against the
 * layout taken at the start of the frame, while drawing runs inside the world's frame through a
 * callback and lays the widgets out anew. The key-play flag, set by keys and controller buttons
 * and cleared by a mouse press, decides in both layouts whether the touch controls are there.
 */
#include "frontend/desktop.h"

#include <SDL2/SDL.h>
#include <epoxy/gl.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <optional>
#include <stdexcept>
#include <vector>

#include "frontend/frame_clock.h"
#include "frontend/gamepad_buttons.h"
#include "frontend/key_play.h"
#include "frontend/letterbox.h"
#include "frontend/pointer_controls.h"
#include "frontend/screenshot.h"
#include "frontend/sound_player.h"
#include "frontend/ui_renderer.h"
#include "frontend/world_renderer.h"
#include "platform/core/log.h"
#include "platform/core/scene_object.h"
#include "platform/core/world.h"
#include "platform/engine.h"
#include "platform/render/camera.h"
#include "platform/ui/key_navigation.h"
#include "platform/ui/widgets.h"

namespace contrail::frontend {
namespace {

// The window and its context, closed in reverse order.
struct Window {
  SDL_Window* window = nullptr;
  SDL_GLContext context = nullptr;
  // Members still null are skipped, so this also cleans up after an OpenWindow that failed
  // halfway.
  ~Window() {
    if (context) SDL_GL_DeleteContext(context);
    if (window) SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_GAMECONTROLLER);
  }
};

bool OpenWindow(Window& w, const DesktopOptions& options) {
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    log::Error(std::string("no window: ") + SDL_GetError());
    return false;
  }
  // Controllers are optional: without them the game plays on keys and mouse.
  if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0)
    log::Error(std::string("no game controllers: ") + SDL_GetError());
  // SDL reads these attributes when the window and context are created, so they have to be set
  // before both.
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
  glm::ivec2 size{options.width, options.height};
  Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE;
  if (options.fitDisplay) {
    SDL_Rect usable;
    // If the display's bounds cannot be read, the width and height from the options stand.
    if (SDL_GetDisplayUsableBounds(0, &usable) == 0)
      size = OpeningSize({usable.w, usable.h}, options.remembered);
    if (options.remembered && options.remembered->fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
  }
  w.window = SDL_CreateWindow("Contrail", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x,
                              size.y, flags);
  if (!w.window) {
    log::Error(std::string("no window: ") + SDL_GetError());
    return false;
  }
  w.context = SDL_GL_CreateContext(w.window);
  if (!w.context) {
    log::Error(std::string("no OpenGL 3.3 context: ") + SDL_GetError());
    return false;
  }
  // Works on the current context, which SDL_GL_CreateContext has just made this one; the same
  // holds for the glGetString calls below.
  SDL_GL_SetSwapInterval(options.vsync ? 1 : 0);
  log::Info(std::string("OpenGL ") + reinterpret_cast<const char*>(glGetString(GL_VERSION)) +
            " on " + reinterpret_cast<const char*>(glGetString(GL_RENDERER)));
  return true;
}

// The camera the screen shows: of the enabled ones, the one of greatest
// depth, the main camera among equals, else the first in the hierarchy.
Camera* ViewCamera(World& world) {
  // Starting from the main camera and replacing it only for a strictly greater depth settles the
  // ties: with the main camera at 0 and others at 0 and 1, the one at 1 is shown; without that
  // one, the main camera stays.
  Camera* shown = Camera::Main(world);
  WalkHierarchy(world.Roots(), [&](SceneObject& o) {
    // An inactive object takes its whole subtree out of the search.
    if (!o.activeInHierarchy()) return Walk::SkipChildren;
    for (Camera* camera : o.GetComponents<Camera>())
      if (camera->enabled() && (!shown || camera->depth > shown->depth)) shown = camera;
    return Walk::Children;
  });
  return shown;
}

// The 3D world as `camera` draws it this frame; nothing without a camera.
std::optional<WorldView> ShownWorld(World& world, Camera* camera) {
  if (!camera) return std::nullopt;
  // The camera works in the fixed logical size whatever the window measures; the viewport set in
  // Draw scales the result to real pixels.
  camera->pixelWidth = kLogicalWidth;
  camera->pixelHeight = kLogicalHeight;
  WorldView view;
  // Time left until the next physics step. With a step of 0.02 s and 0.015 s accumulated, 0.005 s
  // is left; an accumulator past the step gives 0, and so does stopped time.
  view.stepLeft = world.clock.timeScale > 0
                      ? std::max(0.0, Clock::kPhysicsStep - world.clock.physicsAccumulator)
                      : 0.0;
  view.camera = DrawnView(*camera, view.stepLeft);
  return view;
}

glm::ivec2 WindowedSize(const Window& w) {
  // A zero size means that no windowed size is known; Placement tests for it.
  if (SDL_GetWindowFlags(w.window) & SDL_WINDOW_FULLSCREEN_DESKTOP) return {0, 0};
  glm::ivec2 size;
  SDL_GetWindowSize(w.window, &size.x, &size.y);
  return size;
}

// The counter starts at an arbitrary point, so only differences between two calls mean anything.
double Seconds() {
  return static_cast<double>(SDL_GetPerformanceCounter()) /
         static_cast<double>(SDL_GetPerformanceFrequency());
}

void ReportFrameTimes(std::vector<double> times) {
  if (times.empty()) return;
  std::sort(times.begin(), times.end());
  // For 200 times these are entries 100 and 198 of the sorted list, counted from 0. An even count
  // takes the upper of the two middle entries as the median.
  const double median = times[times.size() / 2];
  const double p99 = times[std::min(times.size() - 1, times.size() * 99 / 100)];
  std::printf("frames %zu median %.2f ms p99 %.2f ms\n", times.size(), median * 1000, p99 * 1000);
}

}  // namespace

class DesktopWindow::Parts {
 public:
  Parts(const DesktopOptions& options, std::unique_ptr<Window> window)
      : options_(options), window_(std::move(window)), world_(textures_), ui_(textures_) {}

  // One pass of the loop. The order matters: the layout comes before the events that are matched
  // against it, and the events come before the world's step, so input acts in the same frame.
  void Frame(Engine& engine, double dtReal) {
    Viewport viewport = CurrentViewport();
    view_ = ShownWorld(engine.world, ViewCamera(engine.world));
    items_ = Items(engine.world, view_ ? &*view_ : nullptr);
    PollEvents(engine, viewport);
    // An event may have resized the window or switched fullscreen, so the size is read again
    // before drawing.
    viewport = CurrentViewport();
    if (options_.beforeWorldFrame) options_.beforeWorldFrame(engine, dtReal);
    engine.world.Frame(dtReal, [&] { Draw(engine.world, engine.keyboard, viewport); });
    if (options_.afterWorldFrame) options_.afterWorldFrame(engine);
    sound_.Update(engine.world, engine.audio);
    if (options_.screenshot && !shot_ && engine.world.clock.gameTime >= options_.screenshotAfter) {
      // Set at once so that only one picture is taken. Whether writing it worked becomes ok(), and
      // through that the exit code of RunDesktop.
      shot_ = true;
      // Drawn again after the frame's end, so the picture shows its last state.
      Draw(engine.world, engine.keyboard, viewport);
      ok_ = WriteScreenshot(*options_.screenshot, windowWidth_, windowHeight_);
      engine.Quit();
      // Leaves without a swap: the picture has been taken and the loop is about to end.
      return;
    }
    SDL_GL_SwapWindow(window_->window);
  }

  // Runs before the members are destroyed, so the controllers are closed while their SDL subsystem
  // is still up.
  ~Parts() {
    for (SDL_GameController* pad : pads_) SDL_GameControllerClose(pad);
  }

  void Forget() {
    world_.effects().Forget();
    pointer_.Cancel();
  }
  bool ok() const { return ok_; }
  WindowPlacement Placement() const {
    // Opened fullscreen, the window has no windowed size yet: the remembered one stands.
    glm::ivec2 size = windowed_;
    if (size.x <= 0 && options_.remembered)
      size = {options_.remembered->width, options_.remembered->height};
    return {size.x, size.y, IsFullscreen()};
  }

 private:
  // What the screen shows: in key play, without the touch controls.
  std::vector<UiItem> Items(World& world, const WorldView* view) const {
    std::vector<UiItem> items = LayOut(world, view);
    if (keyPlay_) HideTouchControls(items);
    return items;
  }

  // Besides giving the letterbox, this refreshes the drawable size that Logical, Draw and the
  // screenshot read, so it has to run before them.
  Viewport CurrentViewport() {
    SDL_GL_GetDrawableSize(window_->window, &windowWidth_, &windowHeight_);
    return Letterbox(windowWidth_, windowHeight_);
  }

  bool Logical(const Viewport& viewport, int x, int y, glm::vec2& at) const {
    // Mouse positions come in window units, which may differ from pixels.
    int w = 0, h = 0;
    SDL_GetWindowSize(window_->window, &w, &h);
    // Where a window 800 units wide has 1600 pixels, sx is 2 and a click at x = 100 becomes pixel
    // 200. A window of zero size gets a factor of 1 instead of a division by zero.
    const float sx = w > 0 ? static_cast<float>(windowWidth_) / static_cast<float>(w) : 1.0f;
    const float sy = h > 0 ? static_cast<float>(windowHeight_) / static_cast<float>(h) : 1.0f;
    return WindowToLogical(viewport, windowHeight_,
                           {static_cast<float>(x) * sx, static_cast<float>(y) * sy}, at);
  }

  bool IsFullscreen() const {
    return SDL_GetWindowFlags(window_->window) & SDL_WINDOW_FULLSCREEN_DESKTOP;
  }
  void ToggleFullscreen() {
    SDL_SetWindowFullscreen(window_->window, IsFullscreen() ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
  }

  void PollEvents(Engine& engine, const Viewport& viewport) {
    SDL_Event e;
    glm::vec2 at;
    while (SDL_PollEvent(&e)) {
      switch (e.type) {
        case SDL_QUIT:
          engine.Quit();
          break;
        case SDL_KEYDOWN:
        case SDL_KEYUP:
          // Auto-repeat is dropped, so a held key gives the game one press and one release. F11 is
          // handled here for both press and release: it neither reaches the game nor starts key
          // play.
          if (e.key.repeat) break;
          if (e.key.keysym.sym == SDLK_F11) {
            if (e.type == SDL_KEYDOWN) ToggleFullscreen();
            break;
          }
          keyPlay_ = true;
          engine.keyboard.Key(engine.input, SDL_GetKeyName(e.key.keysym.sym), e.type == SDL_KEYDOWN);
          break;
        case SDL_MOUSEBUTTONDOWN:
          if (keyPlay_) {
            // The touch controls come back; this press lands on what is now shown.
            keyPlay_ = false;
            items_ = Items(engine.world, view_ ? &*view_ : nullptr);
          }
          if (e.button.button == SDL_BUTTON_LEFT && Logical(viewport, e.button.x, e.button.y, at))
            pointer_.Down(items_, at);
          break;
        case SDL_MOUSEBUTTONUP:
          // A release that maps to no logical position cannot land on a widget, so the press is
          // given up instead of staying held.
          if (e.button.button != SDL_BUTTON_LEFT) break;
          if (Logical(viewport, e.button.x, e.button.y, at))
            pointer_.Up(items_, at);
          else
            pointer_.Cancel();
          break;
        case SDL_MOUSEMOTION:
          if (!Logical(viewport, e.motion.x, e.motion.y, at)) break;
          pointer_.Move(items_, at);
          // Mouse flight and the tilt scheme: in flight, with no panel
          // waiting and nothing held.
          if (view_ && !pointer_.held() && !FrontPanel(engine.world)) {
            const glm::vec2 stick = MouseFlightStick(at);
            // The engine's stick follows the mouse only with the mouse flight setting on; the
            // pointer sticks of the scene are aimed either way.
            if (engine.keyboard.settings().mouseFlight) engine.input.SetStick(stick.x, stick.y);
            AimPointerSticks(engine.world, stick);
          }
          break;
        case SDL_CONTROLLERDEVICEADDED:
          if (SDL_GameController* pad = SDL_GameControllerOpen(e.cdevice.which)) {
            pads_.push_back(pad);
            log::Info(std::string("controller: ") + SDL_GameControllerName(pad));
          }
          break;
        case SDL_CONTROLLERDEVICEREMOVED:
          // Here `which` is an instance id, while the added event carries a device index, so the
          // pad is found through its joystick.
          std::erase_if(pads_, [&](SDL_GameController* pad) {
            if (SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(pad)) != e.cdevice.which)
              return false;
            SDL_GameControllerClose(pad);
            return true;
          });
          // Whatever the lost pad held is let go, or it could stay pressed with nothing left to
          // release it. All pads feed this one object.
          engine.gamepad.ReleaseAll(engine.input);
          break;
        case SDL_CONTROLLERAXISMOTION:
          // Axes outside PadAxis are dropped before the cast. A value of 16384 becomes about 0.5,
          // and -32768 lands a hair below -1. Axis motion does not start key play, so a drifting
          // stick leaves the touch controls on screen.
          if (e.caxis.axis < static_cast<Uint8>(PadAxis::Count))
            engine.gamepad.Axis(engine.input, static_cast<PadAxis>(e.caxis.axis),
                      static_cast<float>(e.caxis.value) / 32767.0f);
          break;
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP:
          // Key play starts even for a button that has no PadButtonOf mapping.
          keyPlay_ = true;
          if (const auto button = PadButtonOf(e.cbutton.button))
            engine.gamepad.Button(engine.input, *button, e.type == SDL_CONTROLLERBUTTONDOWN);
          break;
        case SDL_WINDOWEVENT:
          // Sizes reported in fullscreen are left out, so Placement still has the size the window
          // returns to.
          if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED && !IsFullscreen())
            windowed_ = {e.window.data1, e.window.data2};
          if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
            // A key or button released while another window has the focus may never be reported
            // here, so what is held is let go now.
            engine.keyboard.ReleaseAll(engine.input);
            pointer_.Cancel();
          }
          break;
        default:
          break;
      }
    }
  }

  void Draw(World& world, const KeyboardControls& keys, const Viewport& viewport) {
    glViewport(0, 0, windowWidth_, windowHeight_);
    glClearColor(0, 0, 0, 1);
    // Clearing covers the whole drawable, not just the letterboxed viewport set next, so the bars
    // around the picture are black.
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glViewport(viewport.x, viewport.y, viewport.width, viewport.height);
    // Camera and view are worked out again because the world may have changed since the view taken
    // for the events.
    Camera* camera = ViewCamera(world);
    const std::optional<WorldView> shown = ShownWorld(world, camera);
    if (shown) {
      world_.effects().Update(world, world.clock.deltaTime);
      world_.Draw(world, *camera, shown->stepLeft);
      ui_.DrawHorizon(world, shown->camera);
      ui_.DrawMap(world);
    } else {
      ui_.DrawBackground();
    }
    // Only key play marks a focused button; with the pointer in use, nothing is passed as focused.
    const Panel* front = keyPlay_ ? FrontPanel(world) : nullptr;
    const Button* focused = front ? front->Focused() : nullptr;
    ui_.SetKeys(&keys);
    // Window pixels per logical unit: a viewport twice kLogicalHeight tall gives 2.
    ui_.SetWindowScale(static_cast<float>(viewport.height) / kLogicalHeight);
    ui_.Draw(Items(world, shown ? &*shown : nullptr), pointer_.hovered(), pointer_.held(),
             focused ? &focused->object() : nullptr);
    ui_.EndFrame();
    textures_.EndFrame();
  }

  const DesktopOptions options_;
  // Declared before the texture cache and the renderers, so they are built with the context in
  // place and destroyed while it still exists. The windowed size below is also read from it at
  // construction.
  std::unique_ptr<Window> window_;
  glm::ivec2 windowed_ = WindowedSize(*window_);
  int windowWidth_ = 0, windowHeight_ = 0;
  // Both renderers hold on to this cache, so it has to come before them here.
  TextureCache textures_;
  WorldRenderer world_;
  UiRenderer ui_;
  SoundPlayer sound_;
  std::vector<SDL_GameController*> pads_;
  PointerControls pointer_;
  // The layout that pointer events are matched against; Draw makes its own.
  std::vector<UiItem> items_;
  std::optional<WorldView> view_;  // the world under the widgets this frame
  bool shot_ = false;
  bool keyPlay_ = false;  // the keyboard or a controller was used last, not the pointer
  bool ok_ = true;
};

std::unique_ptr<DesktopWindow> DesktopWindow::Open(const DesktopOptions& options) {
  auto window = std::make_unique<Window>();
  if (!OpenWindow(*window, options)) return nullptr;
  // Building the renderers may throw. The window has by then been moved into the Parts under
  // construction, so unwinding closes it and the caller only sees nullptr.
  try {
    return std::unique_ptr<DesktopWindow>(
        new DesktopWindow(std::make_unique<Parts>(options, std::move(window))));
  } catch (const std::runtime_error& e) {
    log::Error(std::string("the window cannot draw: ") + e.what());
    return nullptr;
  }
}

DesktopWindow::DesktopWindow(std::unique_ptr<Parts> parts) : parts_(std::move(parts)) {}
// Defaulted here, where Parts is a complete type, as the unique_ptr needs for deleting it.
DesktopWindow::~DesktopWindow() = default;
void DesktopWindow::Frame(Engine& engine, double dtReal) { parts_->Frame(engine, dtReal); }
void DesktopWindow::Forget(Engine&) { parts_->Forget(); }
bool DesktopWindow::ok() const { return parts_->ok(); }
WindowPlacement DesktopWindow::Placement() const { return parts_->Placement(); }

void ShowStartFailure(const std::string& line) {
  if (DisplayAvailable())
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, "Contrail", line.c_str(), nullptr);
}

// Returns 0 after a normal run, 1 when the window cannot be opened or the screenshot fails.
int RunDesktop(Engine& engine, const DesktopOptions& given) {
  DesktopOptions options = given;
  // Screenshot and measuring runs keep the size they were given and neither load nor save the
  // placement, so the last session's window does not change their results.
  options.fitDisplay = !options.screenshot && options.measureFrames == 0;
  if (options.fitDisplay) options.remembered = LoadWindowPlacement(engine.data);
  const std::unique_ptr<DesktopWindow> window = DesktopWindow::Open(options);
  if (!window) return 1;
  FrameClock clock;
  std::vector<double> frameTimes;
  double frameStart = Seconds();
  while (!engine.quitRequested()) {
    window->Frame(engine, clock.Tick(Seconds()));
    engine.input.EndFrame();
    const double now = Seconds();
    frameTimes.push_back(now - frameStart);
    frameStart = now;
    // Asking for 300 frames runs 301: the count has to exceed the request, so that 300 are left
    // once the first is removed.
    if (options.measureFrames > 0 && static_cast<int>(frameTimes.size()) > options.measureFrames) {
      frameTimes.erase(frameTimes.begin());  // the first frame pays for loading
      ReportFrameTimes(std::move(frameTimes));
      break;
    }
  }
  window->Forget(engine);
  // Taken while the window is still open, since Placement asks SDL whether it is fullscreen.
  if (options.fitDisplay) SaveWindowPlacement(engine.data, window->Placement());
  return window->ok() ? 0 : 1;
}

}  // namespace contrail::frontend
