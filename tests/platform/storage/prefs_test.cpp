/*
 * Checks PreferenceStore both in memory and through its JSON file: typed reads with defaults,
 * replacing and deleting keys, exact round trips, and what Load and Save do with bad files, bad
 * values and failing disks. Tests that concern the file look at its bytes with Slurp or load it
 * into a second store on the same path, so a value that lives only in the first store's memory
 * cannot pass for a saved one. The fixture's file_, folder_ and logged_ are shared by the steps
 * within a test, so loops that count errors or corrupt copies clear them before each case.
 */
#include "platform/storage/prefs.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "support/file_size_limit.h"
#include "support/files.h"
#include "support/prefs_folder.h"

namespace contrail {
namespace {
namespace fs = std::filesystem;
using testing::Entries;
using testing::Slurp;
using testing::Spit;

// Compares bits because == would call 0.0 and -0.0 equal and NaN different from itself. Any NaN
// matches any other, whatever its payload.
bool SameFloat(float a, float b) {
  return std::isnan(a) ? std::isnan(b)
                       : std::bit_cast<std::uint32_t>(a) == std::bit_cast<std::uint32_t>(b);
}

class PrefsTest : public testing::PrefsFolderTest {};

TEST_F(PrefsTest, ReadsDefaultsForMissingKeysAndOtherKinds) {
  PreferenceStore store(file_);
  store.SetInt("score", 7);
  store.SetFloat("volume", 0.5f);
  store.SetString("pilot", "Ace");

  EXPECT_EQ(store.GetInt("score"), 7);
  EXPECT_EQ(store.GetFloat("volume"), 0.5f);
  EXPECT_EQ(store.GetString("pilot"), "Ace");

  EXPECT_EQ(store.GetInt("missing"), 0);
  EXPECT_EQ(store.GetFloat("missing"), 0.0f);
  EXPECT_EQ(store.GetString("missing"), "");
  EXPECT_EQ(store.GetInt("missing", 5), 5);

  // A key of another kind reads as if it were missing, without conversion. The 0 for "volume"
  // could also come from truncating 0.5; the explicit defaults in the next three lines are what
  // rule a conversion out.
  EXPECT_EQ(store.GetInt("volume"), 0);
  EXPECT_EQ(store.GetInt("pilot", -1), -1);
  EXPECT_EQ(store.GetFloat("score", 2.5f), 2.5f);
  EXPECT_EQ(store.GetString("score", "none"), "none");

  EXPECT_TRUE(store.HasKey("score"));
  EXPECT_FALSE(store.HasKey("missing"));
  EXPECT_EQ(store.KindOf("score"), PrefKind::Int);
  EXPECT_EQ(store.KindOf("volume"), PrefKind::Float);
  EXPECT_EQ(store.KindOf("pilot"), PrefKind::Text);
  EXPECT_EQ(store.KindOf("missing"), std::nullopt);
}

TEST_F(PrefsTest, SettingAnotherKindReplacesTheValue) {
  PreferenceStore store(file_);
  store.SetInt("k", 3);
  store.SetString("k", "three");
  EXPECT_EQ(store.KindOf("k"), PrefKind::Text);
  EXPECT_EQ(store.GetInt("k", -1), -1);
  // A key holds one value of one kind, so the text is gone once the float is set, and Keys lists
  // "k" once rather than once per kind.
  store.SetFloat("k", 3.0f);
  EXPECT_EQ(store.GetString("k", "gone"), "gone");
  EXPECT_EQ(store.GetFloat("k"), 3.0f);
  EXPECT_EQ(store.Keys(), std::vector<std::string>{"k"});
}

TEST_F(PrefsTest, DeletesOneKeyOrAll) {
  PreferenceStore store(file_);
  store.SetInt("a", 1);
  store.SetInt("b", 2);
  store.SetString("c", "x");
  store.DeleteKey("b");
  store.DeleteKey("never-there");
  EXPECT_EQ(store.Keys(), (std::vector<std::string>{"a", "c"}));
  store.DeleteAll();
  EXPECT_TRUE(store.Keys().empty());
  EXPECT_FALSE(store.HasKey("a"));
}

TEST_F(PrefsTest, KeysAreSortedBytewise) {
  PreferenceStore store(file_);
  // Order follows unsigned byte values, not a locale: "B" (0x42) comes before "a" (0x61), and the
  // two-byte key starting with 0xC3 comes after all the ASCII ones. The empty string is a usable
  // key and sorts first.
  for (const char* key : {"b", "\xC3\xA9", "a1", "B", "a", ""}) store.SetInt(key, 1);
  EXPECT_EQ(store.Keys(), (std::vector<std::string>{"", "B", "a", "a1", "b", "\xC3\xA9"}));
}

TEST_F(PrefsTest, DescribesValuesForTheScenarioRunner) {
  PreferenceStore store(file_);
  store.SetInt("int", -42);
  store.SetFloat("tenth", 0.1f);
  store.SetFloat("huge", 1e30f);
  store.SetFloat("negative_zero", -0.0f);
  store.SetFloat("inf", -std::numeric_limits<float>::infinity());
  store.SetFloat("nan", std::numeric_limits<float>::quiet_NaN());
  store.SetString("text", "say \"hi\"\n");
  EXPECT_EQ(store.DescribeValue("int"), "-42");
  EXPECT_EQ(store.DescribeValue("tenth"), "0.1");
  EXPECT_EQ(store.DescribeValue("huge"), "1e+30");
  EXPECT_EQ(store.DescribeValue("negative_zero"), "-0");
  EXPECT_EQ(store.DescribeValue("inf"), "-inf");
  EXPECT_EQ(store.DescribeValue("nan"), "nan");
  // Text is wrapped in quotes but not escaped: the inner quotes and the line break come out as
  // they went in.
  EXPECT_EQ(store.DescribeValue("text"), "\"say \"hi\"\n\"");
  EXPECT_EQ(store.DescribeValue("missing"), "");
}

TEST_F(PrefsTest, RefusesInvalidUtf8AndKeepsTheOldValue) {
  PreferenceStore store(file_);
  store.SetString("name", "ok");
  // The byte 0xFF never occurs in UTF-8, and 0xC0 0xAF is an overlong form. One is tried as a
  // value and the other as a key, since both are checked; each refusal logs one error and leaves
  // the store able to save.
  store.SetString("name", "\xFF\xFE");
  store.SetInt("\xC0\xAF", 1);
  EXPECT_EQ(store.GetString("name"), "ok");
  EXPECT_EQ(store.Keys(), std::vector<std::string>{"name"});
  EXPECT_EQ(logged_.errors().size(), 2u);
  EXPECT_TRUE(store.Save());
}

TEST_F(PrefsTest, OnlySaveAndLoadTouchTheDisk) {
  Spit(file_, "garbage");
  PreferenceStore store(file_);
  store.SetInt("a", 1);
  // Neither the constructor nor SetInt has read or replaced the garbage, or it would have been
  // logged or overwritten.
  EXPECT_EQ(Slurp(file_), "garbage");
  EXPECT_TRUE(logged_.errors().empty());

  fs::remove(file_);
  store.Load();
  EXPECT_TRUE(store.Keys().empty()) << "Load replaces what was in memory";
  EXPECT_FALSE(fs::exists(file_));
  EXPECT_TRUE(logged_.errors().empty()) << "a missing file is a first run, not an error";
}

TEST_F(PrefsTest, SaveAndLoadKeepEveryValueExactly) {
  // Covers both zeros, the ends of the normal range, the smallest subnormal and the values that
  // JSON numbers cannot express.
  const std::vector<float> floats = {
      0.0f,
      -0.0f,
      0.1f,
      1.0f,
      -1.5f,
      1.0f / 3.0f,
      16777216.0f,
      std::numeric_limits<float>::max(),
      std::numeric_limits<float>::lowest(),
      std::numeric_limits<float>::min(),
      std::numeric_limits<float>::denorm_min(),
      std::bit_cast<float>(
          0x15ae43fdu),  // its shortest text names a double that rounds to a neighbour
      std::numeric_limits<float>::infinity(),
      -std::numeric_limits<float>::infinity(),
      std::numeric_limits<float>::quiet_NaN()};
  const std::vector<int> ints = {0, -1, 1, std::numeric_limits<int>::min(),
                                 std::numeric_limits<int>::max()};
  // The text with an embedded zero needs its length, 3 + 1 + 6 = 10, because building it from the
  // pointer alone would stop after "nul".
  const std::vector<std::string> texts = {
      "",
      "plain",
      "quote \" and backslash \\",
      "line\nbreak\ttab\r",
      std::string("nul\0inside", 10),
      "\x01\x1f control",
      "Zo\xC3\xAB \xE2\x9C\x88 \xE6\x97\xA5\xE6\x9C\xAC \xF0\x9F\x9A\x80",
      "{\"ints\":1}"};

  PreferenceStore store(file_);
  for (std::size_t i = 0; i < floats.size(); ++i)
    store.SetFloat("float " + std::to_string(i), floats[i]);
  // The fixed seed gives the same bit patterns on each run, so a failure can be repeated.
  std::mt19937 random(1234);
  std::vector<float> randomFloats;
  // Drawing bits rather than values spreads the samples over all exponents. Patterns for infinity
  // and NaN are thrown away and drawn again, as the list above already holds those.
  while (randomFloats.size() < 2000) {
    const float value = std::bit_cast<float>(static_cast<std::uint32_t>(random()));
    if (std::isfinite(value)) randomFloats.push_back(value);
  }
  for (std::size_t i = 0; i < randomFloats.size(); ++i)
    store.SetFloat("random " + std::to_string(i), randomFloats[i]);
  for (std::size_t i = 0; i < ints.size(); ++i) store.SetInt("int " + std::to_string(i), ints[i]);
  for (std::size_t i = 0; i < texts.size(); ++i)
    store.SetString("text " + std::to_string(i), texts[i]);
  store.SetString("key with \"quotes\"\n and \xC3\xA9", "odd key");
  ASSERT_TRUE(store.Save());

  PreferenceStore reloaded(file_);
  reloaded.Load();
  EXPECT_TRUE(logged_.errors().empty());
  EXPECT_EQ(reloaded.Keys(), store.Keys());
  for (std::size_t i = 0; i < floats.size(); ++i) {
    // The default 99 shows up a lost key; with the usual default of 0, a missing "float 0" would
    // look like a correct 0.0.
    const float back = reloaded.GetFloat("float " + std::to_string(i), 99.0f);
    EXPECT_TRUE(SameFloat(back, floats[i]))
        << "float " << i << ": " << floats[i] << " came back as " << back;
  }
  for (std::size_t i = 0; i < randomFloats.size(); ++i) {
    const float back = reloaded.GetFloat("random " + std::to_string(i));
    EXPECT_TRUE(SameFloat(back, randomFloats[i])) << std::bit_cast<std::uint32_t>(randomFloats[i]);
  }
  for (std::size_t i = 0; i < ints.size(); ++i)
    EXPECT_EQ(reloaded.GetInt("int " + std::to_string(i), 99), ints[i]);
  // An empty text reads the same as a missing key here, so the comparison of Keys above is what
  // would catch its loss.
  for (std::size_t i = 0; i < texts.size(); ++i)
    EXPECT_EQ(reloaded.GetString("text " + std::to_string(i)), texts[i]);
  EXPECT_EQ(reloaded.GetString("key with \"quotes\"\n and \xC3\xA9"), "odd key");
  // Whole floats such as 1.0 must come back as floats, not as ints.
  for (const std::string& key : store.Keys())
    EXPECT_EQ(reloaded.KindOf(key), store.KindOf(key)) << key;
}

TEST_F(PrefsTest, FloatsAreWrittenAsShortNumbers) {
  PreferenceStore store(file_);
  store.SetFloat("tenth", 0.1f);
  store.SetFloat("negative_zero", -0.0f);
  ASSERT_TRUE(store.Save());
  const std::string written = Slurp(file_);
  // The line break right after 0.1 rules out the longer digits of the float widened to a double,
  // 0.10000000149.... It also shows that "tenth" is the last entry, while "negative_zero" sorts
  // before it and so ends in a comma.
  EXPECT_NE(written.find("\"tenth\": 0.1\n"), std::string::npos) << written;
  EXPECT_NE(written.find("\"negative_zero\": -0.0,"), std::string::npos) << written;
}

TEST_F(PrefsTest, AcceptsHandEditedFiles) {
  struct Case {
    const char* bytes;
    std::vector<std::string> keys;
  };
  const Case cases[] = {
      {"{}", {}},
      {R"({"ints": {}})", {}},
      {R"({"ints": {"n": 3.0}, "floats": {"whole": 2, "big": 3.4028235e38}, "texts": {"t": "\u00e9"}})",
       {"big", "n", "t", "whole"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.bytes);
    Spit(file_, c.bytes);
    PreferenceStore store(file_);
    store.Load();
    EXPECT_EQ(store.Keys(), c.keys);
    EXPECT_TRUE(logged_.errors().empty());
    // A file that loads is left byte for byte as the user wrote it; loading does not reformat it.
    EXPECT_EQ(Slurp(file_), c.bytes);
  }
  // Reads the last case's file again, which is still in place because loading did not move it.
  PreferenceStore store(file_);
  store.Load();
  EXPECT_EQ(store.GetInt("n"), 3);  // a tool that writes every number as a float
  EXPECT_EQ(store.GetFloat("whole"), 2.0f);
  // As a double, 3.4028235e38 lies slightly above the largest float but rounds to it, so it is
  // accepted, unlike 1e39 in the next test.
  EXPECT_EQ(store.GetFloat("big"), std::numeric_limits<float>::max());
  EXPECT_EQ(store.GetString("t"), "\xC3\xA9");
}

TEST_F(PrefsTest, MovesAnUnreadableFileAsideAndStartsEmpty) {
  // One bad entry condemns the whole file. The integers are one past either end of the 32-bit
  // range, 1e39 is too large for a float, "bools" is not a known section, and the last case gives
  // one key two kinds.
  const char* cases[] = {
      "",
      "not json",
      R"({"ints": {"a": 1})",
      "[1, 2]",
      R"("just text")",
      R"({"ints": []})",
      R"({"ints": {"a": "1"}})",
      R"({"ints": {"a": 1.5}})",
      R"({"ints": {"a": 2147483648}})",
      R"({"ints": {"a": -2147483649}})",
      R"({"floats": {"a": "fast"}})",
      R"({"floats": {"a": 1e39}})",
      R"({"floats": {"a": null}})",
      R"({"texts": {"a": 1}})",
      R"({"bools": {"a": true}})",
      R"({"ints": {"a": 1}, "texts": {"a": "one"}})",
  };
  for (const char* bytes : cases) {
    SCOPED_TRACE(bytes);
    // Without this, copies and errors from earlier cases would spoil the exact counts below.
    for (const std::string& name : CorruptCopies()) fs::remove(folder_ / name);
    logged_.clear();
    Spit(file_, bytes);

    PreferenceStore store(file_);
    // A value set before the load must vanish too: a failed load leaves the store empty, not as it
    // was.
    store.SetInt("stale", 1);
    store.Load();

    EXPECT_TRUE(store.Keys().empty());
    EXPECT_FALSE(fs::exists(file_));
    const std::vector<std::string> copies = CorruptCopies();
    ASSERT_EQ(copies.size(), 1u);
    EXPECT_EQ(Slurp(folder_ / copies[0]), bytes);
    const std::vector<std::string> errors = logged_.errors();
    // The first error names the file that could not be read, the second the copy it was moved to.
    ASSERT_EQ(errors.size(), 2u);
    EXPECT_NE(errors[0].find(file_.string()), std::string::npos) << errors[0];
    EXPECT_NE(errors[1].find((folder_ / copies[0]).string()), std::string::npos) << errors[1];
  }
}

TEST_F(PrefsTest, NeverOverwritesAnEarlierCorruptCopy) {
  Spit(file_, "first");
  PreferenceStore store(file_);
  store.Load();
  Spit(file_, "second");
  // The two loads run moments apart, so copies named by a coarse clock alone would collide and
  // lose "first".
  store.Load();
  store.SetInt("fresh", 1);
  ASSERT_TRUE(store.Save());

  const std::vector<std::string> copies = CorruptCopies();
  ASSERT_EQ(copies.size(), 2u);
  std::vector<std::string> contents = {Slurp(folder_ / copies[0]), Slurp(folder_ / copies[1])};
  // The names of the copies need not sort in the order they were made, so the contents are
  // compared sorted.
  std::sort(contents.begin(), contents.end());
  EXPECT_EQ(contents, (std::vector<std::string>{"first", "second"}));
  EXPECT_TRUE(logged_.HasErrorContaining("moved unreadable preferences"));
}

TEST_F(PrefsTest, FailedSaveKeepsMemoryAndReportsTheFile) {
  PreferenceStore store(file_);
  store.SetString("pilot", "Ace");
  fs::remove_all(folder_);

  EXPECT_FALSE(store.Save());
  const std::vector<std::string> errors = logged_.errors();
  ASSERT_FALSE(errors.empty());
  EXPECT_NE(errors[0].find(file_.string()), std::string::npos) << errors[0];
  EXPECT_EQ(store.GetString("pilot"), "Ace");

  fs::create_directory(folder_);
  // The failed save must not have marked the value as saved. A save with nothing new also returns
  // true but writes nothing, so only the reload proves that the file was written.
  EXPECT_TRUE(store.Save());
  PreferenceStore reloaded(file_);
  reloaded.Load();
  EXPECT_EQ(reloaded.GetString("pilot"), "Ace");
}

TEST_F(PrefsTest, FailsWhenTheFolderIsARegularFile) {
  Spit(folder_ / "not-a-folder", "x");
  PreferenceStore store(folder_ / "not-a-folder" / "prefs.json");
  store.SetInt("a", 1);
  EXPECT_FALSE(store.Save());
  EXPECT_TRUE(logged_.HasErrorContaining("Not a directory"));
  EXPECT_EQ(Slurp(folder_ / "not-a-folder"), "x");
}

TEST_F(PrefsTest, FailedSaveLeavesTheOldFileIntact) {
  PreferenceStore store(file_);
  store.SetInt("small", 1);
  ASSERT_TRUE(store.Save());
  const std::string before = Slurp(file_);

  store.SetString("large", std::string(4096, 'x'));
  {
    // The 4096-byte text cannot fit under 1024 bytes, so the save fails while writing. The block
    // ends the limit before the checks that follow.
    testing::FileSizeLimit limit(1024);
    EXPECT_FALSE(store.Save());
  }
  // The old file survives because the new contents go to a temporary first, which must not be left
  // behind either.
  EXPECT_EQ(Slurp(file_), before);
  EXPECT_EQ(Entries(folder_), std::vector<std::string>{"prefs.json"}) << "the temporary is removed";
  EXPECT_TRUE(logged_.HasErrorContaining(file_.string()));
  EXPECT_EQ(store.GetString("large").size(), 4096u);
}

}  // namespace
}  // namespace contrail
