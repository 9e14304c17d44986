// Line matching over every member of the family's table: select, move, deselect, the match and
// its line, the done-pair guard (and the duplicate line of levels 7 and 49), plain against
// keeping, completion and silence. Each member is played through its own level, on the nodes and
// flags of the board it registered.
#include <gtest/gtest.h>

#include "framework/level_skeleton.h"
#include "levels/page1/page1_globals.h"
#include "mechanics/line_matching.h"
#include "solver/level_entry.h"

namespace {

// A member entered through its own level, and the board that level registered.
struct Rig {
    const lines::Params* p = nullptr;
    const lines::Board* board = nullptr;

    void enter(GameDriver& d, int n) {
        p = lines::member(n);
        board = lines::boardOf(n);
        ASSERT_NE(board, nullptr) << "level " << n << " registers no board";
        enterLevel(d, n);
    }

    // Pair 1 matched and its line grown.
    const lines::Pair& matchFirstPair(GameDriver& d) const {
        const lines::Pair& pair = p->pairs[0];
        tap(d, pair.a);
        tap(d, pair.b);
        d.advance(0.8);
        return pair;
    }

    engine::Vec2 place(int k) const { return level::design(p->places[k - 1].x, p->places[k - 1].y); }
    bool showsHighlight(int k) const {
        return (*board->highlight[k - 1])->position() == place(k) && (*board->photo[k - 1])->position() == level::kPark;
    }
    bool showsNormal(int k) const {
        return (*board->photo[k - 1])->position() == place(k) && (*board->highlight[k - 1])->position() != place(k);
    }
    Flag isSelected(int k) const { return *board->selected[k - 1]; }
    // A tap on photo K: on its highlight when that is what stands at its place.
    void tap(GameDriver& d, int k) const {
        d.tapNode(showsHighlight(k) ? *board->highlight[k - 1] : *board->photo[k - 1]);
    }
    int lines(GameDriver& d, const char* image) const {
        int n = 0;
        for (engine::Node* node : d.nodes())
            if (auto* s = dynamic_cast<engine::Sprite*>(node); s && s->imageName() == image) ++n;
        return n;
    }
};

// Each test starts on its member's own level, entered afresh.
class LineMember : public testing::TestWithParam<int> {
protected:
    void SetUp() override { ASSERT_NO_FATAL_FAILURE(rig.enter(d, GetParam())); }

    GameDriver d;
    Rig rig;
};

std::vector<int> lineLevels() {
    std::vector<int> levels;
    for (const lines::Params& p : lines::members()) levels.push_back(p.level);
    return levels;
}

// Another photo in the same group as pair 1's first photo (the first photo of pair 2).
int sameGroupAs(const lines::Params& p) { return p.pairs[1].a; }

}  // namespace

TEST_P(LineMember, SelectMoveAndDeselect) {
    const int a = rig.p->pairs[0].a, c = sameGroupAs(*rig.p);
    rig.tap(d, a);
    EXPECT_TRUE(rig.showsHighlight(a));
    EXPECT_TRUE(rig.isSelected(a));
    rig.tap(d, c);
    EXPECT_TRUE(rig.showsHighlight(c));
    EXPECT_TRUE(rig.showsNormal(a));
    EXPECT_FALSE(rig.isSelected(a));
    // A non-partner of the other group moves the selection as well.
    const int other = rig.p->pairs[0].b;
    rig.tap(d, other);
    EXPECT_TRUE(rig.showsHighlight(other));
    EXPECT_TRUE(rig.showsNormal(c));
    rig.tap(d, other);
    EXPECT_TRUE(rig.showsNormal(other));
    EXPECT_FALSE(rig.isSelected(other));
    EXPECT_TRUE(d.effectsPlayed().empty());
}

TEST_P(LineMember, MatchGrowsTheLineAndThePairIsDoneWhenItHasGrown) {
    const lines::Pair& pair = rig.p->pairs[0];
    rig.tap(d, pair.a);
    rig.tap(d, pair.b);
    ASSERT_EQ(rig.lines(d, pair.line), 1);
    EXPECT_FALSE(*rig.board->done[0]);
    // The tapped photo ends selected, its partner normal.
    EXPECT_TRUE(rig.showsHighlight(pair.b));
    EXPECT_TRUE(rig.isSelected(pair.b));
    EXPECT_TRUE(rig.showsNormal(pair.a));
    d.advance(0.6);
    EXPECT_FALSE(*rig.board->done[0]);
    d.advance(0.2);
    EXPECT_TRUE(*rig.board->done[0]);
    auto* line = dynamic_cast<engine::Sprite*>(d.findByImage(pair.line));
    const float target = (rig.p->axis == lines::Axis::Width ? w1 : h1) * pair.scale;
    EXPECT_FLOAT_EQ(line->scaleX(), target);
    EXPECT_FLOAT_EQ(line->scaleY(), target);
    EXPECT_EQ(line->position(), level::design(pair.x, pair.y));
    EXPECT_FALSE(celebrating());
    EXPECT_TRUE(d.effectsPlayed().empty());
    if (!rig.p->middles.empty()) {
        d.advance(0.3);  // the pair's middle picture fades over 1 s
        EXPECT_EQ((*rig.board->middle[0])->opacity(), 0);
        EXPECT_EQ((*rig.board->middle[1])->opacity(), 255);
    }
}

TEST_P(LineMember, DonePairGuardOrDuplicateLine) {
    const lines::Pair& pair = rig.matchFirstPair(d);
    ASSERT_TRUE(rig.isSelected(pair.b));
    // The partner of the still selected photo, tapped again.
    rig.tap(d, pair.a);
    EXPECT_EQ(rig.lines(d, pair.line), rig.p->matchGuard ? 1 : 2);
    d.advance(0.8);
    EXPECT_FALSE(celebrating());
}

TEST_P(LineMember, DonePairKeepsItsHighlightOnlyInTheKeepingVariant) {
    const lines::Pair& pair = rig.matchFirstPair(d);
    rig.tap(d, rig.p->pairs[1].a);
    if (rig.p->variant == lines::Variant::Keeping) {
        EXPECT_TRUE(rig.showsHighlight(pair.b));
    } else {
        EXPECT_TRUE(rig.showsNormal(pair.b));
    }
}

TEST_P(LineMember, SolvedWhenTheLastLineHasGrown) {
    for (const lines::Pair& pair : rig.p->pairs) {
        rig.tap(d, pair.a);
        rig.tap(d, pair.b);
    }
    EXPECT_FALSE(celebrating());
    d.advance(0.8);
    EXPECT_TRUE(celebrating());
}

INSTANTIATE_TEST_SUITE_P(Members, LineMember, testing::ValuesIn(lineLevels()),
                         [](const testing::TestParamInfo<int>& info) { return "Level" + std::to_string(info.param); });

TEST(Level7, HighlightsWaitAt4000UntilTheFirstReset) {
    GameDriver d;
    enterLevel(d, 7);
    for (engine::ImageButton* h : {Level7_photo1_1, Level7_photo2_1, Level7_photo6_1})
        EXPECT_EQ(h->position(), engine::Vec2(4000, 4000));
    d.tapNode(Level7_photo1);  // the selection resets every other photo
    EXPECT_EQ(Level7_photo6_1->position(), level::kPark);
    d.tapNode(Level7_photo1_1);  // deselect
    EXPECT_EQ(Level7_photo1_1->position(), level::kPark);
}
