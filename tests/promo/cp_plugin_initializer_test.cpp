/*
 * Runs the cross promotion's bundle download against a local HTTP server and checks what ends up
 * on disk, in the preferences and in the log. A test serves an archive, creates the initializer,
 * then steps frames until a flag or a log line shows that the work is done; download, unpacking
 * and retries all advance with the frames. Restart stands for a new start of the program: files in
 * the folder outlive it, while the server's address is set again before the next initializer is
 * made. The log is cleared where a test wants to judge one start alone.
 */
#include "promo/cp_plugin_initializer.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "data/pref_keys.h"
#include "promo/promo_fixture.h"
#include "support/files.h"
#include "support/zip_writer.h"

namespace contrail::testing {
namespace {
namespace fs = std::filesystem;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::StartsWith;

// Frames step at 60 a second, so a minute of game time is 3600 of them.
constexpr int kFramesPerMinute = 60 * 60;

// The promotion's own lines: its log lines and every error.
std::vector<std::string> PromoLines(const LogCapture& logged) {
  std::vector<std::string> lines;
  // Errors are kept whatever they mention, so an unexpected one breaks the exact lists that tests
  // compare.
  for (const std::string& line : logged.lines())
    if (line.find("CPK") != std::string::npos || line.starts_with("error: ")) lines.push_back(line);
  return lines;
}

using CPPluginInitializerTest = PromoTest;

TEST_F(CPPluginInitializerTest, ABundleIsFetchedOnceThenRefreshedAfterAWeek) {
  server.Serve(kBundlePath,
               MakeZip({{"com.example.one.png", "one"}, {"com.example.two.jpg", "two"}}));
  // The date is fixed so that the weekly check depends on the days chosen here and not on the day
  // the test runs.
  engine->calendar.Fix({2024, 5, 3});
  // A pointer, since each restart is followed by a new initializer that takes its place.
  CPPluginInitializer* initializer = &MakeCrossPromotion();
  EXPECT_EQ(initializer->downloadDirectoryPath, folder.string() + "/CP Plugin/");
  EXPECT_EQ(initializer->fileToDownLoadPath, server.address() + "contrail.zip");
  EXPECT_EQ(initializer->downloadedFilePath, folder.string() + "/CP Plugin/contrail.zip");
  ASSERT_TRUE(FramesUntil([&] { return initializer->downloadedSuccessfully; }));
  EXPECT_THAT(PromoLines(logged), ElementsAre("log: ************* CPK: Downloading",
                                              "log: ************* CPK: Download Complete"));
  EXPECT_EQ(
      Entries(BundleFolder()),
      (std::vector<std::string>{"com.example.one.png", "com.example.two.jpg", "contrail.zip"}));
  EXPECT_EQ(Slurp(BundleFolder() / "com.example.one.png"), "one");
  // The first download leaves the counter unset; it is written by the next start, which finds the
  // bundle in place.
  EXPECT_FALSE(engine->prefs.HasKey(pref_keys::kDailyCounter));

  // The next start finds the bundle and only sets the weekly check up.
  Restart();
  PointAtServer();
  engine->calendar.Fix({2024, 5, 3});
  logged.clear();
  initializer = &MakeCrossPromotion();
  Frames(60);
  EXPECT_EQ(server.hits(), 1);
  EXPECT_TRUE(PromoLines(logged).empty());
  EXPECT_EQ(engine->prefs.GetInt(pref_keys::kDailyCounter, -1), 0);
  // The stored number matches the day of the fixed date: 3 here, and 10 after the refresh a week
  // later.
  EXPECT_EQ(engine->prefs.GetInt(pref_keys::kWeeklyUpdate), 3);
  // The flag tells of a download made in this run, so it stays false although a bundle is there.
  EXPECT_FALSE(initializer->downloadedSuccessfully);

  // A week later the old bundle goes and the server's new one comes.
  server.Serve(kBundlePath, MakeZip({{"com.example.three.png", "three"}}));
  Restart();
  PointAtServer();
  engine->calendar.Fix({2024, 5, 10});
  initializer = &MakeCrossPromotion();
  ASSERT_TRUE(FramesUntil([&] { return initializer->downloadedSuccessfully; }));
  EXPECT_EQ(server.hits(), 2);
  // The two older pictures are gone, so a refresh replaces the folder's contents and does not add
  // to them.
  EXPECT_EQ(Entries(BundleFolder()),
            (std::vector<std::string>{"com.example.three.png", "contrail.zip"}));
  EXPECT_EQ(engine->prefs.GetInt(pref_keys::kDailyCounter), 1);
  EXPECT_EQ(engine->prefs.GetInt(pref_keys::kWeeklyUpdate), 10);
  EXPECT_TRUE(logged.errors().empty());
}

TEST_F(CPPluginInitializerTest, AFailedDownloadIsLoggedAndRetriedEveryMinuteUntilItWorks) {
  // Bytes that do not compress, so that half the archive cuts into a picture.
  std::string noise(4000, '\0');
  unsigned seed = 7;
  // A fixed seed gives the same bytes on each run. The arithmetic is unsigned, so overflow wraps
  // in a defined way, and the top byte of each step is taken.
  for (char& byte : noise) byte = static_cast<char>((seed = seed * 1103515245u + 12345u) >> 24);
  const std::string good = MakeZip({{"com.example.one.png", noise}});
  // The first two cases fail before a body arrives. The other three download without trouble and
  // fail while being unpacked, which is why they also log a completed download.
  const struct {
    const char* what;
    bool down;         // nothing listens until the server is mended
    std::string body;  // empty: nothing at the path
    const char* error;
  } cases[] = {
      {"server down", true, "", "contrail.zip: "},
      {"not found", false, "", "HTTP error 404"},
      {"not a zip", false, "<html>busy</html>", "cannot unpack contrail.zip"},
      {"truncated zip", false, good.substr(0, good.size() / 2), "cannot unpack contrail.zip"},
      {"hostile zip", false, MakeZip({{"../../escape.png", "x"}}), "refused archive entry"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Restart();
    fs::remove_all(BundleFolder());  // a fresh device
    auto host = std::make_unique<TestHttpServer>();
    // The port is noted before the server may be shut down, so that a new one can later take its
    // place at the address the initializer already has.
    const int port = host->port();
    engine->settings.Set("content_server", host->address());
    if (c.down) host.reset();
    if (!c.body.empty()) host->Serve(kBundlePath, c.body);
    logged.clear();
    CPPluginInitializer& initializer = MakeCrossPromotion();
    ASSERT_TRUE(FramesUntil([&] { return !logged.errors().empty(); }))
        << ::testing::PrintToString(logged.lines());
    // The retry line may come after the error that ended the wait, so one more frame runs before
    // the log is read.
    Frames(1);
    const std::vector<std::string> lines = PromoLines(logged);
    // A download that fails outright logs three lines: start, error and retry. One that fails to
    // unpack has a fourth. The check also guards the access to the second line below.
    ASSERT_GE(lines.size(), 3u);
    EXPECT_EQ(lines.front(), "log: ************* CPK: Downloading");
    const bool fetched = !c.body.empty();
    EXPECT_EQ(lines[1] == "log: ************* CPK: Download Complete", fetched);
    EXPECT_THAT(logged.errors().front(), HasSubstr(c.error));
    EXPECT_EQ(lines.back(), "log: ************* CPK: Retrying in 60 seconds");
    EXPECT_FALSE(fs::exists(BundleFolder() / "contrail.zip")) << "a bad bundle is not kept";
    // Two levels up from a folder inside the test folder is that folder's parent, where the
    // refused entry would have landed.
    EXPECT_FALSE(fs::exists(folder.parent_path() / "escape.png"));
    EXPECT_FALSE(initializer.downloadedSuccessfully);

    // Nothing more for a minute of game time, then the next try.
    Frames(kFramesPerMinute - 10);
    // Ten frames short of the minute there must still be one try. The next wait allows 20 frames,
    // which spans the moment it is due. Tries count even when no server was there to see them.
    EXPECT_EQ(Downloads(), 1);
    ASSERT_TRUE(FramesUntil([&] { return Downloads() == 2; }, 20));
    // The second try has to fail before the server is mended. Otherwise it could already fetch the
    // good bundle, and the count of three tries below would not hold.
    ASSERT_TRUE(FramesUntil(
        [&] { return logged.Count("log: ************* CPK: Retrying in 60 seconds") == 2; }));

    // The server mended: the try after that lands the bundle.
    if (!host) host = std::make_unique<TestHttpServer>(port);
    host->Serve(kBundlePath, good);
    Frames(kFramesPerMinute - 10);
    ASSERT_TRUE(FramesUntil([&] { return initializer.downloadedSuccessfully; }));
    EXPECT_EQ(Downloads(), 3);
    EXPECT_EQ(Slurp(BundleFolder() / "com.example.one.png"), noise);
  }
}

// A kill while unpacking once left the zip and no pictures, which passed for
// a bundle for a week. Now the bundle unpacks beside its place, a step a
// frame, and moves in whole.
TEST_F(CPPluginInitializerTest, AnUnpackingCutShortLeavesNothingThatPassesForABundle) {
  // Three megabytes of one letter: small to send, but too much to unpack within one frame, which
  // opens the gap this test needs.
  const std::string big(3u << 20, 'x');
  server.Serve(kBundlePath, MakeZip({{"com.example.big.png", big}, {"com.example.one.png", "1"}}));
  const fs::path incoming = folder / CPPluginInitializer::kIncomingFolderName;
  CPPluginInitializer* initializer = &MakeCrossPromotion();
  // The wait ends as soon as the completed download is logged, while the unpacking is still ahead.
  ASSERT_TRUE(
      FramesUntil([&] { return logged.Count("log: ************* CPK: Download Complete"); }));
  Frames(1);
  EXPECT_FALSE(initializer->downloadedSuccessfully) << "the unpacking takes more than a frame";
  EXPECT_TRUE(fs::exists(incoming / "contrail.zip"));
  EXPECT_FALSE(initializer->BundleExists());
  EXPECT_TRUE(Entries(BundleFolder()).empty());

  // The program ends there, as if killed: the next start finds no bundle,
  // clears what was left and fetches it again.
  Restart();
  PointAtServer();
  logged.clear();
  initializer = &MakeCrossPromotion();
  // No frame has run since the initializer was made, so the leftovers are cleared while it is
  // being set up.
  EXPECT_FALSE(fs::exists(incoming));
  EXPECT_FALSE(initializer->BundleExists());
  ASSERT_TRUE(FramesUntil([&] { return initializer->downloadedSuccessfully; }));
  // The archive left behind was whole, yet it is fetched again and not reused.
  EXPECT_EQ(server.hits(), 2);
  EXPECT_EQ(
      Entries(BundleFolder()),
      (std::vector<std::string>{"com.example.big.png", "com.example.one.png", "contrail.zip"}));
  EXPECT_EQ(fs::file_size(BundleFolder() / "com.example.big.png"), big.size());
  EXPECT_FALSE(fs::exists(incoming));
  EXPECT_TRUE(logged.errors().empty());
}

TEST_F(CPPluginInitializerTest, AStalledServerHoldsNoFrameAndTheTimeoutIsRetried) {
  server.Serve(kBundlePath, MakeZip({{"a.png", "a"}}));
  server.Stall();
  // The limit covers the whole request, so a server that accepts it and never answers still ends
  // in an error.
  engine->http.limits.totalSeconds = 1;
  MakeCrossPromotion();
  // The server keeps the request; a frame that waited on it would see it fail.
  Frames(30);
  EXPECT_EQ(Downloads(), 1);
  EXPECT_TRUE(logged.errors().empty());
  ASSERT_TRUE(FramesUntil([&] { return !logged.errors().empty(); }, 100'000));
  // The first letter is left out so that the check holds for either case.
  EXPECT_THAT(logged.errors().front(), HasSubstr("imed out"));
  Frames(1);
  EXPECT_EQ(PromoLines(logged).back(), "log: ************* CPK: Retrying in 60 seconds");
  server.Release();
}

TEST_F(CPPluginInitializerTest, AnUnsafeOrMissingAppIdDownloadsNothing) {
  // A missing id, ids with path, query, space or non-ASCII characters, and one that is plain
  // letters but 201 long, so that its length alone must rule it out.
  for (const std::string& id :
       std::vector<std::string>{"", "../../outside", "com/example", "com.example?x=1#y",
                                "with space", "caf\xc3\xa9", std::string(201, 'a')}) {
    SCOPED_TRACE(id);
    Restart();
    PointAtServer();
    engine->settings.Set("app_id", id);
    logged.clear();
    CPPluginInitializer& initializer = MakeCrossPromotion();
    Frames(120);
    EXPECT_EQ(logged.Texts("log"),
              std::vector<std::string>{"******* CPK: Please provice bundle id"});
    // A missing id gets just the notice, while one that is set but refused also gets an error that
    // names it.
    EXPECT_EQ(logged.errors().size(), id.empty() ? 0u : 1u);
    if (!id.empty()) {
      EXPECT_THAT(logged.errors().front(), StartsWith("app_id \""));
    }
    EXPECT_TRUE(initializer.bundleID.empty());
    // Asking for a download outright must not get round the refusal: the id was left empty, and
    // the server still sees no request.
    initializer.DeleteAndRedownload();
    Frames(10);
    EXPECT_EQ(server.hits(), 0);
    EXPECT_TRUE(Entries(BundleFolder()).empty());
    EXPECT_FALSE(fs::exists(folder.parent_path() / "outside.zip"));
    // The whole folder is listed, so a file written under an unforeseen name would be noticed too.
    for (const std::string& entry : Entries(folder))
      EXPECT_TRUE(entry == "CP Plugin" || entry == "prefs.json" || entry == "contrail.lock")
          << entry;
  }
}

}  // namespace
}  // namespace contrail::testing
