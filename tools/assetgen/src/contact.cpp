/*
 * Draws overview pictures from the finished images, for a person to look over. writeContactSheet
 * shows one stage of a unit twice, unsolved on the left and solved on the right, with its words
 * underneath; drawPanel rebuilds each view from the background and the unit's placements.
 * writeAtlasSheet lays out the frames of all atlases in a grid. Both read the PNG files in dir, so
 * those have to be written beforehand. On a failure they skip writing the sheet, free the surface
 * and return false with the reason in error.
 */
#include "contact.h"

#include <pango/pangocairo.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <memory>

namespace assetgen {

namespace {

// Placements are given in the same 800 by 480 units as a panel, so their positions need no
// scaling.
constexpr int kPanelW = 800, kPanelH = 480, kCaptionH = 170;

using SurfacePtr = std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)>;

// cairo returns an error surface instead of null when a file cannot be read, and that surface must
// be destroyed too. Callers get a null pointer in that case and need only test for it.
SurfacePtr loadPng(const std::string& path) {
    cairo_surface_t* s = cairo_image_surface_create_from_png(path.c_str());
    if (cairo_surface_status(s) != CAIRO_STATUS_SUCCESS) {
        cairo_surface_destroy(s);
        return SurfacePtr(nullptr, cairo_surface_destroy);
    }
    return SurfacePtr(s, cairo_surface_destroy);
}

// x and y are the top left corner of the text, which wraps between words at the given width. The
// height is not limited, so long text runs on downwards.
void paragraph(cairo_t* cr, const std::string& font, const std::string& text, double x, double y, double width,
               double size, double grey) {
    PangoLayout* layout = pango_cairo_create_layout(cr);
    PangoFontDescription* desc = pango_font_description_from_string(font.c_str());
    // Pango counts in 1/PANGO_SCALE units; the absolute size makes the text height independent of
    // the font resolution.
    pango_font_description_set_absolute_size(desc, size * PANGO_SCALE);
    pango_layout_set_font_description(layout, desc);
    pango_layout_set_width(layout, static_cast<int>(width * PANGO_SCALE));
    pango_layout_set_wrap(layout, PANGO_WRAP_WORD);
    pango_layout_set_text(layout, text.c_str(), -1);
    cairo_move_to(cr, x, y);
    cairo_set_source_rgb(cr, grey, grey, grey);
    pango_cairo_show_layout(cr, layout);
    pango_font_description_free(desc);
    g_object_unref(layout);
}

// Colour of the role label: right answers green, wrong ones red, the rest blue.
void roleColour(const std::string& role, double rgb[3]) {
    if (role == "right" || role == "piece" || role == "station") {
        rgb[0] = 0.0, rgb[1] = 0.55, rgb[2] = 0.35;
    } else if (role == "wrong" || role == "decoy") {
        rgb[0] = 0.8, rgb[1] = 0.25, rgb[2] = 0.1;
    } else {
        rgb[0] = 0.15, rgb[1] = 0.35, rgb[2] = 0.7;
    }
}

// Draws at the origin of cr, so the caller moves the origin to place the panel. stage must be a
// valid index into the unit's stages, whose second member names the background image.
bool drawPanel(cairo_t* cr, const Manifest& m, const Unit& u, int stage, bool solved, const std::string& dir,
               const std::string& font, std::string& error) {
    const std::string& bgName = u.stages[stage].second;
    const Entry* bgEntry = m.find(bgName);
    auto bg = loadPng(dir + "/" + bgName);
    if (!bg || !bgEntry) {
        error = "contact sheet: cannot read " + dir + "/" + bgName;
        return false;
    }
    // Stretches the background to fill the panel, each axis on its own: an image 1600 pixels wide
    // gives fx = 0.5.
    const double fx = static_cast<double>(kPanelW) / cairo_image_surface_get_width(bg.get());
    const double fy = static_cast<double>(kPanelH) / cairo_image_surface_get_height(bg.get());
    cairo_save(cr);
    // The clip keeps pictures that reach past the edge out of the other panel and the caption.
    cairo_rectangle(cr, 0, 0, kPanelW, kPanelH);
    cairo_clip(cr);
    cairo_save(cr);
    cairo_scale(cr, fx, fy);
    cairo_set_source_surface(cr, bg.get(), 0, 0);
    cairo_paint(cr);
    cairo_restore(cr);
    struct Label {
        double x, y;
        std::string text, role;
    };
    std::vector<Label> labels;
    for (const auto& p : u.placements) {
        // Pictures marked later appear only in the solved view. The background may be listed as a
        // placement as well and is skipped because it is already painted.
        if (p.stage != stage || (p.later && !solved) || p.image == bgName) continue;
        const Entry* e = m.find(p.image);
        // A copy takes its density from the entry it was copied from, while the pixels still come
        // from its own file.
        if (e && e->type == EntryType::Copy) e = m.find(e->copyOf);
        auto img = loadPng(dir + "/" + p.image);
        if (!img || !e) {
            error = "contact sheet: cannot read " + dir + "/" + p.image;
            return false;
        }
        // Pictures drawn with the background fit scale use the background's pixels per design unit;
        // lines and other pictures with a scale of their own carry their density in the manifest.
        const bool ownScale = e->density != bgEntry->density;
        // A picture 200 pixels wide with a density of its own of 2 and a scale of 1 covers 100
        // units.
        const double sx = (ownScale ? 1.0 / e->density : fx) * p.scale;
        const double sy = (ownScale ? 1.0 / e->density : fy) * p.scale;
        const double w = cairo_image_surface_get_width(img.get()) * sx;
        const double h = cairo_image_surface_get_height(img.get()) * sy;
        // Placements give the centre of a picture with y counted upwards, while cairo counts down
        // from the top: p.y = 100 becomes 380.
        const double cx = p.x, cy = kPanelH - p.y;
        cairo_save(cr);
        cairo_translate(cr, cx - w / 2, cy - h / 2);
        cairo_scale(cr, sx, sy);
        cairo_set_source_surface(cr, img.get(), 0, 0);
        cairo_paint(cr);
        cairo_restore(cr);
        // Hotspots get a dashed magenta frame in both views, which shows their extent even where
        // the picture itself is hard to see.
        if (p.role == "hotspot") {
            cairo_set_source_rgba(cr, 1, 0, 1, 0.8);
            cairo_set_line_width(cr, 1);
            double dash[2] = {4, 3};
            cairo_set_dash(cr, dash, 2, 0);
            cairo_rectangle(cr, cx - w / 2, cy - h / 2, w, h);
            cairo_stroke(cr);
            cairo_set_dash(cr, nullptr, 0, 0);
        }
        // Labels are only gathered here; drawn at once, they could be covered by the pictures that
        // follow.
        if (!solved && !p.role.empty() && p.role != "picture" && p.role != "hotspot")
            labels.push_back({cx - w / 2, cy - h / 2, p.role, p.role});
    }
    // Role labels go on top of every picture.
    for (const auto& l : labels) {
        double rgb[3];
        roleColour(l.role, rgb);
        // An estimate of the text width, 7 units a letter plus 8 for the margins: "right" gets a
        // box 43 wide.
        const double lw = 7.0 * l.text.size() + 8;
        cairo_set_source_rgba(cr, rgb[0], rgb[1], rgb[2], 0.85);
        roundedRect(cr, l.x, l.y, lw, 15, 4);
        cairo_fill(cr);
        const double white[4] = {1, 1, 1, 1};
        drawText(cr, "DejaVu Sans Bold", l.text, l.x + lw / 2, l.y + 7.5, 10, white);
    }
    // Ends the clip before the border is drawn, as the line is centred on the panel's edge and
    // would otherwise lose its outer half.
    cairo_restore(cr);
    cairo_set_source_rgb(cr, 0.2, 0.2, 0.2);
    cairo_set_line_width(cr, 2);
    cairo_rectangle(cr, 0, 0, kPanelW, kPanelH);
    cairo_stroke(cr);
    const double tag[4] = {1, 1, 1, 1}, edge[4] = {0, 0, 0, 1};
    drawText(cr, font, solved ? "solved" : "as built", kPanelW - 60, 14, 16, tag, edge, 3);
    return true;
}

}  // namespace

