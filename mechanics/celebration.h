#pragma once
// The random celebration that ends most levels: one number from lrand48, odd starts the rainbow,
// even starts Anim. Both run into the pass banner and the next level.

class HelloWorld;

void randomCelebration(HelloWorld* layer);
