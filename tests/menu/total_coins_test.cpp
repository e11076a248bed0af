/*
 * Runs a coin wallet in an otherwise bare world and compares its label with the stored balance. A
 * wallet reads the stored balance when it starts, so tests set the preference first and run one
 * frame before checking anything.
 */
#include "menu/total_coins.h"

#include <gtest/gtest.h>

#include <limits>

#include "platform/core/scene_object.h"
#include "support/engine_test.h"

namespace contrail::testing {
namespace {

class TotalCoinsTest : public EngineTest {
 protected:
  TotalCoins& AddWallet(const char* name) {
    SceneObject& object = world().CreateObject(name);
    TotalCoins& wallet = object.AddComponent<TotalCoins>();
    wallet.coinsTxt = world().CreateObject("Label", &object).AddComponent<TextLabel>();
    return wallet;
  }
  // The odd fallback keeps a missing key from passing for a balance of 0.
  int Stored() const { return engine->prefs.GetInt("TotalCoins", -12345); }
};

TEST_F(TotalCoinsTest, FirstRunCreatesAnEmptyWallet) {
  TotalCoins& wallet = AddWallet("Wallet");
  Frames(1);
  EXPECT_TRUE(engine->prefs.HasKey("TotalCoins"));
  EXPECT_EQ(Stored(), 0);
  EXPECT_EQ(wallet.coinsTxt->text, "0");
  EXPECT_EQ(TotalCoins::Instance.TryGet(), &wallet);
}

TEST_F(TotalCoinsTest, TheBalanceMayGoBelowZero) {
  engine->prefs.SetInt("TotalCoins", 100);
  TotalCoins& wallet = AddWallet("Wallet");
  Frames(1);
  EXPECT_EQ(wallet.coinsTxt->text, "100");
  wallet.AddCoins(500);
  EXPECT_EQ(wallet.totalCoins, 600);
  EXPECT_EQ(wallet.coinsTxt->text, "600");
  wallet.deductCoins(700);
  EXPECT_EQ(Stored(), -100);
  EXPECT_EQ(wallet.coinsTxt->text, "-100");
  wallet.ClearCoins();
  EXPECT_FALSE(engine->prefs.HasKey("TotalCoins"));
  EXPECT_EQ(wallet.coinsTxt->text, "0");
}

TEST_F(TotalCoinsTest, TheBalanceStopsAtTheEndsOfItsRange) {
  engine->prefs.SetInt("TotalCoins", std::numeric_limits<int>::max() - 10);
  TotalCoins& wallet = AddWallet("Wallet");
  Frames(1);
  // The balance is 10 below the maximum, so adding 500 would overflow; it stays at the maximum
  // instead.
  wallet.AddCoins(500);
  EXPECT_EQ(Stored(), std::numeric_limits<int>::max());
  wallet.ClearCoins();
  // The lowest int has no positive counterpart in int, so taking it away from 0 must end at the
  // maximum rather than wrap.
  wallet.deductCoins(std::numeric_limits<int>::min());
  EXPECT_EQ(Stored(), std::numeric_limits<int>::max());
  wallet.ClearCoins();
  wallet.deductCoins(5);
  // Starting from -5, the sum would fall below the lowest int and is held there.
  wallet.AddCoins(std::numeric_limits<int>::min());
  EXPECT_EQ(Stored(), std::numeric_limits<int>::min());
}

TEST_F(TotalCoinsTest, TheLastWalletToStartIsTheSharedOne) {
  AddWallet("First");
  // The frame lets the first wallet start before the second exists, which fixes the order the test
  // relies on.
  Frames(1);
  TotalCoins& second = AddWallet("Second");
  Frames(1);
  EXPECT_EQ(TotalCoins::Instance.TryGet(), &second);
  second.AddCoins(3);
  EXPECT_EQ(Stored(), 3);
}

}  // namespace
}  // namespace contrail::testing
