/*
 * Checks Preferences against real files in a temporary folder made for each test. Values go in
 * through one Preferences object, or as raw bytes, and where persistence matters a fresh object
 * reads them back, so they have to come from the disk and not from memory. The inner blocks are
 * part of the logic, since destroying an object writes its pending changes. A log listener records
 * warnings and errors, because how often a problem is reported is part of what is checked. The
 * last group makes saving fail and expects memory, the old file and the folder to stay intact.
 */
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <unistd.h>

#include <cmath>
#include <csignal>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <limits>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/prefs/Preferences.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

struct LoggedLine {
  LogLevel level;
  std::string text;
};

// Collects the log lines written while it lives.
class LogCapture {
 public:
  // The callback holds this object's address, so a capture has to stay where it was made. `lines`
  // is declared before `_id` and so already exists when the listener is added; swapping the two
  // would let a message reach an unconstructed vector.
  LogCapture()
      : _id(Log::Lines().Add([this](LogLevel l, const std::string& t) {
          lines.push_back({l, t});
        })) {}
  ~LogCapture() { Log::Lines().Remove(_id); }
  // Each comparison adds 0 or 1. Lines of other levels are ignored, so tests that expect silence
  // look at `lines` itself.
  int Count(LogLevel level) const {
    int n = 0;
    for (const auto& l : lines) n += l.level == level;
    return n;
  }
  std::vector<LoggedLine> lines;

 private:
  Event<LogLevel, const std::string&>::Id _id;
};

class PreferencesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string name = std::string(info->test_suite_name()) + "-" + info->name();
    // Parameterised tests have slashes in their names, as in "Prefs/UnreadableFile", which would
    // turn one folder name into nested paths.
    for (char& c : name)
      if (c == '/') c = '_';
    folder = fs::temp_directory_path() / ("wendrix-prefs-" + std::to_string(::getpid()) + "-" + name);
    fs::remove_all(folder);
    fs::create_directories(folder);
    file = folder / "prefs.json";
  }
  void TearDown() override {
    // A test can stop while its folder is still read-only, and then the entries inside could not
    // be removed. Write access comes back first.
    fs::permissions(folder, fs::perms::owner_all, fs::perm_options::add);
    fs::remove_all(folder);
  }

  // The temporary stream closes at the end of the statement, so the bytes are in the file before a
  // following line loads it.
  void WriteRaw(const std::string& bytes) const { std::ofstream(file, std::ios::binary) << bytes; }
  // A missing file reads as an empty string, the same as an empty one.
  std::string ReadRaw() const {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }
  // Everything in the folder; a leftover temporary shows up here.
  std::vector<std::string> FolderEntries() const {
    // Directory order is unspecified. The comparisons here expect a single name; with more, the
    // list would need sorting first.
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(folder)) names.push_back(e.path().filename().string());
    return names;
  }

  fs::path folder, file;
};

TEST_F(PreferencesTest, EveryKindOfValueSurvivesAReload) {
  {
    Preferences prefs(file);
    prefs.SetInt("launches", -42);
    prefs.SetInt("big", std::numeric_limits<int>::max());
    // 0.1 has no exact binary form, and the reload is compared with ==, so the file must keep
    // enough digits to give back the same float.
    prefs.SetFloat("volume", 0.1f);
    prefs.SetFloat("whole", 2.0f);  // must come back a float, not an int
    // JSON has no number for infinity, so this value needs a form of its own in the file.
    prefs.SetFloat("odd", std::numeric_limits<float>::infinity());
    prefs.SetString("name", "Pip \"the\" \xF0\x9F\x90\xB8");
    prefs.SetString("empty", "");
    prefs.SetString("Selected Game", "Animal Calling");
    EXPECT_TRUE(prefs.Save());
  }
  LogCapture log;
  Preferences again(file);
  EXPECT_EQ(again.GetInt("launches"), -42);
  EXPECT_EQ(again.GetInt("big"), std::numeric_limits<int>::max());
  EXPECT_EQ(again.GetFloat("volume"), 0.1f);
  EXPECT_EQ(again.GetFloat("whole"), 2.0f);
  // No conversion between kinds: the stored 2.0 is not handed out as 2, the caller's fallback 7
  // is.
  EXPECT_EQ(again.GetInt("whole", 7), 7);
  EXPECT_EQ(again.GetFloat("odd"), std::numeric_limits<float>::infinity());
  EXPECT_EQ(again.GetString("name"), "Pip \"the\" \xF0\x9F\x90\xB8");
  EXPECT_TRUE(again.HasKey("empty"));
  EXPECT_EQ(again.GetString("Selected Game"), "Animal Calling");
  EXPECT_TRUE(log.lines.empty());
  EXPECT_EQ(FolderEntries(), std::vector<std::string>{"prefs.json"});
}

