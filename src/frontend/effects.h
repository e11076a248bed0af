#pragma once
// What the world shows of fighting: tracers along the rounds in flight,
// sparks and a flash where a hit lands, smoke and then fire trailing from a
// hurt plane, and a fireball with smoke and burning debris where something
// dies. Hits on the player's plane redden the screen's edge and shake the
// view for a moment; enemies far off carry corner marks in their own colour.
// The game keeps none of this; the front end reads it off the weapons and
// damage managers each frame.
#include <cstdint>
#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>
#include <random>
#include <vector>

#include "frontend/gl_program.h"
#include "frontend/view_math.h"
#include "platform/core/handle.h"

namespace contrail {
class DamageManager;
class SceneObject;
class World;
}  // namespace contrail

namespace contrail::frontend {

class Effects {
 public:
  // Below these shares of its full hit points a plane trails smoke, then burns.
  static constexpr float kSmokingShare = 0.6f;
  static constexpr float kBurningShare = 0.35f;
  // How long the view shakes after the player is hit, in seconds.
  static constexpr float kShakeSeconds = 0.35f;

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
  // `view` turned a little this way and that while the view shakes.
  glm::mat4 Shaken(const glm::mat4& view);

  void Explode(glm::vec3 at);
  void Spark(glm::vec3 at);

  // How red the screen's edge is (0..1) and how much shaking is left.
  float hurt() const { return hurt_; }
  float shakeLeft() const { return shake_; }

 private:
  struct Particle {
    glm::vec3 position, velocity;
    float age = 0, life = 1;
    float size0 = 1, size1 = 1;
    glm::vec4 color0, color1;
    float gravity = 0;  // units per second squared, downward
  };
  struct Watched {
    Ref<DamageManager> damage;
    int hitPoints;
  };
  struct Marked {
    Ref<SceneObject> target;
    glm::vec4 color;
  };
  void Emit(std::vector<Particle>& into, glm::vec3 at, float speed, int count, Particle look);
  void Trail(const SceneObject& plane, float share);
  void AddTracers(World& world, const CameraView& view, double stepLeft);
  void AddQuad(glm::vec3 center, glm::vec3 right, glm::vec3 up, glm::vec4 color,
               bool streak = false);
  void AddParticles(const std::vector<Particle>& particles, const CameraView& view, glm::vec3 right,
                    glm::vec3 up);
  void AddMarks(const CameraView& view, double stepLeft, glm::vec3 right, glm::vec3 up);
  void AddHurtEdge(const CameraView& view);
  void DrawBatch(GLenum sourceFactor, GLenum destinationFactor);

  World* hookedWorld_ = nullptr;
  std::uint64_t hook_ = 0;
  std::vector<Watched> watched_;
  std::vector<Marked> marked_;
  std::vector<Particle> glow_, smoke_, fire_, debris_;  // fire is drawn over smoke
  float trailClock_ = 0;
  float hurt_ = 0, shake_ = 0;
  std::mt19937 random_{7};
  GlProgram program_;
  VertexBuffer buffer_{3, 2, 4};
  std::vector<float> vertices_;
};

}  // namespace contrail::frontend
