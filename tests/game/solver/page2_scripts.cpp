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

    // Level 25.

    // Level 26.

    // Level 27.

    // Level 28.

    // Level 29.

    // Level 30.

    // Level 31.

    // Level 32.

    // Level 33.

    // Level 34.

    // Level 35.

    // Level 36.

    // Level 37.

    // Level 38.

    // Level 39.

    // Level 40.
}

}  // namespace solver
