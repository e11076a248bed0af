/*
 * Checks Settings as a fixed list of named strings: Defaults gives the names and starting values,
 * Get reads one, Set changes one, and Apply takes the name and value from a single NAME=VALUE
 * text. A name outside the list is refused with an error line and stays unknown. The tests compare
 * whole error lines, so a change of wording fails them.
 */
#include "platform/services/settings.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/log_capture.h"

namespace contrail {
namespace {

class SettingsTest : public ::testing::Test {
 protected:
  // Lines pile up for the length of a test, so a loop that compares the full list has to clear it
  // on each pass.
  testing::LogCapture logged_;
};

TEST_F(SettingsTest, StartsAtTheDocumentedDefaults) {
  const std::vector<std::pair<std::string, std::string>> documented = {
      {"content_server", ""},
      {"app_id", "contrail"},
      {"rate_url", "https://store.contrail.invalid/app/contrail"},
      {"more_games_url", "https://store.contrail.invalid/publisher"},
      {"level_more_games_url", "https://store.contrail.invalid/publisher/games"},
      {"google_play_url", "https://play.google.com/store/apps/details?id="},
      {"amazon_store_url", "https://www.amazon.com/gp/product/"},
      {"store_type", "Google"},
      {"load_in_sequence", "true"},
      {"range_enemy", "drone"},
      {"range_enemies", "1"},
      {"range_skill", "0"},
      {"range_seed", "1"},
  };
  // Compared as a vector, so the order and number of the defaults must match as well as their
  // values.
  EXPECT_EQ(Settings::Defaults(), documented);
  Settings settings;
  for (const auto& [name, value] : documented) EXPECT_EQ(settings.Get(name), value) << name;
  EXPECT_EQ(settings.Get("no_such_setting"), std::nullopt);
}

TEST_F(SettingsTest, SetChangesOnlyKnownSettings) {
  Settings settings;
  EXPECT_TRUE(settings.Set("app_id", "contrail-beta"));
  EXPECT_EQ(settings.Get("app_id"), "contrail-beta");
  EXPECT_TRUE(logged_.errors().empty());

  EXPECT_FALSE(settings.Set("appid", "x"));
  EXPECT_EQ(logged_.errors(), std::vector<std::string>{"unknown setting appid"});
  // The refused name must not have been added as a new setting.
  EXPECT_EQ(settings.Get("appid"), std::nullopt);
}

TEST_F(SettingsTest, AppliesCommandLineAssignments) {
  struct Case {
    const char* assignment;
    const char* name;
    const char* value;
  };
  // The first = ends the name and later ones belong to the value, so a query such as a=1&b=2
  // survives whole.
  const Case cases[] = {
      {"content_server=https://promo.example.com/", "content_server", "https://promo.example.com/"},
      {"rate_url=https://x.example/?a=1&b=2", "rate_url", "https://x.example/?a=1&b=2"},
      {"app_id=", "app_id", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.assignment);
    Settings settings;
    EXPECT_TRUE(settings.Apply(c.assignment));
    EXPECT_EQ(settings.Get(c.name), c.value);
  }
  EXPECT_TRUE(logged_.errors().empty());
}

TEST_F(SettingsTest, RefusesMalformedOrUnknownAssignments) {
  struct Case {
    const char* assignment;
    const char* error;
  };
  // Malformed means that there is no = or no name before it. Names are matched exactly, so the
  // space in "app_id =x" makes a well-formed text with an unknown name.
  const Case cases[] = {
      {"app_id", "malformed setting \"app_id\": expected NAME=VALUE"},
      {"=contrail", "malformed setting \"=contrail\": expected NAME=VALUE"},
      {"", "malformed setting \"\": expected NAME=VALUE"},
      {"app_id =x", "unknown setting app_id "},
      {"volume=11", "unknown setting volume"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.assignment);
    logged_.clear();
    Settings settings;
    EXPECT_FALSE(settings.Apply(c.assignment));
    EXPECT_EQ(logged_.errors(), std::vector<std::string>{c.error});
    EXPECT_EQ(settings.Get("app_id"), "contrail");
  }
}

}  // namespace
}  // namespace contrail
