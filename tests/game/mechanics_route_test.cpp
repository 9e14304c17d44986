// The route puzzle over its registered table (level 51): stations in order move the token and
// lay an arrow on arrival, everything else is silently ignored, quick taps overlap their moves,
// station 1 alone waits for the menu track, and the back key, the background and a second finger
// during a token move.
#include <gtest/gtest.h>

#include "engine/audio.h"
#include "framework/level_skeleton.h"
#include "levels/page3/page3_globals.h"
#include "mechanics/route.h"
#include "solver/driver_player.h"
#include "solver/level_entry.h"
#include "timeline.h"

namespace {

// Looks the table up on each call and dereferences it unchecked, so everything below relies on
// level 51 being registered.
const route::Member& table() { return *route::member(51); }

// Photo K of level 51 (the family's table knows stations only by number).
engine::ImageButton* photo(int k) {
    // Filled from the globals at each call rather than kept static, so after the level is built
    // again the helper returns the new buttons, not pointers to the old ones.
    engine::ImageButton* const photos[] = {Level51_photo1, Level51_photo2,  Level51_photo3,  Level51_photo4,
                                           Level51_photo5, Level51_photo6,  Level51_photo7,  Level51_photo8,
                                           Level51_photo9, Level51_photo10, Level51_photo11, Level51_photo12,
                                           Level51_photo13};
    // k runs from 1 to 13 and is not checked; photo 13 is the token itself.
    return photos[k - 1];
}
// The table holds the address of the token's global, so this reads whichever token the latest
// build stored there.
engine::ImageButton* token() { return *table().token; }

// Turns a 1-based step of the route into the photo number of its station; the two numberings are
// unrelated.
int station(int step) { return table().steps[step - 1].station; }

void tapPhoto(GameDriver& d, int k) {
    const engine::Vec2 at = solver::tapPoint(photo(k));
    d.tapPixel(at.x, at.y);
}

// Counts the steps whose arrow image is found in the scene, so it sees what is on show and not
// what the arrow globals hold.
int arrowsShown(const GameDriver& d) {
    int n = 0;
    for (const route::Step& s : table().steps)
        if (d.findByImage(s.arrowImage)) ++n;
    return n;
}

// Taps stations 1 … n in order, each after the token has arrived at the one before.
void walkTo(GameDriver& d, int n) {
    for (int step = 1; step <= n; ++step) {
        tapPhoto(d, station(step));
        // A leg lasts one second, so 1.1 s lets the token arrive and the arrow be laid before the
        // next tap.
        d.advance(1.1);
    }
}

// Searches direct children of the layer only. A node nested in a menu gives -1, which is why
// callers pass the token's parent and not the token.
int childIndex(const GameDriver& d, const engine::Node* n) {
    const auto& children = d.layer()->children();
    for (std::size_t i = 0; i < children.size(); ++i)
        if (children[i].get() == n) return static_cast<int>(i);
    return -1;
}

int flagsSet() {
    int n = 0;
    // The sum equals the number of visited stations only while each flag is 0 or 1.
    for (Flag* f : table().flags) n += *f;
    return n;
}

}  // namespace

TEST(Route, BuiltCleanWithEveryStationWhereTheTokenStopsForIt) {
    GameDriver d;
    // The flags are dirtied before entry, so the zero expected below shows that building the level
    // resets them, not that they were never set.
    for (Flag* f : table().flags) *f = 1;
    enterLevel(d, 51);
    EXPECT_EQ(flagsSet(), 0);
    // Photos 1 to 12 have a flag each, found at photo number minus one; the token, photo 13, has
    // none.
    EXPECT_EQ(table().flags.size(), 12u);
    EXPECT_EQ(token()->position(), level::design(100, 310));
    EXPECT_EQ(arrowsShown(d), 0);
    // All thirteen in one menu, photo 1 first and the token last, so it is drawn over the stations.
    const engine::Node* menu = photo(1)->parent();
    // Asserted, not just expected, because the loop below indexes thirteen children and would run
    // past the end of a shorter menu.
    ASSERT_EQ(menu->children().size(), 13u);
    for (int k = 1; k <= 13; ++k) EXPECT_EQ(menu->children()[k - 1].get(), photo(k)) << k;
    // Stop and photo position must agree, as later tests take the station photo's position as the
    // place where the token ends.
    for (const route::Step& s : table().steps)
        EXPECT_EQ(photo(s.station)->position(), level::design(s.stop.x, s.stop.y)) << "station " << s.station;
    EXPECT_EQ(Level_Btn_Back->position(), level::design(750, 435));
}

