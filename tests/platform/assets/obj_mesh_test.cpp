#include "platform/assets/obj_mesh.h"

#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <glm/common.hpp>

#include "support/log_capture.h"
#include "platform/storage/temp_folder.h"

namespace contrail {
namespace {

class ObjMeshTest : public ::testing::Test {
 protected:
  std::filesystem::path Write(const std::string& name, const std::string& text) {
    const auto file = folder.path() / name;
    std::ofstream(file) << text;
    return file;
  }
  TempFolder folder{"obj-mesh"};
  testing::LogCapture log;
};

TEST_F(ObjMeshTest, PolygonsOfEveryShapeBecomeTriangles) {
  // A quad in one shape and a triangle in another, with normals and texture
  // coordinates the reader does not keep, and a material file that is absent.
  const auto file = Write("two.obj",
                          "mtllib missing.mtl\n"
                          "v 0 0 0\nv 1 0 0\nv 1 1 0\nv 0 1 0\nv 0 0 1\n"
                          "vn 0 0 1\nvt 0 0\n"
                          "o Quad\nf 1/1/1 2/1/1 3/1/1 4/1/1\n"
                          "o Tri\nf -1 1 2\n");
  const std::optional<Mesh> mesh = LoadObjMesh(file, "Models/Two");
  ASSERT_TRUE(mesh);
  EXPECT_EQ(mesh->name, "Models/Two");
  EXPECT_EQ(mesh->vertices.size(), 5u);
  // Two triangles covering the quad, then the triangle with its index from the end.
  ASSERT_EQ(mesh->indices.size(), 9u);
  EXPECT_EQ(std::set<std::uint32_t>(mesh->indices.begin(), mesh->indices.begin() + 6),
            (std::set<std::uint32_t>{0, 1, 2, 3}));
  EXPECT_EQ(std::vector<std::uint32_t>(mesh->indices.begin() + 6, mesh->indices.end()),
            (std::vector<std::uint32_t>{4, 0, 1}));
}

TEST_F(ObjMeshTest, ABadFileIsReportedAndGivesNothing) {
  struct Case {
    const char* name;
    const char* text;  // nullptr: the file is not there
    const char* reason;
  };
  const Case cases[] = {
      {"absent.obj", nullptr, "absent.obj"},
      {"outside.obj", "v 0 0 0\nv 1 0 0\nv 1 1 0\nf 1 2 9\n", "a vertex the file does not have"},
      {"empty.obj", "# nothing\nv 0 0 0\n", "no triangles"},
      {"huge.obj", "v 1e999 0 0\nv 1 0 0\nv 1 1 0\nf 1 2 3\n", "not a number"},
  };
  for (const Case& c : cases) {
    const auto file = c.text ? Write(c.name, c.text) : folder.path() / c.name;
    EXPECT_FALSE(LoadObjMesh(file, "m")) << c.name;
    EXPECT_TRUE(log.HasErrorContaining(c.reason)) << c.name;
  }
}

TEST_F(ObjMeshTest, TheShippedPlaneIsAPlaneNoseForward) {
  const std::optional<Mesh> plane =
      LoadObjMesh(std::filesystem::path(CONTRAIL_ASSET_DIR) / "Models/Plane.obj", "Models/Plane");
  ASSERT_TRUE(plane);
  glm::vec3 low(1e9f), high(-1e9f);
  for (const glm::vec3& v : plane->vertices) {
    low = glm::min(low, v);
    high = glm::max(high, v);
  }
  // About as big as its collider (10 m span, 9 m long), level, nose on +z,
  // with the fin above the body.
  EXPECT_NEAR(high.x - low.x, 10.0f, 0.5f);
  EXPECT_NEAR(high.z - low.z, 9.5f, 0.6f);
  EXPECT_NEAR(high.x, -low.x, 0.01f);
  EXPECT_GT(high.y, 1.5f);
  EXPECT_GT(high.z, 4.0f);
  EXPECT_TRUE(log.errors().empty());
}

}  // namespace
}  // namespace contrail
