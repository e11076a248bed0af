/*
 * Runs DataFolder, and the functions ReadRegularFile, WriteFileAtomically and DefaultDataFolder,
 * against the real file system. DataFolder takes paths relative to its root and refuses those that
 * leave it; a failure comes back as false, nullopt or an empty list, with the reason in the log.
 * The fixture keeps the root inside a scratch folder, so a test can place files just outside the
 * root and check afterwards that they are unchanged. Several tests count error lines exactly, so
 * an extra or lost line fails them.
 */
#include "platform/storage/data_folder.h"

#include <gtest/gtest.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/storage/temp_folder.h"
#include "support/file_size_limit.h"
#include "support/files.h"
#include "support/log_capture.h"

namespace contrail {
namespace {
namespace fs = std::filesystem;
using testing::Entries;
using testing::Slurp;
using testing::Spit;

// A fresh scratch folder; the data folder is its "data" child, which does not
// exist until something creates it. Error lines logged are kept.
class DataFolderTest : public ::testing::Test {
 protected:
  // Members are built in the order they are declared: scratch_ needs temp_ and root_ needs
  // scratch_, so this order must stay.
  TempFolder temp_{"contrail-data"};
  const fs::path scratch_ = temp_.path();
  const fs::path root_ = scratch_ / "data";
  testing::LogCapture logged_;
};

// Sets (or with nullopt unsets) an environment variable while it lives.
class ScopedEnv {
 public:
  // The old value is copied before Apply runs, because a later setenv may invalidate the pointer
  // from getenv. If the variable was unset, previous_ stays nullopt and the destructor unsets it
  // again.
  ScopedEnv(const char* name, std::optional<std::string> value) : name_(name) {
    if (const char* old = std::getenv(name)) previous_ = old;
    Apply(value);
  }
  ~ScopedEnv() { Apply(previous_); }
  // A copy would restore the old value a second time, perhaps while the first object still needs
  // its own.
  ScopedEnv(const ScopedEnv&) = delete;
  ScopedEnv& operator=(const ScopedEnv&) = delete;

