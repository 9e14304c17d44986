// Cost of the engine's own logic per frame, on the headless backend.
#include <benchmark/benchmark.h>

#include "engine/actions.h"
#include "engine/director.h"
#include "engine/headless.h"
#include "engine/layer.h"
#include "engine/sprite.h"

using namespace engine;

namespace {
Layer* freshLayer() {
    Scene* scene = Scene::create();
    Layer* layer = Layer::create();
    scene->addChild(layer);
    Director::instance().runWithScene(scene);
    return layer;
}
}  // namespace

// One frame of a level-sized scene: 40 sprites, each with one running action.
static void BM_FrameStep40SpritesWithActions(benchmark::State& state) {
    headless::HeadlessPlatform platform;
    Layer* layer = freshLayer();
    for (int i = 0; i < 40; ++i) {
        Sprite* s = Sprite::create("missing.png");
        s->setPosition(20.0f * i, 240);
        layer->addChild(s);
        s->runAction(actions::repeatForever(actions::sequence(
            {actions::moveTo(0.5, {20.0f * i, 300}), actions::moveTo(0.5, {20.0f * i, 240})})));
    }
    platform.step();
    for (auto _ : state) platform.step();
}
BENCHMARK(BM_FrameStep40SpritesWithActions);

// Building a 40-node scene into a layer and clearing it again (a page switch, without images).
static void BM_BuildAndClear40Nodes(benchmark::State& state) {
    headless::HeadlessPlatform platform;
    Layer* layer = freshLayer();
    for (auto _ : state) {
        for (int i = 0; i < 40; ++i) {
            Node* n = Node::create();
            n->setPosition(10.0f * i, 10);
            layer->addChild(n, i % 3);
            n->runAction(actions::fadeOut(1));
        }
        layer->removeAllChildren(true);
        Director::instance().releasePending();
    }
}
BENCHMARK(BM_BuildAndClear40Nodes);