TEST(Route, DecoysTheTokenAndStationsOutOfTurnDoNothingAndBreakNothing) {
    GameDriver d;
    enterLevel(d, 51);
    // These six photos leave 13 - 6 = 7 others, as many as the route has steps.
    for (int k : {1, 2, 3, 5, 11, 13}) tapPhoto(d, k);
    tapPhoto(d, station(3));  // before station 2
    tapPhoto(d, station(7));
    // Longer than a full leg, so a move started by mistake would have carried the token off its
    // starting place by now.
    d.advance(1.2);
    EXPECT_EQ(flagsSet(), 0);
    EXPECT_EQ(token()->runningActionCount(), 0u);
    EXPECT_EQ(token()->position(), level::design(100, 310));
    EXPECT_TRUE(d.effectsPlayed().empty());

    tapPhoto(d, station(1));
    d.advance(1.1);
    tapPhoto(d, station(3));  // still out of turn
    tapPhoto(d, station(1));  // visited
    d.advance(1.1);
    EXPECT_EQ(flagsSet(), 1);
    EXPECT_EQ(token()->position(), photo(station(1))->position());
    tapPhoto(d, station(2));
    d.advance(1.1);
    EXPECT_EQ(flagsSet(), 2);
    EXPECT_EQ(token()->position(), photo(station(2))->position());
    EXPECT_EQ(arrowsShown(d), 2);
    EXPECT_TRUE(d.effectsPlayed().empty()) << "no tap of the route makes a sound";
}

TEST(Route, EachLegTakesOneSecondAndItsArrowIsLaidOnArrivalAboveEverything) {
    GameDriver d;
    enterLevel(d, 51);
    const level::Fit fit = level::fitOf(Level51_pSprite);
    for (int step = 1; step <= 7; ++step) {
        SCOPED_TRACE("step " + std::to_string(step));
        const route::Step& s = table().steps[step - 1];
        tapPhoto(d, s.station);
        // The flag index is the photo number minus one. Being set before the token arrives is what
        // lets the following station answer during the move.
        EXPECT_TRUE(*table().flags[s.station - 1]) << "set at the tap";
        const double t0 = d.now();
        // The two checks bracket the end of the one-second leg: at 0.95 s the token is still short
        // of its stop, at 1.02 s it has arrived.
        timeline::runTo(d, t0, 0.95);
        EXPECT_EQ(d.findByImage(s.arrowImage), nullptr);
        EXPECT_NE(token()->position(), level::design(s.stop.x, s.stop.y));
        timeline::runTo(d, t0, 1.02);
        EXPECT_EQ(token()->position(), level::design(s.stop.x, s.stop.y));
        ASSERT_EQ(d.findByImage(s.arrowImage), *s.arrow);
        EXPECT_EQ((*s.arrow)->position(), level::design(s.arrowAt.x, s.arrowAt.y));
        EXPECT_FLOAT_EQ((*s.arrow)->scaleX(), fit.x);
        EXPECT_FLOAT_EQ((*s.arrow)->scaleY(), fit.y);
        // Later children of the layer are drawn on top. The arrow must itself be a direct child,
        // or its index would be -1 and this would fail.
        EXPECT_GT(childIndex(d, *s.arrow), childIndex(d, token()->parent())) << "drawn over the photos and the token";
        EXPECT_EQ(celebrating(), step == 7) << "only the last arrival celebrates";
    }
    // Taps during the celebration change nothing.
    tapPhoto(d, station(7));
    tapPhoto(d, station(1));
    EXPECT_EQ(token()->runningActionCount(), 0u);
    EXPECT_EQ(arrowsShown(d), 7);
}

TEST(Route, TheNextStationTappedDuringAMoveTakesOverAndArrowsStayInOrder) {
    GameDriver d;
    enterLevel(d, 51);
    tapPhoto(d, station(1));
    const double t0 = d.now();
    timeline::runTo(d, t0, 0.5);
    // With this tap at about 0.5 s, the first leg ends near 1.0 s and the second near 1.5 s, so at
    // 1.02 s only the first arrow may be there.
    tapPhoto(d, station(2));
    EXPECT_EQ(flagsSet(), 2);
    const double t1 = d.now();
    timeline::runTo(d, t0, 1.02);
    EXPECT_NE(d.findByImage(table().steps[0].arrowImage), nullptr) << "the first move still ends with its arrow";
    EXPECT_EQ(d.findByImage(table().steps[1].arrowImage), nullptr);
    timeline::runTo(d, t1, 1.02);
    EXPECT_NE(d.findByImage(table().steps[1].arrowImage), nullptr);
    EXPECT_EQ(token()->position(), photo(station(2))->position());
}

TEST(Route, OnlyTheFirstStationWaitsForTheMenuTrack) {
    GameDriver d;
    enterLevel(d, 51);
    // Stands in for the menu track still playing; the tap on station 1 must then leave no flag, so
    // the same tap can succeed after the pause.
    engine::AudioEngine::instance().resumeBackgroundMusic();
    tapPhoto(d, station(1));
    EXPECT_EQ(flagsSet(), 0);
    engine::AudioEngine::instance().pauseBackgroundMusic();
    tapPhoto(d, station(1));
    d.advance(1.1);
    engine::AudioEngine::instance().resumeBackgroundMusic();
    tapPhoto(d, station(2));
    // Both flags count although the track was playing again at the second tap, so station 2 has no
    // such guard.
    EXPECT_EQ(flagsSet(), 2);
}

