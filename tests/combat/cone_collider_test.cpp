/*
 * Builds cones through the same path a scene uses and compares the mesh, collider and local scale
 * they end up with against values worked out by hand. The fixture puts the template into the
 * resources first; MakeCone then creates an inactive object, fills in the settings and activates
 * it, and the tests read the outcome from the component, from the MeshCollider beside it and from
 * the transform, mostly without running a frame. The template's own vertex layout is tested
 * separately, because the checks on reshaped cones pick vertices by index and depend on it.
 */
#include "combat/cone_collider.h"

#include <gtest/gtest.h>

#include <cmath>
#include <glm/geometric.hpp>

#include "content/cone_template.h"
#include "platform/core/scene_object.h"
#include "platform/physics/physics.h"
#include "platform/render/mesh_filter.h"
#include "support/engine_test.h"

namespace contrail::testing {
namespace {

// An absolute tolerance for lengths and positions; the radius check multiplies it by the radius.
constexpr float kClose = 1e-4f;

class ConeColliderTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    content::AddConeTemplate(engine->resources);
  }

  struct Settings {
    float angle = 45.0f;
    float distance = 1.0f;
    bool trigger = false;
    bool fixScale = true;
  };

  // Fields are set before creation, as a scene sets them.
  ConeCollider& MakeCone(Settings settings, SceneObject* parent = nullptr,
                         glm::vec3 scale = glm::vec3(1.0f)) {
    SceneObject& object = world().CreateObject("Cone", parent);
    // The object stays inactive while its fields are filled in, so the cone is built from these
    // settings and not from the component's defaults.
    object.SetActive(false);
    object.transform().localScale = scale;
    ConeCollider& cone = object.AddComponent<ConeCollider>();
    cone.m_angle = settings.angle;
    cone.m_distance = settings.distance;
    cone.m_isTrigger = settings.trigger;
    cone.m_isFixScale = settings.fixScale;
    object.SetActive(true);
    return cone;
  }
};

// Every third of the first 36 vertices is an apex and stays at the origin;
// every other vertex lands on the base circle, the cap centre on the base centre.
TEST_F(ConeColliderTest, ReshapesTheTemplateToTheLengthAndOpening) {
  // The angle is measured from the axis to the side, so radius = distance * tan(angle): 10 * tan
  // 30° = 5.7735, and 2 * tan 88.5° = 2 * 38.1885.
  struct Case {
    float angle, distance, radius;
  } cases[] = {{45.0f, 1.0f, 1.0f}, {30.0f, 10.0f, 5.7735f}, {88.5f, 2.0f, 2 * 38.1885f}};
  const auto source = engine->resources.Load<Template>("Prefab/ConeCollider");
  ASSERT_TRUE(source);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.angle);
    ConeCollider& cone = MakeCone({c.angle, c.distance});
    ASSERT_TRUE(cone.m_mesh);
    const std::vector<glm::vec3>& v = cone.m_mesh->vertices;
    // More than 37 means that vertices follow the cap centre at index 36; the last branch below
    // holds those to the base circle too.
    ASSERT_GT(v.size(), 37u);
    for (std::size_t j = 0; j < v.size(); ++j) {
      SCOPED_TRACE(j);
      if (j < 36 && j % 3 == 2) {
        EXPECT_EQ(v[j], glm::vec3(0.0f));
      } else if (j == 36) {
        // The cap centre lies on the axis, at radius 0, so it would fail the rim check and needs
        // its own branch.
        EXPECT_NEAR(glm::distance(v[j], glm::vec3(0, 0, c.distance)), 0.0f, kClose);
      } else {
        EXPECT_NEAR(v[j].z, c.distance, kClose);
        // The tolerance grows with the radius: for the widest cone, about 76.4 across the axis, it
        // allows roughly 0.0076, which leaves room for float error and the rounded table values.
        EXPECT_NEAR(std::hypot(v[j].x, v[j].y), c.radius, c.radius * kClose);
      }
    }
    const MeshCollider* collider = cone.object().GetComponent<MeshCollider>();
    ASSERT_NE(collider, nullptr);
    EXPECT_EQ(collider->sharedMesh, cone.m_mesh);
    EXPECT_TRUE(collider->convex);
    EXPECT_FALSE(collider->isTrigger);
  }
}

