// Opens the game's window on a virtual display and looks at what it drew.
// Skipped where xvfb-run is not installed.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <glm/vec3.hpp>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/assets/image_decoder.h"
#include "platform/storage/temp_folder.h"

namespace contrail {
namespace {

namespace fs = std::filesystem;

bool HaveXvfb() { return std::system("command -v xvfb-run >/dev/null 2>&1") == 0; }

struct Picture {
  int width = 0, height = 0;
  std::vector<std::uint8_t> rgba;

  // The mean colour of a box given in fractions of the picture from its top-left corner.
  glm::vec3 Mean(float left, float top, float right, float bottom) const {
    glm::vec3 sum(0);
    int count = 0;
    for (int y = static_cast<int>(top * height); y < static_cast<int>(bottom * height); ++y)
      for (int x = static_cast<int>(left * width); x < static_cast<int>(right * width); ++x) {
        const std::uint8_t* p = rgba.data() + (static_cast<std::size_t>(y) * width + x) * 4;
        sum += glm::vec3(p[0], p[1], p[2]);
        ++count;
      }
    return count ? sum / static_cast<float>(count) : sum;
  }
  // How many pixels of a box are of a kind.
  template <class Kind>
  int Count(float left, float top, float right, float bottom, Kind kind) const {
    int count = 0;
    for (int y = static_cast<int>(top * height); y < static_cast<int>(bottom * height); ++y)
      for (int x = static_cast<int>(left * width); x < static_cast<int>(right * width); ++x) {
        const std::uint8_t* p = rgba.data() + (static_cast<std::size_t>(y) * width + x) * 4;
        if (kind(glm::vec3(p[0], p[1], p[2]))) ++count;
      }
    return count;
  }
  // How far apart the brightest and the darkest pixel of a box are.
  float Contrast(float left, float top, float right, float bottom) const {
    float low = 255, high = 0;
    for (int y = static_cast<int>(top * height); y < static_cast<int>(bottom * height); ++y)
      for (int x = static_cast<int>(left * width); x < static_cast<int>(right * width); ++x) {
        const std::uint8_t* p = rgba.data() + (static_cast<std::size_t>(y) * width + x) * 4;
        const float v = (p[0] + p[1] + p[2]) / 3.0f;
        low = std::min(low, v);
        high = std::max(high, v);
      }
    return high - low;
  }
};

class WindowSmokeTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!HaveXvfb()) GTEST_SKIP() << "xvfb-run is not installed";
  }

  // Runs the game in a window until `after` seconds of game time and reads
  // its picture; `arguments` go before the command, `command` is "play" or
  // a scenario to watch.
  Picture Shoot(const std::string& arguments, double after, const std::string& command = "play") {
    const fs::path png = folder.path() / "shot.png";
    fs::remove(png);
    // The OpenGL driver is unloaded before the leak check runs at exit, so
    // LeakSanitizer can name neither it nor what it keeps; the window's
    // process runs without that check (memory errors are still caught).
    const std::string line =
        std::string("SDL_AUDIODRIVER=dummy ASAN_OPTIONS=detect_leaks=0:abort_on_error=1 ") +
        "xvfb-run -a -s '-screen 0 1280x720x24' '" + CONTRAIL_BINARY + "' --data-dir '" +
        (folder.path() / "data").string() + "' " + arguments + " " + command + " --screenshot '" +
        png.string() + "' --after " + std::to_string(after) + " >'" +
        (folder.path() / "out.txt").string() + "' 2>&1";
    EXPECT_EQ(std::system(line.c_str()), 0) << line;
    Picture picture;
    if (std::optional<Texture> shot = LoadPicture(png.parent_path(), png.filename().string())) {
      picture.width = shot->width;
      picture.height = shot->height;
      picture.rgba = std::move(shot->rgba);
    }
    EXPECT_FALSE(picture.rgba.empty()) << "no screenshot";
    EXPECT_EQ(picture.width, 1280);
    EXPECT_EQ(picture.height, 720);
    return picture;
  }

  TempFolder folder{"window-smoke"};
};

