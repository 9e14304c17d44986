// Solutions of levels 21 to 40.
#include "levels/page2/page2_globals.h"
#include "scripts.h"

namespace solver {

void addPage2(Scripts&) {}

}  // namespace solver
