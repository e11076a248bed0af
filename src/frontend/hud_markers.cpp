#include "frontend/hud_markers.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>
#include <limits>

#include "frontend/letterbox.h"
#include "platform/core/scene_object.h"
#include "platform/render/mesh_filter.h"
#include "platform/render/renderer.h"
#include "platform/ui/widgets.h"

namespace contrail::frontend {
namespace {

constexpr glm::vec2 kScreen{kLogicalWidth, kLogicalHeight};
constexpr float kArrow = 30;  // an arrow's box
constexpr float kLift = 12;   // from the target up to the tip of the arrow over it
constexpr float kSprite = 72;
// From the screen's edge to the centre of an arrow there, clear of the corners' rounding.
constexpr float kEdge = 40;
constexpr glm::vec2 kLabel{280, 24};
constexpr glm::vec2 kBar{56, 7};
constexpr glm::vec2 kWords{360, 36};  // a warning standing alone over its target
// Markers drawn as they are (health bars) show within the gun's reach and a little more.
constexpr float kBarRange = 1500;

Rect Around(glm::vec2 centre, glm::vec2 size) {
  return {centre.x - size.x / 2, centre.y - size.y / 2, size.x, size.y};
}

Rect OnScreen(Rect r) {
  r.x = std::clamp(r.x, 0.0f, kScreen.x - r.width);
  r.y = std::clamp(r.y, 0.0f, kScreen.y - r.height);
  return r;
}

const TextLabel* ShownLabel(const SceneObject& o) {
  const TextLabel* label = o.GetComponent<TextLabel>();
  return label && label->enabled() && !label->text.empty() ? label : nullptr;
}

// The first model drawn of the target: a renderer with a mesh to draw, on it
// or below it.
const MeshRenderer* DrawnModel(const SceneObject& target) {
  const MeshRenderer* found = nullptr;
  WalkHierarchy(target, [&](const SceneObject& o) {
    if (!o.activeInHierarchy()) return Walk::SkipChildren;
    const MeshFilter* mesh = o.GetComponent<MeshFilter>();
    if (mesh && mesh->sharedMesh) found = o.GetComponent<MeshRenderer>();
    return found ? Walk::Stop : Walk::Children;
  });
  return found;
}

// How high on the screen what is drawn of the target reaches (the corners of
// its first model's box in front of the camera), so what stands over it
// clears it; without a model, its own point.
float TopOnScreen(const SceneObject& target, const WorldView& view, glm::vec3 shift, float point) {
  const MeshRenderer* model = DrawnModel(target);
  if (!model) return point;
  const Bounds box = model->bounds();
  float top = point;
  for (int corner = 0; corner < 8; ++corner) {
    const glm::vec3 sign{corner & 1 ? 1.0f : -1.0f, corner & 2 ? 1.0f : -1.0f,
                         corner & 4 ? 1.0f : -1.0f};
    const ScreenPoint p = ToScreen(view.camera, box.center + box.extents * sign + shift);
    if (!p.behind) top = std::max(top, p.at.y);
  }
  return top;
}

// Out on the edge of the screen, on the line from its centre along `toward`.
glm::vec2 AtEdge(glm::vec2 toward) {
  constexpr float kFar = std::numeric_limits<float>::max();
  const glm::vec2 reach = kScreen / 2.0f - kEdge;
  const float along = std::min(std::abs(toward.x) > 1e-6f ? reach.x / std::abs(toward.x) : kFar,
                               std::abs(toward.y) > 1e-6f ? reach.y / std::abs(toward.y) : kFar);
  return kScreen / 2.0f + toward * along;
}

}  // namespace

void PlaceMarker(SceneObject& marker, const WorldView& view, std::vector<UiItem>& items) {
  const WorldMarker* mark = marker.GetComponent<WorldMarker>();
  const SceneObject* target = mark && mark->enabled() ? mark->target.TryGet() : nullptr;
  if (!target || !target->activeInHierarchy()) return;
  const glm::vec3 shift = DrawShift(*target, view.stepLeft);
  const ScreenPoint p = ToScreen(view.camera, target->transform().position() + shift);
  const bool inView =
      !p.behind && p.at.x >= 0 && p.at.x <= kScreen.x && p.at.y >= 0 && p.at.y <= kScreen.y;
  const Image* image = marker.GetComponent<Image>();
  const bool drawn = image && image->enabled();
  if (!mark->arrow) {
    const float away = glm::distance(view.camera.position, target->transform().position() + shift);
    if (!inView || away > kBarRange) return;
    const float top = std::min(TopOnScreen(*target, view, shift, p.at.y), kScreen.y);
    const Rect bar = Around({p.at.x, top + kLift}, kBar);
    if (drawn) items.push_back({&marker, bar, Role::Widget, 14});
    if (ShownLabel(marker))
      items.push_back(
          {&marker,
           OnScreen(Around({bar.center().x, bar.y + bar.height + 4 + kWords.y / 2}, kWords)),
           Role::Caption, 30});
    return;
  }

  Rect body;
  glm::vec2 pointing{0.0f, -1.0f};
  if (inView && drawn && image->sprite) {
    body = Around(p.at, {kSprite, kSprite});
    pointing = {0.0f, 0.0f};
  } else if (inView) {
    const float top = std::min(TopOnScreen(*target, view, shift, p.at.y), kScreen.y);
    body = Around({p.at.x, top + kLift + kArrow / 2}, {kArrow, kArrow});
  } else {
    const glm::vec2 away = p.at - kScreen / 2.0f;
    // Straight behind there is no side to prefer: down, to turn around.
    if (glm::length(away) > 1.0f) pointing = glm::normalize(away);
    body = Around(AtEdge(pointing), {kArrow, kArrow});
  }
  if (drawn) items.push_back({&marker, body, Role::Marker, 24, pointing});

  // The marker's own words above it, its children's below, all kept on the screen.
  const float middle = body.center().x;
  if (ShownLabel(marker))
    items.push_back({&marker,
                     OnScreen(Around({middle, body.y + body.height + 4 + kLabel.y / 2}, kLabel)),
                     Role::Caption, 20});
  float below = body.y - 4;
  for (SceneObject* child : marker.children()) {
    if (!child->activeInHierarchy() || !ShownLabel(*child)) continue;
    items.push_back(
        {child, OnScreen(Around({middle, below - kLabel.y / 2}, kLabel)), Role::Caption, 18});
    below -= kLabel.y;
  }
}

void PlaceHints(SceneObject& control, Rect at, std::vector<UiItem>& items) {
  constexpr float kSide = 36, kGapToControl = 10;
  const bool leftHalf = at.center().x < kScreen.x / 2;
  const Rect above{at.center().x - kSide / 2, at.y + at.height + kGapToControl, kSide, kSide};
  const Rect beside{leftHalf ? at.x + at.width + kGapToControl : at.x - kGapToControl - kSide,
                    at.center().y - kSide / 2, kSide, kSide};
  int placed = 0;
  for (SceneObject* child : control.children()) {
    const Image* image = child->GetComponent<Image>();
    if (!child->activeInHierarchy() || !image || !image->enabled()) continue;
    if (placed == 0) items.push_back({child, above, Role::Marker, 24, {0.0f, -1.0f}});
    if (placed == 1)
      items.push_back({child, beside, Role::Marker, 24, {leftHalf ? -1.0f : 1.0f, 0.0f}});
    ++placed;
  }
}

}  // namespace contrail::frontend
