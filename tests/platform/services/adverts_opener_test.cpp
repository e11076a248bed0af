#include <gtest/gtest.h>
#include <stdlib.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "platform/services/adverts.h"
#include "platform/services/opener.h"
#include "platform/storage/temp_folder.h"
#include "support/files.h"
#include "support/log_capture.h"

namespace contrail {
namespace {

class ReportedLinesTest : public ::testing::Test {
 protected:
  testing::LogCapture logged;
};

using AdServiceTest = ReportedLinesTest;

TEST_F(AdServiceTest, RecordsAndReportsEveryRequestButNeverHasAVideoReady) {
  AdService ads;
  ads.ShowBanner(0);
  ads.ShowInterstitial(2);
  ads.LoadRewardedVideo(1);
  EXPECT_FALSE(ads.IsRewardedVideoReady(1));
  ads.ShowRewardedVideo(1);

  EXPECT_EQ(logged.lines(),
            (std::vector<std::string>{"ad: banner 0", "ad: interstitial 2", "ad: rewarded-load 1",
                                      "ad: rewarded-show 1"}));
  using Kind = AdRequest::Kind;
  ASSERT_EQ(ads.requests().size(), 4u);
  EXPECT_EQ(ads.requests()[1].kind, Kind::Interstitial);
  EXPECT_EQ(ads.requests()[1].placement, 2);
  EXPECT_EQ(ads.requests()[3].kind, Kind::RewardedShow);
}

using OpenerTest = ReportedLinesTest;

TEST_F(OpenerTest, RefusesAnythingButAPlainWebAddress) {
  // The last entry needs its length spelled out: 20 characters of address, a zero byte and an x
  // make 22. Built from the bare literal it would stop at the zero byte and be an ordinary
  // address.
  const std::string refused[] = {
      "",
      "javascript:alert(1)",
      "file:///etc/passwd",
      "ftp://example.org/",
      "mailto:studio@example.org",
      "http://",
      "https:///path",
      "http://:8080/",
      "https://user@/",
      "https//example.org",
      "https:// example.org",
      "https://example.org/a b",
      "https://example.org/\nerror: forged",
      "https://example.org/\t",
      "https://example.org/\x7f",
      "https://ex\xc3\xa4mple.org/",
      std::string("https://example.org/\0x", 22),
  };
  AddressOpener opener;
  for (const std::string& address : refused) {
    logged.clear();
    EXPECT_FALSE(opener.Open(address)) << address;
    ASSERT_EQ(logged.lines().size(), 1u) << address;
    EXPECT_TRUE(logged.lines()[0].starts_with("error: refusing to open address: "))
        << logged.lines()[0];
    // The set is four bytes long so that it includes the zero byte. An address holding a newline
    // must still give a single log line, with the control bytes written out as text.
    EXPECT_EQ(logged.lines()[0].find_first_of(std::string("\n\t\x7f\0", 4)), std::string::npos);
  }
}

// A refused address is logged with its unsafe bytes as \xNN; a store id goes
// into an address percent-encoded, all but the unreserved characters.
TEST_F(OpenerTest, EscapesWhatCannotStandAsItIs) {
  AddressOpener opener;
  EXPECT_FALSE(opener.Open("https://example.org/a b\n\xc3\xa4"));
  EXPECT_EQ(logged.lines().back(),
            "error: refusing to open address: https://example.org/a\\x20b\\x0a\\xc3\\xa4");
  const struct {
    const char* id;
    const char* encoded;
  } cases[] = {
      {"com.example.Game-2_x~y", "com.example.Game-2_x~y"},
      {"a b&c=d/e?", "a%20b%26c%3Dd%2Fe%3F"},
      {"\xc3\xa4\x7f", "%C3%A4%7F"},
      {"", ""},
  };
  // Encoding goes byte by byte, so a two-byte UTF-8 letter becomes two groups, %C3%A4, and a space
  // becomes %20, not a plus sign.
  for (const auto& c : cases) EXPECT_EQ(PercentEncode(c.id), c.encoded) << c.id;
}

// The scheme may be in capitals, and a user name, a port or a bracketed IPv6 host is allowed. The
// log repeats the address exactly as given, capitals included.
TEST_F(OpenerTest, AcceptsAndReportsWebAddresses) {
  const std::string accepted[] = {
      "https://example.org/a?b=c",
      "HTTP://Example.org",
      "https://user@example.org:8443/#top",
      "http://[::1]:8080/",
  };
  AddressOpener opener;
  for (const std::string& address : accepted) {
    logged.clear();
    EXPECT_TRUE(opener.Open(address)) << address;
    EXPECT_EQ(logged.lines(), std::vector<std::string>{"url: " + address});
  }
}

// Launching with a stand-in xdg-open first on the search path.
class LaunchTest : public ReportedLinesTest {
 protected:
  // getenv returns null for an unset variable, from which a std::string must not be built.
  LaunchTest() : oldPath_(getenv("PATH") ? getenv("PATH") : "") {}
  ~LaunchTest() override { setenv("PATH", oldPath_.c_str(), 1); }

