/*
 * Plays short scripts of cache calls, frame by frame, against a cache held to a byte budget and an
 * entry count, then checks what went, in what order, and what is left. Each script is a row of a
 * table: small helpers build its steps, and the loop runs them on a fresh cache, ending each frame
 * with nextFrame so that its entries may go later. Keys put out for room reach the test through
 * the callback given to makeRoom. A second test looks at a stored value and at the exact edge of
 * the budget.
 */
#include "platform/budgeted_cache.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Cache = platform::BudgetedCache<std::string, int>;

// What one frame does to the cache, in order.
struct Step {
    // Again differs from Draw in adding without looking the key up first and without making room
    // afterwards. Room adds nothing.
    enum class Op { Draw, Ahead, Again, Room, Out } op;
    std::string key;
    // For Room this is the space asked for. For Draw it matters only when the key is not kept,
    // since a kept entry is not added again.
    std::size_t bytes = 0;
    bool fits = true;  // what asking room says
};

// Drawn: taken if kept, else made; then room is made as after any drawing.
Step draw(const char* key, std::size_t bytes) {
    return {Step::Op::Draw, key, bytes};
}
// Made ahead of its drawing.
Step ahead(const char* key, std::size_t bytes) {
    return {Step::Op::Ahead, key, bytes};
}
// Made again under a key it holds.
Step again(const char* key, std::size_t bytes) {
    return {Step::Op::Again, key, bytes};
}
// The expected answer is part of the step because makeRoom can put entries out and still fail:
// asking for 11 of 10 bytes empties the cache and gives false.
Step room(std::size_t bytes, bool fits) {
    return {Step::Op::Room, "", bytes, fits};
}
Step out(const char* key) {
    return {Step::Op::Out, key};
}