// Level 3 gives "level03.png", or "level03-b.png" for a stage labelled b; level 0 gives "shell-"
// and the label. Names longer than 63 characters are cut to fit the buffer.
std::string contactSheetName(const Unit& unit, int stage) {
    char buf[64];
    const std::string& label = unit.stages[stage].first;
    if (unit.level == 0) std::snprintf(buf, sizeof buf, "shell-%s.png", label.c_str());
    else if (label.empty()) std::snprintf(buf, sizeof buf, "level%02d.png", unit.level);
    else std::snprintf(buf, sizeof buf, "level%02d-%s.png", unit.level, label.c_str());
    return buf;
}

bool writeContactSheet(const Manifest& m, int unitIndex, int stage, const std::string& dir, const std::string& path,
                       const std::string& font, std::string& error) {
    const Unit& u = m.units[unitIndex];
    // Two panels with a gap of 10 make the sheet 1610 wide; the caption strip below brings the
    // height to 650.
    cairo_surface_t* sheet = cairo_image_surface_create(CAIRO_FORMAT_RGB24, 2 * kPanelW + 10, kPanelH + kCaptionH);
    cairo_t* cr = cairo_create(sheet);
    cairo_set_source_rgb(cr, 0.96, 0.96, 0.93);
    cairo_paint(cr);
    bool ok = drawPanel(cr, m, u, stage, false, dir, font, error);
    if (ok) {
        cairo_save(cr);
        // Moves the origin past the first panel and the gap, so the same drawing code fills the
        // right half.
        cairo_translate(cr, kPanelW + 10, 0);
        ok = drawPanel(cr, m, u, stage, true, dir, font, error);
        cairo_restore(cr);
    }
    if (ok) {
        std::string heading = u.level ? "Level " + std::to_string(u.level) : std::string("Shared screens");
        if (!u.stages[stage].first.empty()) heading += " (" + u.stages[stage].first + ")";
        if (!u.title.empty()) heading += " — " + u.title;
        paragraph(cr, font, heading, 12, kPanelH + 8, 2 * kPanelW - 20, 20, 0.1);
        // Lists the unit's speech entries with their words, then its own sheet lines. Text that
        // does not fit above the lower edge falls off the sheet.
        std::string text;
        for (const auto& e : m.entries)
            if (e.unit == unitIndex && e.type == EntryType::Speech) text += e.name + ": \u201c" + e.description + "\u201d\n";
        for (const auto& s : u.sheet) text += s + "\n";
        paragraph(cr, "DejaVu Sans", text, 12, kPanelH + 38, 2 * kPanelW - 20, 12, 0.2);
    }
    // The context is released before the surface is written; the surface has its own reference and
    // is freed after that, whether or not the drawing worked.
    cairo_destroy(cr);
    if (ok) ok = writePng(sheet, path, error);
    cairo_surface_destroy(sheet);
    return ok;
}