TEST_F(PreferencesTest, KeysKeepTheirKind) {
  Preferences prefs(file);
  prefs.SetFloat("f", 1.5f);
  prefs.SetInt("i", 3);
  prefs.SetString("s", "7");
  EXPECT_EQ(prefs.GetInt("f", -1), -1);
  EXPECT_EQ(prefs.GetString("f", "none"), "none");
  EXPECT_EQ(prefs.GetFloat("i", -1.0f), -1.0f);
  // Text that looks like a number is not parsed; the fallback comes back instead of 7.
  EXPECT_EQ(prefs.GetInt("s", -1), -1);
  EXPECT_EQ(prefs.GetInt("missing", 9), 9);
  prefs.SetInt("f", 4);  // setting again with another kind replaces the kind
  EXPECT_EQ(prefs.GetInt("f"), 4);
  EXPECT_EQ(prefs.GetFloat("f", -1.0f), -1.0f);
}

TEST_F(PreferencesTest, HasKeyDeleteKeyAndDeleteAll) {
  {
    Preferences prefs(file);
    prefs.SetInt("a", 1);
    prefs.SetString("b", "x");
    prefs.SetFloat("c", 2.5f);
    EXPECT_TRUE(prefs.HasKey("a"));
    EXPECT_FALSE(prefs.HasKey("A"));
    prefs.DeleteKey("a");
    // Deleting an absent key must do nothing, and the other keys are checked afterwards.
    prefs.DeleteKey("never there");
    EXPECT_FALSE(prefs.HasKey("a"));
    EXPECT_EQ(prefs.GetInt("a", 5), 5);
    EXPECT_TRUE(prefs.HasKey("b"));
  }  // saved on destruction
  {
    Preferences prefs(file);
    EXPECT_FALSE(prefs.HasKey("a"));
    EXPECT_EQ(prefs.GetString("b"), "x");
    prefs.DeleteAll();
    EXPECT_FALSE(prefs.HasKey("b"));
    EXPECT_FALSE(prefs.HasKey("c"));
  }
  // A third object shows that DeleteAll reached the file and did not just empty the memory of the
  // second.
  Preferences prefs(file);
  EXPECT_FALSE(prefs.HasKey("b"));
  EXPECT_FALSE(prefs.HasKey("c"));
}

TEST_F(PreferencesTest, DestructionSavesOnlyWhenSomethingChanged) {
  { Preferences(file).SetInt("a", 1); }
  ASSERT_TRUE(fs::exists(file));
  WriteRaw("{\"ints\": {\"a\": 2}}");  // hand-edited while nothing is pending
  { Preferences prefs(file); }
  // Comparing raw bytes instead of values also catches a rewrite that stores the same content in
  // another layout.
  EXPECT_EQ(ReadRaw(), "{\"ints\": {\"a\": 2}}");
  {
    Preferences prefs(file);
    prefs.SetInt("a", 2);  // the same value: nothing to write
    EXPECT_FALSE(prefs.HasUnsavedChanges());
  }
  EXPECT_EQ(ReadRaw(), "{\"ints\": {\"a\": 2}}");
}

