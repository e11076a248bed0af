/*
 * Puts a picture from the unpacked promotion folder on a button and turns that picture's file name
 * into a store address. OnCreate claims the shared instance and hides the button, and OnEnable
 * loads a first picture once the initializer has a bundle. The index in random and the list in
 * fileNames carry the choice from InitializeImages through LoadImage to OpenURL. ShowAdButton and
 * HideAdButton wait for filesLoadedAndReady.
 */
#include "promo/cp_plugin.h"

#include <filesystem>
#include <optional>
#include <string_view>

#include "data/pref_keys.h"
#include "platform/assets/image_decoder.h"
#include "platform/core/log.h"
#include "platform/core/scene_object.h"
#include "platform/core/world.h"
#include "platform/engine.h"
#include "platform/math/random.h"
#include "promo/cp_plugin_initializer.h"

namespace contrail {
namespace fs = std::filesystem;
namespace {

// The comparison is exact, so "1.PNG" is passed over.
bool IsPictureName(const std::string& name) {
  const fs::path extension = fs::path(name).extension();
  return extension == ".png" || extension == ".jpg";
}

// The name with every `part` removed.
std::string Without(std::string name, std::string_view part) {
  // The search resumes where the last piece was cut out: "12.png.png" without ".png" becomes
  // "12.png", then "12".
  for (auto at = name.find(part); at != std::string::npos; at = name.find(part, at))
    name.erase(at, part.size());
  return name;
}

// A full path under the data folder as a path inside it; nothing for any
// other path, which the promotion may not touch.
std::optional<std::string> InsideDataFolder(std::string_view path) {
  // The closing slash ends the match at a folder boundary: with root "/d", "/d/a/1.png" gives
  // "a/1.png", while "/d2/1.png" is refused.
  const std::string root = engine().data.Root().string() + "/";
  if (!path.starts_with(root)) return std::nullopt;
  return std::string(path.substr(root.size()));
}

}  // namespace

void CPPlugin::OnCreate() {
  // When the claim is refused the object goes, and inCharge_ stays false so that OnEnable does
  // nothing for it.
  inCharge_ = instance.Claim(*this);
  if (!inCharge_) {
    world().Destroy(object());
    return;
  }
  RawImage* image = adImage.TryGet();
  if (!image) {
    log::Error(object().name() + ": the promotion button has no adImage");
    return;
  }
  // The early return above leaves adButton empty, which OnEnable tests before loading anything.
  adButton = image->object().parent();
  SceneObject* button = adButton.TryGet();
  if (!button) {
    log::Error(object().name() + ": the promotion picture has no button above it");
    return;
  }
  button->SetActive(false);
}

void CPPlugin::OnEnable() {
  if (!inCharge_ || !adButton || NoContentServer()) return;  // the initializer says why, once
  const CPPluginInitializer* initializer = CPPluginInitializer::instance.Get();
  // The flag covers a download finished in this run, BundleExists an archive already in the
  // folder.
  if (initializer && (initializer->downloadedSuccessfully || initializer->BundleExists())) {
    InitializeImages();
  } else {
    log::Error("******** Cross Promotion Kit Not Initialized");
  }
}

void CPPlugin::InitializeImages() {
  if (!filesLoadedAndReady) GetFileNames();
  const int count = static_cast<int>(fileNames.size());
  const CPPluginInitializer* initializer = CPPluginInitializer::instance.Get();
  if (initializer && initializer->loadInSequence) {
    // With three pictures a stored 1 gives 2, and a stored 2 gives 3, which wraps to 0. An empty
    // list also ends at 0 here, and LoadImage stops before using it.
    random = engine().prefs.GetInt(pref_keys::kAdImageLoadSequence) + 1;
    // A stored index below 0 (an edited store) starts over like one past the end.
    if (random >= count || random < 0) random = 0;
  } else {
    random = random::Range(0, count);
  }
  // Stored after a random pick too, so a later change to sequence carries on from the picture last
  // chosen.
  engine().prefs.SetInt(pref_keys::kAdImageLoadSequence, random);
  LoadImage();
}

void CPPlugin::GetFileNames() {
  log::Info("************* CP Plugin: Getting File Names");
  const DataFolder& data = engine().data;
  for (const std::string& name : data.List(CPPluginInitializer::kFolderName)) {
    // symlink_status does not follow links, so a link to a picture is not taken for a regular
    // file. The error code overload reports a failed look-up without throwing, and the entry is
    // skipped.
    const std::optional<fs::path> full = data.Resolve(CPPluginInitializer::FolderEntry(name));
    std::error_code ignored;
    if (!full || !fs::is_regular_file(fs::symlink_status(*full, ignored)) || !IsPictureName(name))
      continue;
    // The stored index counts in this order, so it means the same picture only while the folder
    // lists the same way.
    fileNames.push_back(name);
    log::Info("****** CP Plugin: Loaded File: " + name);
  }
}

void CPPlugin::LoadImage() {
  if (fileNames.empty()) {
    log::Error("********* CPK: No Files Found");
    return;
  }
  log::Info("******** CPK: Loading Images");
  const CPPluginInitializer* initializer = CPPluginInitializer::instance.Get();
  // The directory path already ends in a slash, so the name can be appended directly. LoadTexture
  // takes the root off again to reach the file through the data folder.
  const std::string folder = initializer ? initializer->downloadDirectoryPath : "";
  std::shared_ptr<const Texture> texture =
      LoadTexture(folder + fileNames[static_cast<std::size_t>(random)]);
  // A failed load puts null here, so the former picture does not stay up under the new index.
  if (RawImage* image = adImage.TryGet()) image->texture = std::move(texture);
  filesLoadedAndReady = true;
  log::Info("****** CPK: Files Loaded And Ready");
}

std::shared_ptr<const Texture> CPPlugin::LoadTexture(const std::string& path) {
  const std::optional<std::string> entry = InsideDataFolder(path);
  const bool exists = entry && engine().data.Exists(*entry);
  log::Info(std::string("********** CPK: file exists: ") + (exists ? "True" : "False"));
  if (!exists) return nullptr;
  const std::optional<std::string> bytes = engine().data.Read(*entry);
  if (!bytes) return nullptr;
  std::optional<Texture> picture = DecodePicture(fs::path(path).stem().string(), *bytes);
  if (!picture) return nullptr;
  return std::make_shared<const Texture>(std::move(*picture));
}

void CPPlugin::ShowAdButton() {
  if (!filesLoadedAndReady) return;
  // Picks and loads before the button is activated, so it appears with its new picture.
  InitializeImages();
  if (SceneObject* button = adButton.TryGet()) button->SetActive(true);
}

void CPPlugin::HideAdButton() {
  if (!filesLoadedAndReady) return;
  if (SceneObject* button = adButton.TryGet()) button->SetActive(false);
}

void CPPlugin::OpenURL() {
  // The size test matters even for the initial index 0, as the list may be empty. The negative
  // test comes first because the cast would turn -1 into a huge number.
  if (random < 0 || static_cast<std::size_t>(random) >= fileNames.size()) {
    log::Error("the promotion button has no picture on show");
    return;
  }
  const std::string& name = fileNames[static_cast<std::size_t>(random)];
  std::string id;
  // The identifier is the file name less its extension: "123.png" gives "123". A name with neither
  // extension leaves id empty.
  if (name.find(".png") != std::string::npos) {
    id = Without(name, ".png");
  } else if (name.find(".jpg") != std::string::npos) {
    id = Without(name, ".jpg");
  }
  const CPPluginInitializer* initializer = CPPluginInitializer::instance.Get();
  const Store store = initializer ? initializer->storeType : Store::Google;
  if (store == Store::Apple) {
    filesLoadedAndReady = false;
    return;
  }
  if (id.empty()) {
    log::Error("the promotion picture \"" + name + "\" names no app");
    return;
  }
  const char* setting = store == Store::Google ? "google_play_url" : "amazon_store_url";
  // The identifier comes from a file name, so it is percent-encoded before it joins the address.
  engine().opener.Open(engine().settings.Get(setting).value_or("") + PercentEncode(id));
}

}  // namespace contrail
