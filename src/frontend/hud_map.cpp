// The HUD's map: a round radar in the top-right corner centred on the
// minimap's target, its nose up, with a mark for every map item within
// reach and the compass heading under it.
#include <cmath>
#include <cstdio>
#include <glm/geometric.hpp>

#include "frontend/letterbox.h"
#include "frontend/ui_renderer.h"
#include "platform/core/scene_object.h"
#include "platform/core/world.h"
#include "platform/kits/minimap.h"

namespace contrail::frontend {
namespace {

constexpr float kRadius = 80;   // logical pixels
constexpr float kReach = 2500;  // metres from the centre to the rim
constexpr float kMark = 9;

}  // namespace

void UiRenderer::DrawMap(World& world) {
  Minimap* map = world.FindFirst<Minimap>();
  const SceneObject* target = map ? map->target.TryGet() : nullptr;
  if (!target || !target->activeInHierarchy()) return;
  program_.Use();
  program_.Set("picture", 0);
  glActiveTexture(GL_TEXTURE0);
  glEnable(GL_BLEND);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  const glm::vec2 centre{kLogicalWidth - 20 - kRadius, kLogicalHeight - 20 - kRadius};
  Quad({centre.x - kRadius, centre.y - kRadius, 2 * kRadius, 2 * kRadius},
       {0.05f, 0.1f, 0.15f, 0.55f}, 0, kRadius);
  // The target itself, at the centre.
  Quad({centre.x - kMark / 2, centre.y - kMark / 2, kMark, kMark}, {1, 1, 1, 1}, 0, kMark / 2);
  // Turned so the target's heading points up the screen.
  const glm::vec3 forward = target->transform().forward();
  const float heading = std::atan2(forward.x, forward.z);
  const float c = std::cos(heading), s = std::sin(heading);
  const glm::vec3 origin = target->transform().position();
  for (const MapItem* item : map->VisibleItems()) {
    const glm::vec3 d = item->transform().position() - origin;
    glm::vec2 at{d.x * c - d.z * s, d.x * s + d.z * c};
    at *= kRadius / kReach;
    if (&item->object() == target || glm::length(at) > kRadius - kMark / 2) continue;
    const glm::vec2 p = centre + at;
    const GLuint icon = item->icon ? textures_.Get(item->icon->texture) : 0;
    Quad({p.x - kMark / 2, p.y - kMark / 2, kMark, kMark}, {1.0f, 0.35f, 0.3f, 1}, icon,
         icon ? 0 : kMark / 2);
  }
  // North on the rim, where it lies from the target's heading.
  const glm::vec2 north = centre + glm::vec2(-s, c) * (kRadius - 10);
  Text("N", {north.x - 10, north.y - 10, 20, 20}, 16, {1, 1, 1, 0.9f}, true);
  if (const Compass* compass = world.FindFirst<Compass>()) {
    char headingText[16];
    std::snprintf(headingText, sizeof headingText, "%03.0f°", std::floor(compass->Heading()));
    Text(headingText, {centre.x - kRadius, centre.y - kRadius - 28, 2 * kRadius, 24}, 20,
         {1, 1, 1, 1}, true);
  }
  glDisable(GL_BLEND);
}

}  // namespace contrail::frontend
