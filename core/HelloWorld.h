#pragma once
// The main layer: the one layer of the one scene. Every page builder, level builder, button
// callback, call-back target and win check of the game is a method of it, so buttons and
// call-back actions can name a method of the layer as their target. All game state lives in
// globals; the layer itself only holds the frame-cache handle.

#include "engine/atlas_cache.h"
#include "engine/layer.h"
#include "engine/menu.h"
#include "engine/sprite.h"

class HelloWorld : public engine::Layer {
public:
    /// A new scene holding one new HelloWorld layer.
    static engine::Scene* scene();
    /// Two-phase creation: construct, init; null when init fails.
    static HelloWorld* create();

    virtual bool init();
    virtual void Random_Wrong_Effect();
    virtual void Random_Right_Effect();
    virtual void menuCloseCallback(engine::Node* sender);
    virtual void LS_PAGE_1_Callback(engine::Node* sender);
    virtual void LS_PAGE_2_Callback(engine::Node* sender);
    virtual void LS_PAGE_3_Callback(engine::Node* sender);
    virtual void Control_Menu_Page_1();
    virtual void Control_Menu_Page_2();
    virtual void Control_Menu_Page_3();
    virtual void playLevelMusic();
    virtual void LoadingMenu1(engine::Node* node);
    virtual void LoadingMenu2(engine::Node* node);
    virtual void LoadingMenu3(engine::Node* node);
    virtual void Music_Option(engine::Node* sender);
    virtual void Music_Enter(engine::Node* sender);
#include "core/level_button_callbacks.inc"
    virtual void FirstPage_init();
    virtual void FirstPage_Start_Button(engine::Node* sender);
    virtual void FirstPage_Option_Button(engine::Node* sender);
    virtual void initMenu();
    virtual void Level_Back(engine::Node* sender);
    virtual void preload_effect();
    virtual void preload_effect_1();
    virtual void preload_effect_2();
    virtual void preload_effect_3();
    virtual void StopBG_PlayEffect();
    virtual void CheckPlayedLevel(int level);
    void onBackKey() override;

    // Touch handlers of the drag-and-drop levels and missed taps.
#include "mechanics/mechanics_methods.inc"

    // Level builders with their callbacks and call-back targets, level by level.
#include "levels/page1/page1_methods.inc"
#include "levels/page2/page2_methods.inc"
#include "levels/page3/page3_methods.inc"

    // Celebrations, the pass flow and the set rewards.
#include "framework/framework_methods.inc"

    /// The engine's shared sprite-frame cache, taken at every title-page build.
    engine::AtlasCache* cache = nullptr;

protected:
    HelloWorld() = default;
};

/// The one layer of the running scene (null before start-up).
HelloWorld* mainLayer();
