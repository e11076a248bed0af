#include "frontend/effects.h"

#include <algorithm>
#include <glm/geometric.hpp>
#include <glm/gtc/matrix_transform.hpp>

#include "frontend/shaders.h"
#include "platform/core/scene_object.h"
#include "platform/core/world.h"
#include "platform/kits/damage.h"
#include "platform/kits/weapon.h"

namespace contrail::frontend {
namespace {

constexpr float kTracerLength = 40.0f;
constexpr float kSmokeInterval = 0.08f;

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

}  // namespace

Effects::Effects() : program_(shaders::kGlowVertex, shaders::kGlowFragment) {}

Effects::~Effects() { Forget(); }

void Effects::Forget() {
  if (hookedWorld_) DamageManager::RemoveDeathHook(*hookedWorld_, hook_);
  hookedWorld_ = nullptr;
  watched_.clear();
  glow_.clear();
  smoke_.clear();
}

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

void Effects::Explode(glm::vec3 at) {
  Emit(glow_, at, 14.0f, 40,
       {{}, {}, 0, 1.1f, 3, 9, {1.0f, 0.85f, 0.4f, 1.0f}, {0.9f, 0.2f, 0.05f, 0.0f}});
  Emit(smoke_, at, 5.0f, 30,
       {{}, {0, 3, 0}, 0, 4.0f, 5, 18, {0.25f, 0.22f, 0.2f, 0.8f}, {0.5f, 0.5f, 0.5f, 0.0f}});
}

void Effects::Spark(glm::vec3 at) {
  Emit(glow_, at, 10.0f, 8,
       {{}, {}, 0, 0.3f, 1.2f, 0.3f, {1.0f, 0.95f, 0.6f, 1.0f}, {1.0f, 0.5f, 0.1f, 0.0f}});
}

void Effects::Update(World& world, float dt) {
  if (!hookedWorld_) {
    hookedWorld_ = &world;
    hook_ = DamageManager::AddDeathHook(
        world, [this](DamageManager& dying) { Explode(dying.transform().position()); });
  }
  // Hits show as a drop in hit points since the last frame.
  std::vector<Watched> seen;
  smokeClock_ += dt;
  const bool puff = smokeClock_ >= kSmokeInterval;
  if (puff) smokeClock_ = 0;
  ForEachActive(world, [&](SceneObject& o) {
    DamageManager* damage = o.GetComponent<DamageManager>();
    if (!damage || damage->IsDead()) return;
    int before = damage->hitPoints;
    for (const Watched& w : watched_)
      if (w.damage.TryGet() == damage) before = w.hitPoints;
    if (damage->hitPoints < before) Spark(o.transform().position());
    if (puff && damage->hitPoints <= kSmokingHitPoints)
      Emit(
          smoke_, o.transform().position(), 0.8f, 1,
          {{}, {0, 1, 0}, 0, 2.5f, 1.5f, 7, {0.2f, 0.2f, 0.2f, 0.7f}, {0.45f, 0.45f, 0.45f, 0.0f}});
    seen.push_back({Ref<DamageManager>(*damage), damage->hitPoints});
  });
  watched_ = std::move(seen);
  for (auto* list : {&glow_, &smoke_}) {
    for (Particle& p : *list) {
      p.age += dt;
      p.position += p.velocity * dt;
      p.velocity *= std::max(0.0f, 1.0f - 1.5f * dt);
    }
    std::erase_if(*list, [](const Particle& p) { return p.age >= p.life; });
  }
}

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

void Effects::AddParticles(const std::vector<Particle>& particles, glm::vec3 right, glm::vec3 up) {
  for (const Particle& p : particles) {
    const float t = std::clamp(p.age / p.life, 0.0f, 1.0f);
    const float size = glm::mix(p.size0, p.size1, t);
    AddQuad(p.position, right * size, up * size, glm::mix(p.color0, p.color1, t));
  }
}

void Effects::AddTracers(World& world, const CameraView& view, double stepLeft) {
  ForEachActive(world, [&](SceneObject& o) {
    const WeaponController* weapon = o.GetComponent<WeaponController>();
    if (!weapon) return;
    for (const WeaponController::Round& round : weapon->rounds()) {
      const glm::vec3 head =
          round.position - round.direction * (weapon->roundSpeed * static_cast<float>(stepLeft));
      const glm::vec3 tail =
          head - round.direction * std::min(kTracerLength, round.travelled + 2.0f);
      const glm::vec3 middle = (head + tail) * 0.5f;
      const glm::vec3 toEye = view.position - middle;
      glm::vec3 side = glm::cross(round.direction, toEye);
      if (glm::length(side) < 1e-4f) continue;
      const float width = std::max(0.3f, glm::length(toEye) * 0.004f);
      side = glm::normalize(side) * width;
      AddQuad(middle, (head - tail) * 0.5f, side, {1.0f, 0.75f, 0.3f, 1.0f}, true);
    }
  });
}

void Effects::Draw(World& world, const CameraView& view, double stepLeft) {
  const glm::mat4 cameraToWorld = glm::inverse(view.view);
  const glm::vec3 right = glm::vec3(cameraToWorld[0]);
  const glm::vec3 up = glm::vec3(cameraToWorld[1]);
  program_.Use();
  program_.Set("viewProjection", view.projection * view.view);
  glEnable(GL_BLEND);
  glDepthMask(GL_FALSE);
  vertices_.clear();
  AddParticles(smoke_, right, up);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  buffer_.Upload(vertices_, true);
  buffer_.Draw(GL_TRIANGLES);
  vertices_.clear();
  AddParticles(glow_, right, up);
  AddTracers(world, view, stepLeft);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE);
  buffer_.Upload(vertices_, true);
  buffer_.Draw(GL_TRIANGLES);
  glDepthMask(GL_TRUE);
  glDisable(GL_BLEND);
}

}  // namespace contrail::frontend
