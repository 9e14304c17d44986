// Solutions of levels 1 to 20.
#include "levels/page1/page1_globals.h"
#include "scripts.h"

namespace solver {

void addPage1(Scripts& s) {
    // The picture under a cover is recorded when it arrives, 1 s after the tap.
    s[1] = [](Player& p) {
        tapAll({&Level1_photo1, &Level1_photo2, &Level1_photo3})(p);
        p.wait(1.1);
        return true;
    };
    s[2] = tapAll({&Level2_photo1, &Level2_photo3, &Level2_photo9});
    s[3] = tapAll({&Level3_photo2});
    s[4] = colourAll(&Level4_palette, &Level4_areas,
                     {&Level4_photo4, &Level4_photo5, &Level4_photo6, &Level4_photo7, &Level4_photo8, &Level4_photo9,
                      &Level4_photo10, &Level4_photo11, &Level4_photo12, &Level4_photo13},
                     0.1);
    s[5] = tapAll({&Level5_photo4});
    s[6] = tapAll({&Level6_photo4});
    s[7] =
        matchAll(7, {&Level7_photo1, &Level7_photo2, &Level7_photo3, &Level7_photo4, &Level7_photo5, &Level7_photo6});
    s[8] = tapAll({&Level8_photo2, &Level8_photo4});
    s[9] = tapAll({&Level9_photo1, &Level9_photo3});
    // Each blank spins for 2 s before it counts.
    s[10] = colourAll(&Level10_palette, &Level10_areas, {&Level10_photo8, &Level10_photo13}, 2.1);

    // Level 11.
    // The second row is tapped once it has slid in (1.5 s), though it also answers on the way.
    s[11] = tapAll({&Level11_photo3, &Level11_photo5}, 1.6);

    // Level 12.
    s[12] = tapAll({&Level12_photo1, &Level12_photo4});

    // Level 13.
    s[13] = tapAll({&Level13_photo1, &Level13_photo5});

    // Level 14.
    s[14] = tapAll({&Level14_photo2, &Level14_photo4}, 1.6);

    // Level 15.
    // Played from its drag table, as every drag level is.

    // Level 16.
    s[16] = tapAll({&Level16_photo2, &Level16_photo3});

    // Level 17.
    s[17] = matchAll(17, {&Level17_photo1, &Level17_photo2, &Level17_photo3, &Level17_photo4});

    // Level 18.
    // Solved from its drag table.

    // Level 19.
    s[19] = matchAll(19, {&photo1, &photo2, &photo3, &photo4, &photo5, &photo6});

    // Level 20.
    s[20] = tapAll({&Level20_photo2, &Level20_photo4});
}

}  // namespace solver