TEST(Route, ASecondVisitStartsClean) {
    GameDriver d;
    enterLevel(d, 51);
    // Leaves three flags, three arrows and a moved token behind for the second visit to clear.
    walkTo(d, 3);
    d.tapNode(Level_Btn_Back);
    // The level select must be showing before its callback is called directly below. Row 2 starts
    // at level 41, so level 51 has index 51 - 41 = 10.
    ASSERT_EQ(Page_status, 2);
    (d.layer()->*levelButtonCallback[2][10])(nullptr);
    d.frame();
    EXPECT_EQ(flagsSet(), 0);
    EXPECT_EQ(arrowsShown(d), 0);
    EXPECT_EQ(token()->position(), level::design(100, 310));
}

class RouteSolved : public testing::TestWithParam<bool> {};

TEST_P(RouteSolved, BySolverIntoLevel52) {
    const bool music = GetParam();
    GameDriver d;
    if (!music) d.storeSoundOff();
    enterLevel(d, 51, music);
    DriverPlayer player(d);
    ASSERT_TRUE(solver::solveAndPass(player));
    EXPECT_EQ(currentLevel, 52);
    // The stored level remains 60, the same value as when the level is left unsolved, so passing
    // an earlier level does not lower the progress.
    EXPECT_EQ(d.storedInt("Level"), 60);
    if (!music) {
        EXPECT_TRUE(d.effectsPlayed().empty());
    }
}

INSTANTIATE_TEST_SUITE_P(Sound, RouteSolved, testing::Bool(),
                         [](const auto& info) { return info.param ? "On" : "Off"; });

// Interruptions while the token moves.
TEST(TokenMove, BackKeyLeavesAtOnceAndNoArrowOrCelebrationFollows) {
    GameDriver d;
    enterLevel(d, 51);
    // Six stations are done, so the interrupted leg is the last one, whose arrival would otherwise
    // lay an arrow and start the celebration.
    walkTo(d, 6);
    tapPhoto(d, station(7));
    d.advance(0.5);
    d.back();
    ASSERT_EQ(Page_status, 2);
    // Half a second of the leg remained, so five seconds would cover the arrival and the
    // celebration had either survived the back key.
    d.advance(5.0);
    EXPECT_EQ(Page_status, 2);
    EXPECT_FALSE(celebrating());
    EXPECT_EQ(d.storedInt("Level"), 60);
}

TEST(TokenMove, BackgroundFreezesTheTokenAndTheArrowWaitsForTheReturn) {
    GameDriver d;
    enterLevel(d, 51);
    tapPhoto(d, station(1));
    d.advance(0.5);
    d.background();
    const engine::Vec2 frozen = token()->position();
    // Ten seconds is far beyond the rest of the leg, so a clock that kept running in the
    // background would show as a moved token or an early arrow.
    d.advance(10.0);
    EXPECT_EQ(token()->position(), frozen);
    EXPECT_EQ(arrowsShown(d), 0);
    d.foreground();
    EXPECT_FALSE(d.musicPlaying());
    // 0.5 s before the break plus 0.6 s after it makes 1.1 s, just past the one-second leg; time
    // spent away does not count.
    d.advance(0.6);
    EXPECT_EQ(token()->position(), photo(station(1))->position());
    EXPECT_EQ(arrowsShown(d), 1);
}

TEST(TokenMove, SecondFingerTapsTheNextStationWhileTheFirstIsHeldOnTheToken) {
    GameDriver d;
    enterLevel(d, 51);
    tapPhoto(d, station(1));
    // Finger 0 rests on the token as it leaves; finger 1 taps station 2 meanwhile.
    const engine::Vec2 onToken = token()->position();
    d.touchDown(onToken, 0);
    const engine::Vec2 two = solver::tapPoint(photo(station(2)));
    d.touchDown(two, 1);
    d.touchUp(two, 1);
    EXPECT_EQ(flagsSet(), 2);
    d.advance(0.3);
    // By now the token has moved on from under finger 0; lifting at the old spot must neither set
    // a flag nor disturb the moves.
    d.touchUp(onToken, 0);
    // Enough for both overlapping legs to end, so the final position and both arrows can be
    // checked together.
    d.advance(2.0);
    EXPECT_EQ(flagsSet(), 2);
    EXPECT_EQ(token()->position(), photo(station(2))->position());
    EXPECT_EQ(arrowsShown(d), 2);
    EXPECT_TRUE(d.effectsPlayed().empty());
}