  void InstallRecordingOpener() {
    const auto script = dir_ / "xdg-open";
    // The script writes its argument count and first argument to a temporary file beside itself,
    // then renames it, so the .args file is complete as soon as it exists. The stream is a
    // temporary, closed at the end of this statement, before anything runs the script.
    std::ofstream(script) << "#!/bin/sh\nprintf '%s\\n' \"$#\" \"$1\" > \"$0.tmp\"\n"
                             "mv \"$0.tmp\" \"$0.args\"\n";
    std::filesystem::permissions(script, std::filesystem::perms::owner_all);
    // The old path stays behind the folder because the script itself needs to find mv.
    setenv("PATH", (dir_.string() + ":" + oldPath_).c_str(), 1);
  }

  // What the stand-in was given, once it has run.
  std::string RecordedArguments() const {
    const auto recorded = dir_ / "xdg-open.args";
    // The opener's program runs as a separate process and may finish after Open returns, so this
    // polls for up to 500 × 10 ms, about 5 seconds.
    for (int i = 0; i < 500 && !std::filesystem::exists(recorded); ++i)
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    return testing::Slurp(recorded);
  }

  // Declared before dir_, which is initialised from its path.
  TempFolder temp_{"contrail-opener"};
  const std::filesystem::path dir_ = temp_.path();

 private:
  std::string oldPath_;
};

TEST_F(LaunchTest, HandsTheAddressOverAsOneArgumentWithoutAShell) {
  InstallRecordingOpener();
  const std::string address = "https://example.org/?q=$(touch%20x)&r=`id`;s='t'|u";
  AddressOpener opener(AddressOpener::Mode::Launch);
  EXPECT_TRUE(opener.Open(address));
  // A count of 1 shows the address was not split, and the unchanged text shows that no shell
  // expanded the $(...), the backticks or the quotes.
  EXPECT_EQ(RecordedArguments(), "1\n" + address + "\n");
  EXPECT_EQ(logged.lines(), std::vector<std::string>{"url: " + address});
}

TEST_F(LaunchTest, ReportsAnOpenerThatCannotStart) {
  // PATH now names only the empty folder, so no xdg-open can be found. The address is still
  // reported first, and the error follows it.
  setenv("PATH", dir_.c_str(), 1);
  AddressOpener opener(AddressOpener::Mode::Launch);
  EXPECT_FALSE(opener.Open("https://example.org/"));
  ASSERT_EQ(logged.lines().size(), 2u);
  EXPECT_EQ(logged.lines()[0], "url: https://example.org/");
  EXPECT_TRUE(
      logged.lines()[1].starts_with("error: cannot start xdg-open for https://example.org/"))
      << logged.lines()[1];
}

}  // namespace
}  // namespace contrail
