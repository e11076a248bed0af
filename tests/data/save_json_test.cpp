/*
 * Pins the save's JSON text from both sides: the exact characters the writer produces and what the
 * reader accepts, fills in or refuses. Small builders make trees with one interesting value, which
 * is written, searched for in the text and read back. The reader returns either a tree with an
 * empty error or no tree and one message, and bad syntax is told before a wrong kind of value. The
 * pairing of planes with skin lists is a separate check on the finished model; reading does not
 * apply it.
 */
#include "data/save_json.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "support/log_capture.h"

namespace contrail {
namespace {

// Two levels, two planes, skin lists of three and one.
GameData SmallTree() {
  LevelModelT20 dunes;
  dunes.levelTitle = "Dunes";
  dunes.levelDescription = "Sand and wind";
  dunes.totalEnemies = 12;
  dunes.maxInWaves = 4;
  dunes.playerType = "Jet";
  dunes.locked = false;
  dunes.imageLink = "levels/dunes.png";
  dunes.objective = "Down every drone";

  LevelModelT20 canyon;
  canyon.levelTitle = "Canyon";
  // A negative count is kept as it is; neither writing nor reading limits it. The members not set
  // here show the construction values in the expected text.
  canyon.totalEnemies = -3;
  canyon.unlockNextOnSucces = false;

  GameData game;
  game.data.levelModel = {dunes, canyon};
  // The empty first initialiser adds nothing to the JSON: a plane is written as its four numbers
  // only.
  game.data.characterModelT20 = {CharacterModelT20{{}, 100, 1.5f, 50, 0.25f},
                                 CharacterModelT20{{}, 80.5f, 2, 75, 0.1f}};
  // A skin has no members in the text, so the number of empty objects is all that is stored: three
  // skins become [{},{},{}].
  game.data.characterSkinT20 = {{std::vector<CharacterModel>(3)}, {std::vector<CharacterModel>(1)}};
  return game;
}

// The adjacent literals join into one line without spaces. Member order and number style belong to
// the expectation: 100.0f is written as 100 and 0.1f as 0.1.
constexpr std::string_view kSmallTreeJson =
    R"({"data":{"levelModel":[)"
    R"({"levelTitle":"Dunes","levelDescription":"Sand and wind","totalEnemies":12,"maxInWaves":4,)"
    R"("playerType":"Jet","locked":false,"unlockNextOnSucces":true,"imageLink":"levels/dunes.png",)"
    R"("objective":"Down every drone"},)"
    R"({"levelTitle":"Canyon","levelDescription":"","totalEnemies":-3,"maxInWaves":0,)"
    R"("playerType":"Robot","locked":true,"unlockNextOnSucces":false,"imageLink":"","objective":""}],)"
    R"("characterModelT20":[)"
    R"({"health":100,"healthRecovery":1.5,"stamina":50,"staminaRecovery":0.25},)"
    R"({"health":80.5,"healthRecovery":2,"stamina":75,"staminaRecovery":0.1}],)"
    R"("characterSkinT20":[{"skinModel":[{},{},{}]},{"skinModel":[{}]}]}})";

GameData WithLevelTitle(const std::string& title) {
  GameData game;
  game.data.levelModel.emplace_back().levelTitle = title;
  return game;
}

// One plane and no skin list: a tree that CheckSaveInvariants would reject but that ReadSaveJson
// still returns, which lets the float tests stay this small.
GameData WithHealth(float health) {
  GameData game;
  game.data.characterModelT20.push_back(CharacterModelT20{{}, health, 0, 0, 0});
  return game;
}

// A failed read is recorded without ending the test, and an empty tree comes back. That is why
// callers assert the list size before they index into it.
GameData ReadOrFail(std::string_view text) {
  SaveReadResult result = ReadSaveJson(text);
  EXPECT_TRUE(result.data.has_value()) << text << "\n" << result.error;
  EXPECT_EQ(result.error, "");
  return result.data.value_or(GameData{});
}

// Spells out every member a fresh level has, so changing a construction value or the member order
// breaks this test.
TEST(SaveJsonWrite, ConstructionValuesLevel) {
  GameData game;
  game.data.levelModel.emplace_back();
  EXPECT_EQ(WriteSaveJson(game),
            R"({"data":{"levelModel":[{"levelTitle":"Level","levelDescription":"","totalEnemies":0,)"
            R"("maxInWaves":0,"playerType":"Robot","locked":true,"unlockNextOnSucces":true,)"
            R"("imageLink":"","objective":""}],"characterModelT20":[],"characterSkinT20":[]}})");
}

TEST(SaveJsonWrite, SmallTreeExactText) { EXPECT_EQ(WriteSaveJson(SmallTree()), kSmallTreeJson); }

TEST(SaveJsonWrite, DeterministicAcrossCallsAndCopies) {
  const GameData game = SmallTree();
  const GameData copy = game;
  EXPECT_EQ(WriteSaveJson(game), WriteSaveJson(game));
  EXPECT_EQ(WriteSaveJson(game), WriteSaveJson(copy));
}

// Comparing both tree and text catches a value that is lost in writing, which a comparison of the
// two texts alone could miss.
TEST(SaveJsonRoundTrip, WrittenTextReadsBackToSameTreeAndText) {
  const std::string text = WriteSaveJson(SmallTree());
  const GameData read = ReadOrFail(text);
  EXPECT_EQ(read, SmallTree());
  EXPECT_EQ(WriteSaveJson(read), text);
}

// A missing member is no error at any depth. A level stored with only a title and a count still
// comes back locked, with "Robot" as its player type.
TEST(SaveJsonRead, AbsentMembersKeepConstructionValues) {
  EXPECT_EQ(ReadOrFail("{}"), GameData{});
  EXPECT_EQ(ReadOrFail(R"({"data":{}})"), GameData{});

  const GameData game = ReadOrFail(R"({"data":{"levelModel":[{"levelTitle":"Dunes","totalEnemies":7}]}})");
  ASSERT_EQ(game.data.levelModel.size(), 1u);
  const LevelModelT20& level = game.data.levelModel[0];
  EXPECT_EQ(level.playerType, "Robot");
  EXPECT_TRUE(level.locked);
  EXPECT_TRUE(level.unlockNextOnSucces);
  LevelModelT20 expected;
  expected.levelTitle = "Dunes";
  expected.totalEnemies = 7;
  EXPECT_EQ(level, expected);
}

// The skipped parts contain known names with unfit values, such as "levelModel":5 inside "extras"
// and "locked":"no" inside "meta". A reader that matched names without regard to depth would fail
// on them.
TEST(SaveJsonRead, UnknownMembersSkippedAtEveryDepth) {
  const GameData game = ReadOrFail(
      R"({"version":{"major":2,"tags":["beta",null]},)"
      R"("data":{"extras":[{"levelModel":5},[[]]],)"
      R"("levelModel":[{"levelTitle":"Dunes","stars":[1,2,3],"meta":{"locked":"no"},"locked":false}],)"
      R"("characterModelT20":[{"health":5,"wings":{"span":12}}],)"
      R"("characterSkinT20":[{"skinModel":[{"paint":"red"}],"note":null}]}})");
  GameData expected;
  LevelModelT20& level = expected.data.levelModel.emplace_back();
  level.levelTitle = "Dunes";
  level.locked = false;
  expected.data.characterModelT20.push_back(CharacterModelT20{{}, 5, 0, 0, 0});
  expected.data.characterSkinT20.push_back({std::vector<CharacterModel>(1)});
  EXPECT_EQ(game, expected);
}

// The last member of a name counts, whole: an earlier one is never read, even
// of the wrong kind, and a record given again starts over from construction.
TEST(SaveJsonRead, RepeatedNameLastOneCounts) {
  GameData unlocked;
  unlocked.data.levelModel.emplace_back().locked = false;
  GameData redone;
  redone.data.levelModel.emplace_back().levelTitle = "Canyon";
  struct Case {
    const char* text;
    const GameData& expected;
  };
  // In the last case the first list unlocks its level and the second does not mention the lock.
  // The level ends up locked, as constructed, because the two lists are not merged.
  const Case cases[] = {
      {R"({"data":{"levelModel":[{"locked":"no","locked":false}]}})", unlocked},
      {R"({"data":{"levelModel":[{"locked":true}]},"data":{"levelModel":[{"locked":false}]}})",
       unlocked},
      {R"({"data":{"levelModel":[{"levelTitle":"Dunes","locked":false}],)"
       R"("levelModel":[{"levelTitle":"Canyon"}]}})",
       redone},
  };
  for (const Case& c : cases) EXPECT_EQ(ReadOrFail(c.text), c.expected) << c.text;
}

// Numbers the reader takes that the writer would never produce.
TEST(SaveJsonRead, AcceptedNumberForms) {
  constexpr float kLargest = std::numeric_limits<float>::max();
  struct IntCase {
    const char* text;
    int32_t expected;
  };
  // What counts is the value, not the spelling: 2.0 and 1e3 are whole and in range, so they pass
  // as 2 and 1000. The lowest value is written as a subtraction because 2147483648 alone does not
  // fit an int.
  for (const IntCase& c : {IntCase{"2147483647", 2147483647}, IntCase{"-2147483648", -2147483647 - 1},
                           IntCase{"2.0", 2}, IntCase{"-0.0", 0}, IntCase{"1e3", 1000}}) {
    const GameData game =
        ReadOrFail(std::string(R"({"data":{"levelModel":[{"maxInWaves":)") + c.text + "}]}}");
    ASSERT_EQ(game.data.levelModel.size(), 1u);
    EXPECT_EQ(game.data.levelModel[0].maxInWaves, c.expected) << c.text;
  }
  struct FloatCase {
    const char* text;
    float expected;
  };
  // The long number is 2^64 - 1, which becomes the nearest float, 2^64. 1e300 fits a double but
  // not a float, so it is held at the largest float with its sign kept, not turned into infinity.
  for (const FloatCase& c : {FloatCase{"3", 3.0f}, FloatCase{"18446744073709551615", 18446744073709551615.0f},
                             FloatCase{"1e300", kLargest}, FloatCase{"-1e300", -kLargest}}) {
    const GameData game = ReadOrFail(std::string(R"({"data":{"characterModelT20":[{"stamina":)") + c.text + "}]}}");
    ASSERT_EQ(game.data.characterModelT20.size(), 1u);
    EXPECT_EQ(game.data.characterModelT20[0].stamina, c.expected) << c.text;
  }
}

TEST(SaveJsonFloats, ShortestTextAndBitExactRoundTrip) {
  struct Case {
    float value;
    const char* text;
  };
  const Case cases[] = {
      {0.1f, "0.1"},
      {1e-7f, "1e-07"},
      {3.4e38f, "3.4e+38"},
      {-0.0f, "-0.0"},
      {0.0f, "0"},
      {-2.5f, "-2.5"},
      {std::numeric_limits<float>::max(), "3.4028235e+38"},
      {std::numeric_limits<float>::lowest(), "-3.4028235e+38"},
      {std::numeric_limits<float>::denorm_min(), "1e-45"},
      {std::numeric_limits<float>::min(), "1.1754944e-38"},
      // Shortest digits "7.038531e-26" land on a float midpoint once read as a
      // double and would come back as the neighbouring float.
      {std::bit_cast<float>(uint32_t{0x15ae43fd}), "7.0385307e-26"},
  };
  for (const Case& c : cases) {
    const std::string text = WriteSaveJson(WithHealth(c.value));
    // The comma after the number makes the match exact: without it, "0.1" would also be found at
    // the start of "0.15".
    EXPECT_NE(text.find(std::string(R"("health":)") + c.text + ","), std::string::npos) << text;
    const GameData read = ReadOrFail(text);
    ASSERT_EQ(read.data.characterModelT20.size(), 1u);
    // Compares bits because -0.0f == 0.0f is true; a lost sign would pass an ordinary comparison.
    EXPECT_EQ(std::bit_cast<uint32_t>(read.data.characterModelT20[0].health), std::bit_cast<uint32_t>(c.value))
        << c.text;
  }
}

// JSON has no spelling for not-a-number or infinity, so writing them out would make the whole save
// unreadable. Storing 0 costs one value, and the log names the member.
TEST(SaveJsonFloats, NonFiniteWrittenAsZeroAndLogged) {
  for (const float value : {std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity(),
                            -std::numeric_limits<float>::infinity()}) {
    // A new capture for each value, set up before the write, so exactly one line is expected each
    // time.
    const testing::LogCapture log;
    const std::string text = WriteSaveJson(WithHealth(value));
    EXPECT_NE(text.find(R"("health":0,)"), std::string::npos) << text;
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_EQ(log.lines()[0], "error: save: health is not a finite number; written as 0");
  }
}

TEST(SaveJsonText, EscapesAndRoundTrips) {
  struct Case {
    std::string title;
    std::string stored;
  };
  const Case cases[] = {
      {R"(say "hi")", R"("say \"hi\"")"},
      {R"(C:\maps\dunes)", R"("C:\\maps\\dunes")"},
      {"wave\n2\tgo\r", R"("wave\n2\tgo\r")"},
      {"\b\f", R"("\b\f")"},
      {"\x01|\x1f|\x7f", "\"\\u0001|\\u001f|\x7f\""},
      {std::string("nul\0byte", 8), R"("nul\u0000byte")"},
      {"Café", "\"Café\""},
      {"日本", "\"日本\""},
      {"\xF0\x9F\x9B\xA9 ace", "\"\xF0\x9F\x9B\xA9 ace\""},
  };
  for (const Case& c : cases) {
    const std::string text = WriteSaveJson(WithLevelTitle(c.title));
    EXPECT_NE(text.find(R"("levelTitle":)" + c.stored + ","), std::string::npos) << text;
    const GameData read = ReadOrFail(text);
    ASSERT_EQ(read.data.levelModel.size(), 1u);
    EXPECT_EQ(read.data.levelModel[0].levelTitle, c.title);
  }
}

TEST(SaveJsonText, InvalidUtf8BecomesReplacementCharacter) {
  const std::string r = "\xEF\xBF\xBD";  // U+FFFD
  struct Case {
    const char* name;
    std::string title;
    std::string expected;
  };
  // The longest beginning of a valid character counts as one error. E6 97 could have gone on, so
  // the two bytes give one mark and the "z" after them is kept. C0 can never start a character and
  // E0 cannot be followed by 80, so there each byte gets its own mark: two for C0 AF, three for E0
  // 80 AF.
  const Case cases[] = {
      {"lone continuation", "a\x80z", "a" + r + "z"},
      {"truncated at end", "a\xC3", "a" + r},
      {"truncated before ascii", "\xE6\x97z", r + "z"},
      {"truncated emoji", "\xF0\x9F\x9B", r},
      {"overlong slash", "\xC0\xAF", r + r},
      {"overlong three-byte", "\xE0\x80\xAF", r + r + r},
      {"surrogate", "\xED\xA0\x80", r + r + r},
      {"above U+10FFFF", "\xF4\x90\x80\x80", r + r + r + r},
      {"invalid lead", "\xFF\xFE", r + r},
      {"bad byte between good ones", "\xC3\xA9\xC3(\xC3\xA9", "\xC3\xA9" + r + "(\xC3\xA9"},
  };
  for (const Case& c : cases) {
    const std::string text = WriteSaveJson(WithLevelTitle(c.title));
    EXPECT_NE(text.find(R"("levelTitle":")" + c.expected + "\","), std::string::npos) << c.name;
    const GameData read = ReadOrFail(text);
    ASSERT_EQ(read.data.levelModel.size(), 1u) << c.name;
    // The repair is made when writing, so the title read back is the mended one, not the original
    // bytes.
    EXPECT_EQ(read.data.levelModel[0].levelTitle, c.expected) << c.name;
  }
}

TEST(SaveJsonRead, MalformedTextFails) {
  // The reader is stricter than the writer about bad UTF-8: it refuses the text instead of mending
  // it. 1e400 is too large even for a double, so it fails as JSON, unlike 1e300, which is accepted
  // and limited.
  const std::string cases[] = {
      "",
      "   ",
      R"({"data":{"levelModel":[{"levelTitle":"Du)",
      R"({"data":{}})" " x",
      R"({"data":{}}})",
      R"({'data':{}})",
      R"({"data":{"levelModel":[{"levelTitle":"Du)" "\xC3" R"("}]}})",
      R"({"data":{"characterModelT20":[{"health":1e400}]}})",
      // Broken after a value of the wrong kind: the text's fault is told.
      R"({"data":{"levelModel":[{"locked":"no"}]}},)",
  };
  for (const std::string& text : cases) {
    const SaveReadResult result = ReadSaveJson(text);
    EXPECT_FALSE(result.data.has_value()) << text;
    // Finding the prefix at position 0 means that the error starts with it; the rest of the
    // message is left open.
    EXPECT_EQ(result.error.rfind("not valid JSON: ", 0), 0u) << text << "\n" << result.error;
  }
}

