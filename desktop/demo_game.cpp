// A stand-in for the game while the desktop is built without it: the title picture with the start
// button following the finger, so the window, touches, back key and drawing can be tried.

#include "engine/actions.h"
#include "engine/director.h"
#include "engine/layer.h"
#include "engine/sprite.h"
#include "engine/view.h"
#include "game_entry.h"

namespace desktop {

namespace {

class DemoLayer : public engine::Layer {
public:
    static DemoLayer* create() {
        auto* layer = new DemoLayer();
        engine::Director::instance().retainUntilSafePoint(std::shared_ptr<engine::Node>(layer));
        return layer;
    }

    void build(engine::Size size) {
        auto* background = engine::Sprite::create("First_Page_bg.png");
        if (background->contentSize().width > 0) {
            background->setScaleX(size.width / background->contentSize().width);
            background->setScaleY(size.height / background->contentSize().height);
        }
        background->setPosition(size.width / 2, size.height / 2);
        addChild(background, 0);
        piece_ = engine::Sprite::create("First_Page_Start.png");
        piece_->setPosition(size.width / 2, size.height / 3);
        namespace act = engine::actions;
        piece_->runAction(act::repeatForever(act::sequence({act::rotateTo(1.0, 180), act::rotateTo(1.0, 360)})));
        addChild(piece_, 1);
        setTouchEnabled(true);
        setBackKeyEnabled(true);
    }

    void onTouchesMoved(const engine::TouchSet& touches) override {
        if (!touches.empty()) piece_->setPosition(engine::Director::instance().toWorld(touches[0].location));
    }
    void onBackKey() override { engine::Director::instance().end(); }

private:
    engine::Sprite* piece_ = nullptr;
};

}  // namespace

void startGame(int width, int height) {
    if (engine::View::shared()) return;  // a resize: the demo keeps its layout
    engine::View::createShared()->setFrameSize(float(width), float(height));
    auto& director = engine::Director::instance();
    director.setView(engine::View::shared());
    auto* scene = engine::Scene::create();
    auto* layer = DemoLayer::create();
    layer->build(director.windowSize());
    scene->addChild(layer);
    director.runWithScene(scene);
}

}  // namespace desktop