TEST_F(WindowSmokeTest, TheMenuShowsItsButtonsWithTheirCaptions) {
  const Picture menu = Shoot("--scene Menu", 0.5);
  if (menu.rgba.empty()) return;
  // Bluish buttons down the middle, on a darker panel, with light captions.
  const glm::vec3 button = menu.Mean(0.40f, 0.38f, 0.60f, 0.43f);
  EXPECT_GT(button.b, button.r + 40) << "no button at the centre";
  EXPECT_GT(menu.Contrast(0.40f, 0.36f, 0.60f, 0.45f), 100) << "no caption on the button";
  EXPECT_GT(menu.Contrast(0.35f, 0.18f, 0.65f, 0.30f), 100) << "no title";
  // The sides are the backdrop, plain.
  EXPECT_LT(menu.Contrast(0.02f, 0.45f, 0.15f, 0.50f), 30);
}

TEST_F(WindowSmokeTest, TheFlightRangeShowsSkyGroundThePlaneAndTheHud) {
  const Picture flight = Shoot("--scene FlightRange", 1.0);
  if (flight.rgba.empty()) return;
  const glm::vec3 sky = flight.Mean(0.3f, 0.0f, 0.7f, 0.1f);
  const glm::vec3 ground = flight.Mean(0.0f, 0.85f, 1.0f, 1.0f);
  EXPECT_GT(sky.b, sky.r + 30) << "no sky at the top";
  EXPECT_GT(ground.g, ground.b + 20) << "no ground at the bottom";
  // The plane, seen from behind in the middle, stands out from the ground.
  EXPECT_GT(flight.Contrast(0.4f, 0.4f, 0.6f, 0.6f), 80) << "no plane in the middle";
  // The health bar at the top left: green.
  const glm::vec3 bar = flight.Mean(0.02f, 0.03f, 0.2f, 0.05f);
  EXPECT_GT(bar.g, bar.r + 60) << "no health bar";
}

TEST_F(WindowSmokeTest, TheSkinChosenInTheMenuShowsOnThePlaneInFlight) {
  // Plane 0 with its second paint scheme, blue and white, then the range.
  const fs::path scenario = folder.path() / "skin.scenario";
  std::ofstream(scenario) << "boot\nwait 11\nclick Play\nframes 2\nclick OnNextClick\nframes 2\n"
                             "click selectButton\nframes 2\nclick NextButton\nframes 2\n"
                             "click selectButton\nframes 2\nboot FlightRange\nwait 2\n";
  const Picture flight = Shoot("", 12.0, "--scenario '" + scenario.string() + "'");
  if (flight.rgba.empty()) return;
  // The plane in the middle is painted with deep blue stripes, a colour
  // neither the ground nor the fog has; unpainted it is grey.
  EXPECT_GT(flight.Count(0.35f, 0.42f, 0.65f, 0.58f,
                         [](glm::vec3 c) { return c.b > c.r + 70 && c.b > c.g + 40; }),
            200)
      << "no paint on the plane";
}

TEST_F(WindowSmokeTest, ALevelInFlightShowsItsHudAndOnScreenControls) {
  const fs::path scenario = folder.path() / "level.scenario";
  std::ofstream(scenario) << "boot\nwait 11\nclick Play\nframes 1\nclick selectButton\nframes 1\n"
                             "click selectButton\nframes 1\nclick LevelButton 0\n"
                             "until scene: GamePlay 2 10\n"
                             // Flight school: past its first lesson into the
                             // second, which shows the joystick.
                             "until lesson 1 of 7 5\nclick okeytutorial\nclick ignationButton\n"
                             "until lesson 2 of 7 10\nclick okeytutorial\nwait 3\n";
  const Picture level = Shoot("", 16.5, "--scenario '" + scenario.string() + "'");
  if (level.rgba.empty()) return;
  const glm::vec3 sky = level.Mean(0.3f, 0.0f, 0.7f, 0.1f);
  EXPECT_GT(sky.b, sky.r + 30) << "no sky at the top";
  // The joystick's knob at the bottom left is lighter than the ground beside it.
  const glm::vec3 knob = level.Mean(0.11f, 0.75f, 0.14f, 0.80f);
  const glm::vec3 beside = level.Mean(0.30f, 0.75f, 0.33f, 0.80f);
  EXPECT_GT(knob.r + knob.g + knob.b, beside.r + beside.g + beside.b + 60) << "no joystick";
  // The HUD's column at the top left holds bars and the timer's digits.
  EXPECT_GT(level.Contrast(0.02f, 0.02f, 0.25f, 0.25f), 100) << "no HUD";
  // The lesson's hand: a yellow arrow just above the joystick, pointing at it.
  EXPECT_GT(level.Count(0.10f, 0.56f, 0.15f, 0.64f,
                        [](glm::vec3 c) { return c.r > 200 && c.g > 160 && c.b < 110; }),
            150)
      << "no hint at the joystick";
}

