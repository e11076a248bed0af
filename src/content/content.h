#pragma once
// The game's content: its scenes and the assets they load by path.
namespace contrail {
class Engine;
}

namespace contrail::content {

// Registers every scene and resource of the game with the engine.
void Install(Engine& engine);

}  // namespace contrail::content
