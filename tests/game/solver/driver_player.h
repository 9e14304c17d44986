/*
 * Passes the solver's taps, drags and waits straight to a borrowed test driver, which must
 * therefore live longer than the player.
 */
#pragma once
// The solver's player on the test driver.

#include "../driver.h"
#include "solver.h"

class DriverPlayer : public solver::Player {
public:
    explicit DriverPlayer(GameDriver& driver) : d_(driver) {}
    void tap(engine::Vec2 pixel) override { d_.tapPixel(pixel.x, pixel.y); }
    void drag(engine::Vec2 from, engine::Vec2 to) override { d_.drag(from, to); }
    void wait(double seconds) override { d_.advance(seconds); }

private:
    GameDriver& d_;
};
