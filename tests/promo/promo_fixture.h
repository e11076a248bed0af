#pragma once
// An engine whose content server is a loopback server inside the test, and
// the cross-promotion object as the splash scene makes it.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <thread>

#include "platform/core/scene_object.h"
#include "promo/cp_plugin_initializer.h"
#include "promo/update_manager.h"
#include "support/engine_test.h"
#include "support/http_server.h"

namespace contrail::testing {

class PromoTest : public EngineTest {
 protected:
  static constexpr char kBundlePath[] = "/contrail.zip";

  void SetUp() override {
    EngineTest::SetUp();
    PointAtServer();
  }
  void PointAtServer() { engine->settings.Set("content_server", server.address()); }

  // "CrossPromotion" with both components, created and enabled here.
  CPPluginInitializer& MakeCrossPromotion() {
    SceneObject& object = world().CreateObject("CrossPromotion");
    object.SetActive(false);  // both components in place before either is created
    auto& initializer = object.AddComponent<CPPluginInitializer>();
    auto& updates = object.AddComponent<UpdateManager>();
    updates.redownload.AddListener([&initializer] { initializer.DeleteAndRedownload(); });
    object.SetActive(true);
    return initializer;
  }

  // Frames, each after a short real pause so the server can answer, until
  // `done` holds; false when it never does within `maxFrames`.
  template <class Done>
  bool FramesUntil(Done done, int maxFrames = 5000) {
    for (int i = 0; i < maxFrames; ++i) {
      if (done()) return true;
      std::this_thread::sleep_for(std::chrono::microseconds(200));
      Frames(1);
    }
    return done();
  }
  long Downloads() const { return logged.Count("log: ************* CPK: Downloading"); }

  std::filesystem::path BundleFolder() const { return folder / CPPluginInitializer::kFolderName; }

  TestHttpServer server;
};

}  // namespace contrail::testing
