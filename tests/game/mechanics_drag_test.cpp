// Drag and drop, member by member from the family's tables: drop zones and their borders, the
// grab rectangle, decoys, overlapping grabs, the drop test without a grab (18, 26), level 41's
// first pick-up and completion picture, and sound off. Levels whose own builder does not make
// the pieces yet get them from the family's usual layout on top of their skeleton.
#include <gtest/gtest.h>

#include "core/HelloWorld.h"
#include "framework/level_skeleton.h"
#include "framework/sound.h"
#include "mechanics/drag_drop.h"
#include "levels/page1/page1_globals.h"
#include "levels/page2/page2_globals.h"
#include "levels/page3/page3_globals.h"
#include "mechanics/touch_point.h"
#include "solver/level_entry.h"

namespace {

const drag::Member& enterDragLevel(GameDriver& d, int n, bool music = true) {
    enterLevel(d, n, music);
    const drag::Member& m = *drag::member(n);
    if (!*m.pieces.front().node) drag::build(d.layer(), m);
    d.frame();
    d.clearAudio();
    return m;
}

enum class Side { Left, Right, Bottom, Top };

// A point on one border of the zone, halfway along it, in pixels; and one pixel outside it.
engine::Vec2 onBorder(const drag::Zone& z, Side side) {
    const float mx = (z.x0 + z.x1) / 2, my = (z.y0 + z.y1) / 2;
    switch (side) {
        case Side::Left:
            return level::design(z.x0, my);
        case Side::Right:
            return level::design(z.x1, my);
        case Side::Bottom:
            return level::design(mx, z.y0);
        case Side::Top:
            return level::design(mx, z.y1);
    }
    return {};
}
engine::Vec2 outside(const drag::Zone& z, Side side) {
    const engine::Vec2 step[] = {{-1, 0}, {1, 0}, {0, -1}, {0, 1}};
    return onBorder(z, side) + step[static_cast<int>(side)];
}
engine::Vec2 centre(const drag::Zone& z) { return level::design((z.x0 + z.x1) / 2, (z.y0 + z.y1) / 2); }
// A finger reaches pixel rows 1 to 479 only: row 0 and below read as the view's own y.
bool reachable(engine::Vec2 p) { return p.y >= 1 && p.y <= 479; }

std::vector<const drag::Piece*> rightPieces(const drag::Member& m) {
    std::vector<const drag::Piece*> right;
    for (const drag::Piece& p : m.pieces)
        if (p.isRight()) right.push_back(&p);
    return right;
}

struct PieceCase {
    int level;
    int index;  // among the member's right pieces
    Side side;
};

std::vector<PieceCase> everyRightPiece() {
    std::vector<PieceCase> cases;
    for (const drag::Member& m : drag::members())
        for (std::size_t i = 0; i < rightPieces(m).size(); ++i)
            for (Side side : {Side::Left, Side::Right, Side::Bottom, Side::Top})
                cases.push_back({m.level, static_cast<int>(i), side});
    return cases;
}

std::string pieceName(const testing::TestParamInfo<PieceCase>& info) {
    static const char* const sides[] = {"Left", "Right", "Bottom", "Top"};
    return "Level" + std::to_string(info.param.level) + "_piece" + std::to_string(info.param.index + 1) + "_" +
           sides[static_cast<int>(info.param.side)];
}

class DropZone : public testing::TestWithParam<PieceCase> {};

}  // namespace

TEST_P(DropZone, BorderAcceptsAndOnePixelOutsideSendsHome) {
    GameDriver d;
    const drag::Member& m = enterDragLevel(d, GetParam().level);
    const drag::Piece& piece = *rightPieces(m)[GetParam().index];
    const engine::Vec2 border = onBorder(piece.zone, GetParam().side);
    if (!reachable(border) || !reachable(outside(piece.zone, GetParam().side)))
        GTEST_SKIP() << "this border lies where no finger reaches";
    const engine::Vec2 home = (*piece.node)->position();

    d.drag(home, outside(piece.zone, GetParam().side));
    EXPECT_FALSE(*piece.targetFlag);
    EXPECT_EQ(played(d, sound::Wrong), m.wrongSoundForRight ? 1 : 0);
    d.advance(0.6);
    EXPECT_EQ((*piece.node)->position(), home);

    d.clearAudio();
    d.drag(home, border);
    EXPECT_TRUE(*piece.targetFlag);
    EXPECT_EQ(played(d, sound::Right), piece.rightSound ? 1 : 0);
    EXPECT_EQ(played(d, sound::Wrong), 0);
    if (piece.placed == drag::Placed::AtPoint) {
        d.advance(0.6);
        EXPECT_EQ((*piece.node)->position(), level::design(piece.placedX, piece.placedY));
        // An accepted piece is not grabbed again.
        const engine::Vec2 placed = (*piece.node)->position();
        d.drag(placed, home);
        EXPECT_EQ((*piece.node)->position(), placed);
    }
}

