/*
 * Picks one of the layer's two closing animations at random.
 */
#include "mechanics/celebration.h"

#include <cstdlib>

#include "core/HelloWorld.h"

void randomCelebration(HelloWorld* layer) {
    if (lrand48() % 2 != 0) {
        layer->Anim_rainbow();
    } else {
        layer->Anim();
    }
}
