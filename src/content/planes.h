#pragma once
// The game's planes as content: their names, the one material each plane is
// drawn with everywhere, and the models the menu's carousels show. Plane i
// is plane record i of the save.
#include <array>
#include <memory>
#include <string>

#include "platform/core/template.h"
#include "platform/render/material.h"

namespace contrail::content {

inline constexpr std::array<const char*, 3> kPlaneNames = {"Trainer", "Interceptor", "Brawler"};

// The material plane `plane` is drawn with, in the menu and in flight, so the
// skin painted in the menu is the one flown; nullptr for an unknown plane.
std::shared_ptr<Material> PlaneMaterial(int plane);
// Fresh, unpainted materials: every start of the game begins with these.
void ResetPlaneMaterials();

// The model plane `plane` is drawn as: "Models/" and its name (an unknown
// plane's, from a damaged save, is the first plane's).
std::string PlaneModelPath(int plane);

// A child "Body" of `plane` drawn as the model of plane `model` in `material`.
SceneObject& AddPlaneBody(SceneObject& plane, int model, std::shared_ptr<Material> material);

// The menu model of plane `plane`: a root named after the plane carrying a
// MatHandler with the plane's material, and its body.
Template PlaneModel(int plane);

}  // namespace contrail::content
