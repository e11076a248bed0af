#pragma once
// Pieces of the flight range, also used to set up flights elsewhere: the HUD
// the chase assist reads, the ground, the player plane with its chase assist,
// aiming cone and gun, and target drones.
#include <glm/vec3.hpp>
#include <string>

namespace contrail {
class FlightHud;
class SceneObject;
class World;
}  // namespace contrail

namespace contrail::content {

// FlightCanvas with PlayerHealthbar (and its Fill), ChaseHealthBar and
// chaseButton, tagged as the chase assist looks them up; chaseButton is a
// marker with the target lock's sight, which the assist puts on its target.
// Its flight instruments follow (AddFlightInstruments).
SceneObject& AddFlightHud(World& world);
// On `canvas`: the horizon and pitch ladder, and the labels Airspeed,
// Altitude, Throttle, Heading, Progress, KillsAndScore and LowFuel (hidden
// until the tank runs low) that FlightInstruments fills.
FlightHud& AddFlightInstruments(World& world, SceneObject& canvas);
// A wide solid slab of ground whose top is y = 0.
SceneObject& AddGround(World& world);
// "PlayerPlane", tagged "Player", at `position` looking along +z and launched
// at flying speed: body, controller, stick input, chase assist, damage
// manager and gun, with children Body (its model), Gun, DummyGun, PullUpStamp
// (hidden; its "PULL UP" marks the plane on the screen) and Cone.
SceneObject& AddPlayerPlane(World& world, const glm::vec3& position);
// A drone tagged "Enemy" with a damage manager, flying straight and level at
// `speed` on the heading `yawDegrees` (0 is +z).
SceneObject& AddTargetDrone(World& world, std::string name, const glm::vec3& position,
                            float yawDegrees, float speed);
// An AI plane tagged "Enemy" on the heading `yawDegrees`, launched at flying
// speed, with its gun, a damage manager and a pilot of `skill` (0..1).
SceneObject& AddAiPlane(World& world, std::string name, const glm::vec3& position, float yawDegrees,
                        float skill);

// "CameraRig", the main camera, chasing `target` from behind and above.
SceneObject& AddChaseCamera(World& world, SceneObject& target);

}  // namespace contrail::content