// One wrong value fails the whole read, so no half-filled tree gets out. The message gives the
// path with list positions counted from 0: the fourth level's lock is data.levelModel[3].locked. A
// null is a wrong kind, not a missing member, and nothing is converted: "3", 1.5 and 1 are refused
// where an integer or a bool is wanted.
TEST(SaveJsonRead, KindMismatchFailsWholeReadAndSaysWhere) {
  struct Case {
    const char* text;
    const char* error;
  };
  const Case cases[] = {
      {R"([])", "top level: expected an object"},
      {R"({"data":null})", "data: expected an object"},
      {R"({"data":{"levelModel":{}}})", "data.levelModel: expected an array"},
      {R"({"data":{"levelModel":[[]]}})", "data.levelModel[0]: expected an object"},
      {R"({"data":{"levelModel":[{"totalEnemies":"3"}]}})", "data.levelModel[0].totalEnemies: expected a 32-bit integer"},
      {R"({"data":{"levelModel":[{"totalEnemies":1.5}]}})", "data.levelModel[0].totalEnemies: expected a 32-bit integer"},
      {R"({"data":{"levelModel":[{"totalEnemies":3000000000}]}})",
       "data.levelModel[0].totalEnemies: expected a 32-bit integer"},
      {R"({"data":{"levelModel":[{"maxInWaves":-2147483649}]}})", "data.levelModel[0].maxInWaves: expected a 32-bit integer"},
      {R"({"data":{"levelModel":[{"maxInWaves":true}]}})", "data.levelModel[0].maxInWaves: expected a 32-bit integer"},
      {R"({"data":{"levelModel":[{},{},{},{"locked":"true"}]}})", "data.levelModel[3].locked: expected a bool"},
      {R"({"data":{"levelModel":[{"unlockNextOnSucces":1}]}})", "data.levelModel[0].unlockNextOnSucces: expected a bool"},
      {R"({"data":{"levelModel":[{"locked":null}]}})", "data.levelModel[0].locked: expected a bool"},
      {R"({"data":{"levelModel":[{"locked":false,"locked":"no"}]}})", "data.levelModel[0].locked: expected a bool"},
      {R"({"data":{"levelModel":[{"levelTitle":5}]}})", "data.levelModel[0].levelTitle: expected a string"},
      {R"({"data":{"levelModel":[{"objective":null}]}})", "data.levelModel[0].objective: expected a string"},
      {R"({"data":{"characterModelT20":[{"health":"full"}]}})", "data.characterModelT20[0].health: expected a number"},
      {R"({"data":{"characterModelT20":[{"stamina":null}]}})", "data.characterModelT20[0].stamina: expected a number"},
      {R"({"data":{"characterSkinT20":[{"skinModel":[{},3]}]}})", "data.characterSkinT20[0].skinModel[1]: expected an object"},
      {R"({"data":{"characterSkinT20":[{"skinModel":{}}]}})", "data.characterSkinT20[0].skinModel: expected an array"},
  };
  for (const Case& c : cases) {
    const SaveReadResult result = ReadSaveJson(c.text);
    EXPECT_FALSE(result.data.has_value()) << c.text;
    EXPECT_EQ(result.error, c.error) << c.text;
  }
}

// Planes and skin lists belong together by position, so both lists must have the same length and
// each plane needs at least one skin. An empty message means that the model passes, and a model
// with no planes at all does.
TEST(SaveInvariants, PlanesAndSkinListsMustPair) {
  EXPECT_EQ(CheckSaveInvariants(DataModel{}), "");
  EXPECT_EQ(CheckSaveInvariants(SmallTree().data), "");

  DataModel missingSkins = SmallTree().data;
  missingSkins.characterSkinT20.pop_back();
  EXPECT_EQ(CheckSaveInvariants(missingSkins), "characterModelT20 has 2 planes but characterSkinT20 has 1 skin lists");

  DataModel emptySkins = SmallTree().data;
  // Both lists still have two entries here, so the count check passes and only the look inside
  // each list finds the fault, naming position 1.
  emptySkins.characterSkinT20[1].skinModel.clear();
  EXPECT_EQ(CheckSaveInvariants(emptySkins), "characterSkinT20[1].skinModel is empty");
}

}  // namespace
}  // namespace contrail
