#include "frontend/view_math.h"

#include <gtest/gtest.h>

#include <glm/gtc/matrix_transform.hpp>

#include "platform/core/scene_object.h"
#include "platform/core/world.h"
#include "platform/physics/physics.h"
#include "platform/render/camera.h"

namespace contrail::frontend {
namespace {

// Where a world point lands in OpenGL's clip space, divided out.
glm::vec3 Ndc(const CameraView& v, glm::vec3 p) {
  const glm::vec4 clip = v.projection * v.view * glm::vec4(p, 1.0f);
  return glm::vec3(clip) / clip.w;
}

TEST(ViewMathTest, TheCameraLooksAlongItsForwardWithRightOnTheRight) {
  World world;
  SceneObject& eye = world.CreateObject("Eye");
  eye.transform().localPosition = {10, 5, 0};
  eye.transform().SetLocalEulerAngles({0, 90, 0});  // yaw right: looking along +x
  Camera& camera = eye.AddComponent<Camera>();
  const CameraView v = ViewOf(camera, {});
  const glm::vec3 ahead = Ndc(v, {110, 5, 0});
  EXPECT_NEAR(ahead.x, 0, 1e-4);
  EXPECT_NEAR(ahead.y, 0, 1e-4);
  EXPECT_GT(ahead.z, -1);
  EXPECT_LT(ahead.z, 1);
  // The camera's right is -z in the world after that turn; up stays up.
  EXPECT_GT(Ndc(v, {110, 5, -20}).x, 0.1f);
  EXPECT_GT(Ndc(v, {110, 25, 0}).y, 0.1f);
  // The game's own projection agrees on which side is which.
  EXPECT_GT(camera.WorldToScreenPoint({110, 5, -20}).x, camera.pixelWidth / 2.0f);
  // Behind the camera is outside the depth range.
  const glm::vec4 behind = v.projection * v.view * glm::vec4(-90, 5, 0, 1);
  EXPECT_LT(behind.w, 0);
  // A drawing shift moves the eye, not the world.
  EXPECT_EQ(ViewOf(camera, {0, 3, 0}).position, glm::vec3(10, 8, 0));
}

TEST(ViewMathTest, BodiesAreDrawnBackAlongTheirVelocityUntilTheNextStep) {
  World world;
  PhysicsWorld physics(world);
  SceneObject& plane = world.CreateObject("Plane");
  RigidBody& body = plane.AddComponent<RigidBody>();
  body.useGravity = false;
  plane.AddComponent<BoxCollider>();
  SceneObject& wing = world.CreateObject("Wing", &plane);
  SceneObject& tower = world.CreateObject("Tower");
  world.Frame(0.0);
  body.SetVelocity({0, 0, 50});
  EXPECT_EQ(DrawShift(plane, 0.01), glm::vec3(0, 0, -0.5f));
  EXPECT_EQ(DrawShift(wing, 0.01), glm::vec3(0, 0, -0.5f));  // rides on its parent's body
  EXPECT_EQ(DrawShift(tower, 0.01), glm::vec3(0));
  body.isKinematic = true;  // moved by its transform: drawn where it is
  EXPECT_EQ(DrawShift(plane, 0.01), glm::vec3(0));
}

TEST(ViewMathTest, FlatVerticesShadeEachFaceAndSkipBrokenOnes) {
  Mesh mesh;
  mesh.vertices = {{0, 0, 0}, {2, 0, 0}, {0, 0, 4}};
  // Counter-clockwise seen from above, so it faces up; the second face points
  // past the vertices and is left out.
  mesh.indices = {0, 1, 2, 0, 1, 7};
  const std::vector<float> v = FlatVertices(mesh);
  ASSERT_EQ(v.size(), 3u * 8);
  for (int corner = 0; corner < 3; ++corner) {
    const float* p = &v[static_cast<std::size_t>(corner) * 8];
    EXPECT_EQ(glm::vec3(p[3], p[4], p[5]), glm::vec3(0, 1, 0));  // faces up
    EXPECT_GE(p[6], 0);
    EXPECT_LE(p[6], 1);
  }
  // Painted from above: the nose (largest z) at the top of the picture.
  EXPECT_FLOAT_EQ(v[16 + 7], 0.0f);  // vertex 2, z = 4
  EXPECT_FLOAT_EQ(v[0 + 7], 1.0f);   // vertex 0, z = 0
  EXPECT_FLOAT_EQ(v[8 + 6], 1.0f);   // vertex 1, x = 2: the right edge
  EXPECT_TRUE(FlatVertices(Mesh{}).empty());
}

}  // namespace
}  // namespace contrail::frontend
