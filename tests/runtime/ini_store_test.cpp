/*
 * Checks the ini store from both ends: as text, through parse and render, and as a file, through
 * the constructor with a path, the writes and close. The file tests share a fixture that gives
 * each test a fresh folder, so they can compare its whole listing and spot temporary files left
 * behind. Hooks into the atomic write stop or watch a save just before its rename, and a forked
 * child stands in for a process that cannot write. The text tests cover awkward values, damaged
 * input and files cut short at every byte.
 */
#include "runtime/ini_store.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <linux/capability.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <limits>
#include <ostream>
#include <string>
#include <vector>

#include "support/param_names.h"

namespace {

namespace fs = std::filesystem;

// Reads bytes unchanged, so line ends and NULs count in comparisons. A file that cannot be opened
// gives an empty string.
std::string slurp(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The stream is a temporary that closes at the end of the statement, so the text is in the file
// before the next line runs. Earlier contents are replaced.
void spit(const fs::path& file, const std::string& text) {
    std::ofstream(file, std::ios::binary) << text;
}

// No two tests share a folder, so they can run side by side and none sees files of another.
class IniStoreFiles : public testing::Test {
  protected:
    void SetUp() override {
        // mkdtemp writes the folder's final name over the six X's, so it needs a buffer of our own
        // that it may change.
        std::string pattern = (fs::path(testing::TempDir()) / "ini_store_XXXXXX").string();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        folder_ = pattern;
        save_ = folder_ / "savefile.ini";
    }
    void TearDown() override {
        std::error_code ignored;
        // ReadOnlyFolder takes the write permission off the folder, and without it an ordinary
        // user could not delete the files inside. Giving the rights back must come before the
        // removal. Errors are ignored so that cleaning up cannot fail a test.
        fs::permissions(folder_, fs::perms::owner_all, fs::perm_options::add, ignored);
        fs::remove_all(folder_, ignored);
    }
    // Returns bare names, hidden files included, in whatever order the system lists them. Callers
    // that expect more than one name must sort or just count.
    std::vector<std::string> filesInFolder() const {
        std::vector<std::string> names;
        for (const auto& item : fs::directory_iterator(folder_)) {
            names.push_back(item.path().filename().string());
        }
        return names;
    }

    fs::path folder_;
    // SetUp only makes the path, not the file, so a test that needs an existing save has to write
    // it first.
    fs::path save_;
};

// The save writes player keys, then the locked table, then more player keys.
void writeCareer(runtime::IniStore& store, double wins) {
    store.writeText("player", "Name", "Ann");
    store.writeNumber("player", "Drapeau", 12);
    store.writeNumber("locked", "TAB_LOCK[0,0]", 1);
    // The blank after the comma is part of the key, and so are the two blanks in the last key
    // below. The readers must ask with exactly the same spelling.
    store.writeNumber("locked", "TAB_LOCK[4, 0]", 1);
    store.writeNumber("locked", "TAB_LOCK[4,10]", 0);
    store.writeNumber("player", "Wins", wins);
    store.writeNumber("player", "Tournoi 150 Wins  0", 3);
}

// writeCareer goes back to the player section after the locked one. The store has to gather both
// runs under one header, or the later keys would sit in a second [player] block.
TEST_F(IniStoreFiles, SplitSectionRunsReadBackFromOneFile) {
    runtime::IniStore writer(save_.string());
    writeCareer(writer, 7);
    ASSERT_TRUE(writer.close());

    const std::string text = slurp(save_);
    // The first and the last place of the header are the same only if it occurs once.
    EXPECT_EQ(text.find("[player]"), text.rfind("[player]")) << text;
    EXPECT_LT(text.find("Drapeau"), text.find("Wins")) << "key order inside a section";
    EXPECT_LT(text.find("[player]"), text.find("[locked]")) << "section order";

    const runtime::IniStore reader(save_.string());
    EXPECT_EQ(reader.readText("player", "Name", "PLAYER"), "Ann");
    EXPECT_EQ(reader.readNumber("player", "Drapeau", 0), 12);
    EXPECT_EQ(reader.readNumber("locked", "TAB_LOCK[0,0]", 0), 1);
    EXPECT_EQ(reader.readNumber("locked", "TAB_LOCK[4, 0]", 0), 1);
    // The stored value is 0, so the fallback is 9: with 0 as the fallback a lost key would look
    // just like a correct read.
    EXPECT_EQ(reader.readNumber("locked", "TAB_LOCK[4,10]", 9), 0);
    EXPECT_EQ(reader.readNumber("player", "Wins", 0), 7);
    EXPECT_EQ(reader.readNumber("player", "Tournoi 150 Wins  0", 0), 3);
}

TEST_F(IniStoreFiles, RewritingAFileUpdatesKeysInPlace) {
    runtime::IniStore first(save_.string());
    writeCareer(first, 1);
    ASSERT_TRUE(first.close());
    const std::string once = slurp(save_);

    // Opening an existing path loads its keys, so these writes meet keys that are already there
    // and must replace the values rather than append lines.
    runtime::IniStore again(save_.string());
    writeCareer(again, 1);
    ASSERT_TRUE(again.close());
    EXPECT_EQ(slurp(save_), once) << "saving twice gives the same file";

    runtime::IniStore third(save_.string());
    writeCareer(third, 2);
    ASSERT_TRUE(third.close());
    // A store that starts empty and gets the same writes gives the expected bytes. If the changed
    // Wins had moved to the end of its section, the two texts would differ.
    runtime::IniStore fresh = runtime::IniStore::parse("");
    writeCareer(fresh, 2);
    EXPECT_EQ(slurp(save_), fresh.render());
}

// Closing without a write counts as success but leaves the disk alone, so merely reading settings
// does not create a save.
TEST_F(IniStoreFiles, MissingFileReadsDefaultsAndIsNotCreatedWithoutWrites) {
    runtime::IniStore store(save_.string());
    EXPECT_EQ(store.readText("player", "Name", "PLAYER"), "PLAYER");
    EXPECT_EQ(store.readNumber("player", "Couleur", 2), 2);
    EXPECT_TRUE(store.close());
    EXPECT_FALSE(runtime::IniStore::fileExists(save_.string()));
    EXPECT_FALSE(runtime::IniStore::fileExists(folder_.string())) << "a folder is no file";
}

// Two levels are missing here, so making just the last folder would not be enough.
TEST_F(IniStoreFiles, CloseCreatesMissingFolders) {
    const fs::path deep = folder_ / "a" / "b" / "savefile.ini";
    runtime::IniStore store(deep.string());
    store.writeNumber("player", "Wins", 1);
    ASSERT_TRUE(store.close());
    EXPECT_TRUE(runtime::IniStore::fileExists(deep.string()));
}

// As the hook before the rename, a false result calls the save off at its last step, when the new
// text is written but the old file is still in place.
bool refuse(void*) {
    return false;
}

TEST_F(IniStoreFiles, InterruptedSaveKeepsTheOldFileWhole) {
    runtime::IniStore store(save_.string());
    writeCareer(store, 5);
    ASSERT_TRUE(store.close());
    const std::string before = slurp(save_);

    // The hook stops the save after the temporary file exists. The target must keep its bytes, the
    // call must report failure, and the temporary file must go.
    runtime::AtomicWriteHooks hooks;
    hooks.beforeRename = refuse;
    EXPECT_FALSE(runtime::writeFileAtomically(save_.string(), "[player]\nWins = 6\n", hooks));
    EXPECT_EQ(slurp(save_), before);
    EXPECT_EQ(filesInFolder(), std::vector<std::string>{"savefile.ini"}) << "temporary removed";
}

// The hook receives a single void pointer, so the folder to look into and the texts found there
// travel together in one struct.
struct Peek {
    fs::path folder;
    std::vector<std::string> contents;
};

TEST_F(IniStoreFiles, TemporaryFileIsCompleteInTheSameFolderBeforeTheRename) {
    spit(save_, "old");
    Peek peek{folder_, {}};
    runtime::AtomicWriteHooks hooks;
    hooks.context = &peek;
    // Runs between writing and renaming. It reads every file except the target, so contents ends
    // up with one entry per temporary file, each with its text as it stood at that moment.
    hooks.beforeRename = [](void* context) {
        auto& seen = *static_cast<Peek*>(context);
        for (const auto& item : fs::directory_iterator(seen.folder)) {
            if (item.path().filename() != "savefile.ini") seen.contents.push_back(slurp(item));
        }
        return true;
    };
    ASSERT_TRUE(runtime::writeFileAtomically(save_.string(), "new contents", hooks));
    // One entry with the full text proves two things: the data was written out before the rename,
    // and the temporary file is in the target's own folder. The second matters because rename
    // cannot move a file to another file system.
    EXPECT_EQ(peek.contents, std::vector<std::string>{"new contents"});
    EXPECT_EQ(slurp(save_), "new contents");
    EXPECT_EQ(filesInFolder(), std::vector<std::string>{"savefile.ini"});
}

// A save killed between creating its temporary file and the rename leaves the file behind;
// the next save removes such files, and nothing else of the folder.
TEST_F(IniStoreFiles, ASaveRemovesTheTemporaryFilesThatKilledSavesLeft) {
    spit(save_, "[player]\nWins = 3\n");
    // A leftover is recognised by its shape: a dot, the save's file name, another dot and exactly
    // six letters or digits. The names in kept each break one part of this.
    const std::vector<std::string> stale{".savefile.ini.AbC123", ".savefile.ini.000000",
                                         ".savefile.ini.zzzzzz"};
    for (const std::string& name : stale) spit(folder_ / name, "[player]\nWi");
    std::vector<std::string> kept{
        ".savefile.ini.AbC12",    // too short for a temporary name
        ".savefile.ini.AbC1234",  // too long
        ".savefile.ini.Ab-123",   // not one of mkstemp's letters
        ".other.ini.AbC123",      // another file's
        "savefile.ini.AbC123",    // not hidden
        "notes.txt",
    };
    for (const std::string& name : kept) spit(folder_ / name, "keep me");
    // Shaped like a temporary file but no file of ours: a folder and a link.
    fs::create_directory(folder_ / ".savefile.ini.Dir123");
    kept.push_back(".savefile.ini.Dir123");
    // The link's target lies in the same folder, so it must appear in the final listing as well.
    // Its text is checked after the save to show that nothing was done through the link.
    const fs::path outside = folder_ / "outside.txt";
    spit(outside, "keep me");
    kept.push_back("outside.txt");
    fs::create_symlink(outside, folder_ / ".savefile.ini.Lnk123");
    kept.push_back(".savefile.ini.Lnk123");
    kept.push_back("savefile.ini");

    runtime::IniStore store(save_.string());
    store.writeNumber("player", "Wins", 4);
    ASSERT_TRUE(store.close());

    // Both lists are sorted because the folder's order is not defined. Comparing them whole
    // catches a file removed by mistake as well as a leftover that stayed.
    std::vector<std::string> left = filesInFolder();
    std::sort(left.begin(), left.end());
    std::sort(kept.begin(), kept.end());
    EXPECT_EQ(left, kept);
    EXPECT_EQ(slurp(outside), "keep me");
    EXPECT_EQ(runtime::IniStore(save_.string()).readNumber("player", "Wins", 0), 4);
}

// Two games saving at once: the temporary file of a save still being written is no leftover.
TEST_F(IniStoreFiles, TheTemporaryFileOfASaveInProgressIsKept) {
    const fs::path busy = folder_ / ".savefile.ini.Busy12";
    spit(busy, "[player]\nWins = 9\n");
    // A flock lock belongs to this one opening of the file. Another opening, even in the same
    // process, conflicts with it, so the test can play both games without a second process.
    const int fd = ::open(busy.c_str(), O_RDONLY | O_CLOEXEC);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(::flock(fd, LOCK_EX), 0);  // as the saving game holds it

    runtime::IniStore store(save_.string());
    store.writeNumber("player", "Wins", 4);
    // The save itself must succeed: a locked temporary file of another game is passed over and
    // does not block this one.
    EXPECT_TRUE(store.close());
    EXPECT_TRUE(fs::exists(busy));

    ::close(fd);  // the other game is gone: its file is a leftover now
    // Nothing but the lock has changed since the save above, so the file's removal now shows that
    // the lock was what protected it.
    runtime::removeStaleTemporaries(save_.string());
    EXPECT_FALSE(fs::exists(busy));
    EXPECT_EQ(filesInFolder(), std::vector<std::string>{"savefile.ini"});
}

TEST_F(IniStoreFiles, UnwritablePlacesReturnFalse) {
    // A plain file stands where the path needs a folder, so the folders on the way to the save
    // cannot be made.
    spit(folder_ / "plain", "x");
    runtime::IniStore underFile((folder_ / "plain" / "savefile.ini").string());
    underFile.writeNumber("player", "Wins", 1);
    EXPECT_FALSE(underFile.close());

    fs::create_directory(save_);  // the target is a folder: the rename fails
    runtime::IniStore overFolder(save_.string());
    overFolder.writeNumber("player", "Wins", 1);
    EXPECT_FALSE(overFolder.close());
    // The two entries are the plain file and the folder named savefile.ini.
    EXPECT_EQ(filesInFolder().size(), 2u) << "no temporary left behind";

    // A store made by parse has no path, so once it holds a write there is no place to save it and
    // close must fail.
    runtime::IniStore unbound = runtime::IniStore::parse("");
    unbound.writeNumber("player", "Wins", 1);
    EXPECT_FALSE(unbound.close());
}

// Root writes into read-only folders, and ./check runs as root: the save runs in a child
// that has given up its power to override permissions.
bool readOnlyFolder(const fs::path& folder) {
    // Replaces all permissions of the folder: names can still be listed and files opened, but none
    // can be created, renamed or removed in it.
    fs::permissions(folder, fs::perms::owner_read | fs::perms::owner_exec);
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    // Version 3 keeps its 64 capability bits in two structs of 32 bits each. The kernel fills
    // both, so a single struct would be overrun.
    __user_cap_data_struct caps[_LINUX_CAPABILITY_U32S_3]{};
    // Reading the present sets first leaves the permitted and inheritable ones as they were.
    // Clearing the effective set is enough, since that is what the kernel consults when it checks
    // file permissions.
    if (::syscall(SYS_capget, &header, caps) != 0) return false;
    for (auto& c : caps) c.effective = 0;
    return ::syscall(SYS_capset, &header, caps) == 0;
}

// A full disk, as far as the save can tell: writes past four bytes fail.
bool fullDisk(const fs::path&) {
    // Four bytes is less than any save the test writes, so the limit is always met in the middle
    // of the text.
    const rlimit limit{4, 4};
    // Passing the limit raises SIGXFSZ, which ends the process by default. With the signal
    // ignored, the write returns an error instead and the save can report it.
    return ::signal(SIGXFSZ, SIG_IGN) != SIG_ERR && ::setrlimit(RLIMIT_FSIZE, &limit) == 0;
}

// makeUnwritable returns false if it could not set up its condition. It changes the whole process,
// so it may run only in a child that ends afterwards.
struct Unwritable {
    const char* name;
    bool (*makeUnwritable)(const fs::path& folder);
};

// How the list of tests and the failures show a case.
void PrintTo(const Unwritable& c, std::ostream* os) {
    *os << c.name;
}

// Takes the parameter through WithParamInterface because IniStoreFiles already derives from
// testing::Test; TestWithParam would bring in a second copy of that base.
class IniStoreUnwritable : public IniStoreFiles, public testing::WithParamInterface<Unwritable> {};

TEST_P(IniStoreUnwritable, ReturnsFalseAndKeepsTheOldFile) {
    spit(save_, "[player]\nWins = 3\n");
    // The lowered rights and the file size limit would otherwise stay with the test program and
    // spoil the tests after this one.
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // The child answers through its exit code: 2 if the setup failed, 1 if the save claimed
        // success, 0 if it failed as it should. It leaves by _exit so that it runs neither
        // TearDown, which would delete the parent's folder, nor the test framework's own ending.
        if (!GetParam().makeUnwritable(folder_)) ::_exit(2);
        runtime::IniStore store(save_.string());
        store.writeNumber("player", "Wins", 4);
        ::_exit(store.close() ? 1 : 0);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    // A child killed by a signal has no exit code, so this has to hold before the code is looked
    // at.
    ASSERT_TRUE(WIFEXITED(status));
    ASSERT_NE(WEXITSTATUS(status), 2) << "the folder could not be made unwritable";
    EXPECT_EQ(WEXITSTATUS(status), 0) << "the save claimed to succeed";
    // The child tried to store 4, so reading 3 means that the old file survived the failed save.
    EXPECT_EQ(runtime::IniStore(save_.string()).readNumber("player", "Wins", 0), 3);
    EXPECT_EQ(filesInFolder().size(), 1u) << "no temporary left behind";
}

INSTANTIATE_TEST_SUITE_P(IniStore, IniStoreUnwritable,
                         testing::Values(Unwritable{"ReadOnlyFolder", readOnlyFolder},
                                         Unwritable{"FullDisk", fullDisk}),
                         [](const testing::TestParamInfo<Unwritable>& p) { return p.param.name; });

// The text is a std::string and not a plain pointer so that a row can hold a NUL inside it.
struct HostileText {
    const char* name;
    std::string text;
};

void PrintTo(const HostileText& c, std::ostream* os) {
    *os << c.name;
}

class IniStoreHostileText : public testing::TestWithParam<HostileText> {};

// The text is written before two other keys, so anything that escapes from its line would disturb
// them. Written raw, "line\nbreak" would leave the name as "line" and put "break" on a line of its
// own.
TEST_P(IniStoreHostileText, RoundTripsWithoutTouchingOtherKeys) {
    const std::string& text = GetParam().text;
    runtime::IniStore writer = runtime::IniStore::parse("");
    writer.writeText("player", "Name", text);
    writer.writeNumber("player", "Drapeau", 7);
    writer.writeText("player", "Abv", "FRA");

    const auto reader = runtime::IniStore::parse(writer.render());
    EXPECT_EQ(reader.readText("player", "Name", "PLAYER"), text);
    EXPECT_EQ(reader.readNumber("player", "Drapeau", 0), 7);
    EXPECT_EQ(reader.readText("player", "Abv", "???"), "FRA");
    // Some rows contain text that looks like a section header or a locked key. The fallback must
    // come back, as the value must not turn into either.
    EXPECT_EQ(reader.readNumber("locked", "TAB_LOCK[0,0]", -1), -1);
    // Rendering what was read gives the same bytes, so loading and saving again does not pile up
    // quotes or escapes.
    EXPECT_EQ(reader.render(), writer.render());
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(IniStore, IniStoreHostileText,
                         testing::Values(
                             HostileText{"Empty", ""},
                             HostileText{"TheDefaultName", "PLAYER"},
                             HostileText{"LineBreak", "line\nbreak"},
                             HostileText{"OnlyCrLf", "\r\n"},
                             HostileText{"Equals", "x=y"},
                             HostileText{"AnotherKeysLine", "Drapeau = 99"},
                             HostileText{"Quoted", "\"quoted\""},
                             HostileText{"OneQuote", "\""},
                             HostileText{"Semicolons", "semi;colon ; comment"},
                             HostileText{"Hash", "#hash"},
                             HostileText{"ASectionHeader", "[locked]"},
                             HostileText{"ALockedKeyOnItsOwnLine", "\nTAB_LOCK[0,0] = 5"},
                             HostileText{"Backslashes", "back\\slash\\"},
                             HostileText{"BackslashN", "\\n"},
                             HostileText{"EndsWithBackslash", "ends with \\"},
                             HostileText{"BlanksAround", "  blanks around  "},
                             HostileText{"Tabs", "\ttab\t"},
                             HostileText{"Utf8", "Zo\xC3\xAB \xE6\x97\xA5"},
                             HostileText{"NotUtf8", "\xFF\xFE junk"},
                             HostileText{"NulInside", std::string("nul\0inside", 10)},
                             HostileText{"VeryLongThenAKey", std::string(600, 'w') + "Drapeau=1"}),
                         testing_support::ByName{});
// clang-format on

TEST(IniStore, NumbersAreWrittenPlainlyAndReadBackExactly) {
    struct Case {
        double value;
        const char* written;
    };
    // Negative zero is written as a plain 0, and whole numbers keep all their digits.
    constexpr Case kCases[] = {
        {42, "k = 42\n"},
        {-3, "k = -3\n"},
        {0, "k = 0\n"},
        {-0.0, "k = 0\n"},
        {123456789012, "k = 123456789012\n"},
        {2.5, "k = 2.5\n"},
        // Whole numbers with trailing zeros are shorter in exponent form; a save writes digits.
        {1000000, "k = 1000000\n"},
        {100000, "k = 100000\n"},
        {-2000, "k = -2000\n"},
        {1e15, "k = 1000000000000000\n"},
    };
    for (const Case& c : kCases) {
        auto store = runtime::IniStore::parse("");
        // A key of the section without a name needs no header, so the rendered text is this one
        // line.
        store.writeNumber("", "k", c.value);
        EXPECT_EQ(store.render(), c.written);
    }
    // These are compared with exact equality, so the written digits must be enough to find the
    // same double again. The literal 9007199254740993 has no double of its own and is already
    // 9007199254740992 before it is written.
    for (const double value : {0.1, 1.0 / 3.0, -1e-300, 1e300, 9007199254740993.0, 1e22, -1e19}) {
        auto store = runtime::IniStore::parse("");
        store.writeNumber("player", "k", value);
        EXPECT_EQ(runtime::IniStore::parse(store.render()).readNumber("player", "k", 0), value);
    }
}

TEST(IniStore, ValuesThatAreNotFiniteNumbersReadAsTheFallback) {
    struct Case {
        const char* line;
        double expected;
    };
    // No row expects -77 as a parsed value, so a fallback cannot be mistaken for a number that was
    // read.
    constexpr double kFallback = -77;
    // The whole value must be a decimal number: 12abc is refused rather than read as 12, and 0x10
    // is no number. 1e400 is too large for a double. One leading plus, quotes and blanks around
    // the number are accepted, and 007 is plain 7.
    constexpr Case kCases[] = {
        {"k=", kFallback},    {"k=abc", kFallback},  {"k=nan", kFallback},
        {"k=inf", kFallback}, {"k=-inf", kFallback}, {"k=12abc", kFallback},
        {"k=1 2", kFallback}, {"k=0x10", kFallback}, {"k=1e400", kFallback},
        {"k=+", kFallback},   {"k=\"\"", kFallback}, {"k=--1", kFallback},
        {"k=+-1", kFallback}, {"k= 7 ", 7},          {"k=+5", 5},
        {"k=\"12\"", 12},     {"k=-2.5", -2.5},      {"k=1e300", 1e300},
        {"k=007", 7},
    };
    for (const Case& c : kCases) {
        const auto store = runtime::IniStore::parse(std::string("[s]\n") + c.line + "\n");
        EXPECT_EQ(store.readNumber("s", "k", kFallback), c.expected) << c.line;
    }
}

// Of the three values for Wins the 3 stays, although the last one comes in a second [player]
// block. Lost from that block is new and joins the first one, and the rendered text shows that the
// duplicates are dropped.
TEST(IniStore, FirstOfTwoEqualKeysCounts) {
    const auto store = runtime::IniStore::parse(
        "[player]\nWins = 3\nWins = 9\n[locked]\nA = 1\n[player]\nWins = 5\nLost = 2\n");
    EXPECT_EQ(store.readNumber("player", "Wins", 0), 3);
    EXPECT_EQ(store.readNumber("player", "Lost", 0), 2);
    EXPECT_EQ(store.render(), "[player]\nWins = 3\nLost = 2\n\n[locked]\nA = 1\n");
}

TEST(IniStore, BlanksInsideKeysAreSignificant) {
    // Blanks around a key or a value are dropped, while those inside a key stay. The line for [5,
    // 1] has both kinds.
    const auto store = runtime::IniStore::parse(
        "[locked]\nTAB_LOCK[4,0] = 1\n  TAB_LOCK[5, 1]   =   1  \n"
        "[player]\nTournoi 150 Wins 0 = 4\nTournoi 350 Wins 10 = 2\n");
    EXPECT_EQ(store.readNumber("locked", "TAB_LOCK[4, 0]", 0), 0);
    EXPECT_EQ(store.readNumber("locked", "TAB_LOCK[4,0]", 0), 1);
    EXPECT_EQ(store.readNumber("locked", "TAB_LOCK[5, 1]", 0), 1);
    EXPECT_EQ(store.readNumber("player", "Tournoi 150 Wins  0", 0), 0);
    EXPECT_EQ(store.readNumber("player", "Tournoi 350 Wins 10", 0), 2);

    // The two spellings are separate keys, so the second write must not replace the first.
    auto writer = runtime::IniStore::parse("");
    writer.writeNumber("locked", "TAB_LOCK[4, 0]", 1);
    writer.writeNumber("locked", "TAB_LOCK[4,0]", 2);
    const auto reader = runtime::IniStore::parse(writer.render());
    EXPECT_EQ(reader.readNumber("locked", "TAB_LOCK[4, 0]", 0), 1);
    EXPECT_EQ(reader.readNumber("locked", "TAB_LOCK[4,0]", 0), 2);
}

TEST(IniStore, DamagedLinesAreSkippedAndTheRestIsRead) {
    // The text opens with a byte order mark before a comment and mixes both kinds of line end. The
    // header without its closing bracket must not start a section, because Drapeau after it is
    // still expected in player. The last line has neither a closing quote nor a line end.
    constexpr char kJunk[] =
        "\xEF\xBB\xBF; saved\r\n[player]\r\nName = \"Ann\"\r\n"
        "this line has no equals\n\x01\x02\xFF\xFE\n= no key\n"
        "[broken header\n# note\n\0\0junk\0\n"
        "Drapeau = 5\n  [locked]  \nTAB_LOCK[0,1]=1\nCut = \"half";
    // The length is given because the text has NULs inside, and a string made from the pointer
    // alone would stop at the first. The 1 taken off is the NUL that ends the literal.
    const std::string text(kJunk, sizeof kJunk - 1);
    const auto store = runtime::IniStore::parse(text);
    EXPECT_EQ(store.readText("player", "Name", "PLAYER"), "Ann");
    EXPECT_EQ(store.readNumber("player", "Drapeau", 0), 5);
    EXPECT_EQ(store.readNumber("locked", "TAB_LOCK[0,1]", 0), 1);
    EXPECT_EQ(store.readText("locked", "Cut", ""), "half");
    EXPECT_EQ(store.readText("player", "this line has no equals", "-"), "-");
}

TEST(IniStore, KeysBeforeAnyHeaderHaveNoSection) {
    auto store = runtime::IniStore::parse("Wins = 3\n[player]\nLost = 1\n");
    EXPECT_EQ(store.readNumber("", "Wins", 0), 3);
    EXPECT_EQ(store.readNumber("player", "Wins", 0), 0);
    // A new key without a section must go above the first header. Appended at the end of the file,
    // it would read back as a key of player.
    store.writeNumber("", "Late", 1);
    EXPECT_EQ(store.render(), "Wins = 3\nLate = 1\n\n[player]\nLost = 1\n");
}

// Every line that was whole before the cut reads back; nothing after it does.
TEST(IniStore, FileCutAnywhereReadsTheWholeLinesBeforeTheCut) {
    auto writer = runtime::IniStore::parse("");
    // The quotes and the line break make some of the cuts fall inside an escaped value, which must
    // not harm the parser.
    writer.writeText("player", "Name", "A \"long\"\nname");
    for (int i = 0; i < 6; ++i) writer.writeNumber("locked", "K" + std::to_string(i), i + 10);
    const std::string full = writer.render();

    // The range includes 0 and the full length, so the empty and the uncut file are tried too.
    for (std::size_t cut = 0; cut <= full.size(); ++cut) {
        const auto store = runtime::IniStore::parse(full.substr(0, cut));
        for (int i = 0; i < 6; ++i) {
            const std::string key = "K" + std::to_string(i);
            const std::string line = key + " = " + std::to_string(i + 10) + "\n";
            // A line is whole only if its line end lies before the cut as well.
            const bool whole = full.find(line) + line.size() <= cut;
            const double got = store.readNumber("locked", key, -1);
            // A cut up to the end of the key leaves no equals sign, so the fallback must come
            // back. Cuts between there and the line end are not judged: "K1 = 1" cut from "K1 =
            // 11" is still a readable number.
            if (whole) {
                EXPECT_EQ(got, i + 10) << "cut " << cut;
            } else if (full.find(line) + key.size() >= cut) {
                EXPECT_EQ(got, -1) << "cut " << cut;
            }
        }
    }
}

// Each of these names would read back as something else: "a=b" would become the key a, " padded"
// would lose its blank, "[x]" looks like a header and ";x" like a comment. They are dropped when
// written instead of damaging the file.
TEST(IniStore, NamesTheFileCannotCarryAreNotStored) {
    auto store = runtime::IniStore::parse("");
    store.writeNumber("player", "a=b", 1);
    store.writeNumber("player", "new\nline", 1);
    store.writeNumber("player", " padded", 1);
    store.writeNumber("player", "", 1);
    store.writeNumber("player", "[x]", 1);
    store.writeNumber("player", ";x", 1);
    store.writeNumber("bad\nsection", "k", 1);
    store.writeNumber(" padded", "k", 1);
    EXPECT_EQ(store.render(), "");
    // This store has no path, so close can succeed only because the refused writes do not count as
    // changes.
    EXPECT_TRUE(store.close()) << "nothing was written";
}

}  // namespace
