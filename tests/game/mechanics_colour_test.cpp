// Attention blink and colour fill on levels 4 and 10: the blink stops on the first colour tap
// with its member's stop duration, hotspots are their buttons, the colour choice moves, a fill
// needs its own colour, level 10's spin records its blank at the end, and sound off is silent.
#include <gtest/gtest.h>

#include "framework/level_skeleton.h"
#include "framework/sound.h"
#include "levels/page1/page1_globals.h"
#include "mechanics/attention_blink.h"
#include "solver/level_entry.h"
#include "solver/driver_player.h"

namespace {

// One row per level. Nodes are reached through functions and pointers to pointers because they do
// not exist when the table is built, so read them only after enterLevel.
struct ColourLevel {
    int level;
    const std::vector<colour::Swatch>* palette;
    engine::Vec2 park;
    std::vector<engine::Node*> (*blinking)();
    engine::Node* (*marker)();
    engine::ImageButton** hotspot2;
};

// The two rows differ in where hidden pictures are parked and in what blinks. On level 4 the
// blinking menu also carries the tag; on level 10 two photos blink while the menu carries it.
const ColourLevel kLevels[] = {
    {4,
     &Level4_palette,
     {4000, 4000},
     [] { return std::vector<engine::Node*>{Level4_Menu_1}; },
     []() -> engine::Node* { return Level4_Menu_1; },
     &Level4_blink2},
    {10, &Level10_palette, level::kPark,
     [] {
         return std::vector<engine::Node*>{Level10_photo1, Level10_photo2};
     },
     []() -> engine::Node* { return Level10_Menu; }, &Level10_blink2},
};

class ColourMember : public testing::TestWithParam<ColourLevel> {};

std::string colourName(const testing::TestParamInfo<ColourLevel>& info) {
    return "Level" + std::to_string(info.param.level);
}

}  // namespace

TEST_P(ColourMember, BlinkStopsOnTheFirstColourTapWithTheStopDuration) {
    GameDriver d;
    const ColourLevel& c = GetParam();
    enterLevel(d, c.level);
    // Taken from the blink table, so the checks below follow a changed duration. It has to be
    // longer than 0.1 s, or the first advance would be zero or negative.
    const double stop = blink::member(std::to_string(c.level))->stopSeconds;
    EXPECT_EQ(c.marker()->tag(), 0);
    for (engine::Node* n : c.blinking()) EXPECT_EQ(n->runningActionCount(), 1u);
    d.advance(2.5);
    for (engine::Node* n : c.blinking()) EXPECT_EQ(n->runningActionCount(), 1u) << "blinks on and on";

    tapButton(d, *(*c.palette)[0].button);
    EXPECT_EQ(c.marker()->tag(), 1);
    // The two advances bracket the end of the blink: with a stop of 0.5 s, the nodes are checked
    // at 0.4 s, still blinking, and at 0.6 s, at rest.
    d.advance(stop - 0.1);
    for (engine::Node* n : c.blinking()) EXPECT_EQ(n->runningActionCount(), 1u);
    d.advance(0.2);
    for (engine::Node* n : c.blinking()) {
        EXPECT_EQ(n->runningActionCount(), 0u);
        EXPECT_TRUE(n->isVisible());
    }
    // Later colour taps blink nothing.
    tapButton(d, *(*c.palette)[1].button);
    for (engine::Node* n : c.blinking()) EXPECT_EQ(n->runningActionCount(), 0u);
}

