/*
 * Turns a node tree into a flat list of pictures to draw, parents before children and siblings in
 * order. Transform and opacity are multiplied on the way down, and a hidden or fully transparent
 * node cuts off its whole subtree. A node whose picture is missing or outside the window adds no
 * item, but its children are still visited, as they may lie elsewhere.
 */
#include "engine/draw_list.h"

#include "engine/menu.h"
#include "engine/node.h"
#include "engine/sprite.h"

namespace engine {

namespace {

bool overlaps(const Rect& a, const Rect& b) {
    return a.minX() < b.maxX() && b.minX() < a.maxX() && a.minY() < b.maxY() && b.minY() < a.maxY();
}

void visit(const Node& node, const Affine& parentToWorld, unsigned parentOpacity, const Rect& window,
           std::vector<DrawItem>& out) {
    if (!node.isVisible()) return;
    // Integer division rounds down: 128 under 128 gives 64, while 1 under 128 gives 0 and drops
    // the subtree.
    const unsigned opacity = parentOpacity * node.opacity() / 255u;
    if (opacity == 0) return;
    const Affine toWorld = parentToWorld * localTransform(node);

    const Texture* texture = nullptr;
    Rect source;
    if (auto* sprite = dynamic_cast<const Sprite*>(&node)) {
        texture = sprite->texture().get();
        source = sprite->textureRect();
    } else if (auto* button = dynamic_cast<const ImageButton*>(&node)) {
        texture = button->currentTexture().get();
        if (texture) source = Rect(0, 0, static_cast<float>(texture->width()), static_cast<float>(texture->height()));
    }
    const Size size = node.contentSize();
    if (texture && texture->valid() && size.width > 0 && size.height > 0) {
        const Rect bounds = transformedBox(toWorld, Rect(0, 0, size.width, size.height));
        if (overlaps(bounds, window))
            out.push_back(DrawItem{&node, texture, source, size, toWorld, bounds, static_cast<std::uint8_t>(opacity)});
    }
    for (const auto& child : node.children()) visit(*child, toWorld, opacity, window, out);
}

}  // namespace

void collectDrawItems(const Node& root, Size window, std::vector<DrawItem>& out) {
    Affine parentToWorld;
    unsigned parentOpacity = 255;
    // A root inside a larger tree starts with the transform and opacity of its ancestors, which
    // visit would otherwise have gathered.
    if (const Node* p = root.parent()) {
        parentToWorld = worldTransform(*p);
        parentOpacity = p->displayedOpacity();
    }
    visit(root, parentToWorld, parentOpacity, Rect(0, 0, window.width, window.height), out);
}

}  // namespace engine
