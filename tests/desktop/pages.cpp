/*
 * Builds the expected pages as stacks of placed pictures. page() starts each one with the
 * background, whose stretch to the window sets the scale; add() then lays further pictures on top
 * in call order. Layers point into the pictures_ cache, so a Page must not outlive the Pages that
 * made it.
 */
#include "pages.h"

namespace probe {

Pages::Pages(std::string resources, int windowWidth, int windowHeight)
    : resources_(std::move(resources)), width_(windowWidth), height_(windowHeight) {}

// Loads a picture on first use. A failed load stays cached as an empty picture, so its error is
// noted once. Map entries do not move on insertion, which keeps earlier layer pointers valid.
const Picture& Pages::picture(const std::string& name) {
    auto it = pictures_.find(name);
    if (it == pictures_.end()) {
        it = pictures_.emplace(name, Picture{}).first;
        if (!it->second.load(resources_ + "/" + name)) error_ += it->second.error() + "\n";
    }
    return it->second;
}

Page Pages::page(const std::string& background) {
    Page p;
    p.windowWidth = width_;
    p.windowHeight = height_;
    const Picture& bg = picture(background);
    // A 1600 pixel window over an 800 pixel picture gives 2; an unloaded picture has width 0 and
    // falls back to 1.
    float sx = bg.width() > 0 ? float(width_) / bg.width() : 1, sy = bg.height() > 0 ? float(height_) / bg.height() : 1;
    p.layers.push_back({&bg, 400, 240, sx, sy});
    return p;
}

// Needs a page that already has its background, since the scale is taken from the front layer.
void Pages::add(Page& page, const std::string& name, float x, float y) {
    const Placed& bg = page.layers.front();
    page.layers.push_back({&picture(name), x, y, bg.scaleX, bg.scaleY});
}

Page Pages::title() {
    Page p = page("First_Page_bg.png");
    add(p, "First_Page_Start.png", 400, 160);
    add(p, "First_Page_Option.png", 600, 150);
    return p;
}

Page Pages::levelSelect() {
    Page p = page("LS_bg.png");
    add(p, "LS_1.png", 80, 400);
    add(p, "LS_G_2.png", 80, 240);
    add(p, "LS_G_3.png", 80, 80);
    add(p, "LS_1_1.png", 460, 240);
    for (int k = 1; k <= 20; ++k) {
        std::string name = k == 1 ? "LS_L1.png" : "LS_G_L" + std::to_string(k) + ".png";
        // Five to a row: k = 7 gives column 1, row 1, so (350, 295). The integer division must
        // happen before the multiplication.
        add(p, name, 230.0f + 120 * ((k - 1) % 5), 400.0f - 105 * ((k - 1) / 5));
    }
    return p;
}

Page Pages::level1() {
    Page p = page("Level1_bg.png");
    add(p, "Level1_2.png", 280, 320);
    add(p, "Level1_2.png", 510, 320);
    add(p, "Level1_2.png", 700, 100);
    add(p, "Level_Back_1.png", 50, 430);
    add(p, "Level1_1.png", 280, 320);
    add(p, "Level1_1.png", 510, 320);
    add(p, "Level1_1.png", 700, 100);
    return p;
}

}  // namespace probe
