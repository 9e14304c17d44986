// The engine's own cost per frame and per page switch, on the headless backend (which builds the
// same draw list a window would).
#include <benchmark/benchmark.h>

#include "bench_scene.h"
#include "engine/action_manager.h"
#include "engine/actions.h"
#include "engine/director.h"
#include "engine/draw_list.h"
#include "engine/menu.h"
#include "engine/sprite.h"

using namespace engine;
using namespace enginebench;

namespace {

ActionPtr shuttle(float x) {
    return actions::repeatForever(actions::sequence({actions::moveTo(0.5, {x, 300}), actions::moveTo(0.5, {x, 240})}));
}

// A level-sized frame: 40 sprites, each with one running action, stepped and drawn.
void BM_FrameStep40SpritesWithActions(benchmark::State& state) {
    BenchScene bench;
    Sprite* bg = Sprite::create("bg.png");
    bg->setPosition(400, 240);
    bench.layer()->addChild(bg);
    for (int i = 0; i < 40; ++i) {
        Sprite* s = Sprite::create(kPhoto);
        s->setPosition(20.0f * i, 240);
        s->setScale(0.8f);
        bench.layer()->addChild(s);
        s->runAction(shuttle(20.0f * i));
    }
    bench.platform().step();
    for (auto _ : state) bench.platform().step();
    state.counters["drawn"] = static_cast<double>(bench.platform().lastDrawList().size());
}
BENCHMARK(BM_FrameStep40SpritesWithActions);

// A page switch without decoding: build 40 sprites with an action each into the layer, then clear
// it with clean-up and release everything at the safe point.
void BM_BuildAndClear40SpriteScene(benchmark::State& state) {
    BenchScene bench;
    Layer* layer = bench.layer();
    for (auto _ : state) {
        for (int i = 0; i < 40; ++i) {
            Sprite* s = Sprite::create(kPhoto);  // texture from the cache
            s->setPosition(10.0f * i, 10);
            layer->addChild(s, i % 3);
            s->runAction(actions::sequence({actions::delay(0.5), actions::fadeOut(1), actions::callback([](Node*) {})}));
        }
        layer->removeAllChildren(true);
        Director::instance().releasePending();
    }
}
BENCHMARK(BM_BuildAndClear40SpriteScene);

// Action stepping alone, for many nodes: a sequence with a move, a blink and a call-back on each.
void BM_StepActions(benchmark::State& state) {
    BenchScene bench;
    const int n = static_cast<int>(state.range(0));
    for (int i = 0; i < n; ++i) {
        Node* node = Node::create();
        bench.layer()->addChild(node);
        node->runAction(actions::repeatForever(actions::sequence(
            {actions::moveTo(0.3, {1.0f * i, 5}), actions::blink(0.3, 2), actions::callback([](Node*) {})})));
    }
    ActionManager& manager = Director::instance().actionManager();
    manager.step(1.0 / 60);
    for (auto _ : state) manager.step(1.0 / 60);
    state.SetItemsProcessed(state.iterations() * n);
}
BENCHMARK(BM_StepActions)->Arg(40)->Arg(1000)->Arg(10000);

// Walking a big tree into a draw list: groups of 10 rotated, scaled sprites, each group under a
// transformed node; every tenth group parked off screen.
void BM_TraverseSceneTree(benchmark::State& state) {
    BenchScene bench;
    const int groups = static_cast<int>(state.range(0)) / 10;
    for (int g = 0; g < groups; ++g) {
        Node* group = Node::create();
        group->setPosition(g % 10 == 9 ? 5000.0f : 8.0f * (g % 100), 4.0f * (g % 120));
        group->setRotation(3.0f * g);
        group->setOpacity(200);
        bench.layer()->addChild(group, g % 4);
        for (int i = 0; i < 10; ++i) {
            Sprite* s = Sprite::create(kPhoto);
            s->setPosition(12.0f * i, 6.0f * i);
            s->setScaleX(0.5f);
            s->setScaleY(0.7f);
            s->setRotation(-10.0f * i);
            group->addChild(s);
        }
    }
    std::vector<DrawItem> list;
    Scene& scene = *Director::instance().runningScene();
    for (auto _ : state) {
        list.clear();
        collectDrawItems(scene, {800, 480}, list);
        benchmark::DoNotOptimize(list.data());
    }
    state.counters["drawn"] = static_cast<double>(list.size());
    state.SetItemsProcessed(state.iterations() * groups * 11);
}
BENCHMARK(BM_TraverseSceneTree)->Arg(1000)->Arg(10000);

// A tap (down and up, one frame each) through the menus of a busy page: `range` menus of 10
// buttons; the tap lands on an item of the bottom-most menu, so every menu above is tested first.
void BM_TapThroughMenus(benchmark::State& state) {
    BenchScene bench;
    const int menus = static_cast<int>(state.range(0));
    long taps = 0;
    for (int m = 0; m < menus; ++m) {
        std::vector<ImageButton*> items;
        for (int i = 0; i < 10; ++i) {
            ImageButton* b = ImageButton::create(kButton, kButton, [&taps](Node*) { ++taps; });
            // Only the first menu has an item under the finger; the others are spread elsewhere.
            b->setPosition(m == 0 && i == 0 ? 400.0f : 70.0f * i + 40, m == 0 && i == 0 ? 240.0f : 40.0f + 3 * m);
            items.push_back(b);
        }
        bench.layer()->addChild(Menu::create(items));
    }
    for (auto _ : state) {
        bench.platform().touchDown(1, {400, 240});
        bench.platform().step();
        bench.platform().touchUp(1, {400, 240});
        bench.platform().step();
    }
    if (taps != static_cast<long>(state.iterations())) state.SkipWithError("a tap was lost");
}
BENCHMARK(BM_TapThroughMenus)->Arg(1)->Arg(8)->Arg(64);

}  // namespace
