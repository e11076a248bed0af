#include "frontend/hud_markers.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>
#include <limits>

#include "frontend/letterbox.h"
#include "platform/core/scene_object.h"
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
  const ScreenPoint p =
      ToScreen(view.camera, target->transform().position() + DrawShift(*target, view.stepLeft));
  const bool inView =
      !p.behind && p.at.x >= 0 && p.at.x <= kScreen.x && p.at.y >= 0 && p.at.y <= kScreen.y;
  const Image* image = marker.GetComponent<Image>();
  const bool drawn = image && image->enabled();

  Rect body;
  glm::vec2 pointing{0.0f, -1.0f};
  if (inView && drawn && image->sprite) {
    body = Around(p.at, {kSprite, kSprite});
    pointing = {0.0f, 0.0f};
  } else if (inView) {
    body = Around(p.at + glm::vec2(0.0f, kLift + kArrow / 2), {kArrow, kArrow});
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

}  // namespace contrail::frontend