// Entries of the current frame are passed over when bytes run short, but not when the count does:
// with a limit of 2, drawing a, b and c in one frame puts a out at only 3 bytes. An entry made
// ahead ranks below drawn ones until it is drawn: with a from the last frame, b made ahead and c
// drawn, 12 bytes are held, so b goes and 8 remain.
TEST(BudgetedCacheTest, TheLongestUndrawnGoFirstAndNeverOneOfTheFrameBeingDrawn) {
    struct Case {
        const char* what;
        // Limit on the number of entries, separate from the byte budget.
        std::size_t most;
        std::vector<std::vector<Step>> frames;
        std::vector<std::string> gone;  // in the order they went
        std::vector<std::string> kept;
        // Bytes held after the last frame. This may exceed 10, since three entries of 4 bytes
        // drawn in one frame all stay and make 12.
        std::size_t used;
    };
    constexpr std::size_t kAll = Cache::kNoLimit;
    // A budget of 10 bytes.
    const std::vector<Case> cases = {
        {"within the budget nothing goes",
         kAll,
         {{draw("a", 4), draw("b", 4)}, {draw("a", 4)}},
         {},
         {"a", "b"},
         8},
        {"the one drawn longest ago goes",
         kAll,
         {{draw("a", 4)}, {draw("b", 4)}, {draw("c", 4)}},
         {"a"},
         {"b", "c"},
         8},
        {"drawn again, it is the newest",
         kAll,
         {{draw("a", 4)}, {draw("b", 4)}, {draw("a", 4)}, {draw("c", 4)}},
         {"b"},
         {"a", "c"},
         8},
        {"a frame keeps all it draws over the budget",
         kAll,
         {{draw("a", 4), draw("b", 4), draw("c", 4)}},
         {},
         {"a", "b", "c"},
         12},
        {"and the next frame comes back within, oldest first",
         kAll,
         {{draw("a", 4), draw("b", 4), draw("c", 4)}, {draw("a", 4)}},
         {"b"},
         {"a", "c"},
         8},
        {"an entry larger than the budget puts out all others and stays its frame",
         kAll,
         {{draw("a", 4), draw("b", 2)}, {draw("big", 12)}},
         {"a", "b"},
         {"big"},
         12},
        {"and goes in the next frame that needs room",
         kAll,
         {{draw("a", 4)}, {draw("big", 12)}, {draw("c", 4)}},
         {"a", "big"},
         {"c"},
         4},
        {"made ahead, it goes before older drawn ones",
         kAll,
         {{draw("a", 4)}, {ahead("b", 4), draw("c", 4)}},
         {"b"},
         {"a", "c"},
         8},
        {"made ahead and then drawn, it stays",
         kAll,
         {{draw("a", 4)}, {ahead("b", 4), draw("b", 4), draw("c", 4)}},
         {"a"},
         {"b", "c"},
         8},
        {"room is made from the oldest until it fits",
         kAll,
         {{draw("a", 4), draw("b", 4)}, {room(6, true)}},
         {"a"},
         {"b"},
         4},
        {"room this frame's entries hold is not given",
         kAll,
         {{draw("a", 2)}, {draw("b", 8), room(4, false)}},
         {"a"},
         {"b"},
         8},
        {"room for more than the budget never fits",
         kAll,
         {{draw("a", 4)}, {room(11, false)}},
         {"a"},
         {},
         0},
        {"room that fits already puts nothing out",
         kAll,
         {{draw("a", 4)}, {room(6, true)}},
         {},
         {"a"},
         4},
        {"the count holds this frame's entries too",
         2,
         {{draw("a", 1), draw("b", 1), draw("c", 1)}},
         {"a"},
         {"b", "c"},
         2},
        {"made again, a key holds only its new bytes",
         kAll,
         {{draw("a", 4)}, {again("a", 6)}},
         {},
         {"a"},
         6},
        {"put out by its owner, nothing is told",
         kAll,
         {{draw("a", 4), draw("b", 4)}, {out("a"), out("none")}},
         {},
         {"b"},
         4},
    };
    for (const Case& c : cases) {
        Cache cache(10, c.most);
        std::vector<std::string> gone;
        auto hear = [&gone](const std::string& key) { gone.push_back(key); };
        for (const auto& frame : c.frames) {
            for (const Step& s : frame) {
                switch (s.op) {
                    case Step::Op::Draw:
                        if (!cache.draw(s.key)) cache.add(s.key, 0, s.bytes);
                        // Room is made after the add, so the new bytes are already in the total
                        // and 0 more are asked for: a and b hold 8, c makes it 12, a goes and 8
                        // remain.
                        cache.makeRoom(0, hear);
                        break;
                    case Step::Op::Ahead:
                        cache.addAhead(s.key, 0, s.bytes);
                        break;
                    case Step::Op::Again:
                        // The new size replaces the old one: a goes from 4 bytes to 6, not to 10.
                        cache.add(s.key, 0, s.bytes);
                        break;
                    case Step::Op::Room:
                        EXPECT_EQ(cache.makeRoom(s.bytes, hear), s.fits) << c.what;
                        break;
                    case Step::Op::Out:
                        // No callback is passed here, so gone stays empty. A key the cache does
                        // not hold is accepted too.
                        cache.putOut(s.key);
                        break;
                }
            }
            cache.nextFrame();
        }
        EXPECT_EQ(gone, c.gone) << c.what;
        for (const std::string& key : c.kept) EXPECT_NE(cache.find(key), nullptr) << c.what;
        // Comparing the size catches an entry that stayed when it should have gone, which looking
        // up the kept keys would miss.
        EXPECT_EQ(cache.size(), c.kept.size()) << c.what;
        EXPECT_EQ(cache.used(), c.used) << c.what;
    }
}

// Values are moved in and out whole: a texture held by one goes with it.
TEST(BudgetedCacheTest, AnEntryKeepsItsValueUntilItGoes) {
    platform::BudgetedCache<int, std::vector<int>> cache(100);
    cache.add(1, {7, 8, 9}, 12);
    // Stops the test on null, because the next lines read through the returned pointer.
    ASSERT_NE(cache.draw(1), nullptr);
    EXPECT_EQ(cache.draw(1)->value, (std::vector<int>{7, 8, 9}));
    EXPECT_EQ(cache.draw(1)->bytes, 12u);
    EXPECT_EQ(cache.draw(2), nullptr);
    // With 12 of 100 bytes used, 88 more reach the budget exactly and still fit, while 89 would
    // make 101.
    EXPECT_TRUE(cache.fits(88));
    EXPECT_FALSE(cache.fits(89));
}

}  // namespace