TEST_F(PreferencesTest, AMissingFileIsAQuietFirstLaunch) {
  LogCapture log;
  Preferences prefs(folder / "not yet" / "prefs.json");
  EXPECT_FALSE(prefs.HasKey("anything"));
  EXPECT_TRUE(log.lines.empty());
  prefs.SetInt("a", 1);
  EXPECT_TRUE(prefs.Save());  // creates the missing folder
  // The first object is still alive here, so the value can only have reached the disk through
  // Save, not through the destructor.
  EXPECT_EQ(Preferences(folder / "not yet" / "prefs.json").GetInt("a"), 1);
}

// One damaged input. For UnreadableFile `bytes` is the whole file, for BadEntry a single section
// spliced into a good one. `name` becomes part of the test name, so it must be unique within its
// suite and made of letters, digits or underscores.
struct Corruption {
  const char* name;
  std::string bytes;
};
// GoogleTest prints parameters through this overload; the name alone keeps the oversized case out
// of the test output.
void PrintTo(const Corruption& c, std::ostream* os) { *os << c.name; }

class UnreadableFile : public PreferencesTest, public ::testing::WithParamInterface<Corruption> {};

TEST_P(UnreadableFile, IsLoggedOnceKeptAsideReadAsEmptyAndReplacedByTheNextSave) {
  WriteRaw(GetParam().bytes);
  {
    LogCapture log;
    Preferences prefs(file);
    // The truncated case holds a complete "a": 1 before it breaks off. Nothing is salvaged from
    // such a file.
    EXPECT_FALSE(prefs.HasKey("a"));
    EXPECT_FALSE(prefs.HasKey("b"));
    prefs.SetInt("fresh", 1);
    EXPECT_TRUE(prefs.Save());
    // The second save finds a good file in place. It must neither log again nor put that file over
    // the copy kept aside.
    prefs.SetInt("fresh", 2);
    EXPECT_TRUE(prefs.Save());
    ASSERT_EQ(log.lines.size(), 1u);
    EXPECT_EQ(log.lines[0].level, LogLevel::Warning);
    EXPECT_NE(log.lines[0].text.find(file.string()), std::string::npos) << log.lines[0].text;
    EXPECT_NE(log.lines[0].text.find("prefs.json.unreadable"), std::string::npos) << log.lines[0].text;
  }
  // What the parent had is still on the disk, byte for byte.
  std::ifstream aside(folder / "prefs.json.unreadable", std::ios::binary);
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(aside), std::istreambuf_iterator<char>()), GetParam().bytes);
  LogCapture log;
  Preferences prefs(file);
  EXPECT_EQ(prefs.GetInt("fresh"), 2);
  EXPECT_TRUE(log.lines.empty());
}

// The garbage case passes its length, 11, because its first byte is zero and a plain literal would
// end there. In the UTF-8 case \xc3 opens a two-byte character that \x28 cannot finish. The
// oversized text alone has kMaxFileBytes characters, and the 22 characters of JSON around it push
// the file past the limit.
INSTANTIATE_TEST_SUITE_P(
    Prefs, UnreadableFile,
    ::testing::Values(Corruption{"Empty", ""}, Corruption{"Truncated", "{\"ints\": {\"a\": 1, \"b\""},
                      Corruption{"NotAnObject", "[1, 2, 3]"}, Corruption{"BareNumber", "42"},
                      Corruption{"BinaryGarbage", std::string("\x00\xff\xfe{\x01\x89PNG\r\n", 11)},
                      Corruption{"BadUtf8InText", "{\"strings\": {\"a\": \"\xc3\x28\"}}"},
                      // Valid JSON, but far larger than any file the app writes.
                      Corruption{"Oversized", "{\"strings\": {\"a\": \"" + std::string(Preferences::kMaxFileBytes, 'x') +
                                                  "\"}}"}),
    [](const auto& info) { return std::string(info.param.name); });

// One value of the wrong kind costs only itself: the music switch and the rating stay.
class BadEntry : public PreferencesTest, public ::testing::WithParamInterface<Corruption> {};

