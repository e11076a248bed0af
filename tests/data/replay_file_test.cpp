/*
 * Encodes replays to bytes and decodes them again, checking that nothing is lost, that steady
 * input stays small and that unusable bytes are refused with an exact message. One sample replay
 * serves both the round trip and, with one byte or field altered, most of the refusals. The
 * decoder reports failure through an empty `replay` and a text in `error`, so each test looks at
 * those before the contents.
 */
#include "data/replay_file.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

namespace contrail {
namespace {

// Every kind of thing a replay holds, each at least once, and changes that
// reach back to earlier names and values.
Replay SmallReplay() {
  Replay replay;
  replay.header = {"0.9.0", "g++ 12.2.0, Release", 3, 1, 2, "completed", 5489u,
                   {"range_enemies=2"},
                   {{"Coins", std::int32_t{-40}}, {"Volume", 0.25f}, {"Name", std::string("Ace")}},
                   {2027, 1, 4}};
  replay.frames = 200;
  Input::Snapshot held;
  held.buttons = {{"FireBool", true, true, false}};
  held.stick = {0.5f, -1.0f};
  Input::Snapshot keys = held;
  keys.buttons[0].wentDown = false;
  keys.keys = {{"Space", true, true, false}, {"W", false, false, true}};
  // Not-a-number is a bit pattern that the format must carry too. It also makes this snapshot
  // unequal to itself, which shapes the checks in the round trip.
  keys.stick = {0.5f, std::numeric_limits<float>::quiet_NaN()};
  keys.source = Input::StickSource::Keys;
  replay.changes = {
      {1, {{WidgetPress::Kind::Click, "Play", 0, {}}}, std::nullopt, std::nullopt},
      {2, {{WidgetPress::Kind::Down, "FireBool", 2, {}}}, held, std::nullopt},
      {3, {}, keys, 0.0171},
      {150,
       {{WidgetPress::Kind::Move, "Joystick", 0, {0.25f, -0.5f}},
        {WidgetPress::Kind::Drag, "Joystick", 0, {300, 40}},
        {WidgetPress::Kind::Up, "FireBool", 2, {}}},
       Input::Snapshot{},
       kReplayFrameSeconds},
  };
  // The last checkpoint sits on frame 200, the final one, which is still allowed; its last value
  // fills all 32 bits.
  replay.checkpoints = {{60, 1, 2, 3, 4}, {120, 5, 6, 7, 8}, {200, 9, 10, 11, 0xffffffffu}};
  return replay;
}

TEST(ReplayFile, ReadsBackWhatItWrites) {
  const Replay replay = SmallReplay();
  const std::string bytes = EncodeReplay(replay);
  const ReplayReadResult read = DecodeReplay(bytes);
  ASSERT_TRUE(read.replay) << read.error;
  // Not-a-number never equals itself: compared through a second writing.
  EXPECT_EQ(EncodeReplay(*read.replay), bytes);
  EXPECT_EQ(read.replay->header, replay.header);
  EXPECT_EQ(read.replay->checkpoints, replay.checkpoints);
  ASSERT_EQ(read.replay->changes.size(), 4u);
  EXPECT_EQ(read.replay->changes[3], replay.changes[3]);
  // The third change holds the not-a-number stick, so comparing it whole would fail even after a
  // perfect read; its other parts are checked one by one.
  EXPECT_EQ(read.replay->changes[2].input->keys, replay.changes[2].input->keys);
  EXPECT_EQ(read.replay->changes[2].frameSeconds, 0.0171);
}

// Five minutes of a stick moved every third frame, as the autoplay's pilot
// does, stays well under 64 KB.
TEST(ReplayFile, FiveMinutesOfSteeringIsSmall) {
  Replay replay;
  replay.frames = 5 * 60 * kReplayFramesPerSecond;
  for (std::int64_t frame = 3; frame <= replay.frames; frame += 3) {
    // Since 3 and 97 share no factor, the stick takes 97 different positions before repeating, so
    // the size does not profit from a value that stands still.
    const float x = static_cast<float>(frame % 97) / 97.0f;
    replay.changes.push_back({frame, {{WidgetPress::Kind::Move, "JoyStick", 0, {x, -x}}}, {}, {}});
  }
  for (std::int64_t frame = 60; frame <= replay.frames; frame += 60)
    replay.checkpoints.push_back({frame, 1, 2, 3, 4});
  EXPECT_LT(EncodeReplay(replay).size(), 64u * 1024);
}

std::string WithByte(std::string bytes, std::size_t at, char value) {
  bytes[at] = value;
  return bytes;
}

TEST(ReplayFile, RefusesWhatIsNotAWholeReplay) {
  const std::string good = EncodeReplay(SmallReplay());
  std::string laterFormat = good;
  // The byte at offset 16 carries the format number. The message expected is about the format, not
  // the checksum, so the format is looked at first.
  laterFormat[16] = 2;
  Replay outOfOrder = SmallReplay();
  // The change before this one is on frame 3, so 2 goes backwards. The writer encodes it without
  // complaint and the checksum fits; only the reader's order check can refuse it.
  outOfOrder.changes[3].frame = 2;
  Replay pastTheEnd = SmallReplay();
  pastTheEnd.checkpoints.back().frame = 201;
  // Cases built from cut or altered bytes stop at the mark, size or checksum. SealReplayPayload
  // wraps its payload properly, so that case gets as far as the records. Its literal is split
  // because a hex escape would otherwise swallow the letters "abc" as further digits.
  const struct {
    const char* what;
    std::string bytes;
    std::string error;
  } cases[] = {
      {"empty", "", "not a replay file"},
      {"another file", "{\"data\": {}}", "not a replay file"},
      {"a later format", laterFormat, "replay format 2, this game reads format 1"},
      {"cut in the mark", good.substr(0, 10), "not a replay file"},
      {"cut in the size", good.substr(0, 24), "truncated"},
      {"cut in the payload", good.substr(0, good.size() / 2), "truncated"},
      {"cut in the checksum", good.substr(0, good.size() - 1), "truncated"},
      {"a byte more", good + "x", "damaged: bytes after the end"},
      {"a byte changed", WithByte(good, good.size() / 2, good[good.size() / 2] ^ 1),
       "damaged: the checksum does not match"},
      {"frames out of order", EncodeReplay(outOfOrder), "damaged: frames out of order"},
      {"a checkpoint past the end", EncodeReplay(pastTheEnd), "damaged: frames out of order"},
      {"a payload cut short", SealReplayPayload("\x05" "abc"), "damaged: a record cut short"},
  };
  for (const auto& c : cases) {
    const ReplayReadResult read = DecodeReplay(c.bytes);
    EXPECT_FALSE(read.replay) << c.what;
    EXPECT_EQ(read.error, c.error) << c.what;
  }
}

}  // namespace
}  // namespace contrail