TEST_P(ColourMember, HotspotChoosesItsColourAndTheChoiceMoves) {
    GameDriver d;
    const ColourLevel& c = GetParam();
    enterLevel(d, c.level);
    const colour::Swatch& first = (*c.palette)[0];
    const colour::Swatch& second = (*c.palette)[1];
    // Each colour has two pictures that trade places: choosing it parks the button and puts the
    // chosen picture at the swatch's spot. Choosing another colour must undo that swap, which the
    // checks after the next tap cover.
    d.tapNode(*c.hotspot2);
    EXPECT_TRUE(*second.flag);
    EXPECT_EQ((*second.button)->position(), c.park);
    EXPECT_EQ((*second.chosen)->position(), level::design(second.x, second.y));

    tapButton(d, *first.button);
    EXPECT_TRUE(*first.flag);
    EXPECT_FALSE(*second.flag);
    EXPECT_EQ((*first.button)->position(), c.park);
    EXPECT_EQ((*first.chosen)->position(), level::design(first.x, first.y));
    EXPECT_EQ((*second.button)->position(), level::design(second.x, second.y));
    EXPECT_EQ((*second.chosen)->position(), c.park);
    EXPECT_EQ(colour::chosenIndex(*c.palette), 0);
    // Sound is on in this test, so the empty list means that choosing a colour is silent by
    // itself.
    EXPECT_TRUE(d.effectsPlayed().empty());
}

INSTANTIATE_TEST_SUITE_P(Members, ColourMember, testing::ValuesIn(kLevels), colourName);

TEST(ColourFill, AnAreaTakesOnlyItsOwnColourAndOnlyOnce) {
    GameDriver d;
    enterLevel(d, 4);
    const colour::Area& area = Level4_areas[0];  // photo 4 takes colour 3
    // Tapped first with no colour chosen and then with colour 1, the area must refuse both times
    // without even a wrong sound.
    tapButton(d, Level4_photo4);
    tapButton(d, Level4_photo1);
    tapButton(d, Level4_photo4);
    EXPECT_TRUE(d.effectsPlayed().empty());
    EXPECT_FALSE(*area.done);
    // The filled picture does not exist until the area is filled, so finding no node proves that
    // nothing was painted.
    EXPECT_EQ(d.findByImage(area.picture), nullptr);

    tapButton(d, Level4_photo3);
    tapButton(d, Level4_photo4);
    EXPECT_TRUE(*area.done);
    EXPECT_EQ(played(d, sound::Right), 1);
    engine::Node* picture = d.findByImage(area.picture);
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->position(), level::design(area.x, area.y));
    // The right colour is still chosen here, so only the area's done state can keep the sound
    // count at one.
    tapButton(d, Level4_photo4);
    EXPECT_EQ(played(d, sound::Right), 1);
}

// On a wide screen too, the filled blank leaves the screen: tapping where it stood fills nothing.
TEST(ColourFill, Level10BlankLeavesAtOnceAndCountsWhenItsTwoTurnsEnd) {
    GameDriver d({2400, 1080});
    enterLevel(d, 10);
    tapButton(d, Level10_photo2);
    // Saved before the fill, because the blank's own position changes to the parking spot as soon
    // as it is tapped.
    const engine::Vec2 stood = Level10_photo8->position();
    tapButton(d, Level10_photo8);
    EXPECT_EQ(Level10_photo8->position(), level::kPark);
    // A raw pixel tap is needed, since tapNode would aim at the blank's new place instead of the
    // spot it left.
    d.tapPixel(stood.x, stood.y);
    EXPECT_EQ(played(d, sound::Right), 1);
    // The flag must still be unset at 1.8 s and set by 2.1 s, which places the end of the spin
    // around two seconds.
    d.advance(1.8);
    EXPECT_FALSE(Level10_checkwin1);
    d.advance(0.3);
    EXPECT_TRUE(Level10_checkwin1);
    // The other blank within the spin of the first: solved by the one that ends last.
    tapButton(d, Level10_photo1);
    tapButton(d, Level10_photo13);
    EXPECT_FALSE(celebrating());
    d.advance(2.1);
    EXPECT_TRUE(Level10_checkwin2);
    EXPECT_TRUE(celebrating());
}

TEST(ColourFill, SoundOffFillsSilently) {
    GameDriver d;
    enterLevel(d, 4, /*music=*/false);
    DriverPlayer player(d);
    ASSERT_TRUE(solver::solve(player));
    // Confirms that the areas really were filled; without it, a solver that did nothing would also
    // leave the effect list empty.
    EXPECT_TRUE(colour::allFilled(Level4_areas));
    EXPECT_TRUE(d.effectsPlayed().empty());
}
