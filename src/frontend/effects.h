#pragma once
// What the world shows of fighting: tracers along the rounds in flight,
// sparks where a hit lands, smoke from a badly hurt plane and an explosion
// where something dies. The game keeps none of this; the front end reads it
// off the weapons and damage managers each frame.
#include <cstdint>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>
#include <random>
#include <vector>

#include "frontend/gl_program.h"
#include "frontend/view_math.h"
#include "platform/core/handle.h"

namespace contrail {
class DamageManager;
class World;
}  // namespace contrail

namespace contrail::frontend {

class Effects {
 public:
  // Below this many hit points a plane trails smoke.
  static constexpr int kSmokingHitPoints = 40;

  Effects();
  Effects(const Effects&) = delete;
  Effects& operator=(const Effects&) = delete;
  ~Effects();

  // Follows the damage of `world`'s objects for `dt` seconds of game time.
  // The first call ties the effects to that world until Forget.
  void Update(World& world, float dt);
  // Lets go of the world, before it ends, and of every effect shown.
  void Forget();
  void Draw(World& world, const CameraView& view, double stepLeft);

  void Explode(glm::vec3 at);
  void Spark(glm::vec3 at);

 private:
  struct Particle {
    glm::vec3 position, velocity;
    float age = 0, life = 1;
    float size0 = 1, size1 = 1;
    glm::vec4 color0, color1;
  };
  struct Watched {
    Ref<DamageManager> damage;
    int hitPoints;
  };
  void Emit(std::vector<Particle>& into, glm::vec3 at, float speed, int count, Particle look);
  void AddTracers(World& world, const CameraView& view, double stepLeft);
  void AddQuad(glm::vec3 center, glm::vec3 right, glm::vec3 up, glm::vec4 color,
               bool streak = false);
  void AddParticles(const std::vector<Particle>& particles, glm::vec3 right, glm::vec3 up);

  World* hookedWorld_ = nullptr;
  std::uint64_t hook_ = 0;
  std::vector<Watched> watched_;
  std::vector<Particle> glow_, smoke_;
  float smokeClock_ = 0;
  std::mt19937 random_{7};
  GlProgram program_;
  VertexBuffer buffer_{3, 2, 4};
  std::vector<float> vertices_;
};

}  // namespace contrail::frontend
