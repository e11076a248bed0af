#include "platform/assets/obj_mesh.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <fstream>
#include <glm/common.hpp>
#include <set>
#include <string>

#include "platform/storage/temp_folder.h"
#include "support/log_capture.h"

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

// The library once opened the material files a model named (a FIFO hung the
// load, /dev/zero took a gigabyte) and met a weight of 8e20 with undefined
// behaviour. Only the lines the game uses reach it, checked.
TEST_F(ObjMeshTest, OnlyCheckedVertexAndFaceLinesReachTheLibrary) {
  ASSERT_EQ(mkfifo((folder.path() / "hang.mtl").c_str(), 0600), 0);
  const std::string triangle = "v 0 0 0\nv 1 0 0\nv 1 1 0\n";
  std::string manyCorners = triangle + "f";
  for (int i = 0; i < 65; ++i) manyCorners += " " + std::to_string(i % 3 + 1);
  struct Case {
    const char* what;
    std::string text;
    const char* refusal;  // nullptr: one triangle is read
  };
  const Case cases[] = {
      {"a material file that is a FIFO", "mtllib hang.mtl\nusemtl x\n" + triangle + "f 1 2 3\n",
       nullptr},
      {"a material file outside", "mtllib ../../../../dev/zero\n" + triangle + "f 1 2 3\n",
       nullptr},
      {"a weight out of range", triangle + "vw 1 8e20\nvw 2147483648 1\nf 1 2 3\n", nullptr},
      {"lines the game has no use for", triangle + "vp 1e999\nl 1 2\np 9\ns 1\nf 1 2 3\n", nullptr},
      {"a vertex beyond a float", "v 1e39 0 0\nv 1 0 0\nv 1 1 0\nf 1 2 3\n",
       "a vertex is not a number"},
      {"a vertex short of a number", "v 1 0\nv 1 0 0\nv 1 1 0\nf 1 2 3\n",
       "a vertex is not a number"},
      {"a corner beyond an int", triangle + "f 1 2 99999999999\n", "does not have"},
      {"a corner before the first vertex", triangle + "f 1 2 -4\n", "does not have"},
      {"a corner that is no number", triangle + "f 1 2 x\n", "does not have"},
      {"a face of 65 corners", manyCorners + "\n", "more than 64 corners"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    log.clear();
    const std::optional<Mesh> mesh = LoadObjMesh(Write("model.obj", c.text), "m");
    if (c.refusal) {
      EXPECT_FALSE(mesh);
      EXPECT_TRUE(log.HasErrorContaining(c.refusal)) << ::testing::PrintToString(log.lines());
    } else {
      ASSERT_TRUE(mesh) << ::testing::PrintToString(log.lines());
      EXPECT_EQ(mesh->indices, (std::vector<std::uint32_t>{0, 1, 2}));
      EXPECT_TRUE(log.errors().empty());
    }
  }
  // The model itself a FIFO: refused at once, not waited on.
  EXPECT_FALSE(LoadObjMesh(folder.path() / "hang.mtl", "m"));
  EXPECT_TRUE(log.HasErrorContaining("not a regular file"));
}

TEST_F(ObjMeshTest, TheShippedPlanesArePlanesNoseForwardEachOfItsOwnSize) {
  // Span and length: about as big as the planes' colliders, and each its own shape.
  struct Case {
    const char* model;
    float span, length;
  };
  for (const Case& c : {Case{"Trainer", 10.4f, 8.6f}, Case{"Interceptor", 8.4f, 11.4f},
                        Case{"Brawler", 13.2f, 11.8f}}) {
    const std::string path = std::string("Models/") + c.model;
    const std::optional<Mesh> plane =
        LoadObjMesh(std::filesystem::path(CONTRAIL_ASSET_DIR) / (path + ".obj"), path);
    ASSERT_TRUE(plane) << c.model;
    glm::vec3 low(1e9f), high(-1e9f);
    for (const glm::vec3& v : plane->vertices) {
      low = glm::min(low, v);
      high = glm::max(high, v);
    }
    // Level and mirrored, nose on +z, with a fin above the body.
    EXPECT_NEAR(high.x - low.x, c.span, 0.3f) << c.model;
    EXPECT_NEAR(high.z - low.z, c.length, 0.3f) << c.model;
    EXPECT_NEAR(high.x, -low.x, 0.01f) << c.model;
    EXPECT_GT(high.y, 1.5f) << c.model;
    EXPECT_GT(high.z, 4.0f) << c.model;
  }
  EXPECT_TRUE(log.errors().empty());
}

}  // namespace
}  // namespace contrail
