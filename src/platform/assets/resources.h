#pragma once
// The resource registry: paths such as "Shop/Characters/Jet1" or
// "UI/LevelImages/desert", each naming one asset. Content fills it at start
// up; menus and levels look assets up by path or take a whole folder.
#include <concepts>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>
#include <vector>

#include "platform/assets/assets.h"
#include "platform/core/template.h"

namespace contrail {

template <class T>
concept ResourceKind = std::same_as<T, Template> || std::same_as<T, Mesh> ||
    std::same_as<T, Texture> || std::same_as<T, Sprite> || std::same_as<T, AudioClip>;

class Resources {
 public:
  // Adding a path that is taken replaces its asset; the path keeps its place
  // in the folder order. An empty pointer is refused with an error.
  template <class T>
  requires ResourceKind<std::remove_const_t<T>>
  void Add(std::string path, std::shared_ptr<T> asset) {
    if (!asset) {
      RefuseEmpty(path);
      return;
    }
    Store(std::move(path), std::shared_ptr<const std::remove_const_t<T>>(std::move(asset)));
  }
  template <ResourceKind T>
  void Add(std::string path, T asset) {
    Store(std::move(path), std::make_shared<const T>(std::move(asset)));
  }

  // The asset at a path; nullptr when the path is unknown or holds another kind.
  template <ResourceKind T>
  std::shared_ptr<const T> Load(std::string_view path) const {
    const auto found = index_.find(path);
    if (found == index_.end()) return nullptr;
    return Get<T>(entries_[found->second].asset);
  }

  // The assets of one kind directly in a folder ("UI/LevelImages" holds
  // "UI/LevelImages/desert" but not "UI/LevelImages/old/desert"), in the
  // order their paths were first added. That order is fixed: menus that list
  // a folder (shop pages, level images) rely on it. Trailing slashes on the
  // folder are ignored; the empty folder holds the paths without a slash.
  template <ResourceKind T>
  std::vector<std::shared_ptr<const T>> LoadAll(std::string_view folder) const {
    std::vector<std::shared_ptr<const T>> found;
    for (const Entry& entry : entries_)
      if (DirectlyIn(entry.path, folder))
        if (auto asset = Get<T>(entry.asset)) found.push_back(std::move(asset));
    return found;
  }

 private:
  using Asset = std::variant<std::shared_ptr<const Template>, std::shared_ptr<const Mesh>,
                             std::shared_ptr<const Texture>, std::shared_ptr<const Sprite>,
                             std::shared_ptr<const AudioClip>>;
  struct Entry {
    std::string path;
    Asset asset;
  };

  template <class T>
  static std::shared_ptr<const T> Get(const Asset& asset) {
    const auto* held = std::get_if<std::shared_ptr<const T>>(&asset);
    return held ? *held : nullptr;
  }
  static bool DirectlyIn(std::string_view path, std::string_view folder);
  static void RefuseEmpty(const std::string& path);
  void Store(std::string path, Asset asset);

  std::vector<Entry> entries_;  // in the order paths were first added
  std::map<std::string, std::size_t, std::less<>> index_;
};

}  // namespace contrail
