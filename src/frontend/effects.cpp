/*
 * Draws fighting as camera-facing quads built afresh each frame. Update compares hit points with
 * those it noted the frame before, emits particles into four lists and ages them; a death hook set
 * on its first call adds the explosions. Draw turns the particles, marks and rounds into vertices,
 * in batches that share the vertices_ scratch array, which DrawBatch empties after drawing. The
 * hook holds a pointer to this object, so Forget has to remove it before either the world or the
 * effects end.
 */
#include "frontend/effects.h"

#include <algorithm>
#include <glm/geometric.hpp>
#include <glm/gtc/matrix_transform.hpp>
#include <optional>

#include "frontend/shaders.h"
#include "platform/core/scene_object.h"
#include "platform/core/world.h"
#include "platform/kits/damage.h"
#include "platform/kits/weapon.h"
#include "platform/physics/physics.h"
#include "platform/render/renderer.h"

namespace contrail::frontend {
namespace {

constexpr float kTracerLength = 40.0f;
constexpr float kTrailInterval = 0.05f;
// Beyond this distance particles grow with it, so a blast far off still
// reads as one on the screen.
constexpr float kReadableDistance = 200.0f;
// Particles nearer the eye than kNearFadeFrom + kNearFadeLength fade, gone
// at kNearFadeFrom.
constexpr float kNearFadeFrom = 4.0f;
// With these values a particle 9 units from the eye keeps half its alpha: (9 - 4) / 10.
constexpr float kNearFadeLength = 10.0f;
// Debris burns this long after the blast.
constexpr float kDebrisBurns = 1.6f;

// Walks the active objects depth first. An inactive object is dropped with everything below it,
// because children are pushed only after the check.
template <class Visit>
void ForEachActive(World& world, Visit&& visit) {
  std::vector<SceneObject*> stack = world.Roots();
  while (!stack.empty()) {
    SceneObject* o = stack.back();
    stack.pop_back();
    if (!o->activeInHierarchy()) continue;
    visit(*o);
    for (SceneObject* child : o->children()) stack.push_back(child);
  }
}

// The colour of the first painted model on the object or below it.
std::optional<glm::vec4> OwnColor(const SceneObject& object) {
  if (const auto* model = object.GetComponent<MeshRenderer>(); model && model->material) {
    const Color c = model->material->color;
    return glm::vec4(c.r, c.g, c.b, 1.0f);
  }
  // Depth first, so a painted model deep under the first child wins over one on the second child
  // itself.
  for (const SceneObject* child : object.children())
    if (auto color = OwnColor(*child)) return color;
  return std::nullopt;
}

}  // namespace

Effects::Effects() : program_(shaders::kGlowVertex, shaders::kGlowFragment) {}

Effects::~Effects() { Forget(); }

void Effects::Forget() {
  // The world is touched only while hookedWorld_ is set, so calling Forget twice, or before any
  // Update, is harmless.
  if (hookedWorld_) DamageManager::RemoveDeathHook(*hookedWorld_, hook_);
  hookedWorld_ = nullptr;
  watched_.clear();
  marked_.clear();
  glow_.clear();
  smoke_.clear();
  fire_.clear();
  debris_.clear();
  hurt_ = shake_ = 0;
}

// `look` is the pattern for each particle: its velocity is the common drift, and `speed` is the
// standard deviation added on each axis. Lives are scaled by 0.6 to 1.3, so a puff of 1.4 seconds
// lasts between 0.84 and 1.82 and a burst does not vanish all at once.
void Effects::Emit(std::vector<Particle>& into, glm::vec3 at, float speed, int count,
                   Particle look) {
  std::normal_distribution<float> spread(0.0f, 1.0f);
  std::uniform_real_distribution<float> share(0.6f, 1.3f);
  for (int i = 0; i < count; ++i) {
    Particle p = look;
    p.position = at;
    p.velocity =
        look.velocity + glm::vec3(spread(random_), spread(random_), spread(random_)) * speed;
    p.life *= share(random_);
    into.push_back(p);
  }
}

// A white flash, a ball of fire before a smoke cloud that rises and spreads,
// a bright core, and burning debris thrown out.
void Effects::Explode(glm::vec3 at) {
  // The braces follow Particle's field order: position (overwritten by Emit), velocity, age, life,
  // start and end size, start and end colour, gravity.
  Emit(glow_, at, 0, 1, {{}, {}, 0, 0.2f, 12, 20, {1, 1, 0.9f, 1}, {1, 0.7f, 0.3f, 0}});
  // Few and large: a software renderer pays for every pixel of every puff.
  Emit(fire_, at, 7, 10,
       {{}, {0, 2, 0}, 0, 1.4f, 7, 17, {1, 0.6f, 0.15f, 0.95f}, {0.3f, 0.18f, 0.12f, 0}});
  Emit(glow_, at, 5, 5, {{}, {}, 0, 0.5f, 3, 7, {1, 0.85f, 0.5f, 0.8f}, {1, 0.3f, 0.05f, 0}});
  Emit(smoke_, at, 4, 6,
       {{}, {0, 3, 0}, 0, 3.0f, 6, 20, {0.2f, 0.19f, 0.18f, 0.7f}, {0.45f, 0.45f, 0.45f, 0}});
  Emit(debris_, at, 22, 10,
       {{},
        {0, 8, 0},
        0,
        2.5f,
        0.9f,
        0.6f,
        {0.12f, 0.1f, 0.09f, 1},
        {0.1f, 0.1f, 0.1f, 0.8f},
        9.8f});
}

void Effects::Spark(glm::vec3 at) {
  Emit(glow_, at, 0, 1, {{}, {}, 0, 0.1f, 4, 6, {1, 1, 0.95f, 0.9f}, {1, 0.8f, 0.4f, 0}});
  Emit(glow_, at, 14, 10, {{}, {}, 0, 0.3f, 0.8f, 0.2f, {1, 0.95f, 0.6f, 1}, {1, 0.5f, 0.1f, 0}});
}

// Smoke from a hurt plane; fire too once it is badly hurt.
void Effects::Trail(const SceneObject& plane, float share) {
  const glm::vec3 at = plane.transform().position();
  const bool burning = share < kBurningShare;
  const glm::vec4 smoke =
      burning ? glm::vec4(0.12f, 0.11f, 0.1f, 0.8f) : glm::vec4(0.3f, 0.3f, 0.3f, 0.6f);
  Emit(smoke_, at, 0.8f, 1, {{}, {0, 1, 0}, 0, 2.5f, 0.8f, 5, smoke, {0.45f, 0.45f, 0.45f, 0}});
  // The flames go to glow_, which is blended additively, so they brighten the dark smoke instead
  // of covering it.
  if (burning)
    Emit(glow_, at, 0.5f, 2,
         {{}, {}, 0, 0.3f, 1.1f, 0.3f, {1, 0.6f, 0.2f, 0.9f}, {1, 0.2f, 0, 0}});
}

void Effects::Update(World& world, float dt) {
  if (!hookedWorld_) {
    hookedWorld_ = &world;
    hook_ = DamageManager::AddDeathHook(
        world, [this](DamageManager& dying) { Explode(dying.transform().position()); });
  }
  // Redness fades from 1 to 0 in 0.625 seconds, while shake_ is simply the seconds left.
  hurt_ = std::max(0.0f, hurt_ - 1.6f * dt);
  shake_ = std::max(0.0f, shake_ - dt);
  // Hits show as a drop in hit points since the last frame.
  std::vector<Watched> seen;
  marked_.clear();
  trailClock_ += dt;
  // At most one puff a frame, and the clock restarts from 0: with frames of 0.02 seconds a puff
  // comes every third frame, 0.06 seconds apart.
  const bool puff = trailClock_ >= kTrailInterval;
  if (puff) trailClock_ = 0;
  ForEachActive(world, [&](SceneObject& o) {
    if (o.tag() == "Enemy")
      if (auto color = OwnColor(o)) marked_.push_back({Ref<SceneObject>(o), *color});
    DamageManager* damage = o.GetComponent<DamageManager>();
    if (!damage || damage->IsDead()) return;
    // An object not watched last frame compares with itself, so its first sighting makes no spark.
    // A rise in hit points shows nothing either.
    int before = damage->hitPoints;
    for (const Watched& w : watched_)
      if (w.damage.TryGet() == damage) before = w.hitPoints;
    if (damage->hitPoints < before) {
      Spark(o.transform().position());
      if (o.tag() == "Player") {
        hurt_ = 1;
        shake_ = kShakeSeconds;
      }
    }
    const float share =
        static_cast<float>(damage->hitPoints) / static_cast<float>(damage->FullHitPoints());
    // Only objects with a rigid body leave a trail; others still spark when hit.
    if (puff && share < kSmokingShare && o.GetComponent<RigidBody>()) Trail(o, share);
    seen.push_back({Ref<DamageManager>(*damage), damage->hitPoints});
  });
  // Replacing the whole list drops objects that died, went inactive or were destroyed since the
  // last frame.
  watched_ = std::move(seen);
  for (const Particle& d : debris_)
    if (puff && d.age < kDebrisBurns)
      Emit(glow_, d.position, 0.3f, 1,
           {{}, {}, 0, 0.4f, 1.4f, 0.3f, {1, 0.55f, 0.15f, 0.9f}, {0.9f, 0.2f, 0, 0}});
  // Particles emitted earlier in this call are aged here too, so they are already dt old when
  // first drawn.
  for (auto* list : {&glow_, &fire_, &smoke_, &debris_}) {
    for (Particle& p : *list) {
      p.age += dt;
      p.position += p.velocity * dt;
      // Drag is a fifth as strong for particles with gravity: at dt 0.02 a puff keeps 0.97 of its
      // speed and debris 0.994. The floor at 0 stops a long frame from reversing the motion.
      p.velocity *= std::max(0.0f, 1.0f - 1.5f * dt * (p.gravity > 0 ? 0.2f : 1.0f));
      p.velocity.y -= p.gravity * dt;
    }
    std::erase_if(*list, [](const Particle& p) { return p.age >= p.life; });
  }
}

// `right` and `up` are half extents from the centre. Each vertex is nine floats (position, uv,
// colour), which must match the 3, 2, 4 layout of buffer_.
void Effects::AddQuad(glm::vec3 center, glm::vec3 right, glm::vec3 up, glm::vec4 c, bool streak) {
  const glm::vec3 corners[4] = {center - right - up, center + right - up, center + right + up,
                                center - right + up};
  // A streak fades only across its width; a puff fades out from its centre.
  const float u0 = streak ? 0.5f : 0.0f, u1 = streak ? 0.5f : 1.0f;
  const float uv[4][2] = {{u0, 0}, {u1, 0}, {u1, 1}, {u0, 1}};
  for (int i : {0, 1, 2, 0, 2, 3})
    vertices_.insert(vertices_.end(), {corners[i].x, corners[i].y, corners[i].z, uv[i][0], uv[i][1],
                                       c.r, c.g, c.b, c.a});
}

void Effects::AddParticles(const std::vector<Particle>& particles, const CameraView& view,
                           glm::vec3 right, glm::vec3 up) {
  for (const Particle& p : particles) {
    const float t = std::clamp(p.age / p.life, 0.0f, 1.0f);
    const float distance = glm::distance(p.position, view.position);
    // The growth starts at kReadableDistance: a particle 600 units away is drawn at three times
    // its size.
    const float size = glm::mix(p.size0, p.size1, t) * std::max(1.0f, distance / kReadableDistance);
    glm::vec4 color = glm::mix(p.color0, p.color1, t);
    // Fading out as it nears the eye, so a trail passing the camera never
    // blots out the view.
    color.a *= std::clamp((distance - kNearFadeFrom) / kNearFadeLength, 0.0f, 1.0f);
    AddQuad(p.position, right * size, up * size, color);
  }
}

void Effects::AddTracers(World& world, const CameraView& view, double stepLeft) {
  ForEachActive(world, [&](SceneObject& o) {
    const WeaponController* weapon = o.GetComponent<WeaponController>();
    if (!weapon) return;
    for (const WeaponController::Round& round : weapon->rounds()) {
      // Moves the round back along its path by the distance it covers in `stepLeft` seconds, so it
      // is drawn between simulation steps.
      const glm::vec3 head =
          round.position - round.direction * (weapon->roundSpeed * static_cast<float>(stepLeft));
      // The tail grows with the flight, so a new round does not streak out far behind its start:
      // after 10 units it is 12 long, and from 38 on it stays at 40.
      const glm::vec3 tail =
          head - round.direction * std::min(kTracerLength, round.travelled + 2.0f);
      const glm::vec3 middle = (head + tail) * 0.5f;
      const glm::vec3 toEye = view.position - middle;
      // Perpendicular to both the flight and the line to the eye, which turns the streak's flat
      // side to the camera.
      glm::vec3 side = glm::cross(round.direction, toEye);
      // A round flying straight at or away from the eye gives a cross product near zero, which
      // cannot be normalized.
      if (glm::length(side) < 1e-4f) continue;
      // A half width; beyond 75 units it grows with distance, keeping far tracers visible.
      const float width = std::max(0.3f, glm::length(toEye) * 0.004f);
      side = glm::normalize(side) * width;
      AddQuad(middle, (head - tail) * 0.5f, side, {1.0f, 0.75f, 0.3f, 1.0f}, true);
    }
  });
}

void Effects::DrawBatch(GLenum sourceFactor, GLenum destinationFactor) {
  if (vertices_.empty()) return;
  glBlendFunc(sourceFactor, destinationFactor);
  buffer_.Upload(vertices_, true);
  buffer_.Draw(GL_TRIANGLES);
  vertices_.clear();
}

void Effects::Draw(World& world, const CameraView& view, double stepLeft) {
  // The first two columns of the inverse view are the camera's right and up axes in world space,
  // which make the particles face the viewer.
  const glm::mat4 cameraToWorld = glm::inverse(view.view);
  const glm::vec3 right = glm::vec3(cameraToWorld[0]);
  const glm::vec3 up = glm::vec3(cameraToWorld[1]);
  program_.Use();
  program_.Set("viewProjection", view.projection * view.view);
  glEnable(GL_BLEND);
  // Depth writes are off so that translucent quads do not cut holes in one another.
  glDepthMask(GL_FALSE);
  vertices_.clear();
  // Triangles blend in the order they are added, so this sequence decides what covers what within
  // the batch.
  AddParticles(debris_, view, right, up);
  AddParticles(smoke_, view, right, up);
  AddParticles(fire_, view, right, up);
  AddMarks(view, stepLeft, right, up);
  DrawBatch(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  AddParticles(glow_, view, right, up);
  AddTracers(world, view, stepLeft);
  // Additive light gives the same sum in any order, so glow and tracers need no sorting.
  DrawBatch(GL_SRC_ALPHA, GL_ONE);
  // The hurt edge lies over everything.
  glDisable(GL_DEPTH_TEST);
  AddHurtEdge(view);
  DrawBatch(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  // Leaves depth testing and writing on and blending off, whatever they were before the call.
  glEnable(GL_DEPTH_TEST);
  glDepthMask(GL_TRUE);
  glDisable(GL_BLEND);
}

}  // namespace contrail::frontend
