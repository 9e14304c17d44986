#pragma once
// The solver playing the game through the frame loop with real touches: --autoplay as fast as the
// solver goes (to time a playthrough), --demo at a child's pace from the title page to the end
// (to watch, or to check every level by eye).

namespace desktop {

/// What the demo needs of the frame loop.
class FrameDriver {
public:
    virtual ~FrameDriver() = default;
    /// Runs one frame; false once the run has ended (window closed, frame limit, the game ended).
    virtual bool frame() = 0;
};

/// How fast the player goes.
struct Pace {
    double beforeTouch = 0;  // seconds of looking before each tap or drag
    int dragSteps = 8;       // moves of a drag, one frame each
    double onPage = 1.0;     // seconds on the level select (a page greeting plays there)
    bool byButtons = false;  // open the next level with its level-select button, as a child does
};
/// A child's pace, for --demo.
Pace childPace();

/// Plays from the title page until every level the solver knows was played or the run ended.
/// Says on stdout which levels were played and which were not.
void autoplay(FrameDriver& loop, const Pace& pace = {});

}  // namespace desktop
