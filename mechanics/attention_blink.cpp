#include "mechanics/attention_blink.h"

#include "engine/actions.h"

namespace blink {

namespace a = engine::actions;

const std::vector<Member>& members() {
    static const std::vector<Member> all = {
        {"4", 0.5, "Blink_1.png"},   {"10", 0.5, "Blink_1.png"},  {"24", 0.5, "Blink_1.png"},
        {"25", 0.5, "Blink_1.png"},  {"31", 0.5, "Blink_1.png"},  {"33", 0.2, "Blink_1.png"},
        {"42B", 0.2, "Blink_2.png"}, {"42C", 0.2, "Blink_2.png"}, {"43", 0.2, "Blink_1.png"},
        {"46B", 0.2, "Blink_2.png"}, {"46C", 0.2, "Blink_2.png"}, {"59", 0.2, "Blink_1.png"},
    };
    return all;
}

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
        n->stopAllActions();
        n->runAction(a::blink(seconds, 1));
    }
}

engine::Menu* hotspots(HelloWorld* layer, const level::Fit& fit, const char* image,
                       std::initializer_list<Hotspot> spots) {
    std::vector<engine::ImageButton*> items;
    for (const Hotspot& h : spots) {
        engine::ImageButton* b = level::button(layer, image, fit, h.x, h.y, h.callback);
        if (h.slot) *h.slot = b;
        items.push_back(b);
    }
    return level::menu(layer, items);
}

}  // namespace blink
