#pragma once
// Draws the picture entries of the manifest with cairo, pango and the emoji set.

#include <cairo.h>

#include <string>
#include <vector>

#include "emoji.h"
#include "manifest.h"

namespace assetgen {

struct DrawContext {
    const Manifest& manifest;
    const EmojiSet& emoji;
    std::string font = "Comfortaa Bold";
    std::string lang;  // the language whose words are drawn (a code of Manifest::languages)
};

/// The image drawn at its pixel size (caller destroys it), or null with the reason in error.
cairo_surface_t* renderImage(const Entry& entry, const DrawContext& ctx, std::string& error);

/// Emoji names an entry's steps use, followed through "use" and "include".
std::vector<std::string> emojiUsed(const Entry& entry, const Manifest& manifest);
/// Every step that decides the entry's look, followed through "use" and "include".
std::string drawingText(const Entry& entry, const Manifest& manifest);

/// Writes the surface as PNG; false with a message on failure.
bool writePng(cairo_surface_t* surface, const std::string& path, std::string& error);

/// Shared text drawing: centred at (x, y) in the current user space, size = pixel height; smaller
/// when it would be wider than maxWidth (0: no limit).
void drawText(cairo_t* cr, const std::string& font, const std::string& text, double x, double y, double size,
              const double rgba[4], const double* outline = nullptr, double outlineWidth = 0, double maxWidth = 0);

/// Rounded-rectangle path.
void roundedRect(cairo_t* cr, double x, double y, double w, double h, double r);
/// Five-pointed star path centred at (x, y) with outer radius r.
void starPath(cairo_t* cr, double x, double y, double r, double innerRatio = 0.45, double rotation = 0);

}  // namespace assetgen
