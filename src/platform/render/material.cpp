/*
 * Keeps textures and keywords by name, storing no null textures, so clearing one removes its
 * entry.
 */
#include "platform/render/material.h"

namespace contrail {

void Material::SetTexture(std::string_view property, std::shared_ptr<const Texture> texture) {
  if (!texture) {
    if (auto found = textures_.find(property); found != textures_.end()) textures_.erase(found);
    return;
  }
  // Replaces a texture already held under this name, where emplace would keep the old one.
  textures_.insert_or_assign(std::string(property), std::move(texture));
}

std::shared_ptr<const Texture> Material::GetTexture(std::string_view property) const {
  const auto found = textures_.find(property);
  return found == textures_.end() ? nullptr : found->second;
}

void Material::DisableKeyword(std::string_view keyword) {
  if (auto found = keywords_.find(keyword); found != keywords_.end()) keywords_.erase(found);
}

}  // namespace contrail
