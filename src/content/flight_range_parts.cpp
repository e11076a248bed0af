/*
 * Assembles the objects of a flight: instruments, ground, player, opponents and camera. Each
 * builder creates an object, adds its components, fills in their fields and returns a reference
 * for the caller to wire further. The planes share helpers for child objects, sounds and paint.
 * Tags set here tie the pieces to other code; RangeReferee, for one, tells "Player" from "Enemy"
 * by them. Where a component reads its fields as it is created, its object is kept inactive until
 * they are set.
 */
#include "content/flight_range_parts.h"

#include <map>
#include <memory>

#include "combat/chase_enemy.h"
#include "combat/cone_collider.h"
#include "content/effect_clips.h"
#include "content/flight_range_drone.h"
#include "content/planes.h"
#include "content/widgets.h"
#include "data/pref_keys.h"
#include "level/flight_hud.h"
#include "platform/core/scene_object.h"
#include "platform/core/world.h"
#include "platform/engine.h"
#include "platform/kits/ai_plane.h"
#include "platform/kits/aircraft.h"
#include "platform/kits/damage.h"
#include "platform/kits/follow_camera.h"
#include "platform/kits/weapon.h"
#include "platform/physics/physics.h"
#include "platform/render/camera.h"
#include "platform/services/audio.h"
#include "platform/ui/horizon_ladder.h"
#include "platform/ui/widgets.h"

