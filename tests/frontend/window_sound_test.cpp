// Flies the flight range in the game's window on a virtual display with SDL's
// disk audio driver recording what the window plays, and listens at the
// moments the run reports: the engine before the gun, the gun while it fires,
// the blast at the kill, each against the same run with the effects turned
// down to nothing (the music alone). Skipped where xvfb-run is not installed.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "platform/storage/temp_folder.h"

namespace contrail {
namespace {

namespace fs = std::filesystem;

constexpr double kRate = 44100;  // the device's frames a second; stereo 16-bit
constexpr double kFramesPerSecond = 60;

// Two seconds of engine, two of gunfire at nothing, then the chase to the
// kill with the gun held, and the blast heard out.
constexpr char kFlight[] =
    "boot FlightRange\nwait 2\nhold FireBool\nwait 2\nrelease FireBool\ntap ChaseBool\n"
    "hold FireBool\nuntil range: 1 of 1 destroyed 60\nrelease FireBool\nwait 1.5\n";

struct Recorded {
  std::vector<short> samples;  // interleaved left and right
  std::vector<std::string> lines;
  int frames = 0;       // the run's, from its last line
  double firstSound = 0;  // seconds into the recording

  double Seconds() const { return static_cast<double>(samples.size()) / 2 / kRate; }
  // The frame the run reports `text` at first, -1 if never.
  int FrameOf(const std::string& text) const {
    for (const std::string& line : lines)
      if (line.find(text) != std::string::npos) return std::stoi(line);
    return -1;
  }
  // Seconds into the recording of a frame's end: frames started sounding
  // at the first sound and went on evenly to the end of the recording.
  double TimeOf(int frame) const {
    const double perFrame = frames > 0 ? (Seconds() - firstSound) / frames : 1 / kFramesPerSecond;
    return firstSound + frame * perFrame;
  }
  // Root mean square of the samples between two frames, full scale 32768.
  double Loudness(int fromFrame, int toFrame) const {
    const auto at = [&](int frame) {
      return std::min(samples.size(),
                      static_cast<std::size_t>(std::max(0.0, TimeOf(frame) * kRate)) * 2);
    };
    double sum = 0;
    const std::size_t from = at(fromFrame), to = at(toFrame);
    for (std::size_t i = from; i < to; ++i) sum += static_cast<double>(samples[i]) * samples[i];
    return to > from ? std::sqrt(sum / static_cast<double>(to - from)) : 0;
  }
};

class WindowSoundTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (std::system("command -v xvfb-run >/dev/null 2>&1") != 0)
      GTEST_SKIP() << "xvfb-run is not installed";
  }

  Recorded Record(const std::string& name, const std::string& prefs) {
    const fs::path scenario = folder.path() / (name + ".scenario");
    std::ofstream(scenario) << prefs << kFlight;
    const fs::path audio = folder.path() / (name + ".raw"), out = folder.path() / (name + ".txt");
    const std::string line = "SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE='" + audio.string() +
                             "' ASAN_OPTIONS=detect_leaks=0:abort_on_error=1 "
                             "xvfb-run -a -s '-screen 0 1280x720x24' '" +
                             CONTRAIL_BINARY + "' --data-dir '" +
                             (folder.path() / name).string() + "' --scenario '" +
                             scenario.string() + "' >'" + out.string() + "' 2>&1";
    EXPECT_EQ(std::system(line.c_str()), 0) << line;
    Recorded run;
    std::ifstream raw(audio, std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(raw)), {});
    run.samples.resize(bytes.size() / sizeof(short));
    std::memcpy(run.samples.data(), bytes.data(), run.samples.size() * sizeof(short));
    for (std::ifstream text(out); std::getline(text, run.lines.emplace_back());) {
    }
    for (const std::string& l : run.lines)
      if (l.starts_with("ok: ")) run.frames = std::stoi(l.substr(l.find(", ") + 2));
    std::size_t first = 0;
    while (first < run.samples.size() && std::abs(run.samples[first]) < 300) ++first;
    run.firstSound = static_cast<double>(first / 2) / kRate;
    return run;
  }

  TempFolder folder{"window-sound"};
};

TEST_F(WindowSoundTest, TheEngineTheGunAndTheKillAreHeardWhenTheyHappen) {
  const Recorded full = Record("full", "");
  const Recorded music = Record("music", "pref EffectsVolume float 0\n");
  ASSERT_GT(full.frames, 0) << "the run did not end well";
  ASSERT_GT(full.Seconds(), 5) << "nothing was recorded";
  const int fire = full.FrameOf("sound: GunBurst");
  const int kill = full.FrameOf("sound: ExplosionAir");
  ASSERT_GT(fire, 0);
  ASSERT_GT(kill, fire);
  EXPECT_GE(full.FrameOf("sound: EngineLoop"), 0);
  // The two runs play the same frames; only what is heard differs.
  EXPECT_EQ(music.FrameOf("sound: ExplosionAir"), kill);

  struct Moment {
    const char* what;
    int from, to;
  };
  const Moment engine{"the engine", 30, fire - 20}, gun{"the gun", fire + 20, fire + 100},
      blast{"the blast", kill + 2, kill + 40};
  EXPECT_GT(music.Loudness(engine.from, engine.to), 300) << "the music is not heard";
  for (const Moment& m : {engine, gun, blast}) {
    SCOPED_TRACE(m.what);
    EXPECT_GT(full.Loudness(m.from, m.to), 1.5 * music.Loudness(m.from, m.to))
        << "no louder than the music alone";
  }
  const double engineAlone = full.Loudness(engine.from, engine.to);
  EXPECT_GT(full.Loudness(gun.from, gun.to), 1.2 * engineAlone) << "the gun is not heard";
  EXPECT_GT(full.Loudness(blast.from, blast.to), 1.5 * engineAlone) << "the blast is not heard";
}

}  // namespace
}  // namespace contrail
