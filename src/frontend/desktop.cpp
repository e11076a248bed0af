#include "frontend/desktop.h"

#include <SDL2/SDL.h>
#include <epoxy/gl.h>
#include <stb_image_write.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <stdexcept>
#include <vector>

#include "frontend/frame_clock.h"
#include "frontend/keyboard_controls.h"
#include "frontend/letterbox.h"
#include "frontend/pointer_controls.h"
#include "frontend/sound_player.h"
#include "frontend/ui_renderer.h"
#include "frontend/world_renderer.h"
#include "platform/core/log.h"
#include "platform/engine.h"
#include "platform/render/camera.h"

namespace contrail::frontend {
namespace {

// The window and its context, closed in reverse order.
struct Window {
  SDL_Window* window = nullptr;
  SDL_GLContext context = nullptr;
  ~Window() {
    if (context) SDL_GL_DeleteContext(context);
    if (window) SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
  }
};

bool OpenWindow(Window& w, const DesktopOptions& options) {
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    log::Error(std::string("no window: ") + SDL_GetError());
    return false;
  }
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
  w.window =
      SDL_CreateWindow("Contrail", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options.width,
                       options.height, SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE);
  if (!w.window) {
    log::Error(std::string("no window: ") + SDL_GetError());
    return false;
  }
  w.context = SDL_GL_CreateContext(w.window);
  if (!w.context) {
    log::Error(std::string("no OpenGL 3.3 context: ") + SDL_GetError());
    return false;
  }
  SDL_GL_SetSwapInterval(options.vsync ? 1 : 0);
  log::Info(std::string("OpenGL ") + reinterpret_cast<const char*>(glGetString(GL_VERSION)) +
            " on " + reinterpret_cast<const char*>(glGetString(GL_RENDERER)));
  return true;
}

bool WriteScreenshot(const std::filesystem::path& file, int width, int height) {
  std::vector<unsigned char> pixels(static_cast<std::size_t>(width) * height * 4);
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadBuffer(GL_BACK);
  glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
  // The window shows no alpha; what blending left there would darken the picture.
  for (std::size_t i = 3; i < pixels.size(); i += 4) pixels[i] = 255;
  // OpenGL reads rows bottom first; pictures store them top first.
  stbi_flip_vertically_on_write(1);
  if (!stbi_write_png(file.string().c_str(), width, height, 4, pixels.data(), width * 4)) {
    log::Error("screenshot " + file.string() + " cannot be written");
    return false;
  }
  log::Info("screenshot " + file.string());
  return true;
}

Camera* ViewCamera(World& world) {
  if (Camera* main = Camera::Main(world)) return main;
  return world.FindFirst<Camera>();
}

double Seconds() {
  return static_cast<double>(SDL_GetPerformanceCounter()) /
         static_cast<double>(SDL_GetPerformanceFrequency());
}

void ReportFrameTimes(std::vector<double> times) {
  if (times.empty()) return;
  std::sort(times.begin(), times.end());
  const double median = times[times.size() / 2];
  const double p99 = times[std::min(times.size() - 1, times.size() * 99 / 100)];
  std::printf("frames %zu median %.2f ms p99 %.2f ms\n", times.size(), median * 1000, p99 * 1000);
}

class Desktop {
 public:
  Desktop(Engine& engine, const DesktopOptions& options, Window& window)
      : engine_(engine), options_(options), window_(window), world_(textures_), ui_(textures_) {}

  int Run() {
    std::vector<double> frameTimes;
    double frameStart = Seconds();
    while (!engine_.quitRequested()) {
      Viewport viewport = CurrentViewport();
      items_ = LayOut(engine_.world, ViewCamera(engine_.world) != nullptr);
      if (!PollEvents(viewport)) break;
      viewport = CurrentViewport();
      const double dt = clock_.Tick(Seconds());
      engine_.world.Frame(dt, [&] { Draw(viewport); });
      engine_.input.EndFrame();
      sound_.Update(engine_.world, engine_.audio);
      if (options_.screenshot && engine_.world.clock.gameTime >= options_.screenshotAfter) {
        Draw(viewport);
        return WriteScreenshot(*options_.screenshot, windowWidth_, windowHeight_) ? 0 : 1;
      }
      SDL_GL_SwapWindow(window_.window);
      const double now = Seconds();
      frameTimes.push_back(now - frameStart);
      frameStart = now;
      if (options_.measureFrames > 0 &&
          static_cast<int>(frameTimes.size()) >= options_.measureFrames) {
        frameTimes.erase(frameTimes.begin());  // the first frame pays for loading
        ReportFrameTimes(std::move(frameTimes));
        return 0;
      }
    }
    return 0;
  }

