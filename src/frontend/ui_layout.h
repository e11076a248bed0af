#pragma once
// Where the widgets go. Widgets with an authored rect (widget_rect.h) go
// where it says, resolved by widget_layout.h: a screen's panel with its
// children in their layout groups, or a HUD widget at its corner. What
// carries none is placed by its shape in the hierarchy, as the HUD still
// is: bars and labels down the top-left corner, buttons at the bottom right,
// the joystick where it says, virtual buttons along the bottom right above
// those buttons, pictures on a control as arrows pointing at it; a canvas's
// unauthored panels are centred columns on a backdrop. Markers of world
// things go where their targets are (`hud_markers.h`). Canvases inside the
// scene (a level's own) lie under the scene's top-level ones, and their HUD
// widgets continue the same columns.
#include <glm/vec2.hpp>
#include <vector>

#include "frontend/view_math.h"
#include "platform/ui/widget_rect.h"

namespace contrail {
class SceneObject;
class World;
}  // namespace contrail

namespace contrail::frontend {

enum class Role {
  Backdrop,  // behind a panel's children; takes the pointer so clicks stop there (of no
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
