// Solutions of levels 21 to 40.
#include "levels/page2/page2_globals.h"
#include "scripts.h"

namespace solver {

void addPage2(Scripts& s) {
    // Level 21.
    s[21] = tapAll({&Level21_photo1});

    // Level 22.
    s[22] = tapAll({&Level22_photo1, &Level22_photo2, &Level22_photo3, &Level22_photo4});

    // Level 23.
    s[23] = tapAll({&Level23_photo1});

    // Level 24.
    // The sun spins for 2 s before it counts.
    s[24] = colourAll(&Level24_palette, &Level24_areas, {&Level24_photo5, &Level24_photo6}, 2.1);

    // Level 25.
    s[25] = tapAll({&Level25_photo3});

    // Level 26.

    // Level 27.
    s[27] = tapAll({&Level27_photo2});

    // Level 28.

    // Level 29.
    s[29] = matchAll(29, {&Level29_photo1, &Level29_photo2, &Level29_photo3, &Level29_photo4});

    // Level 30.
    s[30] = tapAll({&Level30_photo2});

    // Level 31.
    s[31] = colourAll(&Level31_palette, &Level31_areas, {&Level31_photo1, &Level31_photo2}, 0.1);

    // Level 32.
    s[32] = tapAll({&Level32_photo2, &Level32_photo4});

    // Level 33.
    s[33] = colourAll(&Level33_palette, &Level33_areas, {&Level33_photo2}, 0.1);

    // Level 34.
    s[34] = tapAll({&Level34_photo1});

    // Level 35.
    // The panel arrives 4.5 s after the first answer.
    s[35] = [](Player& p) {
        tapAll({&Level35_photo2})(p);
        p.wait(4.6);
        return tapAll({&Level35_photo4})(p);
    };

    // Level 36.
    s[36] = tapAll({&Level36_photo1, &Level36_photo3, &Level36_photo4, &Level36_photo6});

    // Level 37.
    s[37] = matchAll(37, {&Level37_photo1, &Level37_photo2, &Level37_photo3, &Level37_photo4, &Level37_photo5,
                          &Level37_photo6});

    // Level 38.
    s[38] = tapAll({&Level38_photo3, &Level38_photo5});

    // Level 39.
    s[39] = tapAll({&Level39_photo2});

    // Level 40.
    s[40] = tapAll({&Level40_photo2});
}

}  // namespace solver
