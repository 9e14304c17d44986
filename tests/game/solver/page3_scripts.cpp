// Solutions of levels 41 to 60.
#include "levels/page3/page3_globals.h"
#include "scripts.h"

namespace solver {

void addPage3(Scripts&) {}

}  // namespace solver