// Menu screens reached through the splash, as a player reaches them.
std::string FromTheSplash(const std::string& clicks) {
  return "boot\nwait 11\n" + clicks + "frames 2\nwait 2\n";
}

TEST_F(WindowSmokeTest, TheThreePlanesOfTheCarouselEachHaveTheirOwnShape) {
  std::vector<Picture> planes;
  for (int plane = 0; plane < 3; ++plane) {
    const fs::path scenario = folder.path() / "carousel.scenario";
    std::string clicks = "click Play\nframes 2\n";
    for (int i = 0; i < plane; ++i) clicks += "click OnNextClick\nframes 2\n";
    std::ofstream(scenario) << FromTheSplash(clicks);
    planes.push_back(Shoot("", 11.5, "--scenario '" + scenario.string() + "'"));
    if (planes.back().rgba.empty()) return;
  }
  // The landscape alone: the main menu's, right of its centred panel.
  const fs::path menu = folder.path() / "menu.scenario";
  std::ofstream(menu) << FromTheSplash("");
  const Picture landscape = Shoot("", 11.5, "--scenario '" + menu.string() + "'");
  if (landscape.rgba.empty()) return;
  // Where the model stands, right of both panels: a plane's pixels are those
  // unlike the landscape.
  const int left = planes[0].width * 68 / 100, count = planes[0].width * planes[0].height;
  const auto at = [&](const Picture& p, int i, int c) { return static_cast<int>(p.rgba[i * 4 + c]); };
  const auto differ = [&](const Picture& a, const Picture& b, int i) {
    return std::abs(at(a, i, 0) - at(b, i, 0)) + std::abs(at(a, i, 1) - at(b, i, 1)) +
               std::abs(at(a, i, 2) - at(b, i, 2)) > 30;
  };
  const auto covers = [&](int k, int i) { return differ(planes[k], landscape, i); };
  for (int a = 0; a < 3; ++a) {
    const int b = (a + 1) % 3;
    int either = 0, unlike = 0;
    for (int i = 0; i < count; ++i) {
      if (i % planes[0].width < left || !(covers(a, i) || covers(b, i))) continue;
      ++either;
      unlike += differ(planes[a], planes[b], i) ? 1 : 0;
    }
    SCOPED_TRACE(std::to_string(a) + " and " + std::to_string(b));
    RecordProperty("unlike_" + std::to_string(a) + "_" + std::to_string(b),
                   std::to_string(either ? unlike * 100 / either : 0) + "% of " +
                       std::to_string(either));
    EXPECT_GT(either, 4000) << "a plane too small to see";
    EXPECT_GT(unlike, either / 4) << "alike";
  }
}

