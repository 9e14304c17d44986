// The line-matching levels as tables.
#include "mechanics/line_matching.h"

namespace lines {

namespace {

// Sets the four fields that differ for each level and leaves the rest at the defaults of Params,
// so a level with special rules changes the returned copy before it is added.
Params table(int level, Variant variant, std::vector<engine::Vec2> places, std::vector<Pair> pairs) {
    Params p;
    p.level = level;
    p.variant = variant;
    p.places = std::move(places);
    p.pairs = std::move(pairs);
    return p;
}

}  // namespace

const std::vector<Params>& members() {
    // The lambda runs once, on the first call; later calls return the same list, so references to
    // its entries stay valid.
    static const std::vector<Params> all = [] {
        std::vector<Params> v;
        // Places are numbered from 1, so photo 1 is at {200, 320} and photo 6 at {600, 60}. Their
        // midpoint is {400, 190}, and the line for pair {1, 6} is centred close to it, at 400,
        // 200.
        Params p7 = table(7, Variant::Plain, {{200, 320}, {200, 190}, {200, 60}, {600, 320}, {600, 190}, {600, 60}},
                          {{1, 6, "Level7_Line3.png", 400, 200, 0.7f},
                           {2, 4, "Level7_Line4.png", 400, 240, 0.7f},
                           {3, 5, "Level7_Line4.png", 400, 130, 0.7f}});
        // With the guard off, a done pair can be matched again while the partner's selection flag
        // is set.
        p7.matchGuard = false;
        p7.stopEffectsOnWin = false;
        // The highlights wait here only until they are first parked again, which uses the default
        // spot.
        p7.firstPark = {4000, 4000};
        v.push_back(p7);

        Params p17 = table(17, Variant::Plain, {{230, 260}, {230, 80}, {630, 280}, {630, 100}},
                           {{1, 4, "Level17_Line1.png", 480, 200, 0.5f}, {2, 3, "Level17_Line2.png", 480, 170, 0.5f}});
        // The line scales follow the window height here, so both lines grow to h1 times 0.5.
        p17.axis = Axis::Height;
        v.push_back(p17);

        v.push_back(table(19, Variant::Plain, {{400, 260}, {145, 260}, {660, 260}, {660, 60}, {140, 60}, {410, 60}},
                          {{1, 4, "Level19_Line2.png", 530, 140, 0.6f},
                           {2, 5, "Level19_Line1.png", 140, 140, 0.6f},
                           {3, 6, "Level19_Line3.png", 530, 140, 0.6f}}));

        v.push_back(table(29, Variant::Keeping, {{180, 280}, {180, 110}, {640, 280}, {640, 90}},
                          {{1, 4, "Level29_Line1.png", 400, 180, 0.6f}, {2, 3, "Level29_Line2.png", 400, 180, 0.65f}}));

        // Pairs {1, 5} and {2, 6} both drop 110 points from left to right, so they share one line
        // image; pair {3, 4} climbs 220 and has its own.
        v.push_back(table(37, Variant::Keeping, {{140, 290}, {140, 180}, {140, 70}, {660, 290}, {660, 180}, {660, 70}},
                          {{1, 5, "Level37_Line1.png", 400, 230, 0.7f},
                           {2, 6, "Level37_Line1.png", 400, 120, 0.7f},
                           {3, 4, "Level37_Line2.png", 400, 165, 0.7f}}));

        Params p49 = table(49, Variant::Keeping, {{220, 320}, {220, 200}, {220, 80}, {640, 320}, {640, 200}, {640, 80}},
                           {{1, 5, "Level49_Line.png", 490, 260, 0.6f},
                            {2, 6, "Level49_Line.png", 490, 140, 0.6f},
                            {3, 4, "Level49_Line2.png", 490, 195, 0.6f}});
        p49.matchGuard = false;
        v.push_back(p49);

        v.push_back(table(50, Variant::Keeping, {{200, 300}, {400, 300}, {600, 300}, {200, 70}, {400, 70}, {600, 70}},
                          {{1, 5, "Level50_Line.png", 310, 180, 0.5f},
                           {2, 4, "Level50_Line3.png", 310, 180, 0.5f},
                           {3, 6, "Level50_Line2.png", 600, 180, 0.5f}}));

        Params p53 = table(53, Variant::Keeping, {{120, 320}, {120, 200}, {120, 80}, {680, 340}, {680, 200}, {680, 80}},
                           {{1, 5, "Level53_Line.png", 400, 240, 0.7f},
                            {2, 6, "Level53_Line.png", 400, 150, 0.7f},
                            {3, 4, "Level53_Line2.png", 380, 200, 0.7f}});
        // Entry order ties a picture to its pair and the number sets its place in the menu:
        // picture 9 is second, so it fades with pair {2, 6}, yet it goes into the menu after
        // picture 8.
        p53.middles = {{7, "Level53_7.png", 420, 210}, {9, "Level53_9.png", 420, 200}, {8, "Level53_8.png", 420, 200}};
        v.push_back(p53);
        return v;
    }();
    return all;
}

}  // namespace lines