TEST_F(ConeColliderTest, TemplateHasTwelveSidesApexThirdAndACapCentre) {
  const auto source = engine->resources.Load<Template>("Prefab/ConeCollider");
  ASSERT_TRUE(source);
  SceneObject& copy = world().Instantiate(*source);
  const MeshFilter* holder = copy.GetComponent<MeshFilter>();
  ASSERT_TRUE(holder && holder->sharedMesh);
  const Mesh& mesh = *holder->sharedMesh;
  ASSERT_GE(mesh.vertices.size(), 37u);
  for (std::size_t j = 0; j < 36; ++j) {
    SCOPED_TRACE(j);
    if (j % 3 == 2) {
      EXPECT_EQ(mesh.vertices[j], glm::vec3(0.0f));
    } else {
      EXPECT_FLOAT_EQ(mesh.vertices[j].z, 1.0f);
      // Just a lower bound, since the template's exact radius doesn't matter here; the reshaped
      // cones are the ones held to an exact radius.
      EXPECT_GT(std::hypot(mesh.vertices[j].x, mesh.vertices[j].y), 0.5f);
    }
  }
  EXPECT_EQ(mesh.vertices[36], glm::vec3(0, 0, 1));
  ASSERT_EQ(mesh.indices.size() % 3, 0u);
  // With index i pointing at vertex i, vertices 3k to 3k + 2 form side triangle k, its apex last:
  // triangle 1 is 3, 4, 5 with the apex at 5.
  for (std::size_t i = 0; i < 36; ++i) EXPECT_EQ(mesh.indices[i], i);
  for (std::uint32_t index : mesh.indices) EXPECT_LT(index, mesh.vertices.size());
}

TEST_F(ConeColliderTest, MakesATriggerWhenAskedAndKeepsTheTemplateTriangles) {
  ConeCollider& cone = MakeCone({.angle = 20.0f, .distance = 300.0f, .trigger = true});
  // A template is a recipe and holds no mesh itself, so a fresh copy is built to get the untouched
  // mesh for comparison.
  const auto source = world()
                          .Instantiate(*engine->resources.Load<Template>("Prefab/ConeCollider"))
                          .GetComponent<MeshFilter>()
                          ->sharedMesh;
  EXPECT_TRUE(cone.object().GetComponent<MeshCollider>()->isTrigger);
  // Reshaping may move vertices but must not reorder, merge or add them, or the triangles would
  // join the wrong points.
  EXPECT_EQ(cone.m_mesh->indices, source->indices);
  EXPECT_EQ(cone.m_mesh->vertices.size(), source->vertices.size());
}

// The mesh is built in the object's own frame, so where the object stands and
// how it is turned change nothing, and its rotation comes back as it was.
TEST_F(ConeColliderTest, KeepsTheObjectsRotationAndIgnoresItsPlace) {
  SceneObject& carrier = world().CreateObject("Plane");
  carrier.transform().localPosition = {120.0f, 40.0f, -300.0f};
  carrier.transform().SetLocalEulerAngles({10.0f, 35.0f, -20.0f});
  const glm::quat before = carrier.transform().rotation();
  ConeCollider& placed = MakeCone({30.0f, 10.0f}, &carrier);
  const glm::quat after = placed.transform().rotation();
  // q and -q describe the same rotation, so the absolute value of the dot product is compared with
  // 1.
  EXPECT_NEAR(std::abs(glm::dot(before, after)), 1.0f, 1e-6f);

  // The reference cone has the same settings but no parent. Had world positions leaked into the
  // mesh, the vertices would differ by the carrier's offset and turn.
  const ConeCollider& plain = MakeCone({30.0f, 10.0f});
  ASSERT_EQ(placed.m_mesh->vertices.size(), plain.m_mesh->vertices.size());
  for (std::size_t j = 0; j < plain.m_mesh->vertices.size(); ++j)
    EXPECT_NEAR(glm::distance(placed.m_mesh->vertices[j], plain.m_mesh->vertices[j]), 0.0f, kClose);
}

