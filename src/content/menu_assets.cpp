/*
 * Fills the resource table with the models, textures, sprites and button template that menu code
 * later asks for by path. One string does three jobs for a picture: with ".png" added it finds the
 * file, and unchanged it names the texture and keys the resource. Installation has to come before
 * the panels are built, since the coin wallet loads "UI/Coin" while it is being made.
 */
#include "content/menu_assets.h"

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "content/game_data.h"
#include "content/initial_save.h"
#include "content/level_button.h"
#include "content/planes.h"
#include "platform/assets/image_decoder.h"
#include "platform/assets/obj_mesh.h"
#include "platform/assets/resources.h"

namespace contrail::content {
namespace {

// The picture for resource `path`, named after that path.
std::optional<Texture> Picture(const std::filesystem::path& folder, const std::string& path) {
  std::optional<Texture> texture = LoadShippedPicture(folder, path + ".png");
  if (texture) texture->name = path;
  return texture;
}

// The decoded texture is moved into shared ownership, so the sprite keeps its pixels alive once
// this function returns. With no texture, nothing is registered under the path.
void AddSprite(Resources& resources, const std::filesystem::path& folder, const std::string& path) {
  if (std::optional<Texture> texture = Picture(folder, path))
    resources.Add(path, Sprite{path, std::make_shared<const Texture>(std::move(*texture))});
}

}  // namespace

void InstallMenuAssets(Resources& resources, const std::filesystem::path& pictureFolder) {
  for (const char* model : {"Trainer", "Interceptor", "Brawler", "Ring", "Tree", "Pine", "HouseWalls",
                            "HouseRoof", "Rock", "Ship", "Person", "RunwayLight"}) {
    const std::string path = std::string("Models/") + model;
    // A mesh that doesn't load leaves its key unregistered, and the loop goes on to the next
    // model.
    if (std::optional<Mesh> mesh = LoadObjMesh(pictureFolder / (path + ".obj"), path))
      resources.Add(path, std::move(*mesh));
  }
  // The shipped tables say which pictures exist: one skin texture per plane
  // and skin, one picture per level.
  const DataModel shipped = InitialSave().data;
  for (std::size_t plane = 0; plane < kPlaneNames.size(); ++plane)
    resources.Add("Shop/Characters/" + std::string(kPlaneNames[plane]),
                  PlaneModel(static_cast<int>(plane)));
  for (std::size_t plane = 0; plane < shipped.characterSkinT20.size(); ++plane) {
    // The inner bound is read for each plane, so planes may have different numbers of skins.
    for (std::size_t skin = 0; skin < shipped.characterSkinT20[plane].skinModel.size(); ++skin) {
      const std::string path =
          "Shop/CharacterTextures/" + std::to_string(plane) + "/" + std::to_string(skin);
      // Registered as a plain Texture, unlike the interface pictures below, which AddSprite wraps
      // in a Sprite.
      if (std::optional<Texture> texture = Picture(pictureFolder, path))
        resources.Add(path, std::move(*texture));
    }
  }

  resources.Add("UI/Level/LevelTemplate", LevelButtonTemplate());
  for (const LevelModelT20& level : shipped.levelModel)
    AddSprite(resources, pictureFolder, "UI/LevelImages/" + level.imageLink);
  AddSprite(resources, pictureFolder, "UI/Lock");
  AddSprite(resources, pictureFolder, "UI/Coin");
  AddSprite(resources, pictureFolder, "UI/TargetLock");
}

std::filesystem::path ShippedPictureFolder() { return FindGameData().folder; }

}  // namespace contrail::content
