#pragma once
// Where the widgets go. The game's widgets carry no rectangles, so the front
// end places them by their shape in the hierarchy: a canvas's panels are
// screens, each a centred column on a backdrop; a panel of panels nests;
// children whose names all match form a grid; a widget's own children lie on
// it (captions, fills, icons, badges; a label's label is its caption, at the
// row's left). Widgets straight on a canvas over the
// 3D world are the HUD: bars and labels down the top-left corner, buttons at
// the bottom right. The joystick sits where it says; virtual buttons line the
// bottom right above those buttons, and pictures on a control are arrows
// pointing at it; markers of world things go where their targets are
// (`hud_markers.h`). Canvases inside the scene (a level's own) lie under the
// scene's top-level ones, and their HUD widgets continue the same columns.
#include <glm/vec2.hpp>
#include <vector>

#include "frontend/view_math.h"

namespace contrail {
class SceneObject;
class World;
}  // namespace contrail

namespace contrail::frontend {

// Logical pixels from the bottom-left corner.
struct Rect {
  float x = 0, y = 0, width = 0, height = 0;
  bool Contains(glm::vec2 p) const {
    return p.x >= x && p.x <= x + width && p.y >= y && p.y <= y + height;
  }
  glm::vec2 center() const { return {x + width / 2, y + height / 2}; }
};

enum class Role {
  Backdrop,  // behind a panel's column; takes the pointer so clicks stop there (of no
             // object: the whole screen dimmed under a panel shown over another)
  Widget,    // the object's own widgets (button, image, label...)
  Title,     // a heading label
  Caption,   // a label lying on its parent widget
  Fill,      // an image filling its parent bar
  Icon,      // a picture on its parent button
  Badge,     // a small mark at its parent's right end (a tick, a lock)
  Marker,    // a marker of something in the 3D world: an arrow, or its sprite over it
};

struct UiItem {
  SceneObject* object = nullptr;  // nullptr for a backdrop of no object
  Rect rect;
  Role role = Role::Widget;
  float textSize = 24;  // pixels, for labels
  // A marker's arrow points this way (a unit vector); none over a target in
  // view that its sprite covers.
  glm::vec2 pointing{0.0f};
};

// The 3D world under the widgets: the view it is drawn from and the game
// time to the next physics step, by which bodies are drawn back.
struct WorldView {
  CameraView camera;
  double stepLeft = 0;
};

// In drawing order (later items over earlier ones). `view`: the 3D world
// drawn under the widgets, nullptr when none is.
std::vector<UiItem> LayOut(World& world, const WorldView* view);

// The topmost item at `point` that takes the pointer: a widget of a button
// or pointer target, or a backdrop; nullptr when none does.
const UiItem* HitTest(const std::vector<UiItem>& items, glm::vec2 point);

}  // namespace contrail::frontend