TEST_F(WindowSmokeTest, TheLevelGridsCardsKeepTheirWordsInside) {
  const fs::path scenario = folder.path() / "grid.scenario";
  std::ofstream(scenario) << FromTheSplash(
      "click Play\nframes 1\nclick selectButton\nframes 1\nclick selectButton\n");
  const Picture grid = Shoot("", 11.5, "--scenario '" + scenario.string() + "'");
  if (grid.rgba.empty()) return;
  // Three rows of three cards with gaps between them that only the panel
  // shows: text running over a card's edge would mark them.
  const auto x = [](float pixels) { return pixels / 1280.0f; };
  const auto y = [](float pixels) { return pixels / 720.0f; };
  for (const float gap : {428.0f, 844.0f})
    EXPECT_LT(grid.Contrast(x(gap), y(70), x(gap + 8), y(705)), 30) << "text across x " << gap;
  for (const float gap : {275.0f, 491.0f})
    EXPECT_LT(grid.Contrast(x(22), y(gap), x(1258), y(gap + 8)), 30) << "text across y " << gap;
  // Each card shows its picture and words: more than one flat colour.
  for (const float left : {22.0f, 438.0f, 854.0f})
    for (const float top : {70.0f, 286.0f, 502.0f})
      EXPECT_GT(grid.Contrast(x(left), y(top), x(left + 400), y(top + 200)), 100);
}

// The carrier strike flown from the menu until its carrier is locked: the
// lock sight, a red ring, sits on the carrier with its name below.
TEST_F(WindowSmokeTest, ALockedTargetCarriesTheLockSightAndItsName) {
  // The level's own scenario up to the lock; the headless run says when that is.
  std::ifstream level(std::string(CONTRAIL_TEST_DATA) +
                      "/scenarios/level-5-carrier-strike.scenario");
  std::string flight, line;
  while (std::getline(level, line)) {
    flight += line + "\n";
    if (line.starts_with("until target has been locked")) break;
  }
  ASSERT_TRUE(line.starts_with("until target has been locked")) << "the level's scenario changed";
  const fs::path toLock = folder.path() / "to-lock.scenario";
  std::ofstream(toLock) << flight << "show time\n";
  const fs::path told = folder.path() / "told.txt";
  ASSERT_EQ(std::system(("'" + std::string(CONTRAIL_BINARY) + "' scenario '" + toLock.string() +
                         "' >'" + told.string() + "' 2>&1")
                            .c_str()),
            0);
  double lockedAt = -1;
  for (std::ifstream out(told); std::getline(out, line);)
    if (const std::size_t at = line.find("time: scale="); at != std::string::npos)
      lockedAt = std::stod(line.substr(line.find("game=", at) + 5));
  ASSERT_GT(lockedAt, 0) << "the lock was not reported";

  const fs::path watched = folder.path() / "lock.scenario";
  std::ofstream(watched) << flight << "wait 30\n";
  // The name shows 4 s after the sight: the report, the read objective, the hand-over.
  const Picture shot = Shoot("", lockedAt + 5, "--scenario '" + watched.string() + "'");
  if (shot.rgba.empty()) return;
  const auto red = [](glm::vec3 c) { return c.r > 170 && c.g < 120 && c.b < 120; };
  // The red pixels away from the HUD's corners, and the box round them.
  int left = shot.width, right = -1, top = shot.height, bottom = -1;
  for (int y = shot.height / 6; y < shot.height * 5 / 6; ++y)
    for (int x = shot.width / 5; x < shot.width * 4 / 5; ++x) {
      const std::uint8_t* p = shot.rgba.data() + (static_cast<std::size_t>(y) * shot.width + x) * 4;
      if (!red(glm::vec3(p[0], p[1], p[2]))) continue;
      left = std::min(left, x), right = std::max(right, x);
      top = std::min(top, y), bottom = std::max(bottom, y);
    }
  ASSERT_GE(right, 0) << "no lock sight";
  const int across = right - left + 1, down = bottom - top + 1;
  EXPECT_NEAR(across, 68, 14) << "the sight is not its size";
  EXPECT_NEAR(down, 68, 14);
  // A ring: red round its edge, clear in the middle.
  const float fx = 1.0f / static_cast<float>(shot.width),
              fy = 1.0f / static_cast<float>(shot.height);
  const float cx = (left + right) / 2.0f, cy = (top + bottom) / 2.0f;
  EXPECT_EQ(shot.Count((cx - 6) * fx, (cy - 14) * fy, (cx + 6) * fx, (cy - 8) * fy, red), 0)
      << "a blot, not a ring";
  // The target's name in light type just below the sight.
  EXPECT_GT(shot.Count((cx - 60) * fx, (bottom + 2) * fy, (cx + 60) * fx, (bottom + 30) * fy,
                       [](glm::vec3 c) { return c.r > 200 && c.g > 200 && c.b > 200; }),
            20)
      << "no name under the sight";
}

