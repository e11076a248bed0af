#pragma once
// The levels' landscapes: height fields turned into concave ground meshes
// (triangle meshes, marked as ground).
// Every landscape is laid out for a flight along +z from the start near the
// origin; x is across the course.
#include <functional>
#include <memory>

#include "platform/assets/assets.h"
#include "platform/render/ground_paint.h"

namespace contrail {
class SceneObject;
class World;
}  // namespace contrail

namespace contrail::content {

// Height of the ground (world y) at a point of the map.
using HeightField = std::function<float(float x, float z)>;

enum class Landscape { TrainingField, Coast, Canyon, Desert, Mountains, Sea, NightAirfield };

HeightField HeightOf(Landscape landscape);

// A square grid of `cells` × `cells` quads, `size` metres on a side, centred
// on (centreX, centreZ), its vertices raised to the field.
std::shared_ptr<Mesh> GroundMesh(const HeightField& height, float size, int cells, float centreX,
                                 float centreZ);

// How the window paints the landscape (sea, sand, snow, night).
GroundLook LookOf(Landscape landscape);

// The height of the landscape's drawn ground at (x, z): the mesh's surface,
// which lies between its vertices on the field.
float MeshHeightAt(Landscape landscape, float x, float z);

// "Terrain" under `level`: the landscape's mesh as a concave ground collider,
// with the GroundPaint the window paints it by. Its outermost vertices are
// drawn out far past the map (at the heights of its edge), so the ground
// runs on to the horizon and the map's edge never shows.
SceneObject& AddTerrain(World& world, SceneObject& level, Landscape landscape);

}  // namespace contrail::content
