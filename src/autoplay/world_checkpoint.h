#pragma once
// The world's state as a replay checks it, hashed part by part so that a
// playback that drifts can say what drifted first.
#include <string>

#include "data/replay_file.h"

namespace contrail {
class World;
}

namespace contrail::autoplay {

// time: the clock; bodies: each active object's name and place; health: the
// hit points of everything that can be shot; objectives: the scene and each
// level's current task.
ReplayCheckpoint TakeCheckpoint(World& world, std::int64_t frame);

// The first part that differs, in the order above ("" when none does).
std::string FirstDifference(const ReplayCheckpoint& recorded, const ReplayCheckpoint& played);

}  // namespace contrail::autoplay
