// Solutions of levels 41 to 60.
#include "framework/level_skeleton.h"
#include "levels/page3/page3_globals.h"
#include "mechanics/multi_stage.h"
#include "scripts.h"

namespace solver {

void addPage3(Scripts& s) {

    // Level 41.

    // Level 42.
    // Every screen from the one on show: stage A's next button, then the right photo of stages B
    // and C, each time waiting until the pass has built the next screen.
    const auto playStages = [](int level) -> Script {
        return [level](Player& p) {
            const stages::Cover* cover = stages::cover(level);
            for (int screens = 0; screens < 3 && stillOnShow(); ++screens) {
                const int screen = stages::shownStage();
                if (screen == 1) {
                    p.tap(level::design(cover->next.x, cover->next.y));
                } else {
                    const stages::Stage* stage = stages::stage(level, screen);
                    if (!stage) return false;
                    tapButton(p, stage->photos[stage->right - 1]);
                    if (screen == 3) return true;
                }
                for (double t = 0; t < 10 && stillOnShow() && stages::shownStage() == screen; t += 0.1) p.wait(0.1);
                p.wait(0.5);
            }
            return true;
        };
    };
    s[42] = playStages(42);

    // Level 43.
    s[43] = colourAll(&Level43_palette, &Level43_areas, {&Level43_photo5, &Level43_photo6, &Level43_photo7, &Level43_photo8},
                      0.1);

    // Level 44.
    s[44] = tapAll({&Level44_photo1});

    // Level 45.
    s[45] = tapAll({&Level45_photo1});

    // Level 46.
    s[46] = playStages(46);

    // Level 47.
    s[47] = tapAll({&Level47_photo1, &Level47_photo2, &Level47_photo4, &Level47_photo5, &Level47_photo6, &Level47_photo8,
                    &Level47_photo9, &Level47_photo10, &Level47_photo11});

    // Level 48.
    s[48] = tapAll({&Level48_photo3});

    // Level 49.
    s[49] = matchAll(49, {&Level49_photo1, &Level49_photo2, &Level49_photo3, &Level49_photo4, &Level49_photo5,
                          &Level49_photo6});

    // Level 50.
    s[50] = matchAll(50, {&Level50_photo1, &Level50_photo2, &Level50_photo3, &Level50_photo4, &Level50_photo5,
                          &Level50_photo6});

    // Level 51.
    // The stations in route order, each once the token has arrived at the one before.
    s[51] = tapAll({&Level51_photo4, &Level51_photo9, &Level51_photo10, &Level51_photo8, &Level51_photo6,
                    &Level51_photo7, &Level51_photo12},
                   1.1);

    // Level 52.

    // Level 53.
    s[53] = matchAll(53, {&Level53_photo1, &Level53_photo2, &Level53_photo3, &Level53_photo4, &Level53_photo5,
                          &Level53_photo6});

    // Level 54.
    s[54] = tapAll({&Level54_photo1, &Level54_photo4});

    // Level 55.
    // Each right photo hops for 1 s before its circle and the win check.
    s[55] = tapAll({&Level55_photo3, &Level55_photo5}, 1.1);

    // Level 56.
    // Played from its drag table, as every drag level is.

    // Level 57.
    s[57] = tapAll({&Level57_photo1, &Level57_photo4});

    // Level 58.
    s[58] = tapAll({&Level58_photo2});

    // Level 59.
    s[59] = tapAll({&Level59_photo1});

    // Level 60.
    // The second row is tapped once it has slid in (1.5 s).
    s[60] = tapAll({&Level60_photo1, &Level60_photo3, &Level60_photo5, &Level60_photo7}, 1.6);
}

}  // namespace solver