INSTANTIATE_TEST_SUITE_P(EveryRightPiece, DropZone, testing::ValuesIn(everyRightPiece()), pieceName);

namespace {
class DragMember : public testing::TestWithParam<int> {};
std::string levelName(const testing::TestParamInfo<int>& info) { return "Level" + std::to_string(info.param); }
std::vector<int> dragLevels() {
    std::vector<int> levels;
    for (const drag::Member& m : drag::members()) levels.push_back(m.level);
    return levels;
}
}  // namespace

TEST_P(DragMember, DecoysAllGlideHomeWithOneWrongSound) {
    GameDriver d;
    const drag::Member& m = enterDragLevel(d, GetParam());
    std::vector<const drag::Piece*> decoys;
    for (const drag::Piece& p : m.pieces)
        if (!p.isRight()) decoys.push_back(&p);
    if (decoys.empty()) GTEST_SKIP() << "no decoys";
    // One decoy is dropped where a right piece belongs.
    const drag::Piece& first = *rightPieces(m).front();
    const engine::Vec2 home = (*decoys.front()->node)->position();
    d.drag(home, centre(first.zone));
    EXPECT_EQ(played(d, sound::Wrong), 1);
    EXPECT_EQ(played(d, sound::Right), 0);
    for (const drag::Piece* p : rightPieces(m)) EXPECT_FALSE(*p->targetFlag);
    d.advance(0.6);
    for (const drag::Piece* p : decoys) EXPECT_EQ((*p->node)->position(), level::design(p->homeX, p->homeY));
}

TEST_P(DragMember, FillingEveryTargetSolvesAndThenTouchesAreIgnored) {
    GameDriver d;
    const drag::Member& m = enterDragLevel(d, GetParam());
    for (const drag::Piece* p : rightPieces(m)) {
        EXPECT_FALSE(*m.solved);
        if (*p->node) d.drag((*p->node)->position(), centre(p->zone));
    }
    EXPECT_TRUE(*m.solved);
    EXPECT_TRUE(celebrating());
    // Nothing is grabbed any more.
    for (const drag::Piece& p : m.pieces) {
        if (!*p.node) continue;
        const engine::Vec2 at = (*p.node)->position();
        d.touchDown(at);
        d.touchMove(at + engine::Vec2(30, 30));
        EXPECT_EQ((*p.node)->position(), at);
        EXPECT_FALSE(*p.moving);
        d.touchUp(at + engine::Vec2(30, 30));
    }
}

TEST_P(DragMember, SoundOffPlaysNoEffect) {
    GameDriver d;
    const drag::Member& m = enterDragLevel(d, GetParam(), /*music=*/false);
    for (const drag::Piece& p : m.pieces) {
        const engine::Vec2 home = (*p.node)->position();
        d.drag(home, home + engine::Vec2(0, 200));  // refused
        if (p.isRight() && *p.node) d.drag((*p.node)->position(), centre(p.zone));
    }
    d.advance(1.0);
    EXPECT_TRUE(d.effectsPlayed().empty());
}

INSTANTIATE_TEST_SUITE_P(Members, DragMember, testing::ValuesIn(dragLevels()), levelName);

TEST(GrabRectangle, CentralHalfOfTheUnscaledImageInclusive) {
    GameDriver d;
    d.boot();
    engine::Node* piece = engine::Node::create();
    d.layer()->addChild(piece);
    piece->setContentSize({100, 80});
    piece->setScale(3.0f);  // drawn larger; the rectangle does not grow
    piece->setPosition(400, 200);
    struct Case {
        int x, y;
        bool hit;
    } cases[] = {{425, 220, true},  {426, 200, false}, {375, 180, true}, {374, 200, false},
                 {400, 221, false}, {400, 179, false}, {400, 200, true}};
    for (const Case& c : cases) EXPECT_EQ(drag::grabs(*piece, {c.x, c.y}), c.hit) << c.x << "," << c.y;
}

TEST(TouchPoint, FlipsYExceptOnOrBelowTheBottomEdge) {
    struct Case {
        float vx, vy;
        int x, y;
    } cases[] = {
        {10.7f, 0, 10, 480}, {0, 100.5f, 0, 379}, {799.9f, 479.5f, 799, 0}, {5, 480, 5, 480}, {5, 500.2f, 5, 500}};
    for (const Case& c : cases) {
        const touch::Point p = touch::fromView({c.vx, c.vy}, 480);
        EXPECT_EQ(p.x, c.x);
        EXPECT_EQ(p.y, c.y) << "view y " << c.vy;
    }
}

