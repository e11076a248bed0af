#pragma once
// The cross-promotion button: shows one of the pictures unpacked from the
// promotion bundle and, when pressed, opens the promoted app's store page.
// Each picture is named after its app's store identifier (N.png or N.jpg).
// Every showing moves on to another picture, in turn or at random. Panels
// that carry the button show and hide it through ShowAdButton and
// HideAdButton; until a picture is on it, both do nothing.
#include <memory>
#include <string>
#include <vector>

#include "platform/assets/assets.h"
#include "platform/core/component.h"
#include "platform/core/handle.h"
#include "platform/shared_instance.h"
#include "platform/ui/widgets.h"

namespace contrail {

class CPPlugin : public Component {
 public:
  static inline SharedInstance<CPPlugin> instance;

  Ref<RawImage> adImage;
  // The parent object of adImage, taken on creation.
  Ref<SceneObject> adButton;
  // Picture names (with extension, without folder) in listing order.
  std::vector<std::string> fileNames;
  // Index in fileNames of the picture on show.
  int random = 0;
  bool filesLoadedAndReady = false;

  void ShowAdButton();
  void HideAdButton();
  // Bound to the button's press.
  void OpenURL();
  // The picture at `path` (a file in the data folder), or nothing when it is
  // missing or cannot be decoded.
  std::shared_ptr<const Texture> LoadTexture(const std::string& path);

  void OnCreate() override;
  void OnEnable() override;

 private:
  void InitializeImages();
  void GetFileNames();
  void LoadImage();

  bool inCharge_ = false;
};

}  // namespace contrail
