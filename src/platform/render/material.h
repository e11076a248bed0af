#pragma once
// Materials: a main texture, further textures by property name ("_EmissionMap")
// and shader keywords ("_EMISSION"). A material is shared by every model that
// draws with it, so repainting it in the menu repaints the plane in flight.
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>

#include "platform/assets/assets.h"
#include "platform/assets/color.h"

namespace contrail {

class Material {
 public:
  explicit Material(std::string name) : name_(std::move(name)) {}

  const std::string& name() const { return name_; }
  Color color;

  // The main texture; nullptr clears it.
  void SetMainTexture(std::shared_ptr<const Texture> texture) { mainTexture_ = std::move(texture); }
  const std::shared_ptr<const Texture>& mainTexture() const { return mainTexture_; }

  // A named texture property; nullptr clears it. Unknown names read nullptr.
  void SetTexture(std::string_view property, std::shared_ptr<const Texture> texture);
  std::shared_ptr<const Texture> GetTexture(std::string_view property) const;

  void EnableKeyword(std::string_view keyword) { keywords_.emplace(keyword); }
  void DisableKeyword(std::string_view keyword);
  bool IsKeywordEnabled(std::string_view keyword) const { return keywords_.contains(keyword); }

 private:
  std::string name_;
  std::shared_ptr<const Texture> mainTexture_;
  std::map<std::string, std::shared_ptr<const Texture>, std::less<>> textures_;
  std::set<std::string, std::less<>> keywords_;
};

}  // namespace contrail