TEST(DragOverlap, OneTouchGrabsBothOnlyTheFirstFollowsEachIsJudged) {
    GameDriver d;
    const drag::Member& m = enterDragLevel(d, 15);
    // Decoy photo4 lies on the right piece photo3, which comes first in grab order.
    Level15_photo4->setPosition(Level15_photo3->position());
    const engine::Vec2 at = Level15_photo3->position();
    d.touchDown(at);
    EXPECT_TRUE(Level15_photo3_moving && Level15_photo4_moving);
    d.touchMove(at + engine::Vec2(0, 100));
    EXPECT_EQ(Level15_photo3->position(), at + engine::Vec2(0, 100));
    EXPECT_EQ(Level15_photo4->position(), at);
    d.touchUp(at + engine::Vec2(0, 100));
    // The right piece goes home with the wrong sound, the decoys with one more.
    EXPECT_EQ(played(d, sound::Wrong), 2);
    EXPECT_FALSE(Level15_photo3_moving || Level15_photo4_moving);
    d.advance(0.6);
    EXPECT_EQ(Level15_photo3->position(), level::design(420, 50));
    EXPECT_EQ(Level15_photo4->position(), level::design(490, 50));
    EXPECT_FALSE(*m.solved);
}

namespace {
class DropWithoutGrab : public testing::TestWithParam<int> {};
}  // namespace

// In levels 18 and 26 a right piece lying in its zone is accepted on any touch up; elsewhere it
// must have been grabbed.
TEST_P(DropWithoutGrab, OnlyLevels18And26AcceptAPieceThatWasNotGrabbed) {
    GameDriver d;
    const drag::Member& m = enterDragLevel(d, GetParam());
    const drag::Piece& piece = *rightPieces(m).front();
    (*piece.node)->setPosition(centre(piece.zone));
    d.tapPixel(5, 470);  // grabs nothing, far from every piece
    EXPECT_EQ(*piece.targetFlag != 0, !m.dropNeedsGrab);
}

INSTANTIATE_TEST_SUITE_P(Levels, DropWithoutGrab, testing::Values(15, 18, 26, 52), levelName);

TEST(DragLevel26, TargetAndPieceGiveWayToTheWholePicture) {
    GameDriver d;
    enterDragLevel(d, 26);
    d.drag(Level26_photo3->position(), level::design(300, 190));
    EXPECT_TRUE(Level26_photo1_win);
    ASSERT_NE(Level26_photo2, nullptr);
    EXPECT_EQ(Level26_photo2->position(), level::design(220, 160));
    EXPECT_NE(d.findByImage("Level26_2.png"), nullptr);
    EXPECT_EQ(d.findByImage("Level26_1.png"), nullptr);
    EXPECT_EQ(d.findByImage("Level26_3.png"), nullptr);
}

TEST(DragLevel41, FirstPickUpStopsAllBlinkingAndCompletionShowsThePicture) {
    GameDriver d;
    enterDragLevel(d, 41);
    engine::Sprite* pieces[] = {Level41_photo1, Level41_photo2, Level41_photo3, Level41_photo4};
    for (engine::Sprite* p : pieces) EXPECT_EQ(p->runningActionCount(), 1u);
    EXPECT_EQ(Level41_photo1->tag(), 0);
    // The first pick-up is of the second piece; it is dropped back where it lay.
    const engine::Vec2 at = Level41_photo2->position();
    d.touchDown(at);
    EXPECT_EQ(Level41_photo1->tag(), 1);
    d.touchUp(at);
    d.advance(0.6);  // the piece glides home first
    for (engine::Sprite* p : pieces) {
        EXPECT_EQ(p->runningActionCount(), 0u);
        EXPECT_TRUE(p->isVisible());
    }
    // A later pick-up changes no blinking.
    d.touchDown(Level41_photo3->position());
    d.touchUp(Level41_photo3->position());
    EXPECT_EQ(Level41_photo4->runningActionCount(), 0u);
    d.advance(0.6);

    EXPECT_EQ(d.findByImage("Level41_20.png"), nullptr);
    for (const drag::Piece* p : rightPieces(*drag::member(41))) d.drag((*p->node)->position(), centre(p->zone));
    EXPECT_TRUE(Level41_win);
    EXPECT_NE(d.findByImage("Level41_20.png"), nullptr);
}

TEST(DragCancel, ACancelledTouchLetsGo) {
    GameDriver d;
    enterDragLevel(d, 15);
    const engine::Vec2 at = Level15_photo5->position();
    d.touchDown(at);
    EXPECT_TRUE(Level15_photo5_moving);
    d.platform().touchCancel(0, {at.x, 480 - at.y});
    d.frame();
    EXPECT_FALSE(Level15_photo5_moving);
    d.touchDown({5, 470});
    d.touchMove({300, 300});
    EXPECT_EQ(Level15_photo5->position(), at);
}
