/*
 * Runs engine scenes on a headless platform, where time passes only as the tests advance or step
 * it. One test reads the director's clock from inside a sequence of actions. The other writes a
 * picture to a temporary folder, makes a button of it and taps it.
 */
#include <gtest/gtest.h>

#include "engine/actions.h"
#include "engine/director.h"
#include "engine/headless.h"
#include "engine/layer.h"

using namespace engine;

TEST(Smoke, ASequenceCallsBackOnTime) {
    headless::HeadlessPlatform platform;
    Scene* scene = Scene::create();
    Layer* layer = Layer::create();
    scene->addChild(layer);
    Director::instance().runWithScene(scene);
    double calledAt = -1;
    Node* node = Node::create();
    layer->addChild(node);
    node->runAction(actions::sequence({actions::delay(0.5), actions::delay(1.7),
                                       actions::callback([&](Node*) { calledAt = Director::instance().time(); })}));
    platform.advance(3);
    // The delays add up to 0.5 + 1.7 = 2.2 s, and one frame of 1/60 s is allowed on top. A
    // callback that did not run leaves -1 and fails here.
    EXPECT_NEAR(calledAt, 2.2, 1.0 / 60 + 1e-9);
}

#include <cstdio>
#include <filesystem>

#define STB_IMAGE_WRITE_STATIC
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb_image_write.h>

#include "engine/menu.h"
#include "engine/sprite.h"

TEST(Smoke, ImageSizesComeFromTheFilesAndAMissingOneIsEmpty) {
    const std::string dir = testing::TempDir() + "smoke_res";
    std::filesystem::create_directories(dir);
    std::vector<unsigned char> px(30 * 20 * 4, 255);
    ASSERT_TRUE(stbi_write_png((dir + "/b.png").c_str(), 30, 20, 4, px.data(), 30 * 4));
    headless::HeadlessPlatform platform({800, 480}, dir);
    Scene* scene = Scene::create();
    Layer* layer = Layer::create();
    scene->addChild(layer);
    Director::instance().runWithScene(scene);
    Sprite* missing = Sprite::create("none.png");
    layer->addChild(missing);
    EXPECT_EQ(missing->contentSize(), Size(0, 0));
    int taps = 0;
    ImageButton* b = ImageButton::create("b.png", "b.png", [&](Node*) { ++taps; });
    b->setPosition(100, 100);
    layer->addChild(Menu::create({b}));
    EXPECT_EQ(b->contentSize(), Size(30, 20));
    // Touches count y from the top, nodes from the bottom: 480 - 380 = 100, the button's own y.
    platform.touchDown(1, {100, 380});
    platform.touchUp(1, {100, 380});
    platform.step();
    EXPECT_EQ(taps, 1);
}
