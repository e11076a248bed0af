// What the effects lay over the world rather than in it: the corner marks on
// far targets, the red edge of a hit taken and the shake that goes with it.
#include <algorithm>
#include <glm/geometric.hpp>
#include <glm/gtc/matrix_transform.hpp>

#include "frontend/effects.h"
#include "platform/core/scene_object.h"

namespace contrail::frontend {
namespace {

// Targets nearer than this are plain to see; farther than the fog, unseen.
constexpr float kMarkFrom = 120.0f;
constexpr float kMarkTo = 4000.0f;
// A mark's half size and its lines' width, as shares of the distance (so the
// same on the screen at any distance): about 14 and 2 pixels at 720.
constexpr float kMarkSize = 0.022f;
constexpr float kMarkLine = 0.0035f;
// How far the view turns at the start of a shake, in radians.
constexpr float kShakeAngle = 0.012f;

glm::vec3 Unproject(const glm::mat4& inverse, float x, float y) {
  const glm::vec4 at = inverse * glm::vec4(x, y, 0.0f, 1.0f);
  return glm::vec3(at) / at.w;
}

}  // namespace

// Four corners round each target, in its own colour lightened a little.
void Effects::AddMarks(const CameraView& view, double stepLeft, glm::vec3 right, glm::vec3 up) {
  for (const Marked& mark : marked_) {
    const SceneObject* target = mark.target.TryGet();
    if (!target) continue;
    const glm::vec3 at = target->transform().position() + DrawShift(*target, stepLeft);
    const float distance = glm::distance(at, view.position);
    if (distance < kMarkFrom || distance > kMarkTo) continue;
    const float half = distance * kMarkSize, line = distance * kMarkLine;
    const float fade = std::min(1.0f, (distance - kMarkFrom) / kMarkFrom);
    const glm::vec4 color =
        glm::vec4(glm::mix(glm::vec3(mark.color), glm::vec3(1.0f), 0.35f), 0.75f * fade);
    for (const float sx : {-1.0f, 1.0f})
      for (const float sy : {-1.0f, 1.0f}) {
        const glm::vec3 corner = at + right * (sx * half) + up * (sy * half);
        // Each corner: a short line along each edge, pointing inward.
        AddQuad(corner - right * (sx * half * 0.25f), right * (half * 0.25f), up * line, color,
                true);
        AddQuad(corner - up * (sy * half * 0.25f), up * (half * 0.25f), right * line, color, true);
      }
  }
}

// Soft red bands along the four edges, each straddling its edge so that it
// is strongest at the border and gone a seventh of the way in.
void Effects::AddHurtEdge(const CameraView& view) {
  if (hurt_ <= 0) return;
  const glm::mat4 inverse = glm::inverse(view.projection * view.view);
  const glm::vec4 color(0.85f, 0.05f, 0.03f, 0.45f * hurt_);
  constexpr float kBand = 0.3f;  // in the screen's -1..1 units, both sides of the edge
  for (const float edge : {-1.0f, 1.0f}) {
    const glm::vec3 side = Unproject(inverse, edge, 0);
    AddQuad(side, Unproject(inverse, edge, 1) - side, Unproject(inverse, edge + kBand, 0) - side,
            color, true);
    const glm::vec3 rim = Unproject(inverse, 0, edge);
    AddQuad(rim, Unproject(inverse, 1, edge) - rim, Unproject(inverse, 0, edge + kBand) - rim,
            color, true);
  }
}

glm::mat4 Effects::Shaken(const glm::mat4& view) {
  if (shake_ <= 0) return view;
  std::uniform_real_distribution<float> swing(-1.0f, 1.0f);
  const float angle = kShakeAngle * shake_ / kShakeSeconds;
  glm::mat4 turn = glm::rotate(glm::mat4(1.0f), angle * swing(random_), glm::vec3(1, 0, 0));
  turn = glm::rotate(turn, angle * swing(random_), glm::vec3(0, 1, 0));
  return turn * view;
}

}  // namespace contrail::frontend