 private:
  Viewport CurrentViewport() {
    SDL_GL_GetDrawableSize(window_.window, &windowWidth_, &windowHeight_);
    return Letterbox(windowWidth_, windowHeight_);
  }

  bool Logical(const Viewport& viewport, int x, int y, glm::vec2& at) const {
    // Mouse positions come in window units, which may differ from pixels.
    int w = 0, h = 0;
    SDL_GetWindowSize(window_.window, &w, &h);
    const float sx = w > 0 ? static_cast<float>(windowWidth_) / w : 1.0f;
    const float sy = h > 0 ? static_cast<float>(windowHeight_) / h : 1.0f;
    return WindowToLogical(viewport, windowHeight_, {x * sx, y * sy}, at);
  }

  bool PollEvents(const Viewport& viewport) {
    SDL_Event e;
    glm::vec2 at;
    while (SDL_PollEvent(&e)) {
      switch (e.type) {
        case SDL_QUIT:
          return false;
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
          if (e.key.repeat) break;
          const bool down = e.type == SDL_KEYDOWN;
          if (down && e.key.keysym.sym == SDLK_F11) {
            const bool full = SDL_GetWindowFlags(window_.window) & SDL_WINDOW_FULLSCREEN_DESKTOP;
            SDL_SetWindowFullscreen(window_.window, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
            break;
          }
          keys_.Key(engine_.input, SDL_GetKeyName(e.key.keysym.sym), down);
          break;
        }
        case SDL_MOUSEBUTTONDOWN:
          if (e.button.button == SDL_BUTTON_LEFT && Logical(viewport, e.button.x, e.button.y, at))
            pointer_.Down(items_, at);
          break;
        case SDL_MOUSEBUTTONUP:
          if (e.button.button != SDL_BUTTON_LEFT) break;
          if (Logical(viewport, e.button.x, e.button.y, at))
            pointer_.Up(items_, at);
          else
            pointer_.Cancel();
          break;
        case SDL_MOUSEMOTION:
          if (Logical(viewport, e.motion.x, e.motion.y, at)) pointer_.Move(items_, at);
          break;
        case SDL_WINDOWEVENT:
          if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
            keys_.ReleaseAll(engine_.input);
            pointer_.Cancel();
          }
          break;
        default:
          break;
      }
    }
    return true;
  }

  void Draw(const Viewport& viewport) {
    glViewport(0, 0, windowWidth_, windowHeight_);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glViewport(viewport.x, viewport.y, viewport.width, viewport.height);
    World& world = engine_.world;
    Camera* camera = ViewCamera(world);
    if (camera) {
      camera->pixelWidth = kLogicalWidth;
      camera->pixelHeight = kLogicalHeight;
      world_.effects().Update(world, world.clock.deltaTime);
      const double stepLeft =
          world.clock.timeScale > 0
              ? std::max(0.0, Clock::kPhysicsStep - world.clock.physicsAccumulator)
              : 0.0;
      world_.Draw(world, *camera, stepLeft);
    } else {
      ui_.DrawBackground();
    }
    ui_.Draw(LayOut(world, camera != nullptr), pointer_.hovered(), pointer_.held());
    ui_.EndFrame();
    textures_.EndFrame();
  }

  Engine& engine_;
  const DesktopOptions& options_;
  Window& window_;
  int windowWidth_ = 0, windowHeight_ = 0;
  TextureCache textures_;
  WorldRenderer world_;
  UiRenderer ui_;
  SoundPlayer sound_;
  FrameClock clock_;
  KeyboardControls keys_;
  PointerControls pointer_;
  std::vector<UiItem> items_;
};

}  // namespace

bool DisplayAvailable() {
  const char* x11 = std::getenv("DISPLAY");
  const char* wayland = std::getenv("WAYLAND_DISPLAY");
  return (x11 && *x11) || (wayland && *wayland);
}

int RunDesktop(Engine& engine, const DesktopOptions& options) {
  Window window;
  if (!OpenWindow(window, options)) return 1;
  try {
    Desktop desktop(engine, options, window);
    return desktop.Run();
  } catch (const std::runtime_error& e) {
    log::Error(std::string("the window cannot draw: ") + e.what());
    return 1;
  }
}

}  // namespace contrail::frontend
