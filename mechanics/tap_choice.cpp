#include "mechanics/tap_choice.h"

#include "engine/actions.h"
#include "engine/audio.h"
#include "framework/sound.h"
#include "mechanics/menu_track.h"

namespace tap {

namespace a = engine::actions;

const std::vector<Member>& members() {
    using V = Variant;
    using G = Guard;
    static const std::vector<Member> all = {
        {1, {1, 2, 3}, {}, V::GlideThenCheck, G::None},
        {2, {1, 2, 3, 4, 9, 10}, {}, V::MarkAndCheck, G::None},
        {3, {2}, {1, 3}, V::GlideThenCelebrate, G::None},
        {5, {4}, {1, 2, 3, 5, 6}, V::GlideThenCelebrate, G::All},
        {6, {4}, {1, 2, 3}, V::GlideThenCelebrate, G::All},
        {8, {2, 4}, {1, 3, 5, 6}, V::MarkAndCheck, G::All},
        {9, {1, 2, 3, 4}, {}, V::MarkAndCheck, G::All},
        {11, {3, 5}, {1, 2, 4, 6}, V::MarkAndCheck, G::All, true},
        {12, {1, 4}, {2, 3}, V::MarkAndCheck, G::None},
        {13, {1, 5}, {2, 3, 4, 6}, V::MarkAndCheck, G::RightOnly},
        {14, {2, 4}, {1, 3}, V::MarkAndCheck, G::All, true},
        {16, {2, 3}, {1, 4}, V::MarkAndCheck, G::RightOnly},
        {20, {2, 4}, {1, 3}, V::MarkAndCheck, G::RightOnly},
        {21, {1}, {2, 3}, V::MarkAndCheck, G::All},
        {22, {1, 2, 3, 4}, {}, V::MarkAndCheck, G::All},
        {23, {1}, {2}, V::GlideThenCheck, G::All},
        {25, {3}, {1, 2}, V::MarkAndCheck, G::RightOnly},
        {27, {2}, {1, 3}, V::GlideThenCheck, G::All},
        {30, {2}, {1, 3, 4, 5, 6}, V::GlideThenCheck, G::All},
        {32, {2, 4}, {1, 3}, V::MarkAndCheck, G::All},
        {34, {1}, {2}, V::GlideThenCheck, G::All},
        {35, {2, 4}, {1, 3, 5, 6}, V::GlideThenCheck, G::All, true},
        {36, {1, 3, 4, 6}, {2, 5}, V::MarkAndCheck, G::All},
        {38, {3, 5}, {1, 2, 4, 6}, V::MarkAndCheck, G::All},
        {39, {2}, {1}, V::GlideThenCheck, G::All},
        {40, {2}, {1, 3}, V::GlideThenCelebrate, G::All},
        {44, {1}, {2}, V::GlideThenCelebrate, G::All},
        {45, {1}, {2}, V::GlideThenCelebrate, G::All},
        {47, {1, 2, 4, 5, 6, 8, 9, 10, 11}, {3, 7}, V::MarkAndCheck, G::All},
        {48, {3}, {1, 2}, V::GlideThenCelebrate, G::All},
        {54, {1, 4}, {2, 3}, V::MarkAndCheck, G::All},
        {55, {3, 5}, {1, 2, 4, 6}, V::GlideThenCheck, G::All},
        {57, {1, 4}, {2, 3}, V::MarkAndCheck, G::All},
        {58, {2}, {1}, V::GlideThenCelebrate, G::All},
        {59, {1}, {2}, V::MarkAndCheck, G::All},
        {60, {1, 3, 5, 7}, {2, 4, 6, 8}, V::MarkAndCheck, G::All, true},
    };
    return all;
}

const Member* member(int level) {
    for (const Member& m : members())
        if (m.level == level) return &m;
    return nullptr;
}

bool blocked(Guard guard, bool rightPhoto) {
    const bool applies = guard == Guard::All || (guard == Guard::RightOnly && rightPhoto);
    return applies && menuTrackPlaying();
}

void shake(engine::Node* photo, float homeX, float homeY) {
    const engine::Vec2 home = level::design(homeX, homeY);
    const engine::Vec2 left{home.x - 10, home.y};
    const engine::Vec2 right{home.x + 10, home.y};
    photo->runAction(
        a::sequence({a::moveTo(0.1, left), a::moveTo(0.1, right), a::moveTo(0.1, left), a::moveTo(0.1, right),
                     a::moveTo(0.1, left), a::moveTo(0.1, right), a::moveTo(0.1, home)}));
    sound::play(sound::Wrong);
}

void wrongTap(engine::Node* photo, float homeX, float homeY, Flag solved, Guard guard) {
    if (!solved && !blocked(guard, false)) shake(photo, homeX, homeY);
}

void markAndCheck(HelloWorld* layer, Flag& flag, const std::vector<Circle>& circles, WinCheck win, bool stopEffects) {
    flag = 1;
    if (stopEffects) engine::AudioEngine::instance().stopAllEffects();
    for (const Circle& c : circles) layer->Anim_circle(c.x, c.y, c.size);
    (layer->*win)();
}

void markOnce(HelloWorld* layer, Flag& flag, const std::vector<Circle>& circles, WinCheck win, Guard guard,
              bool stopEffects) {
    if (flag || blocked(guard, true)) return;
    markAndCheck(layer, flag, circles, win, stopEffects);
}

void soundAndCheck(HelloWorld* layer, Flag& flag, WinCheck win) {
    flag = 1;
    sound::play(sound::Right);
    (layer->*win)();
}

void glide(HelloWorld* layer, engine::Node* photo, std::vector<engine::ActionPtr> motion, NodeMethod finished,
           GlideStart start) {
    if (start.stopEffects) engine::AudioEngine::instance().stopAllEffects();
    if (start.rightSound) sound::play(sound::Right);
    motion.push_back(a::callback(layer, finished));
    photo->runAction(a::sequence(std::move(motion)));
}

void slideInSecondPart(const std::vector<engine::Menu*>& menus, const char* prompt) {
    for (engine::Menu* m : menus) {
        m->setPosition(size.width, 110 * h1);
        m->runAction(a::moveTo(1.5, {0, 0}));
    }
    sound::play(prompt);
}

}  // namespace tap