 private:
  void Apply(const std::optional<std::string>& value) {
    if (value) {
      // The 1 asks for overwriting; with 0, setenv would leave an existing value in place and
      // still report success.
      setenv(name_, value->c_str(), 1);
    } else {
      unsetenv(name_);
    }
  }
  // Not a copy, so the name must outlive the object, as the string literals passed here do.
  const char* name_;
  std::optional<std::string> previous_;
};

// Under "env -i" HOME is unset, and a data folder relative to wherever the
// game was started looked like lost progress. The folder is always absolute.
TEST(DefaultDataFolderTest, PrefersOverrideThenXdgThenHomeThenTheAccountsHome) {
  const passwd* account = getpwuid(getuid());
  ASSERT_NE(account, nullptr);
  // Copied at once, since getpwuid returns storage that a later call may overwrite.
  const std::string accountData = std::string(account->pw_dir) + "/.local/share/contrail";
  const std::string here = fs::current_path().string();
  struct Case {
    std::optional<std::string> dataDir, xdg, home;
    std::string expected;
  };
  // A relative path is treated according to its source. The override is joined to the current
  // folder, so games/contrail becomes here + "/games/contrail", while a relative XDG_DATA_HOME or
  // HOME is passed over for the next source.
  const Case cases[] = {
      {"/games/contrail", "/xdg", "/home/pilot", "/games/contrail"},
      {"games/contrail", "/xdg", "/home/pilot", here + "/games/contrail"},
      {"", "/xdg", "/home/pilot", "/xdg/contrail"},
      {std::nullopt, "/xdg", "/home/pilot", "/xdg/contrail"},
      {std::nullopt, "", "/home/pilot", "/home/pilot/.local/share/contrail"},
      {"", std::nullopt, "/home/pilot", "/home/pilot/.local/share/contrail"},
      {std::nullopt, "xdg", "/home/pilot", "/home/pilot/.local/share/contrail"},
      {std::nullopt, std::nullopt, std::nullopt, accountData},
      {std::nullopt, std::nullopt, "", accountData},
      {std::nullopt, std::nullopt, "pilot", accountData},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.expected);
    // All three variables are set or unset in every pass, so the environment the tests run in
    // cannot sway a case.
    ScopedEnv home("HOME", c.home);
    ScopedEnv dataDir("CONTRAIL_DATA_DIR", c.dataDir);
    ScopedEnv xdg("XDG_DATA_HOME", c.xdg);
    const DataFolderChoice choice = DefaultDataFolder();
    ASSERT_TRUE(choice.folder) << choice.error;
    EXPECT_EQ(*choice.folder, fs::path(c.expected));
  }
}

TEST_F(DataFolderTest, RefusesPathsThatLeaveTheFolder) {
  fs::create_directories(root_ / "inside");
  fs::create_directory(scratch_ / "outside");
  Spit(scratch_ / "outside" / "secret", "keep");
  fs::create_directory_symlink(scratch_ / "outside", root_ / "link");

  // The ways out are absolute paths, "..", and a link. "inside/.." would only lead back to the
  // root and is refused as well, and "link/new" covers a target that does not exist yet. The last
  // path needs its length of 28 to keep what follows the NUL; a C call would stop at "inside" and
  // see a different path from the one checked.
  const std::string escapes[] = {
      (scratch_ / "outside" / "secret").string(),
      "/",
      "..",
      "../outside/secret",
      "inside/../../outside/secret",
      "inside/..",
      "link",
      "link/secret",
      "link/new",
      std::string("inside\0/../../outside/secret", 28),
  };
  for (const std::string& path : escapes) {
    SCOPED_TRACE(path);
    DataFolder folder(root_);
    logged_.clear();
    EXPECT_FALSE(folder.Exists(path));
    EXPECT_EQ(folder.Read(path), std::nullopt);
    EXPECT_FALSE(folder.Write(path, "overwritten"));
    EXPECT_TRUE(folder.List(path).empty());
    EXPECT_FALSE(folder.MakeFolder(path));
    EXPECT_FALSE(folder.DeleteFolder(path));
    EXPECT_EQ(folder.Resolve(path), std::nullopt);
    // One line for each of the seven calls above; even Exists and Resolve log a refusal.
    EXPECT_EQ(logged_.errors().size(), 7u);
    EXPECT_TRUE(logged_.HasErrorContaining("refused data path"));
  }
  // A second entry here would mean that Write or MakeFolder had gone through link/new.
  EXPECT_EQ(Entries(scratch_ / "outside"), std::vector<std::string>{"secret"});
  EXPECT_EQ(Slurp(scratch_ / "outside" / "secret"), "keep");
  EXPECT_TRUE(fs::is_directory(root_ / "inside"));
}

TEST_F(DataFolderTest, FollowsSymlinksThatStayInside) {
  DataFolder folder(root_);
  ASSERT_TRUE(folder.Write("saves/slot1", "state"));
  // What counts is where the path ends once links are followed, not whether a link lies on the
  // way.
  fs::create_directory_symlink(root_ / "saves", root_ / "current");
  EXPECT_EQ(folder.Read("current/slot1"), "state");
  EXPECT_TRUE(logged_.errors().empty());
}

TEST_F(DataFolderTest, WritesCreateTheFolderOnDemandAndReadBack) {
  DataFolder folder(root_);
  // Constructing a DataFolder creates nothing; the first Write below makes both the root and
  // saves.
  EXPECT_FALSE(folder.Exists(""));
  // The length of 13 keeps the bytes after the NUL, where a C string would end.
  const std::string bytes("binary\0\xff data", 13);
  ASSERT_TRUE(folder.Write("saves/slot1.json", bytes));
  EXPECT_EQ(folder.Read("saves/slot1.json"), bytes);
  EXPECT_TRUE(folder.Exists("saves"));
  EXPECT_TRUE(folder.Exists("./saves/slot1.json"));
  ASSERT_TRUE(folder.Write("saves/slot1.json", "replaced"));
  EXPECT_EQ(folder.Read("saves/slot1.json"), "replaced");
  EXPECT_EQ(Entries(root_ / "saves"), std::vector<std::string>{"slot1.json"});
  EXPECT_TRUE(logged_.errors().empty());

  // Read logs a missing file as an error, so this has to follow the check for an empty log.
  EXPECT_EQ(folder.Read("saves/missing"), std::nullopt);
  EXPECT_TRUE(logged_.HasErrorContaining("No such file or directory"));
}

// A download or a hand-made file in the data folder may be anything: reading
// it must neither block (a FIFO) nor run out of memory (/dev/zero).
TEST_F(DataFolderTest, ReadsOnlyRegularFilesWithinTheCap) {
  DataFolder folder(root_);
  ASSERT_TRUE(folder.MakeFolder("cache"));
  ASSERT_EQ(mkfifo((root_ / "cache/pipe").c_str(), 0600), 0);
  fs::create_symlink("/dev/zero", root_ / "cache/zero");
  for (const char* name : {"cache/pipe", "cache/zero", "cache"}) {
    SCOPED_TRACE(name);
    logged_.clear();
    EXPECT_EQ(folder.Read(name), std::nullopt);
    ASSERT_EQ(logged_.errors().size(), 1u);
  }
  // The log is cleared on each pass, so this line is from the last name, the folder "cache".
  EXPECT_NE(logged_.errors()[0].find("not a regular file"), std::string::npos);
  // Called directly, there is no root check to stop the link, so ReadRegularFile itself has to
  // turn down the endless device.
  const FileBytes big = ReadRegularFile(root_ / "cache/zero", 10);
  EXPECT_FALSE(big.bytes);
  Spit(root_ / "cache/eleven", "eleven byte");
  // The text is 11 bytes long: a cap of 10 refuses it and a cap of 11 takes it, so a file may be
  // exactly as large as the cap.
  EXPECT_EQ(ReadRegularFile(root_ / "cache/eleven", 10).reason, "larger than 10 bytes");
  EXPECT_EQ(ReadRegularFile(root_ / "cache/eleven", 11).bytes, "eleven byte");
  // Absence has a flag of its own, so a caller can tell it from a file that is there but unusable.
  EXPECT_TRUE(ReadRegularFile(root_ / "cache/missing", 10).missing);
}

// The window's log once followed a link out of the folder (an outside file's
// bytes were replaced by the log) and waited for ever on a FIFO.
TEST_F(DataFolderTest, RewritesOnlyAPlainFileOfItsOwnWithoutWaiting) {
  DataFolder folder(root_);
  // Rewrite is not being tested for making the root; the cases need it to exist before they can
  // put anything in it.
  ASSERT_TRUE(folder.MakeFolder(""));
  const fs::path outside = scratch_ / "outside.txt";
  const auto link = [&](const fs::path& f) { fs::create_symlink(outside, f); };
  const auto fifo = [](const fs::path& f) { ASSERT_EQ(mkfifo(f.c_str(), 0600), 0); };
  const auto hardLink = [&](const fs::path& f) { fs::create_hard_link(outside, f); };
  const auto folderInPlace = [](const fs::path& f) { fs::create_directory(f); };
  // "No such device or address" is what a non-blocking open for writing gives on a FIFO without a
  // reader, so it shows that the call did not wait. The hard link's path lies inside the folder,
  // so only its number of names gives it away, and emptying it would empty the outside file too.
  const struct {
    const char* what;
    // Two of the makers capture outside, so they cannot become plain function pointers.
    std::function<void(const fs::path&)> make;
    const char* reason;
  } cases[] = {
      {"a link out", link, "it leaves the data folder"},
      {"a FIFO", fifo, "No such device or address"},
      {"a second name of an outside file", hardLink, "it has other names"},
      {"a folder", folderInPlace, "Is a directory"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // Clears what the last pass made, folder or file; for a symlink, remove_all deletes the link
    // and not its target.
    fs::remove_all(root_ / "game.log");
    Spit(outside, "the player's own file");
    c.make(root_ / "game.log");
    logged_.clear();
    EXPECT_FALSE(folder.Rewrite("game.log"));
    ASSERT_EQ(logged_.errors().size(), 1u);
    EXPECT_NE(logged_.errors()[0].find(c.reason), std::string::npos) << logged_.errors()[0];
    EXPECT_EQ(Slurp(outside), "the player's own file");
  }
  fs::remove_all(root_ / "game.log");
  // Longer than the 8 bytes written below, so a file that was not emptied first would show a
  // leftover tail.
  Spit(root_ / "game.log", "the last run's long log");
  {
    // The inner scope ends the OutputFile before the file is read back.
    std::optional<OutputFile> log = folder.Rewrite("game.log");
    ASSERT_TRUE(log);
    EXPECT_TRUE(log->Write("one\n"));
    EXPECT_TRUE(log->Write("two\n"));
  }
  EXPECT_EQ(Slurp(root_ / "game.log"), "one\ntwo\n");
}

TEST_F(DataFolderTest, ListsEntriesSorted) {
  DataFolder folder(root_);
  EXPECT_TRUE(folder.List("").empty()) << "a folder not made yet has no entries";
  EXPECT_TRUE(logged_.errors().empty());
  for (const char* name : {"b", "a", "C", "a.txt"}) ASSERT_TRUE(folder.Write(name, "x"));
  ASSERT_TRUE(folder.MakeFolder("sub"));
  // The order is by byte value, so "C" comes before "a", and "a" before the longer "a.txt"; files
  // and folders are mixed.
  EXPECT_EQ(folder.List(""), (std::vector<std::string>{"C", "a", "a.txt", "b", "sub"}));
  EXPECT_EQ(folder.List("."), folder.List(""));
  EXPECT_TRUE(folder.List("sub").empty());

  // A plain file gives the same empty list as an empty folder; only the log tells them apart.
  EXPECT_TRUE(folder.List("a").empty());
  EXPECT_TRUE(logged_.HasErrorContaining("Not a directory"));
}

TEST_F(DataFolderTest, MakesAndDeletesFolders) {
  DataFolder folder(root_);
  ASSERT_TRUE(folder.MakeFolder("a/b/c"));
  ASSERT_TRUE(folder.MakeFolder("a/b/c")) << "making an existing folder succeeds";
  ASSERT_TRUE(folder.Write("a/b/c/file", "x"));
  ASSERT_TRUE(folder.Write("a/keep", "x"));

  // Takes c and its file along with b, but not the neighbour a/keep.
  EXPECT_TRUE(folder.DeleteFolder("a/b"));
  EXPECT_FALSE(folder.Exists("a/b"));
  EXPECT_TRUE(folder.Exists("a/keep"));
  EXPECT_TRUE(folder.DeleteFolder("a/b")) << "already gone";
  EXPECT_TRUE(logged_.errors().empty());

  // a/keep is a file, so neither deleting it as a folder nor making a folder over it may succeed;
  // each attempt logs one line.
  EXPECT_FALSE(folder.DeleteFolder("a/keep"));
  EXPECT_TRUE(folder.Exists("a/keep"));
  EXPECT_FALSE(folder.MakeFolder("a/keep"));
  EXPECT_EQ(logged_.errors().size(), 2u);
}

TEST_F(DataFolderTest, RefusesToTreatTheRootAsAFile) {
  DataFolder folder(root_);
  ASSERT_TRUE(folder.Write("file", "x"));
  // The next three paths all come down to the root, "sub/.." even though sub was never made.
  // Deleting it would take everything the player has.
  EXPECT_FALSE(folder.DeleteFolder(""));
  EXPECT_FALSE(folder.DeleteFolder("sub/.."));
  EXPECT_FALSE(folder.DeleteFolder("."));
  EXPECT_FALSE(folder.Write("", "x"));
  EXPECT_EQ(folder.Read("."), std::nullopt);
  // Three deletes, one write and one read, with a line for each.
  EXPECT_EQ(logged_.errors().size(), 5u);
  EXPECT_EQ(Entries(root_), std::vector<std::string>{"file"});
}

TEST_F(DataFolderTest, ResolvesInsideTheRoot) {
  DataFolder folder(root_);
  // Resolve needs nothing on disk: neither the root nor saves exists yet.
  EXPECT_EQ(folder.Resolve("saves/./slot1"), root_ / "saves" / "slot1");
  // Appending an empty path leaves a trailing separator, which path comparison counts, so the
  // expected value is not the same as plain root_.
  EXPECT_EQ(folder.Resolve(""), root_ / "");

  // The extra slash on the root must not upset the check that a path lies inside it.
  DataFolder trailingSlash(root_.string() + "/");
  EXPECT_EQ(trailingSlash.Resolve("prefs.json"), root_ / "prefs.json");
  EXPECT_TRUE(trailingSlash.Write("prefs.json", "{}"));
  EXPECT_TRUE(logged_.errors().empty());
}

TEST_F(DataFolderTest, AtomicWriteReplacesTheFileAndLeavesNoTemporary) {
  // WriteFileAtomically does not create folders, unlike DataFolder::Write, so the root has to be
  // made first.
  fs::create_directory(root_);
  Spit(root_ / "prefs.json", "old");
  ASSERT_TRUE(WriteFileAtomically(root_ / "prefs.json", "new"));
  EXPECT_EQ(Slurp(root_ / "prefs.json"), "new");
  EXPECT_EQ(Entries(root_), std::vector<std::string>{"prefs.json"});
}

TEST_F(DataFolderTest, AtomicWriteFailsWithoutAFolder) {
  Spit(scratch_ / "plain", "x");
  struct Case {
    fs::path file;
    const char* reason;
  };
  const Case cases[] = {
      {root_ / "prefs.json", "No such file or directory"},
      {scratch_ / "plain" / "prefs.json", "Not a directory"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    logged_.clear();
    EXPECT_FALSE(WriteFileAtomically(c.file, "bytes"));
    const std::vector<std::string> errors = logged_.errors();
    ASSERT_EQ(errors.size(), 1u);
    // The line has to name the file that was asked for; the name of a temporary would tell the
    // player nothing.
    EXPECT_NE(errors[0].find(c.file.string()), std::string::npos) << errors[0];
    EXPECT_NE(errors[0].find(c.reason), std::string::npos) << errors[0];
  }
  EXPECT_EQ(Slurp(scratch_ / "plain"), "x");
}

TEST_F(DataFolderTest, AtomicWriteThatRunsOutOfSpaceKeepsTheOldFile) {
  fs::create_directory(root_);
  Spit(root_ / "save", "old save");
  {
    // A file size limit stands in for a full disk: 1000 bytes do not fit under 100, so the write
    // fails. The scope lifts the limit before the checks.
    testing::FileSizeLimit limit(100);
    EXPECT_FALSE(WriteFileAtomically(root_ / "save", std::string(1000, 'n')));
  }
  // The old text survives because the target is not touched until the new bytes are complete; the
  // temporary of the failed attempt must be gone too.
  EXPECT_EQ(Slurp(root_ / "save"), "old save");
  EXPECT_EQ(Entries(root_), std::vector<std::string>{"save"});
  const std::vector<std::string> errors = logged_.errors();
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_NE(errors[0].find((root_ / "save").string()), std::string::npos) << errors[0];
  EXPECT_NE(errors[0].find("File too large"), std::string::npos) << errors[0];
}

}  // namespace
}  // namespace contrail
