/*
 * Looks up a blink row by its id and runs the blink through a marker node: start sets its tag to
 * 0, and stop acts only on that 0, then writes 1.
 */
#include "mechanics/attention_blink.h"

#include "engine/actions.h"

namespace blink {

namespace a = engine::actions;

const Member* member(const std::string& id) {
    for (const Member& m : members())
        if (id == m.id) return &m;
    return nullptr;
}

void start(const std::vector<engine::Node*>& set, engine::Node* marker) {
    for (engine::Node* n : set) n->runAction(a::repeatForever(a::blink(1.0, 1)));
    marker->setTag(0);
}

void stop(const std::vector<engine::Node*>& set, engine::Node* marker, double seconds) {
    if (marker->tag() != 0) return;
    marker->setTag(1);
    for (engine::Node* n : set) {
        // The endless blink has to end first, or it would go on running beside the single one.
        n->stopAllActions();
        n->runAction(a::blink(seconds, 1));
    }
}

engine::Menu* hotspots(HelloWorld* layer, const level::Fit& fit, const char* image,
                       std::initializer_list<Hotspot> spots) {
    std::vector<engine::ImageButton*> items;
    for (const Hotspot& h : spots) {
        engine::ImageButton* b = level::button(layer, image, fit, h.x, h.y, h.callback);
        // A slot may be null; the button then still joins the menu.
        if (h.slot) *h.slot = b;
        items.push_back(b);
    }
    return level::menu(layer, items);
}

}  // namespace blink
