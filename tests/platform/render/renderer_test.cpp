#include "platform/render/renderer.h"

#include <gtest/gtest.h>

#include <memory>

#include "platform/core/scene_object.h"
#include "platform/core/world.h"
#include "platform/kits/kit_expect.h"
#include "platform/render/mesh_filter.h"

namespace contrail::testing {
namespace {

TEST(MeshRendererTest, BoundsFollowTheVerticesUnderParentScaleAndRotation) {
  World world;
  SceneObject& parent = world.CreateObject("Convoy");
  parent.transform().localPosition = {10, 0, 0};
  parent.transform().localScale = {2, 2, 2};
  SceneObject& truck = world.CreateObject("Truck", &parent);
  truck.transform().localScale = {2, 1, 0.5f};
  truck.transform().SetLocalEulerAngles({0, 90, 0});
  MeshRenderer& renderer = truck.AddComponent<MeshRenderer>();
  auto mesh = std::make_shared<Mesh>();
  // An off-centre box from (0, 0, 0) to (1, 2, 4).
  for (float x : {0.0f, 1.0f})
    for (float y : {0.0f, 2.0f})
      for (float z : {0.0f, 4.0f}) mesh->vertices.push_back({x, y, z});
  MeshFilter& filter = truck.AddComponent<MeshFilter>();
  filter.sharedMesh = mesh;

  // Scaled (2, 1, 0.5) it spans 2 on each axis; yawed 90° its z turns to +x and its x
  // to -z; the parent doubles it and moves it by 10 on x.
  Bounds box = renderer.bounds();
  EXPECT_TRUE(Near(box.min(), {10, 0, -4}));
  EXPECT_TRUE(Near(box.max(), {14, 4, 0}));
  EXPECT_TRUE(Near(box.size(), {4, 4, 4}));

  // 45° between axes: the box around a turned square is wider than the square.
  truck.transform().localScale = glm::vec3(1);
  mesh->vertices = {{-1, -1, -1}, {1, -1, -1}, {-1, 1, -1}, {1, 1, -1},
                    {-1, -1, 1},  {1, -1, 1},  {-1, 1, 1},  {1, 1, 1}};
  truck.transform().SetLocalEulerAngles({0, 45, 0});
  box = renderer.bounds();
  EXPECT_TRUE(Near(box.center, {10, 0, 0}));
  EXPECT_TRUE(Near(box.extents, {2 * 1.41421f, 2, 2 * 1.41421f}));

  // No mesh: a unit cube around the object's origin.
  filter.sharedMesh = nullptr;
  truck.transform().SetLocalEulerAngles({0, 0, 0});
  box = renderer.bounds();
  EXPECT_TRUE(Near(box.center, {10, 0, 0}));
  EXPECT_TRUE(Near(box.extents, {1, 1, 1}));
}

}  // namespace
}  // namespace contrail::testing
