#pragma once
// Draws the laid-out widgets in logical pixels: rounded panels and buttons
// (lighter under the pointer, darker while held, greyed when not pressable),
// bars filled to their clamped fill amount, sprites and textures with their
// tints, text, toggles, scroll bars, the on-screen controls and the markers
// of world things (arrows, or their sprites over their targets).
#include <glm/mat4x4.hpp>
#include <glm/vec4.hpp>
#include <string>
#include <vector>

#include "frontend/gl_program.h"
#include "frontend/text_cache.h"
#include "frontend/texture_cache.h"
#include "frontend/ui_layout.h"
#include "platform/ui/widgets.h"

namespace contrail {
class KeyboardControls;
class World;
}

namespace contrail::frontend {

class UiRenderer {
 public:
  explicit UiRenderer(TextureCache& textures);

  // The menu's background, for screens with no 3D stage.
  void DrawBackground();
  // `focused`: the button the keys would press, outlined (none in pointer play).
  void Draw(const std::vector<UiItem>& items, const SceneObject* hovered, const SceneObject* held,
            const SceneObject* focused = nullptr);
  // Captions of controls name the key bound to them, from these bindings.
  void SetKeys(const KeyboardControls* keys) { keys_ = keys; }
  // The minimap and compass of `world`, when it has them, in the top-right corner.
  void DrawMap(World& world);
  // The horizon and pitch ladder over the 3D view, when the world shows them.
  void DrawHorizon(World& world, const CameraView& view);
  void EndFrame() { text_.EndFrame(); }
  // Window pixels per logical pixel this frame: text that would be drawn
  // smaller than reads (11 window pixels) is left out rather than blurred.
  void SetWindowScale(float scale) { windowScale_ = scale; }

 private:
  void Quad(Rect r, glm::vec4 color, GLuint texture = 0, float radius = 0, float shade = 0,
            float uRight = 1);
  void Place(const glm::mat4& place);
  // A triangle in `r`, turned to point along `pointing` (a unit vector).
  void Arrow(Rect r, glm::vec2 pointing, glm::vec4 color);
  // A straight stroke `width` pixels thick.
  void Line(glm::vec2 from, glm::vec2 to, float width, glm::vec4 color);
  void Text(const std::string& text, Rect r, float size, glm::vec4 color, bool bold,
            TextAlign align = TextAlign::Center);
  void DrawItem(const UiItem& item, bool hovered, bool held, bool focused);
  std::string WithKey(std::string caption, std::string_view control) const;
  void DrawImage(const UiItem& item, bool onButtonState);
  void DrawMarker(const UiItem& item);

  float windowScale_ = 1;
  TextureCache& textures_;
  const KeyboardControls* keys_ = nullptr;
  TextCache text_;
  GlProgram program_;
  VertexBuffer quad_{2, 2};
};

}  // namespace contrail::frontend