// The fixed local scale is, on each axis, 1 over the product of the ancestors' scales. For the
// three levels x is 1 / (2 * 1 * 3) = 1/6, y is 1 / (4 * 0.5 * 1) = 0.5 and z is 1 / (1 * 5 * 1) =
// 0.2.
TEST_F(ConeColliderTest, CancelsTheScalesOfAllAncestors) {
  struct Case {
    const char* name;
    std::vector<glm::vec3> chain;  // root first
    bool fixScale;
    glm::vec3 expected;
  } cases[] = {
      {"2 then 0.5 on x", {{2, 1, 1}, {0.5f, 1, 1}}, true, {1, 1, 1}},
      {"uniform 2", {{2, 2, 2}}, true, {0.5f, 0.5f, 0.5f}},
      {"three levels", {{2, 4, 1}, {1, 0.5f, 5}, {3, 1, 1}}, true, {1 / 6.0f, 0.5f, 0.2f}},
      {"left alone", {{2, 2, 2}}, false, {3, 3, 3}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SceneObject* parent = nullptr;
    for (const glm::vec3& scale : c.chain) {
      // Each link becomes the parent of the next, so the cone ends up under the last one, with the
      // whole chain above it.
      parent = &world().CreateObject("Link", parent);
      parent->transform().localScale = scale;
    }
    // The object's own scale is discarded when it is fixed.
    const ConeCollider& cone = MakeCone({.fixScale = c.fixScale}, parent, glm::vec3(3.0f));
    const glm::vec3 scale = cone.transform().localScale;
    EXPECT_NEAR(scale.x, c.expected.x, 1e-6f);
    EXPECT_NEAR(scale.y, c.expected.y, 1e-6f);
    EXPECT_NEAR(scale.z, c.expected.z, 1e-6f);
  }
}

TEST_F(ConeColliderTest, WithoutATemplateMeshTheObjectGetsNoCollider) {
  // A template without a build function gives a copy with no MeshFilter. The path resolves, so the
  // error is about the mesh and not about a missing template.
  engine->resources.Add("Prefab/ConeCollider", Template{"Empty", nullptr});
  const ConeCollider& empty = MakeCone({});
  EXPECT_TRUE(logged.HasErrorContaining("carries no mesh"));
  EXPECT_EQ(empty.object().GetComponent<MeshCollider>(), nullptr);
  EXPECT_FALSE(empty.m_mesh);

  engine->resources.Add("Prefab/ConeCollider", Mesh{});  // another kind at the path
  const ConeCollider& wrongKind = MakeCone({});
  EXPECT_TRUE(logged.HasErrorContaining("no cone template at Prefab/ConeCollider"));
  EXPECT_EQ(wrongKind.object().GetComponent<MeshCollider>(), nullptr);
}

// Reading the template builds a copy; it must not stay in the scene.
TEST_F(ConeColliderTest, LeavesNoTemplateCopyBehind) {
  MakeCone({});
  // The frame gives a removal that waits for the end of the frame time to happen.
  Frames(1);
  EXPECT_EQ(world().FindByName("ConeCollider"), nullptr);
  // Finding the cone itself shows that the search above came up empty because the copy is gone,
  // not because the scene is.
  EXPECT_NE(world().FindByName("Cone"), nullptr);
}

}  // namespace
}  // namespace contrail::testing
