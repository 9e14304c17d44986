/*
 * Builds menus from buttons, skipping null entries, and finds the button under a world point.
 */
#include "engine/menu.h"

namespace engine {

Menu* Menu::create(std::vector<ImageButton*> items) {
    Menu* m = adopt(new Menu());
    for (ImageButton* item : items)
        if (item) m->addChild(item);
    return m;
}

ImageButton* Menu::itemAt(Vec2 world) const {
    if (!enabled_ || !isVisible()) return nullptr;
    const auto& kids = children();
    // Topmost first: the item drawn last wins where items overlap.
    for (std::size_t i = kids.size(); i-- > 0;) {
        auto* item = dynamic_cast<ImageButton*>(kids[i].get());
        if (!item || !item->isVisible() || !item->isEnabled()) continue;
        const Rect box = item->worldBoundingBox();
        if (box.size.width > 0 && box.size.height > 0 && box.contains(world)) return item;
    }
    return nullptr;
}

}  // namespace engine
