#pragma once
// The template cone "Prefab/ConeCollider" that cone colliders reshape: twelve
// sides, apex at the origin, axis +z, base ring of radius 1 in z = 1.
namespace contrail {
class Resources;
}

namespace contrail::content {

void AddConeTemplate(Resources& resources);

}  // namespace contrail::content
