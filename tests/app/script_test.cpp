/*
 * Plays input scripts through the parser and checks what comes out: queued touches and keys, the
 * files named for a frame, and the wording of errors. One good script serves both the playback
 * test and the shots and dumps test. Playback applies a frame first and calls beginFrame after it,
 * in rising frame order, because one Input carries held keys from frame to frame. Bad scripts are
 * parsed from text, while the loading test writes real files to a temporary folder to see how the
 * path gets into the message.
 */
#include "game/script.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "support/harness.h"

namespace {

// Mixes the layouts the parser must accept: a comment, an empty line, a CRLF ending, leading
// spaces, a tab as separator, and frames out of order (9 stands before 4, and 2 comes last).
constexpr std::string_view kGood =
    "# a tap on the start screen, then a run to the left\n"
    "\n"
    "1 down 0 420 700.5\n"
    "1 move 0 430 710\r\n"
    "   2 up 0\n"
    "3 key LEFT down\n"
    "3\tkey W down\n"
    "9 key LEFT up\n"
    "4 shot start.png\n"
    "4 dump start.json\n"
    "2 down 4 -10 1e2\n";

TEST(ScriptTest, AGoodScriptQueuesEachFramesInputBeforeThatFrame) {
    game::Script::Parsed parsed = game::Script::parse(kGood);
    ASSERT_TRUE(parsed.ok()) << parsed.error;
    const game::Script& script = parsed.script;
    // Nine events from eleven lines: the comment and the empty line add none, while shot and dump
    // count. The last frame is the highest one, 9, not the 2 of the final line.
    EXPECT_EQ(script.events().size(), 9u);
    EXPECT_EQ(script.lastFrame(), 9u);

    runtime::Input input;
    // Frame 1 holds a down and a move, and one beginFrame takes in both. The touch is therefore
    // newly pressed yet already at 430, 710 instead of 420, 700.5.
    script.apply(1, input);
    input.beginFrame();
    EXPECT_TRUE(input.touch(0).pressed);
    EXPECT_DOUBLE_EQ(input.touch(0).position.x, 430);
    EXPECT_DOUBLE_EQ(input.touch(0).position.y, 710);

    script.apply(2, input);
    input.beginFrame();
    EXPECT_TRUE(input.touch(0).released);
    // This event is the script's last line but plays on frame 2. It also shows that negative
    // coordinates and exponents are read: 1e2 becomes 100.
    EXPECT_TRUE(input.touch(4).pressed);
    EXPECT_DOUBLE_EQ(input.touch(4).position.x, -10);
    EXPECT_DOUBLE_EQ(input.touch(4).position.y, 100);

    script.apply(3, input);
    input.beginFrame();
    EXPECT_TRUE(input.keyPressed(runtime::keys::Left));
    EXPECT_TRUE(input.keyPressed(runtime::keys::W));

    // Frames 4 to 8 bring no key events, so LEFT must stay held on the strength of frame 3 alone.
    for (std::uint64_t f = 4; f <= 8; ++f) {
        script.apply(f, input);
        input.beginFrame();
    }
    EXPECT_TRUE(input.keyHeld(runtime::keys::Left));
    script.apply(9, input);
    input.beginFrame();
    EXPECT_TRUE(input.keyReleased(runtime::keys::Left));
    EXPECT_TRUE(input.keyHeld(runtime::keys::W));
}

TEST(ScriptTest, ShotsAndDumpsBelongToTheirFrame) {
    game::Script script = game::Script::parse(kGood).script;
    EXPECT_EQ(script.shots(4), std::vector<std::string>{"start.png"});
    EXPECT_EQ(script.dumps(4), std::vector<std::string>{"start.json"});
    EXPECT_TRUE(script.shots(3).empty());
    EXPECT_TRUE(script.dumps(5).empty());
}

TEST(ScriptTest, KeyNamesAreArrowsAndCapitalLetters) {
    EXPECT_EQ(game::scriptKey("LEFT"), runtime::keys::Left);
    EXPECT_EQ(game::scriptKey("UP"), runtime::keys::Up);
    EXPECT_EQ(game::scriptKey("RIGHT"), runtime::keys::Right);
    EXPECT_EQ(game::scriptKey("DOWN"), runtime::keys::Down);
    // A capital letter maps to its character code, 65 for A up to 90 for Z. Lower case, two
    // letters and other key names give no key.
    EXPECT_EQ(game::scriptKey("A"), 65);
    EXPECT_EQ(game::scriptKey("S"), runtime::keys::S);
    EXPECT_EQ(game::scriptKey("Z"), 90);
    EXPECT_FALSE(game::scriptKey("a"));
    EXPECT_FALSE(game::scriptKey("AB"));
    EXPECT_FALSE(game::scriptKey("ESC"));
}

// The text is a whole script, not just one line; says is the start of the expected message, so a
// case may leave out the rest.
struct BadLine {
    std::string text;
    std::string says;
};

TEST(ScriptTest, EachKindOfBadLineNamesItsLineAndFault) {
    const std::vector<BadLine> cases = {
        {"0 up 0", "line 1: frame '0' is not a whole number from 1"},
        {"-3 up 0", "line 1: frame '-3'"},
        {"ten up 0", "line 1: frame 'ten'"},
        {"# fine\n5", "line 2: an event is missing after the frame"},
        {"5 jump 0", "line 1: unknown event 'jump'"},
        {"5 DOWN 0 1 2", "line 1: unknown event 'DOWN'"},
        {"1 up 0\n5 down 0 1", "line 2: expected FRAME down SLOT X Y"},
        {"5 move 0 1 2 3", "line 1: expected FRAME move SLOT X Y"},
        {"5 down 5 1 2", "line 1: touch slot '5' is not between 0 and 4"},
        {"5 up -1", "line 1: touch slot '-1'"},
        {"5 down 0 left 2", "line 1: x 'left' is not a number"},
        {"5 down 0 1 2px", "line 1: y '2px' is not a number"},
        {"5 down 0 1 nan", "line 1: y 'nan' is not a number"},
        {"5 down 0 inf 1", "line 1: x 'inf' is not a number"},
        {"5 up", "line 1: expected FRAME up SLOT"},
        {"5 key ESC down", "line 1: unknown key 'ESC'"},
        {"5 key W pressed", "line 1: key state 'pressed' is not down or up"},
        {"5 key W", "line 1: expected FRAME key NAME down|up"},
        {"5 shot", "line 1: expected FRAME shot FILE"},
        {"5 dump a.json b.json", "line 1: expected FRAME dump FILE"},
        {"5 jump\f 0", "line 1: unknown event 'jump\\x0c'"},
    };
    for (const BadLine& c : cases) {
        game::Script::Parsed parsed = game::Script::parse(c.text);
        EXPECT_FALSE(parsed.ok()) << c.text;
        // Searching backwards from position 0 can match only at the very start, so this tests for
        // a prefix.
        EXPECT_EQ(parsed.error.rfind(c.says, 0), 0u) << c.text << " -> " << parsed.error;
        // One bad line voids everything: in "1 up 0\n5 down 0 1" the good first line must leave no
        // event behind.
        EXPECT_TRUE(parsed.script.empty());
    }
}

TEST(ScriptTest, LoadingNamesTheFile) {
    testing_support::TempFolder folder;
    std::string path = folder.file("flow.txt");
    // The unnamed stream is destroyed at the end of the statement, which flushes and closes the
    // file before load reads it.
    std::ofstream(path) << "1 down 0 1 1\n2 wave\n";
    game::Script::Parsed parsed = game::Script::load(path);
    EXPECT_EQ(parsed.error,
              path + ": line 2: unknown event 'wave' (down, move, up, key, shot or dump)");

    game::Script::Parsed missing = game::Script::load(folder.file("none.txt"));
    EXPECT_FALSE(missing.ok());
    EXPECT_NE(missing.error.find("none.txt"), std::string::npos);

    EXPECT_EQ(game::Script::load(folder.path()).error,
              "cannot read the script " + folder.path() + ": it is a folder");

    // A name with a line break in it is named on one line.
    const std::string broken = folder.file("two\nlines.txt");
    // Nothing exists under this name yet, so reading fails. The file is created afterwards to send
    // the same name through the parse error as well.
    game::Script::Parsed unreadable = game::Script::load(broken);
    EXPECT_EQ(unreadable.error, "cannot read the script " + folder.path() + "/two\\nlines.txt");
    std::ofstream(broken) << "1 hop\n";
    EXPECT_EQ(game::Script::load(broken).error, folder.path() +
                                                    "/two\\nlines.txt: line 1: unknown event 'hop' "
                                                    "(down, move, up, key, shot or dump)");
}

}  // namespace
