#pragma once
// The demo mode (--autoplay): the solver plays the game from the title page through every level
// it knows, with real touches through the frame loop, so a playthrough can be watched or timed.

namespace desktop {

/// What the demo needs of the frame loop.
class FrameDriver {
public:
    virtual ~FrameDriver() = default;
    /// Runs one frame; false once the run has ended (window closed, frame limit, the game ended).
    virtual bool frame() = 0;
};

/// Plays from the title page until every level the solver knows was played or the run ended.
/// Says on stdout which levels were played and which were not.
void autoplay(FrameDriver& loop);

}  // namespace desktop
