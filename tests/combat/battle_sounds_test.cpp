/*
 * Checks which sounds damage and deaths set off, how often, and where the explosions are placed.
 * The fixture boots a small scene whose clips carry known names, and the tests then call
 * ApplyDamage directly on its four targets. What was played is read back from the log in order,
 * while positions come from the one-shots of the shared effects source. Time passes only through
 * Frames, so hits between two such calls fall at the same moment.
 */
#include "combat/battle_sounds.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "data/sound_manager.h"
#include "platform/core/scene_object.h"
#include "platform/kits/aircraft.h"
#include "platform/kits/damage.h"
#include "platform/physics/physics.h"
#include "platform/services/audio.h"
#include "support/engine_test.h"

namespace contrail::testing {
namespace {

using ::testing::ElementsAre;

// The name is what a test later finds in the log; the samples only give the clip some length.
std::shared_ptr<const AudioClip> Named(std::string name) {
  AudioClip clip;
  clip.name = std::move(name);
  clip.samples.resize(4410);
  return std::make_shared<const AudioClip>(std::move(clip));
}

// A sound manager with named clips, the battle's sounds, a player, an enemy
// and a ground target.
class BattleSoundsTest : public EngineTest {
 protected:
  // The builder runs when SetUp boots the scene, and only then are the fixture's pointers filled.
  void RegisterScenes(SceneRegistry& scenes) override {
    scenes.Register("Battle", 0, [this](World& w) {
      SceneObject& object = w.CreateObject("SoundManager");
      SoundManager& sound = object.AddComponent<SoundManager>();
      sound.background2D = w.CreateObject("background2D", &object).AddComponent<AudioSource>();
      effects = w.CreateObject("gameplayAsource", &object).AddComponent<AudioSource>();
      sound.gameplayAsource = effects;
      sound.effects.hitTaken = Named("HitTaken");
      sound.effects.hitGiven = Named("HitGiven");
      sound.effects.explosionAir = Named("ExplosionAir");
      sound.effects.explosionGround = Named("ExplosionGround");
      w.CreateObject("BattleSounds").AddComponent<BattleSounds>();
      player = &Target(w, "Player", "Player", {0, 500, 0});
      // Without gravity the body keeps its height over the frames a test runs, so a death still
      // happens up in the air.
      player->object().AddComponent<RigidBody>().useGravity = false;
      enemy = &Target(w, "Drone", "Enemy", {100, 400, 0});
      enemy->object().AddComponent<RigidBody>().useGravity = false;
      tank = &Target(w, "Tank", "Enemy", {10, 0, 20});
      rock = &Target(w, "Rock", "Untagged", {0, 0, 0});
    });
  }
  // The tag decides the side: a hit on "Player" gives HitTaken, one on "Enemy" gives HitGiven, and
  // "Untagged" stays silent. With 100 hit points a blow of 5 is survived and one of 100 kills.
  DamageManager& Target(World& w, const char* name, const char* tag, glm::vec3 at) {
    SceneObject& o = w.CreateObject(name);
    o.SetTag(tag);
    o.transform().localPosition = at;
    DamageManager& damage = o.AddComponent<DamageManager>();
    damage.hitPoints = 100;
    return damage;
  }
  std::vector<std::string> Heard() const {
    std::vector<std::string> heard;
    for (const std::string& line : logged.lines())
      if (line.starts_with("sound: ")) heard.push_back(line.substr(7));
    return heard;
  }
  void SetUp() override {
    EngineTest::SetUp();
    world().BootScene("Battle");
    Frames(1);
  }

  Ref<AudioSource> effects;
  DamageManager *player = nullptr, *enemy = nullptr, *tank = nullptr, *rock = nullptr;
};

// HitTaken sounds at once, is held back 6 frames later and sounds again after 10, about 0.17 s.
// HitGiven is heard right after the first HitTaken, so the two kinds do not block each other.
TEST_F(BattleSoundsTest, HitsAreHeardAtMostOnceInTheirIntervalAndNotForTheKill) {
  player->ApplyDamage(5);
  player->ApplyDamage(5);  // the same moment: one sound
  enemy->ApplyDamage(5);
  rock->ApplyDamage(5);  // neither side's
  Frames(6);             // 0.1 s: still too soon
  player->ApplyDamage(5);
  Frames(4);
  player->ApplyDamage(5);
  tank->ApplyDamage(100);
  EXPECT_THAT(Heard(), ElementsAre("HitTaken", "HitGiven", "HitTaken", "ExplosionGround"));
}

// Deaths explode where they happen: in the air for a flying body, on the
// ground for a target without one or a plane that came down.
TEST_F(BattleSoundsTest, DeathsExplodeInTheAirOrOnTheGroundWhereTheyHappen) {
  enemy->ApplyDamage(100);
  // Guards the index below. No frame passes before the tank dies, so its explosion joins the list
  // as entry 1.
  ASSERT_EQ(effects->playingOneShots(), 1u);
  EXPECT_EQ(effects->oneShots()[0].at, glm::vec3(100, 400, 0));
  tank->ApplyDamage(100);
  EXPECT_EQ(effects->oneShots()[1].at, glm::vec3(10, 0, 20));

  SceneObject& low = world().CreateObject("LowPlane");
  // This plane has a body, as the drone does, yet at height 5 its death counts as a ground
  // explosion.
  low.transform().localPosition = {0, 5, 0};
  low.AddComponent<RigidBody>().useGravity = false;
  low.AddComponent<AircraftController>();
  DamageManager& crashing = low.AddComponent<DamageManager>();
  Frames(1);
  crashing.ApplyDamage(100);
  player->ApplyDamage(100);  // a body without a controller, high up
  EXPECT_THAT(Heard(),
              ElementsAre("ExplosionAir", "ExplosionGround", "ExplosionGround", "ExplosionAir"));
}

}  // namespace
}  // namespace contrail::testing
