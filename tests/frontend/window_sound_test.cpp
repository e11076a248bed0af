// Flies the flight range in the game's window on a virtual display with SDL's
// disk audio driver recording what the window plays, and listens at the
// moments the run reports: the engine before the gun, the gun while it fires,
// the blast at the kill, each against the same run with the effects turned
// down to nothing (the music alone). A moment is found in the recording by
// how much of it had been written when the run printed that frame, so a slow
// machine moves both alike. Skipped where xvfb-run is not installed.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "platform/storage/temp_folder.h"

namespace contrail {
namespace {

namespace fs = std::filesystem;

constexpr double kRate = 44100;  // the device's frames a second; stereo 16-bit
constexpr double kFramesPerSecond = 60;

// Two seconds of engine, two of gunfire at nothing, then the chase to the
// kill with the gun held, and the blast heard out. The engine's seconds say
// where they are twice a second, so the test knows when they were played.
constexpr char kFlight[] =
    "boot FlightRange\nframes 30\nshow scene\nframes 30\nshow scene\nframes 30\nshow scene\n"
    "frames 30\nshow scene\nhold FireBool\nwait 2\nrelease FireBool\ntap ChaseBool\n"
    "hold FireBool\nuntil range: 1 of 1 destroyed 60\nrelease FireBool\nwait 1.5\n";

struct Recorded {
  std::vector<short> samples;  // interleaved left and right
  std::vector<std::string> lines;
  // Frames and where the recording was as the run printed their first
  // line: a frame's sounds start right after it.
  std::vector<std::pair<int, double>> heardAt;

  double Seconds() const { return static_cast<double>(samples.size()) / 2 / kRate; }
  // The frame the run reports `text` at first, -1 if never.
  int FrameOf(const std::string& text) const {
    for (const std::string& line : lines)
      if (line.find(text) != std::string::npos) return std::stoi(line);
    return -1;
  }
  // Seconds into the recording of a frame, between the frames printed
  // around it; a frame's real length may be anything, so the recording
  // itself is the clock.
  double TimeOf(int frame) const {
    if (heardAt.empty()) return 0;
    auto after = std::find_if(heardAt.begin(), heardAt.end(),
                              [frame](const auto& at) { return at.first >= frame; });
    if (after == heardAt.end())
      return heardAt.back().second + (frame - heardAt.back().first) / kFramesPerSecond;
    if (after == heardAt.begin() || after->first == frame) return after->second;
    const auto before = after - 1;
    const double share =
        static_cast<double>(frame - before->first) / (after->first - before->first);
    return before->second + share * (after->second - before->second);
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

  // Runs the flight in the window, reading each line as it is printed and
  // how much the disk driver has written by then.
  Recorded Record(const std::string& name, const std::string& prefs) {
    const fs::path scenario = folder.path() / (name + ".scenario");
    std::ofstream(scenario) << prefs << kFlight;
    const fs::path audio = folder.path() / (name + ".raw");
    const std::string line = "SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE='" + audio.string() +
                             "' ASAN_OPTIONS=detect_leaks=0:abort_on_error=1 "
                             "xvfb-run -a -s '-screen 0 1280x720x24' '" +
                             CONTRAIL_BINARY + "' --data-dir '" + (folder.path() / name).string() +
                             "' --scenario '" + scenario.string() + "' 2>&1";
    Recorded run;
    FILE* output = popen(line.c_str(), "r");
    if (!output) {
      ADD_FAILURE() << "cannot run " << line;
      return run;
    }
    char text[4096];
    int lastFrame = -1;
    while (std::fgets(text, sizeof text, output)) {
      std::error_code error;
      const auto written = fs::file_size(audio, error);
      run.lines.emplace_back(text, std::strcspn(text, "\n"));
      if (!std::isdigit(static_cast<unsigned char>(text[0]))) continue;
      const int frame = std::atoi(text);
      if (frame != lastFrame && !error)
        run.heardAt.emplace_back(frame, static_cast<double>(written) / (4 * kRate));
      lastFrame = frame;
    }
    EXPECT_EQ(pclose(output), 0) << line;
    std::ifstream raw(audio, std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(raw)), {});
    run.samples.resize(bytes.size() / sizeof(short));
    std::memcpy(run.samples.data(), bytes.data(), run.samples.size() * sizeof(short));
    return run;
  }

  TempFolder folder{"window-sound"};
};

TEST_F(WindowSoundTest, TheEngineTheGunAndTheKillAreHeardWhenTheyHappen) {
  const Recorded full = Record("full", "");
  const Recorded music = Record("music", "pref EffectsVolume float 0\n");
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
