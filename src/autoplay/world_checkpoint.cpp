/*
 * Boils the world down to four hashes and names the first one that differs between two
 * checkpoints. TakeCheckpoint walks the active hierarchy once and feeds each object into the
 * running hashes. The values depend on the order of the Add calls and of the walk, so changing
 * either makes replays recorded earlier fail to match.
 */
#include "autoplay/world_checkpoint.h"

#include <functional>
#include <string_view>

#include "data/replay_bytes.h"
#include "missions/level_flow.h"
#include "platform/core/scene_object.h"
#include "platform/core/world.h"
#include "platform/kits/damage.h"

namespace contrail::autoplay {
namespace {

// The checkpoint's parts keep the low half of the file's 64-bit hash.
class Hash {
 public:
  // Hashes the raw bytes of the value, so T must hold no pointers or padding. A std::string would
  // also pick this overload and have its internals hashed, which is why callers wrap names in
  // string_view.
  template <class T>
  void Add(const T& value) {
    hash_.Bytes(&value, sizeof value);
  }
  void Add(std::string_view text) {
    // The length goes first so that "ab", "c" and "a", "bc" do not run together into the same
    // bytes.
    Add(text.size());
    hash_.Bytes(text.data(), text.size());
  }
  std::uint32_t value() const { return static_cast<std::uint32_t>(hash_.value()); }

 private:
  ReplayHash hash_;
};

void ForEachActive(World& world, const std::function<void(SceneObject&)>& visit) {
  const std::vector<SceneObject*> roots = world.Roots();
  WalkHierarchy(roots, [&](SceneObject& object) {
    // Children of an inactive object are inactive in the hierarchy too, so the whole branch can be
    // skipped.
    if (!object.activeInHierarchy()) return Walk::SkipChildren;
    visit(object);
    return Walk::Children;
  });
}

}  // namespace

ReplayCheckpoint TakeCheckpoint(World& world, std::int64_t frame) {
  Hash time, bodies, health, objectives;
  time.Add(world.clock.frame);
  time.Add(world.clock.gameTime);
  time.Add(world.clock.realTime);
  time.Add(world.clock.timeScale);
  time.Add(world.clock.physicsAccumulator);
  objectives.Add(std::string_view(world.activeSceneName()));
  ForEachActive(world, [&](SceneObject& object) {
    const Transform& transform = object.transform();
    bodies.Add(std::string_view(object.name()));
    bodies.Add(transform.localPosition);
    bodies.Add(transform.localRotation);
    if (const auto* damage = object.GetComponent<DamageManager>()) {
      health.Add(damage->hitPoints);
      health.Add(damage->IsDead());
    }
    if (const auto* flow = object.GetComponent<LevelFlow>()) objectives.Add(flow->currentTask());
  });
  return {frame, time.value(), bodies.value(), health.value(), objectives.value()};
}

std::string FirstDifference(const ReplayCheckpoint& recorded, const ReplayCheckpoint& played) {
  // The frame numbers are not compared; the caller must pair checkpoints of the same frame.
  if (recorded.time != played.time) return "the clock differs";
  if (recorded.bodies != played.bodies) return "the bodies differ";
  if (recorded.health != played.health) return "the health differs";
  if (recorded.objectives != played.objectives) return "the objectives differ";
  return "";
}

}  // namespace contrail::autoplay