bool writeAtlasSheet(const Manifest& m, const std::string& dir, const std::string& path, const std::string& font,
                     std::string& error) {
    (void)font;
    // One row per atlas, frames shrunk to a common cell, on a chequer so transparency shows.
    const int cell = 96, labelW = 150, perRow = 16;
    std::vector<const Entry*> atlases;
    int rows = 0;
    for (const auto& e : m.entries)
        if (e.type == EntryType::Atlas) {
            atlases.push_back(&e);
            // Rounds up to whole rows: 20 frames take (20 + 15) / 16 = 2. The drawing loop below
            // advances by the same sum, so the sheet's height fits what is drawn.
            rows += (static_cast<int>(e.frameNames().size()) + perRow - 1) / perRow;
        }
    cairo_surface_t* sheet = cairo_image_surface_create(CAIRO_FORMAT_RGB24, labelW + perRow * cell, rows * (cell + 14) + 10);
    cairo_t* cr = cairo_create(sheet);
    for (int y = 0; y < cairo_image_surface_get_height(sheet); y += 12)
        for (int x = 0; x < cairo_image_surface_get_width(sheet); x += 12) {
            const double g = ((x + y) / 12) % 2 ? 0.82 : 0.92;
            cairo_set_source_rgb(cr, g, g, g);
            cairo_rectangle(cr, x, y, 12, 12);
            cairo_fill(cr);
        }
    int row = 0;
    bool ok = true;
    for (const Entry* e : atlases) {
        auto img = loadPng(dir + "/" + e->atlasImage());
        if (!img) {
            error = "contact sheet: cannot read " + dir + "/" + e->atlasImage();
            ok = false;
            // Leaves the loop instead of returning, so that the context and the surface are still
            // released below.
            break;
        }
        paragraph(cr, "DejaVu Sans Bold", e->name, 6, row * (cell + 14) + cell / 2.0 - 8, labelW - 10, 12, 0.1);
        const auto names = e->frameNames();
        const int n = static_cast<int>(names.size());
        // Frames lie in the atlas in the generator's grid order; recompute it from the image size.
        const int fw = static_cast<int>(e->width), fh = static_cast<int>(e->height), pad = 2;
        // With frames 64 wide and a gap of 2, an image 264 wide gives 264 / 66 = 4 columns.
        const int cols = cairo_image_surface_get_width(img.get()) / (fw + pad);
        for (int i = 0; i < n; ++i) {
            const int r = row + i / perRow, c = i % perRow;
            // The smaller ratio keeps the frame's proportions inside 92 by 92: a frame of 184 by
            // 92 is drawn at 0.5. Frames smaller than that are enlarged.
            const double s = std::min(static_cast<double>(cell - 4) / fw, static_cast<double>(cell - 4) / fh);
            cairo_save(cr);
            cairo_translate(cr, labelW + c * cell + 2, r * (cell + 14) + 2);
            // Without the clip the neighbouring frames would show too, since the whole atlas image
            // is the source.
            cairo_rectangle(cr, 0, 0, fw * s, fh * s);
            cairo_clip(cr);
            cairo_scale(cr, s, s);
            // Shifts the atlas so that frame i lands at the origin. With 4 columns, frame 5 lies
            // in column 1 of row 1, one frame and gap to the left and one up.
            cairo_set_source_surface(cr, img.get(), -(i % cols) * (fw + pad), -(i / cols) * (fh + pad));
            cairo_paint(cr);
            cairo_restore(cr);
            paragraph(cr, "DejaVu Sans", names[i], labelW + c * cell + 2, r * (cell + 14) + cell - 2, cell, 8, 0.2);
        }
        row += (n + perRow - 1) / perRow;
    }
    cairo_destroy(cr);
    if (ok) ok = writePng(sheet, path, error);
    cairo_surface_destroy(sheet);
    return ok;
}

}  // namespace assetgen
