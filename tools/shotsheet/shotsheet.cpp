// Lays screenshots out for a person to look at: a level's screenshot beside the asset generator's
// sheet of the same level, or many screenshots in one labelled grid.
//
//   shotsheet pair OUT GAME.png DESIGN.png LABEL
//   shotsheet grid OUT COLUMNS WIDTH (PNG LABEL)...
//
// A picture that cannot be read is drawn as a grey box with its name, so one missing level does
// not hide the others.

#include <cairo.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

constexpr double kLabelHeight = 28;
constexpr double kGap = 8;

cairo_surface_t* load(const std::string& path) {
    cairo_surface_t* s = cairo_image_surface_create_from_png(path.c_str());
    if (cairo_surface_status(s) != CAIRO_STATUS_SUCCESS) {
        std::fprintf(stderr, "shotsheet: cannot read %s\n", path.c_str());
        cairo_surface_destroy(s);
        return nullptr;
    }
    return s;
}

void label(cairo_t* cr, double x, double y, const std::string& text) {
    cairo_set_source_rgb(cr, 0.15, 0.15, 0.2);
    cairo_select_font_face(cr, "sans-serif", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
    cairo_set_font_size(cr, 16);
    cairo_move_to(cr, x, y + 19);
    cairo_show_text(cr, text.c_str());
}

// Draws the picture scaled into the box (keeping its shape), or a grey box when it is missing.
void place(cairo_t* cr, cairo_surface_t* picture, double x, double y, double w, double h) {
    if (!picture) {
        cairo_set_source_rgb(cr, 0.8, 0.8, 0.8);
        cairo_rectangle(cr, x, y, w, h);
        cairo_fill(cr);
        return;
    }
    const double pw = cairo_image_surface_get_width(picture), ph = cairo_image_surface_get_height(picture);
    const double scale = std::min(w / pw, h / ph);
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_scale(cr, scale, scale);
    cairo_set_source_surface(cr, picture, 0, 0);
    cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_GOOD);
    cairo_paint(cr);
    cairo_restore(cr);
}

double widthOf(cairo_surface_t* s, double fallback) { return s ? cairo_image_surface_get_width(s) : fallback; }
double heightOf(cairo_surface_t* s, double fallback) { return s ? cairo_image_surface_get_height(s) : fallback; }

bool write(cairo_surface_t* sheet, const std::string& out) {
    if (cairo_surface_write_to_png(sheet, out.c_str()) != CAIRO_STATUS_SUCCESS) {
        std::fprintf(stderr, "shotsheet: cannot write %s\n", out.c_str());
        return false;
    }
    return true;
}

cairo_t* blank(cairo_surface_t* sheet) {
    cairo_t* cr = cairo_create(sheet);
    cairo_set_source_rgb(cr, 0.96, 0.95, 0.92);
    cairo_paint(cr);
    return cr;
}

// The game's screenshot at its own size on the left, the design sheet at the same height beside it.
int pair(const std::string& out, const std::string& game, const std::string& design, const std::string& text) {
    cairo_surface_t* g = load(game);
    cairo_surface_t* d = load(design);
    const double gw = widthOf(g, 800), gh = heightOf(g, 480);
    const double dh = heightOf(d, gh), dw = widthOf(d, gw) * gh / dh;
    cairo_surface_t* sheet =
        cairo_image_surface_create(CAIRO_FORMAT_RGB24, int(gw + kGap + dw), int(kLabelHeight + gh));
    cairo_t* cr = blank(sheet);
    label(cr, 4, 0, text + "  (left: the game as it starts; right: the design)");
    place(cr, g, 0, kLabelHeight, gw, gh);
    place(cr, d, gw + kGap, kLabelHeight, dw, gh);
    cairo_destroy(cr);
    const bool ok = write(sheet, out);
    cairo_surface_destroy(sheet);
    if (g) cairo_surface_destroy(g);
    if (d) cairo_surface_destroy(d);
    return ok ? 0 : 1;
}

int grid(const std::string& out, int columns, double cellWidth, const std::vector<std::string>& args) {
    const int count = int(args.size() / 2);
    const double cellHeight = cellWidth * 480 / 800;
    const int rows = (count + columns - 1) / columns;
    cairo_surface_t* sheet = cairo_image_surface_create(
        CAIRO_FORMAT_RGB24, int(columns * (cellWidth + kGap)), int(std::max(rows, 1) * (cellHeight + kLabelHeight + kGap)));
    cairo_t* cr = blank(sheet);
    for (int i = 0; i < count; ++i) {
        const double x = (i % columns) * (cellWidth + kGap), y = (i / columns) * (cellHeight + kLabelHeight + kGap);
        cairo_surface_t* s = load(args[2 * i]);
        label(cr, x + 2, y, args[2 * i + 1]);
        place(cr, s, x, y + kLabelHeight, cellWidth, cellHeight);
        if (s) cairo_surface_destroy(s);
    }
    cairo_destroy(cr);
    const bool ok = write(sheet, out);
    cairo_surface_destroy(sheet);
    return ok ? 0 : 1;
}

int usage() {
    std::fprintf(stderr,
                 "usage: shotsheet pair OUT GAME.png DESIGN.png LABEL\n"
                 "       shotsheet grid OUT COLUMNS WIDTH (PNG LABEL)...\n");
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> a(argv + 1, argv + argc);
    if (a.size() == 5 && a[0] == "pair") return pair(a[1], a[2], a[3], a[4]);
    if (a.size() >= 4 && a[0] == "grid" && a.size() % 2 == 0) {
        const int columns = std::atoi(a[2].c_str());
        const double width = std::atof(a[3].c_str());
        if (columns < 1 || width < 16) return usage();
        return grid(a[1], columns, width, std::vector<std::string>(a.begin() + 4, a.end()));
    }
    return usage();
}
