/*
 * Passes argument lists directly to app::parseOptions and checks the resulting options or the
 * error text. No game is started, so the file names used here need not exist. Accepted and refused
 * spellings are kept in tables, and a case is added by adding a row. A refused list is recognised
 * by ok() being false, with the reason in error.
 */
#include "app/options.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Lets a test write its arguments as a braced list, without a program name in front. The views
// point at string literals, which outlive the call and the result.
app::ParsedOptions parse(std::vector<std::string_view> args) {
    return app::parseOptions(args);
}

TEST(OptionsTest, NothingOpensTheWindowWithDefaults) {
    app::ParsedOptions p = parse({});
    ASSERT_TRUE(p.ok()) << p.error;
    EXPECT_FALSE(p.options.headless);
    EXPECT_FALSE(p.options.frames);
    EXPECT_FALSE(p.options.seed);
    EXPECT_TRUE(p.options.screenshots.empty());
    EXPECT_TRUE(p.options.saveDir.empty());
    EXPECT_TRUE(p.options.lang.empty());
}

TEST(OptionsTest, TheFullHeadlessLineReadsEveryValue) {
    app::ParsedOptions p =
        parse({"--headless", "--frames", "3000", "--seed", "7", "--save-dir", "/tmp/s", "--script",
               "flow.txt", "--dump", "state.json", "--screenshot", "600:start.png",
               "--screenshot=1:first.png", "--lang", "fr", "--autopilot"});
    ASSERT_TRUE(p.ok()) << p.error;
    const app::Options& o = p.options;
    EXPECT_TRUE(o.headless);
    EXPECT_EQ(o.frames, 3000u);
    EXPECT_EQ(o.seed, 7u);
    EXPECT_EQ(o.saveDir, "/tmp/s");
    EXPECT_EQ(o.script, "flow.txt");
    EXPECT_EQ(o.dump, "state.json");
    // A repeated --screenshot adds to the list, in the order given and not by frame: 600 stays
    // ahead of 1. The two also cover the separate and the joined spelling.
    ASSERT_EQ(o.screenshots.size(), 2u);
    EXPECT_EQ(o.screenshots[0].frame, 600u);
    EXPECT_EQ(o.screenshots[0].file, "start.png");
    EXPECT_EQ(o.screenshots[1].frame, 1u);
    EXPECT_EQ(o.screenshots[1].file, "first.png");
    EXPECT_EQ(o.lang, "fr");
    EXPECT_TRUE(o.autopilot);
    EXPECT_FALSE(o.help);
}

struct GoodCase {
    std::vector<std::string_view> args;
    std::uint64_t frames;
    std::uint64_t seed;
    // Empty when the case asks for no screenshot.
    std::string shotFile;
};

TEST(OptionsTest, ValuesMayJoinTheirOptionAndKeepColonsInFileNames) {
    // Zero and 18446744073709551615, the largest 64-bit value, are both valid counts and seeds. A
    // screenshot is split at its first colon, so "2:dir/a:b.png" means frame 2 and the file
    // "dir/a:b.png".
    const std::vector<GoodCase> cases = {
        {{"--frames=0", "--seed=0"}, 0, 0, ""},
        {{"--frames", "18446744073709551615", "--seed", "18446744073709551615"},
         18446744073709551615ull,
         18446744073709551615ull,
         ""},
        {{"--frames", "5", "--seed", "3", "--screenshot", "2:dir/a:b.png"}, 5, 3, "dir/a:b.png"},
    };
    for (const GoodCase& c : cases) {
        app::ParsedOptions p = parse(c.args);
        ASSERT_TRUE(p.ok()) << p.error;
        EXPECT_EQ(p.options.frames, c.frames);
        EXPECT_EQ(p.options.seed, c.seed);
        if (!c.shotFile.empty()) {
            ASSERT_EQ(p.options.screenshots.size(), 1u);
            EXPECT_EQ(p.options.screenshots[0].file, c.shotFile);
        }
    }
}

TEST(OptionsTest, HelpIsAnOption) {
    EXPECT_TRUE(parse({"--help"}).options.help);
    EXPECT_TRUE(parse({"-h"}).options.help);
    EXPECT_NE(app::usage().find("--screenshot N:FILE"), std::string::npos);
}

struct BadCase {
    std::vector<std::string_view> args;
    // A part the message must contain, not all of it; several rows give only its beginning.
    std::string says;
};

TEST(OptionsTest, BadArgumentsGiveOneLineNamingTheFault) {
    // An empty value is reported by the option's type: "--dump=" and an empty --lang count as
    // having no value, while "--frames=" is a number that cannot be read. 99999999999999999999 is
    // refused because it exceeds 64 bits, and screenshot frame 0 because pictures count from frame
    // 1. One bad argument spoils the whole list, even after valid ones.
    const std::vector<BadCase> cases = {
        {{"--fast"}, "unknown option '--fast'"},
        {{"state.json"}, "unexpected argument 'state.json'"},
        {{"--frames"}, "--frames needs a value"},
        {{"--frames", "ten"}, "--frames: 'ten' is not a whole number"},
        {{"--frames", "-5"}, "--frames: '-5' is not a whole number"},
        {{"--frames", "12x"}, "--frames: '12x' is not a whole number"},
        {{"--frames="}, "--frames: '' is not a whole number"},
        {{"--seed", "1.5"}, "--seed: '1.5' is not a whole number"},
        {{"--seed", "99999999999999999999"}, "--seed: '99999999999999999999' is not a whole"},
        {{"--screenshot", "600"}, "--screenshot: '600' is not FRAME:FILE"},
        {{"--screenshot", "0:a.png"}, "--screenshot: '0:a.png' is not FRAME:FILE"},
        {{"--screenshot", "x:a.png"}, "--screenshot: 'x:a.png'"},
        {{"--screenshot", "5:"}, "--screenshot: '5:'"},
        {{"--script"}, "--script needs a value"},
        {{"--dump="}, "--dump needs a value"},
        {{"--lang", ""}, "--lang needs a value"},
        {{"--headless=yes"}, "--headless takes no value"},
        {{"--headless", "--frames", "10", "--bogus"}, "unknown option '--bogus'"},
        // Line breaks and other control bytes in an argument are escaped: still one line.
        {{"--frames", "1\n2"}, "--frames: '1\\n2' is not a whole number"},
        {{"--fa\r\nst"}, "unknown option '--fa\\r\\nst'"},
        {{"state\n.json"}, "unexpected argument 'state\\n.json'"},
        {{"--screenshot", "5\t\x1b:"}, "--screenshot: '5\\t\\x1b:'"},
    };
    for (const BadCase& c : cases) {
        app::ParsedOptions p = parse(c.args);
        EXPECT_FALSE(p.ok()) << c.says;
        EXPECT_NE(p.error.find(c.says), std::string::npos) << p.error;
        // The error holds no line break at all, not even a final one, unlike the line the game
        // prints to standard error.
        EXPECT_EQ(p.error.find('\n'), std::string::npos) << p.error;
    }
}

}  // namespace