namespace contrail::content {
namespace {

constexpr float kLaunchSpeed = 110.0f;  // about cruise
// The aiming cone reaches as far as the gun does.
constexpr float kGunRange = 1200.0f;
constexpr float kConeAngle = 12.0f;
constexpr float kAiLaunchSpeed = 110.0f;
constexpr int kAiDamagePerRound = 5;
// At 5 points a round this makes 50 points of damage a second while every round hits.
constexpr float kAiRoundsPerSecond = 10.0f;

// `at` is in the parent's own axes: {0, 0, 5} on a plane is five units ahead of its origin,
// whichever way the plane is turned.
SceneObject& AddChild(World& world, std::string name, SceneObject& parent, glm::vec3 at) {
  SceneObject& child = world.CreateObject(std::move(name), &parent);
  child.transform().localPosition = at;
  return child;
}

// A source on its own child, its clip set before it first plays; a loop
// plays from the start.
AudioSource& AddSoundSource(World& world, std::string name, SceneObject& plane,
                            std::shared_ptr<const AudioClip> clip, bool heardFromItsPlace,
                            bool loop) {
  SceneObject& holder = AddChild(world, std::move(name), plane, {});
  // Kept inactive until the fields are filled in, because playOnCreate takes effect at the
  // source's creation. On an active object the source would be created before it had its clip or
  // its loop flag.
  holder.SetActive(false);
  AudioSource& source = holder.AddComponent<AudioSource>();
  source.clip = std::move(clip);
  source.spatial = heardFromItsPlace;
  source.loop = loop;
  source.playOnCreate = loop;
  holder.SetActive(true);
  return source;
}

// The engine's loop and, with a gun, its bursts; an enemy's are heard from
// where it flies, the player's as from the cockpit.
void AddPlaneSounds(World& world, SceneObject& plane, WeaponController* gun, bool enemy) {
  const EffectSounds& sounds = GameEffectSounds();
  // The right side of an assignment is evaluated first, so the source is complete before
  // EngineSound is added to the plane.
  plane.AddComponent<EngineSound>().source =
      AddSoundSource(world, "EngineAudio", plane, sounds.engine, enemy, true);
  // A drone passes a null gun and gets the engine loop alone.
  if (gun) gun->fireSound = AddSoundSource(world, "GunAudio", plane, sounds.gunBurst, enemy, false);
}

// One material per kind of enemy, shared by all of them.
std::shared_ptr<Material> EnemyPaint(const std::string& kind, Color color) {
  static std::map<std::string, std::shared_ptr<Material>> paints;
  // A new kind gets an empty pointer here, which the test below takes as its first use. Being a
  // reference into the map, `paint` stores the new material there. The color counts only on that
  // first call: asking for "Drone" again with another color returns the first paint unchanged.
  std::shared_ptr<Material>& paint = paints[kind];
  if (!paint) {
    paint = std::make_shared<Material>(kind);
    paint->color = color;
  }
  return paint;
}

}  // namespace

SceneObject& AddFlightHud(World& world) {
  SceneObject& canvas = world.CreateObject("FlightCanvas");
  canvas.AddComponent<Canvas>();
  Image& health = AddImage(world, "PlayerHealthbar", canvas, {0.2f, 0.2f, 0.2f, 0.6f});
  health.object().SetTag("PlayerHealthBar");
  AddImage(world, "Fill", health.object(), {0.2f, 0.9f, 0.3f, 1.0f});
  AddLabel(world, "Label", health.object(), "HEALTH");
  Image& target = AddImage(world, "ChaseHealthBar", canvas, {0.9f, 0.2f, 0.2f, 1.0f});
  target.object().SetTag("ChaseTargetHealth");
  AddLabel(world, "Label", target.object(), "TARGET");
  // The chase sign: the target lock's sight on the chase target.
  Image& chaseLock = AddImage(world, "chaseButton", canvas, {0.4f, 1.0f, 0.5f, 1.0f});
  chaseLock.sprite = engine().resources.Load<Sprite>("UI/TargetLock");
  chaseLock.object().SetTag("ChaseGameButton");
  chaseLock.object().AddComponent<WorldMarker>();
  AddFlightInstruments(world, canvas);
  return canvas;
}

// The returned FlightHud has no plane yet; the caller sets its `plane`, as BuildFlightRange does
// once the player exists.
FlightHud& AddFlightInstruments(World& world, SceneObject& canvas) {
  world.CreateObject("Horizon", &canvas).AddComponent<HorizonLadder>();
  FlightHud& hud = world.CreateObject("FlightInstruments", &canvas).AddComponent<FlightHud>();
  hud.speedText = AddLabel(world, "Airspeed", canvas, "SPD");
  hud.altitudeText = AddLabel(world, "Altitude", canvas, "ALT");
  hud.throttleText = AddLabel(world, "Throttle", canvas, "THR");
  hud.headingText = AddLabel(world, "Heading", canvas, "HDG");
  hud.progressText = AddLabel(world, "Progress", canvas, "");
  hud.scoreText = AddLabel(world, "KillsAndScore", canvas, "");
  TextLabel& lowFuel = AddLabel(world, "LowFuel", canvas, "LOW FUEL");
  lowFuel.color = {1.0f, 0.75f, 0.2f, 1.0f};
  lowFuel.object().SetActive(false);
  // The sign is handed over as an object, not as a label, so that it can be shown by making the
  // object active.
  hud.lowFuelSign = lowFuel.object();
  return hud;
}

SceneObject& AddGround(World& world) {
  SceneObject& ground = world.CreateObject("Ground");
  BoxCollider& slab = ground.AddComponent<BoxCollider>();
  slab.size = {40000.0f, 10.0f, 40000.0f};
  // The slab is 10 thick, so a center at -5 makes it span y = -10 to 0 and puts its top at 0.
  slab.center = {0.0f, -5.0f, 0.0f};
  slab.isGround = true;
  return ground;
}

SceneObject& AddPlayerPlane(World& world, const glm::vec3& position) {
  SceneObject& plane = world.CreateObject("PlayerPlane");
  plane.SetTag("Player");
  plane.transform().localPosition = position;
  plane.AddComponent<RigidBody>();
  plane.AddComponent<BoxCollider>().size = {10.0f, 2.0f, 9.0f};
  plane.AddComponent<AircraftController>();
  plane.AddComponent<StickInput>();
  ForwardVelocity& launch = plane.AddComponent<ForwardVelocity>();
  launch.speed = kLaunchSpeed;
  // One push only. With `steady` on, each physics step would set the velocity back to 110 straight
  // ahead and undo whatever the controls had done to the plane's speed.
  launch.steady = false;
  plane.AddComponent<DamageManager>();
  // One saved index picks both the body and its material, so the two belong to the same plane.
  const int chosen = engine().prefs.GetInt(pref_keys::kSelectedTruck);
  AddPlaneBody(plane, chosen, PlaneMaterial(chosen));

  SceneObject& gun = AddChild(world, "Gun", plane, {0.0f, 0.0f, 5.0f});
  WeaponController& weapon = plane.AddComponent<WeaponController>();
  weapon.muzzle = gun;
  weapon.range = kGunRange;
  weapon.damagePerRound = 10;
  AddPlaneSounds(world, plane, &weapon, false);

  chaseEnemy& chase = plane.AddComponent<chaseEnemy>();
  chase.Gun = gun;
  // Gun and DummyGun both lie on the plane's z axis, at 5 and 200, so the line from one to the
  // other runs along the nose.
  chase.DummyGun = AddChild(world, "DummyGun", plane, {0.0f, 0.0f, 200.0f});
  // The low-altitude sign: words over the plane on the screen, hidden until the
  // assist shows it.
  SceneObject& pullUp = AddChild(world, "PullUpStamp", plane, {0.0f, 3.0f, 0.0f});
  SceneObject& sign = world.CreateObject("Canvas", &pullUp);
  sign.AddComponent<Canvas>();
  TextLabel& words = AddLabel(world, "Label", sign, "PULL UP");
  words.color = {1.0f, 0.3f, 0.2f, 1.0f};
  WorldMarker& over = words.object().AddComponent<WorldMarker>();
  over.target = plane;
  over.arrow = false;
  // Hidden at the top of its branch, so the canvas and its words go with it and one switch shows
  // them all.
  pullUp.SetActive(false);
  chase.PullUpStamp = pullUp;
  chase.DangerousAltitude = 40.0f;

  // The cone is shaped in its creation step: a plane built into a running
  // world must have the cone's fields set before its object becomes active.
  SceneObject& coneObject = AddChild(world, "Cone", plane, {});
  coneObject.SetActive(false);
  ConeCollider& cone = coneObject.AddComponent<ConeCollider>();
  cone.m_angle = kConeAngle;
  cone.m_distance = kGunRange;
  cone.m_isTrigger = true;
  coneObject.SetActive(true);
  return plane;
}

SceneObject& AddTargetDrone(World& world, std::string name, const glm::vec3& position,
                            float yawDegrees, float speed) {
  SceneObject& drone = world.CreateObject(std::move(name));
  drone.SetTag("Enemy");
  drone.transform().localPosition = position;
  drone.transform().SetLocalEulerAngles({0.0f, yawDegrees, 0.0f});
  drone.AddComponent<RigidBody>().useGravity = false;
  drone.AddComponent<BoxCollider>().size = {10.0f, 2.0f, 9.0f};
  // `steady` stays true, its default, so the speed is renewed each physics step. The object is
  // turned by yaw alone, which keeps its forward axis level, and with gravity off the drone holds
  // its height.
  drone.AddComponent<ForwardVelocity>().speed = speed;
  drone.AddComponent<DamageManager>();
  AddPlaneBody(drone, 0, EnemyPaint("Drone", {0.85f, 0.25f, 0.2f, 1.0f}));
  AddPlaneSounds(world, drone, nullptr, true);
  return drone;
}

SceneObject& AddAiPlane(World& world, std::string name, const glm::vec3& position, float yawDegrees,
                        float skill) {
  SceneObject& plane = world.CreateObject(std::move(name));
  plane.SetTag("Enemy");
  plane.transform().localPosition = position;
  plane.transform().SetLocalEulerAngles({0.0f, yawDegrees, 0.0f});
  plane.AddComponent<RigidBody>();
  plane.AddComponent<BoxCollider>().size = {10.0f, 2.0f, 9.0f};
  plane.AddComponent<AircraftController>();
  ForwardVelocity& launch = plane.AddComponent<ForwardVelocity>();
  launch.speed = kAiLaunchSpeed;
  launch.steady = false;
  plane.AddComponent<DamageManager>();
  // Unlike the player's gun, this one keeps the component's own default range.
  WeaponController& weapon = plane.AddComponent<WeaponController>();
  weapon.muzzle = AddChild(world, "Gun", plane, {0.0f, 0.0f, 5.0f});
  weapon.damagePerRound = kAiDamagePerRound;
  weapon.roundsPerSecond = kAiRoundsPerSecond;
  AddPlaneSounds(world, plane, &weapon, true);
  // Taken as given: ReadRangeSettings admits only 0 to 1, and other callers must keep to that
  // themselves.
  plane.AddComponent<AiPlane>().skill = skill;
  AddPlaneBody(plane, 1, EnemyPaint("Fighter", {0.35f, 0.38f, 0.42f, 1.0f}));
  return plane;
}

SceneObject& AddChaseCamera(World& world, SceneObject& target) {
  SceneObject& rig = world.CreateObject("CameraRig");
  rig.SetTag(std::string(Camera::kMainTag));
  // Starts where the rig is to follow, so the camera need not travel there from the origin. The
  // offset is added in world axes, which puts it behind a target that looks along +z: a plane at
  // (0, 300, 0) gives (0, 304, -14).
  rig.transform().localPosition = target.transform().position() + glm::vec3(0.0f, 4.0f, -14.0f);
  FollowCameraRig& follow = rig.AddComponent<FollowCameraRig>();
  follow.target = target;
  follow.offset = {0.0f, 4.0f, -14.0f};
  follow.followSpeed = 8.0f;
  rig.AddComponent<Camera>();
  return rig;
}

}  // namespace contrail::content
