/*
 * Builds the two halves of cross promotion and joins their components through listeners. The
 * loading half turns two text settings into the initializer's fields; a value it can't use is
 * logged and replaced by a default, so building goes on. The button half ties a plugin to a
 * button, its picture and the panel's enable and disable events.
 */
#include "content/cross_promotion.h"

#include <optional>
#include <string>

#include "content/widgets.h"
#include "level/cross_promotion_enable_disable.h"
#include "platform/core/log.h"
#include "platform/core/scene_object.h"
#include "platform/core/world.h"
#include "platform/engine.h"
#include "promo/cp_plugin.h"
#include "promo/cp_plugin_initializer.h"
#include "promo/update_manager.h"

namespace contrail::content {
namespace {

// An absent setting reads as an empty string, so callers need no separate case for it.
std::string Setting(const char* name) { return engine().settings.Get(name).value_or(""); }

Store StoreSetting() {
  const std::string name = Setting("store_type");
  if (const std::optional<Store> store = StoreFromName(name)) return *store;
  log::Error("store_type \"" + name + "\" is not Google, Amazon or Apple; Google is used");
  return Store::Google;
}

bool LoadInSequenceSetting() {
  const std::string value = Setting("load_in_sequence");
  // The match is exact: "True" or "1" is logged as an error and then read as true.
  if (value == "true" || value == "false") return value == "true";
  log::Error("load_in_sequence \"" + value + "\" is not true or false; true is used");
  return true;
}

}  // namespace

void BuildCrossPromotion(World& world) {
  SceneObject& object = world.CreateObject("CrossPromotion");
  auto& initializer = object.AddComponent<CPPluginInitializer>();
  auto& updates = object.AddComponent<UpdateManager>();
  initializer.storeType = StoreSetting();
  initializer.loadInSequence = LoadInSequenceSetting();
  updates.redownload.AddListener(Call(initializer, &CPPluginInitializer::DeleteAndRedownload));
}

SceneObject& BuildPromotionButton(World& world, SceneObject& panel) {
  SceneObject& button = world.CreateObject("adButton", &panel);
  // The plugin's object has no parent, so it is not a child of the panel whose hiding it must
  // answer.
  auto& plugin = world.CreateObject("CPPlugin").AddComponent<CPPlugin>();
  button.AddComponent<Button>().onClick.AddListener(Call(plugin, &CPPlugin::OpenURL));
  plugin.adImage = world.CreateObject("adImage", &button).AddComponent<RawImage>();
  auto& forwarder = panel.AddComponent<CrossPromotionEnableDisable>();
  forwarder.onEnable.AddListener(Call(plugin, &CPPlugin::ShowAdButton));
  forwarder.onDisable.AddListener(Call(plugin, &CPPlugin::HideAdButton));
  return button;
}

}  // namespace contrail::content
