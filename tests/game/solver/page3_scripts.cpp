// Solutions of levels 41 to 60.
#include "levels/page3/page3_globals.h"
#include "scripts.h"

namespace solver {

void addPage3(Scripts& s) {
    (void)s;

    // Level 41.

    // Level 42.

    // Level 43.

    // Level 44.

    // Level 45.

    // Level 46.

    // Level 47.

    // Level 48.

    // Level 49.

    // Level 50.

    // Level 51.

    // Level 52.

    // Level 53.

    // Level 54.

    // Level 55.

    // Level 56.

    // Level 57.

    // Level 58.

    // Level 59.

    // Level 60.
}

}  // namespace solver
