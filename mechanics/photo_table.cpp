/*
 * Turns layout rows into nodes in row order, storing a node in its global when the row names one.
 */
#include "mechanics/photo_table.h"

namespace layout {

std::vector<engine::ImageButton*> buttons(HelloWorld* layer, const level::Fit& fit,
                                          std::initializer_list<ButtonRow> rows) {
    std::vector<engine::ImageButton*> made;
    made.reserve(rows.size());
    for (const ButtonRow& r : rows) {
        // A row without a callback becomes a plain picture, yet still joins the list, so results
        // line up with the rows.
        engine::ImageButton* b = r.callback ? level::button(layer, r.image, fit, r.x, r.y, r.callback)
                                            : level::picture(r.image, fit, r.x, r.y);
        if (r.slot) *r.slot = b;
        made.push_back(b);
    }
    return made;
}

void sprites(HelloWorld* layer, const level::Fit& fit, std::initializer_list<SpriteRow> rows) {
    for (const SpriteRow& r : rows) {
        engine::Sprite* s = level::sprite(layer, r.image, fit, r.x, r.y);
        if (r.slot) *r.slot = s;
    }
}

// The head is taken by value, so the caller's list is unchanged while the tail is appended in
// order.
std::vector<engine::ImageButton*> join(std::vector<engine::ImageButton*> head,
                                       const std::vector<engine::ImageButton*>& tail) {
    head.insert(head.end(), tail.begin(), tail.end());
    return head;
}

}  // namespace layout
