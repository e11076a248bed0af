/*
 * Matches paths to folders and stores assets for the registry, keeping `entries_` and `index_` in
 * step.
 */
#include "platform/assets/resources.h"

#include "platform/core/log.h"

namespace contrail {

bool Resources::DirectlyIn(std::string_view path, std::string_view folder) {
  while (!folder.empty() && folder.back() == '/') folder.remove_suffix(1);
  if (!folder.empty()) {
    // The slash test keeps folder "UI/Level" from claiming "UI/LevelImages".
    if (path.size() <= folder.size() + 1 || !path.starts_with(folder) || path[folder.size()] != '/')
      return false;
    path.remove_prefix(folder.size() + 1);
  }
  return !path.empty() && path.find('/') == std::string_view::npos;
}

void Resources::RefuseEmpty(const std::string& path) {
  log::Error("resource " + path + " added without an asset");
}

void Resources::Store(std::string path, Asset asset) {
  if (const auto found = index_.find(path); found != index_.end()) {
    entries_[found->second].asset = std::move(asset);
    return;
  }
  // The current size is the slot the push below fills; `path` is copied here and moved only
  // afterwards.
  index_.emplace(path, entries_.size());
  entries_.push_back({std::move(path), std::move(asset)});
}

}  // namespace contrail
