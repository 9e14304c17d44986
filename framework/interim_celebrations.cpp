// Interim bodies so the shell links while the celebrations are being written; this file goes
// away when framework/ has the real animations.
#include "core/HelloWorld.h"

// These end call-backs return at once: they remove no batch, clear no running flag and start no
// next step.
void HelloWorld::AnimFinish(engine::Node*) {}
void HelloWorld::AnimFinish2(engine::Node*) {}
void HelloWorld::Anim_rainbow_Finish(engine::Node*) {}
void HelloWorld::Anim_cross_Finish(engine::Node*) {}
void HelloWorld::Anim_circle_Finish(engine::Node*) {}
void HelloWorld::Anim_pass_finish(engine::Node*) {}
void HelloWorld::a(engine::Node*) {}
void HelloWorld::b(engine::Node*) {}
// a1 and b1 are the exceptions among these bodies, as each passes control straight on to its
// page's menu function.
void HelloWorld::a1(engine::Node*) { Control_Menu_Page_2(); }
void HelloWorld::b1(engine::Node*) { Control_Menu_Page_3(); }
void HelloWorld::a2(engine::Node*) {}
void HelloWorld::b2(engine::Node*) {}
void HelloWorld::Anim_pass_set1_finish(engine::Node*) {}
void HelloWorld::Anim_pass_set1_finish2(engine::Node*) {}
void HelloWorld::Anim_pass_set2_finish(engine::Node*) {}
void HelloWorld::Anim_pass_set2_finish2(engine::Node*) {}
void HelloWorld::menuCloseCallback(engine::Node*) {}
// The starters add no sprite, set no flag and run no action, so none of them leads to an end
// call-back. In particular, Anim_pass does not bring about Anim_pass_finish.
void HelloWorld::Anim() {}
void HelloWorld::Anim2() {}
void HelloWorld::Anim_rainbow() {}
void HelloWorld::Anim_cross(float, float) {}
void HelloWorld::Anim_circle(float, float, float) {}
void HelloWorld::Anim_pass() {}
void HelloWorld::Anim_pass_set1() {}
void HelloWorld::Anim_pass_set1_b() {}
void HelloWorld::Anim_pass_set2() {}
void HelloWorld::Anim_pass_set2_b() {}
