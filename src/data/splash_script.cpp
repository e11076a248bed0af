/*
 * Sounds the splash, waits, then loads the scene named by levelName.
 */
#include "data/splash_script.h"

#include "data/play_sound.h"
#include "platform/core/world.h"

namespace contrail {

void SplashScript::OnFirstFrame() {
  play_sound::Effect(&EffectSounds::splash);
  StartSequence("LoadGame", LoadGame(levelName));
}

Sequence SplashScript::LoadGame(std::string scene) {
  // At a scale of 0 the game-time wait below would not end.
  world().clock.timeScale = 1;
  co_await WaitSeconds(kSplashSeconds);
  world().LoadScene(scene);
}

}  // namespace contrail