// The flight range's drone shot down: a ball of fire where it was, which the
// moment before was sky.
TEST_F(WindowSmokeTest, AKillShowsAFireball) {
  const fs::path toKill = folder.path() / "to-kill.scenario";
  std::ofstream(toKill) << "boot FlightRange\ntap ChaseBool\nhold FireBool\n"
                           "until range: 1 of 1 destroyed 60\nshow time\n";
  const fs::path told = folder.path() / "told.txt";
  ASSERT_EQ(std::system(("'" + std::string(CONTRAIL_BINARY) + "' scenario '" + toKill.string() +
                         "' >'" + told.string() + "' 2>&1")
                            .c_str()),
            0);
  double killedAt = -1;
  std::string line;
  for (std::ifstream out(told); std::getline(out, line);)
    if (const std::size_t at = line.find("time: scale="); at != std::string::npos)
      killedAt = std::stod(line.substr(line.find("game=", at) + 5));
  ASSERT_GT(killedAt, 0) << "the kill was not reported";

  const fs::path watched = folder.path() / "kill.scenario";
  std::ifstream scenario(toKill);
  std::ofstream(watched) << scenario.rdbuf() << "wait 3\n";
  const auto fire = [](glm::vec3 c) { return c.r > 200 && c.g > 70 && c.g < 200 && c.b < 100; };
  const Picture before = Shoot("", killedAt - 0.5, "--scenario '" + watched.string() + "'");
  const Picture after = Shoot("", killedAt + 0.4, "--scenario '" + watched.string() + "'");
  if (before.rgba.empty() || after.rgba.empty()) return;
  EXPECT_LT(before.Count(0.3f, 0.1f, 0.7f, 0.6f, fire), 50) << "fire before the kill";
  EXPECT_GT(after.Count(0.3f, 0.1f, 0.7f, 0.6f, fire), 400) << "no fireball";
}

// Hit by three AI planes of the highest skill: the screen's edges redden
// for a moment while its middle keeps its colours.
TEST_F(WindowSmokeTest, AHitOnThePlayerReddensTheScreensEdge) {
  const fs::path scenario = folder.path() / "hit.scenario";
  std::ofstream(scenario) << "boot FlightRange\nuntil sound: HitTaken 90\nwait 2\n";
  const fs::path told = folder.path() / "told.txt";
  ASSERT_EQ(std::system(("'" + std::string(CONTRAIL_BINARY) +
                         "' --set range_enemy=ai --set range_enemies=3 --set range_skill=1 "
                         "scenario '" +
                         scenario.string() + "' >'" + told.string() + "' 2>&1")
                            .c_str()),
            0);
  int hitFrame = -1;
  std::string line;
  for (std::ifstream out(told); hitFrame < 0 && std::getline(out, line);)
    if (line.find("sound: HitTaken") != std::string::npos) hitFrame = std::stoi(line);
  ASSERT_GT(hitFrame, 0) << "the player was not hit";
  const Picture shot =
      Shoot("--set range_enemy=ai --set range_enemies=3 --set range_skill=1",
            hitFrame / 60.0 + 0.05, "--scenario '" + scenario.string() + "'");
  if (shot.rgba.empty()) return;
  const glm::vec3 edge = shot.Mean(0.0f, 0.3f, 0.03f, 0.7f);
  const glm::vec3 middle = shot.Mean(0.3f, 0.2f, 0.7f, 0.3f);  // sky
  EXPECT_GT(edge.r, edge.b + 60) << "no red at the edge";
  EXPECT_GT(middle.b, middle.r + 30) << "the middle reddened too";
}

}  // namespace
}  // namespace contrail