TEST_P(BadEntry, IsLeftOutWithALogLineAndEveryOtherValueIsKept) {
  // The good sections end in a comma, the parameter supplies the last section and the final brace
  // closes the object, so the file as a whole stays valid JSON.
  WriteRaw(R"({"ints": {"music": 0, "Rated": 1}, "strings": {"name": "Pip"}, )" + GetParam().bytes + "}");
  LogCapture log;
  Preferences prefs(file);
  // The fallback 1 differs from the stored 0, so losing the entry would show.
  EXPECT_EQ(prefs.GetInt("music", 1), 0);
  EXPECT_EQ(prefs.GetInt("Rated"), 1);
  EXPECT_EQ(prefs.GetString("name"), "Pip");
  EXPECT_FALSE(prefs.HasKey("bad"));
  ASSERT_EQ(log.Count(LogLevel::Warning), 1);
  EXPECT_NE(log.lines[0].text.find("leaving out"), std::string::npos) << log.lines[0].text;
  EXPECT_FALSE(fs::exists(folder / "prefs.json.unreadable"));
}

INSTANTIATE_TEST_SUITE_P(
    Prefs, BadEntry,
    ::testing::Values(Corruption{"UnknownSection", R"("colours": {"bad": 1})"},
                      Corruption{"SectionNotAnObject", R"("floats": [1])"},
                      Corruption{"TextInInts", R"("floats": {"bad": "1"})"},
                      Corruption{"BoolInFloats", R"("floats": {"bad": true})"},
                      Corruption{"ObjectInFloats", R"("floats": {"bad": {"deep": 3}})"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PreferencesTest, WholeNumbersWrittenWithAPointReadAsWholeNumbersButFractionsAreLeftOut) {
  // 7.0 has no fraction and becomes 7. 1.5 is dropped, not rounded, and 3000000000 is above the
  // 2147483647 a 32-bit int can hold, so it is dropped, not wrapped. That makes two warnings.
  WriteRaw(R"({"ints": {"lastGeneratedIndex": 7.0, "half": 1.5, "huge": 3000000000, "launches": 3}})");
  LogCapture log;
  Preferences prefs(file);
  EXPECT_EQ(prefs.GetInt("lastGeneratedIndex"), 7);
  EXPECT_EQ(prefs.GetInt("launches"), 3);
  EXPECT_FALSE(prefs.HasKey("half"));
  EXPECT_FALSE(prefs.HasKey("huge"));
  EXPECT_EQ(log.Count(LogLevel::Warning), 2);
}

TEST_F(PreferencesTest, AWholeNumberInFloatsReadsAsAFloat) {
  WriteRaw("{\"floats\": {\"volume\": 1, \"nan\": \"NaN\"}}");
  Preferences prefs(file);
  EXPECT_EQ(prefs.GetFloat("volume"), 1.0f);
  EXPECT_TRUE(std::isnan(prefs.GetFloat("nan")));
}

TEST_F(PreferencesTest, BadUtf8InAStoredTextStillSavesTheRest) {
  Preferences prefs(file);
  // Written out as they are, these bytes would make the next load reject the whole file. What
  // becomes of the name itself is left open; the other key must survive.
  prefs.SetString("name", "\xc3\x28");
  prefs.SetInt("launches", 3);
  EXPECT_TRUE(prefs.Save());
  EXPECT_EQ(Preferences(file).GetInt("launches"), 3);
}

// Saves that cannot reach the disk: each leaves the values in memory, logs one error and
// leaves no temporary file behind.
class FailingSave : public PreferencesTest {
 protected:
  // Call Fill first, as exactly its two values are expected back. Unsaved changes must still be
  // reported, or a later save would have no reason to try again.
  void ExpectFailedSaveKeepsValues(Preferences& prefs) {
    LogCapture log;
    EXPECT_FALSE(prefs.Save());
    EXPECT_EQ(log.Count(LogLevel::Error), 1);
    EXPECT_EQ(prefs.GetString("big"), std::string(4096, 'x'));
    EXPECT_EQ(prefs.GetInt("launches"), 3);
    EXPECT_TRUE(prefs.HasUnsavedChanges());
  }
  void Fill(Preferences& prefs) {
    // 4096 characters cannot fit under the 1024-byte file limit used in the disk-full test.
    prefs.SetString("big", std::string(4096, 'x'));
    prefs.SetInt("launches", 3);
  }
};

// Root writes into read-only folders anyway, so under root (as in CI containers) the
// save runs as the unprivileged "nobody" user instead.
class WithoutRoot {
 public:
  WithoutRoot() : _wasRoot(::geteuid() == 0) {
    // Only the effective user changes. The real user stays root, which is what allows the
    // destructor to switch back.
    if (_wasRoot) _switched = ::seteuid(65534) == 0;
  }
  ~WithoutRoot() {
    // A destructor cannot report a failure to the test, and carrying on would run the remaining
    // tests as the wrong user.
    if (_switched && ::seteuid(0) != 0) std::abort();
  }
  bool Ok() const { return !_wasRoot || _switched; }

 private:
  bool _wasRoot, _switched = false;
};

TEST_F(FailingSave, IntoAReadOnlyFolder) {
  { Preferences(file).SetInt("launches", 1); }
  const std::string before = ReadRaw();
  Preferences prefs(file);
  Fill(prefs);
  fs::permissions(folder, fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read |
                              fs::perms::group_exec | fs::perms::others_read | fs::perms::others_exec);
  {
    WithoutRoot user;
    // The skip leaves the test with the folder still read-only; TearDown restores the access.
    if (!user.Ok()) GTEST_SKIP() << "cannot give up root to make the folder read-only";
    ExpectFailedSaveKeepsValues(prefs);
  }
  EXPECT_EQ(ReadRaw(), before);
  fs::permissions(folder, fs::perms::owner_all, fs::perm_options::add);
  EXPECT_TRUE(prefs.Save());  // once the folder is writable again the values get there
  EXPECT_EQ(FolderEntries(), std::vector<std::string>{"prefs.json"});
}

TEST_F(FailingSave, WhenTheFolderIsAFile) {
  WriteRaw("not a folder");
  Preferences prefs(file / "prefs.json");
  Fill(prefs);
  ExpectFailedSaveKeepsValues(prefs);
}

TEST_F(FailingSave, WhenTheFileNameIsTakenByAFolder) {
  // With an entry inside, the folder can be neither replaced by a rename nor taken away by a plain
  // remove.
  fs::create_directories(file / "inside");
  LogCapture loadLog;
  Preferences prefs(file);
  EXPECT_EQ(loadLog.Count(LogLevel::Warning), 1);
  Fill(prefs);
  ExpectFailedSaveKeepsValues(prefs);  // fails at the rename, after the temporary was written
  EXPECT_EQ(FolderEntries(), std::vector<std::string>{"prefs.json"});
}

TEST_F(FailingSave, WhenTheDiskFillsUpMidWriteTheOldFileStaysWhole) {
  { Preferences(file).SetInt("launches", 1); }
  const std::string before = ReadRaw();
  Preferences prefs(file);
  Fill(prefs);
  // A file-size limit makes the write stop part-way, as a full disk would, even for root.
  rlimit old{};
  ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &old), 0);
  // By default this signal ends the process. Ignored, it lets the write return an error that Save
  // can handle.
  auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
  rlimit small = old;
  // Lowering just the soft limit leaves the hard one in place, so the old value can be set again
  // without root.
  small.rlim_cur = 1024;
  ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
  ExpectFailedSaveKeepsValues(prefs);
  ::setrlimit(RLIMIT_FSIZE, &old);
  // The handler comes back after the limit, so no write can meet the small limit with the deadly
  // default in force.
  std::signal(SIGXFSZ, oldHandler);
  EXPECT_EQ(ReadRaw(), before);
  EXPECT_EQ(FolderEntries(), std::vector<std::string>{"prefs.json"});
  EXPECT_TRUE(prefs.Save());
  EXPECT_EQ(Preferences(file).GetString("big"), std::string(4096, 'x'));
}

}  // namespace
}  // namespace engine
