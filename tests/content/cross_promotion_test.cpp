/*
 * Boots a scene built by content::BuildCrossPromotion once per table row and compares what its
 * CPPluginInitializer ends up with against that row. The settings are written before the boot and
 * the log is cleared just ahead of it, so the errors compared belong to that row alone.
 */
#include "content/cross_promotion.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/scene_object.h"
#include "promo/cp_plugin_initializer.h"
#include "promo/update_manager.h"
#include "support/engine_test.h"

namespace contrail::testing {
namespace {

using CrossPromotionTest = EngineTest;

TEST_F(CrossPromotionTest, TheStoreAndThePictureOrderComeFromTheSettings) {
  const struct {
    const char* storeType;
    const char* loadInSequence;
    Store store;
    bool inSequence;
    // Compared whole and in order, so an empty list demands a boot without errors. The last row
    // shows that matching is case-sensitive: "apple" falls back to Google, with its message ahead
    // of the one for "no".
    std::vector<std::string> errors;
  } cases[] = {
      {"Google", "true", Store::Google, true, {}},
      {"Amazon", "false", Store::Amazon, false, {}},
      {"Apple", "true", Store::Apple, true, {}},
      {"apple",
       "no",
       Store::Google,
       true,
       {"store_type \"apple\" is not Google, Amazon or Apple; Google is used",
        "load_in_sequence \"no\" is not true or false; true is used"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.storeType);
    Restart();
    engine->settings.Set("app_id", "");  // nothing to fetch: only the choices matter
    engine->settings.Set("store_type", c.storeType);
    engine->settings.Set("load_in_sequence", c.loadInSequence);
    logged.clear();
    world().scenes.Register("Promo", 0, content::BuildCrossPromotion);
    ASSERT_TRUE(world().BootScene("Promo"));
    SceneObject* object = world().FindByName("CrossPromotion");
    // Guards the dereference below; a failed ASSERT also leaves the test, skipping the remaining
    // rows.
    ASSERT_NE(object, nullptr);
    const auto* initializer = object->GetComponent<CPPluginInitializer>();
    ASSERT_NE(initializer, nullptr);
    EXPECT_EQ(initializer->storeType, c.store);
    EXPECT_EQ(initializer->loadInSequence, c.inSequence);
    EXPECT_EQ(logged.errors(), c.errors);
    EXPECT_EQ(object->GetComponent<UpdateManager>()->redownload.size(), 1u);
  }
}

}  // namespace
}  // namespace contrail::testing
