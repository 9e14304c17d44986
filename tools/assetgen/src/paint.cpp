/*
 * Draws one picture of the manifest by running its text steps in order against a Cairo image.
 * renderImage() sizes the surface and hands the steps to a Painter, which reads each step's
 * arguments, converts design coordinates to pixels and paints over what is already there. Origin,
 * clip and nesting depth carry over from one step to the next, so the order of steps decides the
 * result. "use" runs a named group in the same Painter, while "include" draws another entry on a
 * surface of its own and pastes it in. A failed step ends the drawing, with a message that names
 * the data file and line. The same steps can also be walked without drawing, to list the emoji
 * they need or their text.
 */
#include "paint.h"

#include <pango/pangocairo.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <set>

namespace assetgen {

// Adds the outline to the current path without painting it; the caller fills, strokes or clips.
// The radius is cut to half the shorter side so that opposite corners cannot overlap: a 100 by 20
// box with radius 30 gets radius 10 and semicircular ends.
void roundedRect(cairo_t* cr, double x, double y, double w, double h, double r) {
    r = std::min({r, w / 2, h / 2});
    // Starts afresh so that no line is drawn from the last point to the first arc. Cairo joins the
    // four arcs with the straight sides by itself, and as y grows downwards the angle -90 degrees
    // is the top.
    cairo_new_sub_path(cr);
    cairo_arc(cr, x + w - r, y + r, r, -M_PI / 2, 0);
    cairo_arc(cr, x + w - r, y + h - r, r, 0, M_PI / 2);
    cairo_arc(cr, x + r, y + h - r, r, M_PI / 2, M_PI);
    cairo_arc(cr, x + r, y + r, r, M_PI, 3 * M_PI / 2);
    cairo_close_path(cr);
}

// Adds a five-pointed star to the current path from ten corners 36 degrees apart, starting with a
// tip pointing up when rotation (in radians) is 0. Even corners lie at r and odd ones at r *
// innerRatio: r 10 and ratio 0.5 give 10, 5, 10, 5 and so on.
void starPath(cairo_t* cr, double x, double y, double r, double innerRatio, double rotation) {
    cairo_new_sub_path(cr);
    for (int i = 0; i < 10; ++i) {
        const double a = rotation - M_PI / 2 + i * M_PI / 5;
        const double rr = (i % 2) ? r * innerRatio : r;
        if (i == 0) cairo_move_to(cr, x + rr * std::cos(a), y + rr * std::sin(a));
        else cairo_line_to(cr, x + rr * std::cos(a), y + rr * std::sin(a));
    }
    cairo_close_path(cr);
}

// Draws text centred on x,y in image pixels. A positive maxWidth makes text that is too wide
// smaller; zero or less turns the fitting off. A null outline, or one of no width, gives plain
// letters.
void drawText(cairo_t* cr, const std::string& font, const std::string& text, double x, double y, double size,
              const double rgba[4], const double* outline, double outlineWidth, double maxWidth) {
    PangoLayout* layout = pango_cairo_create_layout(cr);
    PangoFontDescription* desc = pango_font_description_from_string(font.c_str());
    pango_font_description_set_absolute_size(desc, size * PANGO_SCALE);
    pango_layout_set_font_description(layout, desc);
    pango_layout_set_alignment(layout, PANGO_ALIGN_CENTER);
    pango_layout_set_text(layout, text.c_str(), -1);
    // The ink box is the marks themselves and the logical box is the room the line takes; width is
    // judged by the logical box and height by the ink.
    PangoRectangle ink, logical;
    pango_layout_get_pixel_extents(layout, &ink, &logical);
    if (maxWidth > 0 && logical.width + outlineWidth > maxWidth) {
        // The outline counts towards the width and shrinks with the letters. Size 40 with a
        // logical width of 200, an outline of 10 and a maxWidth of 110 gives (110 - 10) / 200 =
        // 0.5, so size 20 and outline 5. Text stops shrinking at a fifth of its size, even if it
        // is then still too wide.
        const double fitted = size * std::max(0.2, (maxWidth - outlineWidth) / logical.width);
        outlineWidth *= fitted / size;
        pango_font_description_set_absolute_size(desc, fitted * PANGO_SCALE);
        // The layout took a copy of the description, so the new size has no effect until it is set
        // again; the extents must then be measured anew, as the centring below uses them.
        pango_layout_set_font_description(layout, desc);
        pango_layout_get_pixel_extents(layout, &ink, &logical);
    }
    cairo_save(cr);
    // Centre on the ink so that capitals and digits sit in the middle of their button.
    cairo_move_to(cr, x - logical.width / 2.0, y - (ink.y + ink.height / 2.0));
    if (outline && outlineWidth > 0) {
        // The stroke goes down first and the fill over it, so the half of the outline that lies
        // inside the letters is covered and they keep their full weight. An outline of 6 therefore
        // shows as 3 around each letter.
        pango_cairo_layout_path(cr, layout);
        cairo_set_source_rgba(cr, outline[0], outline[1], outline[2], outline[3]);
        cairo_set_line_width(cr, outlineWidth);
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
        cairo_stroke_preserve(cr);
        cairo_set_source_rgba(cr, rgba[0], rgba[1], rgba[2], rgba[3]);
        cairo_fill(cr);
    } else {
        cairo_set_source_rgba(cr, rgba[0], rgba[1], rgba[2], rgba[3]);
        pango_cairo_show_layout(cr, layout);
    }
    cairo_restore(cr);
    pango_font_description_free(desc);
    g_object_unref(layout);
}

// Writes to a temporary file beside the target and then renames it, so a failed write leaves an
// earlier picture at path as it was. On failure it returns false and sets error, which is left
// alone on success.
bool writePng(cairo_surface_t* surface, const std::string& path, std::string& error) {
    const std::string tmp = path + ".tmp";
    if (cairo_surface_write_to_png(surface, tmp.c_str()) != CAIRO_STATUS_SUCCESS) {
        error = "cannot write " + path;
        return false;
    }
    if (std::rename(tmp.c_str(), path.c_str()) != 0) {
        error = "cannot move " + tmp + " to " + path;
        return false;
    }
    return true;
}

namespace {

// Red, green, blue and alpha from 0 to 1, not premultiplied. The default is opaque black, which
// the emoji shadow and the text colour build on by changing only some of the channels.
struct Colour {
    double c[4] = {0, 0, 0, 1};
};

// Multiplies the three colour channels by f and keeps the alpha, so a see-through fill gets an
// equally see-through border: red 0.5 with f 0.6 becomes 0.3.
Colour darker(const Colour& in, double f) {
    Colour out = in;
    for (int i = 0; i < 3; ++i) out.c[i] *= f;
    return out;
}

// Simple deterministic generator for scattered decorations.
struct Lcg {
    // The whole state of the generator. The multiplication wraps at 64 bits, which is well defined
    // for unsigned numbers, so a seed gives the same sequence on every machine.
    uint64_t s;
    double next() {
        s = s * 6364136223846793005ULL + 1442695040888963407ULL;
        // Uses the upper 53 bits, as many as a double holds exactly, which gives a value from 0 up
        // to but not including 1.
        return static_cast<double>((s >> 11) & ((1ULL << 53) - 1)) / static_cast<double>(1ULL << 53);
    }
};

// Runs the steps of one entry on one Cairo context. It keeps references to the entry and the draw
// context, so both must outlive it; the context cr stays the caller's to destroy.
class Painter {
public:
    Painter(cairo_t* cr, const Entry& e, const DrawContext& ctx, int depth)
        : cr_(cr), entry_(e), ctx_(ctx), w_(e.width), h_(e.height), d_(e.density), depth_(depth) {}

    // Stops at the first step that fails and puts this entry's source and the step's line before
    // the message. A failure inside an included picture is thus labelled twice, outer place first,
    // whereas one inside a "use" group carries the line of the outermost "use" step.
    bool run(const std::vector<Op>& ops) {
        for (const Op& op : ops) {
            if (!step(op)) {
                if (error_.empty()) error_ = "cannot draw step " + op.text();
                error_ = entry_.source + " (line " + std::to_string(op.line) + "): " + error_;
                return false;
            }
        }
        return true;
    }
    const std::string& error() const { return error_; }

private:
    // Design coordinates (origin bottom-left, y up) to image pixels (origin top-left).
    double px(double x) const { return (x - ox_) * d_; }
    // Turns y over: with height 100, density 1.6 and no shifted origin, y 100 becomes pixel row 0
    // and y 0 becomes 160. A box given by its bottom-left corner therefore has its image top at
    // py(y + height).
    double py(double y) const { return (h_ - (y - oy_)) * d_; }
    // For lengths, which have no origin: sizes, radii and line widths go through here, positions
    // through px() and py().
    double len(double v) const { return v * d_; }

    bool colour(const std::string& text, Colour& out) {
        if (!parseColour(text, out.c)) {
            error_ = "unknown colour " + text;
            return false;
        }
        return true;
    }
    // Reads any "x,y" pair, so the steps also use it for widths with heights and for dash lengths.
    // Like colour() and number() it sets error_ itself, and callers just return false.
    bool point(const std::string& text, double& x, double& y) {
        if (!parsePoint(text, x, y)) {
            error_ = "bad point " + text;
            return false;
        }
        return true;
    }
    // The whole text must be a number: "12px" stops strtod at the "p" and is refused. Empty text
    // needs its own test because strtod then ends on the terminator, just as it does after a good
    // number.
    bool number(const std::string& text, double& v) {
        char* end = nullptr;
        v = std::strtod(text.c_str(), &end);
        if (text.empty() || *end) {
            error_ = "bad number " + text;
            return false;
        }
        return true;
    }
    void source(const Colour& c) { cairo_set_source_rgba(cr_, c.c[0], c.c[1], c.c[2], c.c[3]); }

    // Fills the current path, then strokes it with the border option (or a darker shade when
    // "border" is given without a colour); keeps every shape outlined for clear edges.
    bool fillAndBorder(const Op& op, const Colour& fill, double defaultWidth) {
        // A width alone is enough to ask for a border. Either way the path is used up on success,
        // so the next step does not inherit it.
        const bool wantBorder = op.has("border") || op.has("bw");
        source(fill);
        if (wantBorder) cairo_fill_preserve(cr_);
        else cairo_fill(cr_);
        if (wantBorder) {
            // Without a colour the border is the fill at 60 percent brightness. The stroke is
            // centred on the edge, so half of its width lies outside the shape.
            Colour b = darker(fill, 0.6);
            std::string bc = op.opt("border", "auto");
            if (bc != "auto" && !colour(bc, b)) return false;
            double bw = defaultWidth;
            if (op.has("bw") && !number(op.opt("bw"), bw)) return false;
            source(b);
            cairo_set_line_width(cr_, len(bw));
            cairo_set_line_join(cr_, CAIRO_LINE_JOIN_ROUND);
            cairo_stroke(cr_);
        }
        return true;
    }

    // Expects the caller to have set the clip to the shape, and covers the clip's bounding box in
    // image pixels. The current path is lost, so a caller that still needs its outline must build
    // it again. The kind "none" draws nothing and succeeds.
    bool patternFill(const std::string& kind, const Colour& ink, double size) {
        // Fills the current clip with a pattern so colours are told apart by more than hue.
        double x1, y1, x2, y2;
        cairo_clip_extents(cr_, &x1, &y1, &x2, &y2);
        cairo_new_path(cr_);  // the clipped shape's own path must not join the pattern
        source(ink);
        // The spacing is at least 4 pixels, which also keeps the loops below moving forward when
        // the size is zero or negative.
        const double step = std::max(4.0, size);
        if (kind == "dots") {
            // Every second row is shifted by half a step, and the loops run one step past the far
            // edges so that the clip cuts through dots there instead of leaving a bare margin.
            for (double y = y1; y < y2 + step; y += step)
                for (double x = x1 + (static_cast<int>((y - y1) / step) % 2) * step / 2; x < x2 + step; x += step) {
                    cairo_new_sub_path(cr_);
                    cairo_arc(cr_, x, y, step * 0.18, 0, 2 * M_PI);
                }
            cairo_fill(cr_);
        } else if (kind == "stripes") {
            cairo_set_line_width(cr_, step * 0.3);
            // Each stripe rises to the right at 45 degrees, moving across by the height of the
            // area. The first therefore starts that far to the left: an area 40 high begins at
            // -40, or the top-left corner would stay empty.
            for (double x = x1 - (y2 - y1); x < x2 + step; x += step) {
                cairo_move_to(cr_, x, y2);
                cairo_line_to(cr_, x + (y2 - y1), y1);
            }
            cairo_stroke(cr_);
        } else if (kind == "checks") {
            for (double y = y1; y < y2; y += step)
                for (double x = x1; x < x2; x += step)
                    if ((static_cast<int>((x - x1) / step) + static_cast<int>((y - y1) / step)) % 2 == 0)
                        cairo_rectangle(cr_, x, y, step, step);
            cairo_fill(cr_);
        } else if (kind == "waves") {
            cairo_set_line_width(cr_, step * 0.22);
            // Rows lie 0.7 steps apart, and each row is a chain of upward bumps half a step wide.
            for (double y = y1; y < y2 + step; y += step * 0.7) {
                cairo_move_to(cr_, x1, y);
                for (double x = x1; x < x2 + step; x += step / 2)
                    cairo_curve_to(cr_, x + step / 8, y - step / 5, x + step * 3 / 8, y - step / 5, x + step / 2, y);
            }
            cairo_stroke(cr_);
        } else if (kind != "none") {
            error_ = "unknown pattern " + kind;
            return false;
        }
        return true;
    }

    // Adds a shape around x,y to the current path in image pixels, where smaller y is higher; r is
    // half the nominal size. The factors even out how large the shapes look, so some reach a
    // little beyond r.
    void shapePath(const std::string& kind, double x, double y, double r) {
        if (kind == "circle") {
            cairo_new_sub_path(cr_);
            cairo_arc(cr_, x, y, r, 0, 2 * M_PI);
        } else if (kind == "square") {
            roundedRect(cr_, x - r, y - r, 2 * r, 2 * r, r * 0.2);
        } else if (kind == "triangle") {
            cairo_move_to(cr_, x, y - r);
            cairo_line_to(cr_, x + r * 1.05, y + r * 0.8);
            cairo_line_to(cr_, x - r * 1.05, y + r * 0.8);
            cairo_close_path(cr_);
        } else if (kind == "star") {
            // A star reaches further up than down, so it is enlarged and lowered: its tip ends
            // 1.02 r above y and its lower points about 0.97 r below, since 1.1 * cos 36 degrees
            // is 0.89.
            starPath(cr_, x, y + r * 0.08, r * 1.1);
        } else if (kind == "diamond") {
            cairo_move_to(cr_, x, y - r * 1.1);
            cairo_line_to(cr_, x + r * 0.85, y);
            cairo_line_to(cr_, x, y + r * 1.1);
            cairo_line_to(cr_, x - r * 0.85, y);
            cairo_close_path(cr_);
        } else if (kind == "heart") {
            cairo_move_to(cr_, x, y + r * 0.95);
            cairo_curve_to(cr_, x - r * 1.6, y - r * 0.1, x - r * 0.75, y - r * 1.25, x, y - r * 0.45);
            cairo_curve_to(cr_, x + r * 0.75, y - r * 1.25, x + r * 1.6, y - r * 0.1, x, y + r * 0.95);
            cairo_close_path(cr_);
        } else {  // rectangle-ish default keeps unknown kinds visible; step() rejects them first
            cairo_rectangle(cr_, x - r, y - r, 2 * r, 2 * r);
        }
    }

    // Per-pixel changes on what is drawn so far (premultiplied ARGB32).
    void pixels(const std::function<void(double&, double&, double&, double)>& f) {
        // Cairo may hold back drawing of its own, so the surface is flushed before its bytes are
        // read and marked dirty after they are changed. The work is on the whole surface: the clip
        // and the shifted origin play no part.
        cairo_surface_t* s = cairo_get_target(cr_);
        cairo_surface_flush(s);
        unsigned char* data = cairo_image_surface_get_data(s);
        const int w = cairo_image_surface_get_width(s), h = cairo_image_surface_get_height(s);
        const int stride = cairo_image_surface_get_stride(s);
        for (int y = 0; y < h; ++y) {
            auto* row = reinterpret_cast<uint32_t*>(data + y * stride);
            for (int x = 0; x < w; ++x) {
                const uint32_t p = row[x];
                const double a = (p >> 24) / 255.0;
                // A fully transparent pixel has no colour to recover, and dividing by its alpha
                // would be a division by zero.
                if (a == 0) continue;
                // Stored channels are already multiplied by alpha, so they are divided by it for f
                // and multiplied again afterwards. With alpha 128 a stored red of 64 reaches f as
                // 0.5 and, unchanged, goes back as 64.
                double r = ((p >> 16) & 255) / 255.0 / a, g = ((p >> 8) & 255) / 255.0 / a, b = (p & 255) / 255.0 / a;
                f(r, g, b, a);
                // The clamp keeps a channel from exceeding the pixel's alpha, which premultiplied
                // ARGB32 requires, and from spilling into its neighbour's bits.
                auto c = [&](double v) { return static_cast<uint32_t>(std::lround(std::clamp(v, 0.0, 1.0) * a * 255)); };
                row[x] = (p & 0xff000000u) | (c(r) << 16) | (c(g) << 8) | c(b);
            }
        }
        cairo_surface_mark_dirty(s);
    }

    // Draws one step, or changes the state for later ones, choosing by name. Returns false with
    // error_ set when an argument is missing or malformed. A new step should use up the path it
    // builds, because roundedRect() and shapePath() add to the current path and do not clear it.
    bool step(const Op& op) {
        const auto& a = op.args;
        // Has to come first in each chain of || tests: the tests after it index the arguments and
        // rely on its count.
        auto need = [&](size_t n) {
            if (a.size() < n) {
                error_ = op.name + " needs " + std::to_string(n) + " arguments";
                return false;
            }
            return true;
        };
        Colour c;
        double x = 0, y = 0, x2 = 0, y2 = 0, v = 0;
        if (op.name == "fill") {
            // Paints the whole area inside the clip, not just a shape.
            if (!need(1) || !colour(a[0], c)) return false;
            source(c);
            cairo_paint(cr_);
        } else if (op.name == "gradient") {
            Colour top, bottom;
            if (!need(2) || !colour(a[0], top) || !colour(a[1], bottom)) return false;
            // By default the blend runs from the top edge of the picture to the bottom edge,
            // wherever "center" has put the origin.
            double from = h_ + oy_, to = oy_;
            if (op.has("from") && !number(op.opt("from"), from)) return false;
            if (op.has("to") && !number(op.opt("to"), to)) return false;
            cairo_pattern_t* g = cairo_pattern_create_linear(0, py(from), 0, py(to));
            cairo_pattern_add_color_stop_rgba(g, 0, top.c[0], top.c[1], top.c[2], top.c[3]);
            cairo_pattern_add_color_stop_rgba(g, 1, bottom.c[0], bottom.c[1], bottom.c[2], bottom.c[3]);
            cairo_set_source(cr_, g);
            // Giving either end limits the painting to the band between the two heights across the
            // full width; the rest of the picture stays as it was.
            if (op.has("from") || op.has("to")) {
                cairo_rectangle(cr_, 0, py(from), len(w_), py(to) - py(from));
                cairo_fill(cr_);
            } else {
                cairo_paint(cr_);
            }
            // The context holds its own reference to the gradient, so this gives up only the local
            // one.
            cairo_pattern_destroy(g);
        } else if (op.name == "card") {
            if (!need(1) || !colour(a[0], c)) return false;
            // The card is measured from the edges of the picture and not from the origin, so
            // "center" does not move it.
            double inset = 3, radius = std::min(w_, h_) * 0.16, bw = 3;
            if (op.has("inset") && !number(op.opt("inset"), inset)) return false;
            if (op.has("radius") && !number(op.opt("radius"), radius)) return false;
            if (op.has("bw") && !number(op.opt("bw"), bw)) return false;
            Colour b = darker(c, 0.62);
            if (op.has("border") && !colour(op.opt("border"), b)) return false;
            // A soft drop shadow under the card lifts it off busy backgrounds.
            cairo_set_source_rgba(cr_, 0, 0, 0, 0.18);
            // The shadow has the size of the card but sits 1.5 units in and 2.5 units down from
            // the picture's edge where the inset is 0, so it shows along the right and bottom
            // sides.
            roundedRect(cr_, len(inset + 1.5), len(inset + 2.5), len(w_ - 2 * inset - 1.5), len(h_ - 2 * inset - 1.5),
                        len(radius));
            cairo_fill(cr_);
            roundedRect(cr_, len(inset), len(inset), len(w_ - 2 * inset - 1.5), len(h_ - 2 * inset - 1.5), len(radius));
            source(c);
            cairo_fill_preserve(cr_);
            if (op.has("pattern")) {
                cairo_save(cr_);
                cairo_clip_preserve(cr_);
                Colour ink = darker(c, 0.8);
                if (op.has("ink") && !colour(op.opt("ink"), ink)) return false;
                if (!patternFill(op.opt("pattern"), ink, len(std::min(w_, h_) * 0.18))) return false;
                cairo_restore(cr_);
            }
            source(b);
            cairo_set_line_width(cr_, len(bw));
            cairo_stroke(cr_);
        } else if (op.name == "rect") {
            double rw, rh, radius = 0;
            if (!need(3) || !point(a[0], x, y) || !point(a[1], rw, rh) || !colour(a[2], c)) return false;
            if (op.has("radius") && !number(op.opt("radius"), radius)) return false;
            // The point names the bottom-left corner, while roundedRect() wants the top-left,
            // hence y + rh.
            roundedRect(cr_, px(x), py(y + rh), len(rw), len(rh), len(radius));
            if (op.has("pattern")) {
                cairo_save(cr_);
                source(c);
                // The plain colour goes under the pattern, which leaves gaps. The path is kept so
                // that it can become the clip.
                cairo_fill_preserve(cr_);
                cairo_clip_preserve(cr_);
                Colour ink = darker(c, 0.8);
                if (op.has("ink") && !colour(op.opt("ink"), ink)) return false;
                if (!patternFill(op.opt("pattern"), ink, len(std::min(rw, rh) * 0.25))) return false;
                cairo_restore(cr_);
                // cairo_restore() brings back the old clip but not the path, which patternFill()
                // has used up. The outline is therefore built again for a border, with a
                // transparent fill that leaves the pattern uncovered.
                cairo_new_path(cr_);
                if (op.has("border") || op.has("bw")) {
                    roundedRect(cr_, px(x), py(y + rh), len(rw), len(rh), len(radius));
                    Colour t{};
                    t.c[3] = 0;
                    return fillAndBorder(op, t, 3);
                }
                return true;
            }
            return fillAndBorder(op, c, 3);
        } else if (op.name == "ellipse") {
            double rx, ry;
            if (!need(3) || !point(a[0], x, y) || !colour(a[2], c)) return false;
            // The second argument is either "rx,ry" or a single radius for a circle. parsePoint()
            // is called directly because a failure here is not yet an error.
            if (!parsePoint(a[1], rx, ry)) {
                if (!number(a[1], rx)) return false;
                ry = rx;
            }
            // A unit circle is stretched into the ellipse, and the stretching is undone before
            // painting: the path keeps its form, while the border gets the same width all round.
            cairo_save(cr_);
            cairo_translate(cr_, px(x), py(y));
            cairo_scale(cr_, len(rx), len(ry));
            cairo_new_path(cr_);
            cairo_arc(cr_, 0, 0, 1, 0, 2 * M_PI);
            cairo_restore(cr_);
            return fillAndBorder(op, c, 3);
        } else if (op.name == "poly" || op.name == "line" || op.name == "curve") {
            // The colour is the last argument and everything before it is a point, so three
            // arguments mean at least two points.
            if (!need(3) || !colour(a.back(), c)) return false;
            cairo_new_path(cr_);
            std::vector<std::pair<double, double>> pts;
            for (size_t i = 0; i + 1 < a.size(); ++i) {
                if (!point(a[i], x, y)) return false;
                pts.emplace_back(px(x), py(y));
            }
            if (op.name == "curve") {
                // The four points are the start, two control points and the end; the curve does
                // not pass through the control points in general.
                if (pts.size() != 4) {
                    error_ = "curve takes four points";
                    return false;
                }
                cairo_move_to(cr_, pts[0].first, pts[0].second);
                cairo_curve_to(cr_, pts[1].first, pts[1].second, pts[2].first, pts[2].second, pts[3].first,
                               pts[3].second);
            } else {
                for (size_t i = 0; i < pts.size(); ++i)
                    if (i == 0) cairo_move_to(cr_, pts[i].first, pts[i].second);
                    else cairo_line_to(cr_, pts[i].first, pts[i].second);
            }
            if (op.name == "poly") {
                cairo_close_path(cr_);
                return fillAndBorder(op, c, 3);
            }
            double width = 6;
            if (op.has("width") && !number(op.opt("width"), width)) return false;
            cairo_set_line_cap(cr_, CAIRO_LINE_CAP_ROUND);
            cairo_set_line_join(cr_, CAIRO_LINE_JOIN_ROUND);
            if (op.has("dash")) {
                double on, off;
                if (!point(op.opt("dash"), on, off)) return false;
                double dashes[2] = {len(on), len(off)};
                cairo_set_dash(cr_, dashes, 2, 0);
            }
            // The outline is a wider stroke laid under the line along the same path. Width 6 gives
            // 6 + 2 * 2.1 = 10.2, so 2.1 units show on each side.
            if (op.has("outline")) {
                Colour o;
                double ow = width * 0.35;
                if (!colour(op.opt("outline"), o)) return false;
                source(o);
                cairo_set_line_width(cr_, len(width + 2 * ow));
                cairo_stroke_preserve(cr_);
            }
            source(c);
            cairo_set_line_width(cr_, len(width));
            cairo_stroke(cr_);
            // Dashes stay set on the context, so without this reset later borders and lines would
            // be dashed as well.
            cairo_set_dash(cr_, nullptr, 0, 0);
        } else if (op.name == "arrow") {
            if (!need(3) || !point(a[0], x, y) || !point(a[1], x2, y2) || !colour(a[2], c)) return false;
            double width = 8;
            if (op.has("width") && !number(op.opt("width"), width)) return false;
            const double X1 = px(x), Y1 = py(y), X2 = px(x2), Y2 = py(y2);
            const double ang = std::atan2(Y2 - Y1, X2 - X1), head = len(width) * 2.4;
            // The base of the head, where the shaft ends, so that the thick round line does not
            // stick out past the tip. With width 8 the head is 19.2 units long and, at 0.75 of
            // that to each side, 28.8 wide.
            const double bx = X2 - head * std::cos(ang), by = Y2 - head * std::sin(ang);
            Colour o;
            const bool outlined = op.has("outline");
            if (outlined && !colour(op.opt("outline"), o)) return false;
            // Pass 0 draws the whole arrow enlarged in the outline colour and pass 1 the arrow
            // itself on top. Without an outline the loop starts at pass 1.
            for (int pass = outlined ? 0 : 1; pass < 2; ++pass) {
                const double grow = pass == 0 ? len(width) * 0.35 : 0;
                source(pass == 0 ? o : c);
                cairo_set_line_cap(cr_, CAIRO_LINE_CAP_ROUND);
                cairo_set_line_width(cr_, len(width) + 2 * grow);
                cairo_move_to(cr_, X1, Y1);
                cairo_line_to(cr_, bx, by);
                cairo_stroke(cr_);
                const double hw = head * 0.75 + grow;
                cairo_move_to(cr_, X2 + grow * std::cos(ang), Y2 + grow * std::sin(ang));
                cairo_line_to(cr_, bx - grow * std::cos(ang) + hw * std::cos(ang + M_PI / 2),
                              by - grow * std::sin(ang) + hw * std::sin(ang + M_PI / 2));
                cairo_line_to(cr_, bx - grow * std::cos(ang) + hw * std::cos(ang - M_PI / 2),
                              by - grow * std::sin(ang) + hw * std::sin(ang - M_PI / 2));
                cairo_close_path(cr_);
                cairo_set_line_join(cr_, CAIRO_LINE_JOIN_ROUND);
                cairo_fill(cr_);
            }
        } else if (op.name == "ring") {
            if (!need(3) || !point(a[0], x, y) || !number(a[1], v) || !colour(a[2], c)) return false;
            double width = 5;
            if (op.has("width") && !number(op.opt("width"), width)) return false;
            cairo_new_path(cr_);
            // The second argument is the radius to the middle of the line, so the ring reaches
            // half its width further out.
            cairo_arc(cr_, px(x), py(y), len(v), 0, 2 * M_PI);
            source(c);
            cairo_set_line_width(cr_, len(width));
            cairo_stroke(cr_);
        } else if (op.name == "shape") {
            static const std::set<std::string> kinds = {"circle", "square", "triangle", "star", "diamond", "heart"};
            if (!need(4) || !point(a[1], x, y) || !number(a[2], v) || !colour(a[3], c)) return false;
            if (!kinds.count(a[0])) {
                error_ = "unknown shape " + a[0];
                return false;
            }
            double turn = 0;
            if (op.has("rotate") && !number(op.opt("rotate"), turn)) return false;
            cairo_save(cr_);
            cairo_translate(cr_, px(x), py(y));
            // The sign is turned because image y runs downwards: a positive angle then turns
            // anticlockwise, as for emoji. Moving to the centre and back makes the shape turn
            // about its own middle.
            cairo_rotate(cr_, -turn * M_PI / 180);
            cairo_translate(cr_, -px(x), -py(y));
            // The size argument is the full width of the shape, so half of it is passed on as the
            // radius.
            shapePath(a[0], px(x), py(y), len(v) / 2);
            cairo_restore(cr_);  // the path keeps the turn; strokes and patterns do not
            if (op.has("pattern")) {
                cairo_save(cr_);
                source(c);
                cairo_fill_preserve(cr_);
                cairo_clip(cr_);
                // Pattern ink is white at 75 percent unless "ink" is given, unlike rect and card,
                // which use a darker shade of their fill.
                Colour ink{};
                ink.c[0] = ink.c[1] = ink.c[2] = 1;
                ink.c[3] = 0.75;
                if (op.has("ink") && !colour(op.opt("ink"), ink)) return false;
                if (!patternFill(op.opt("pattern"), ink, len(v) * 0.22)) return false;
                cairo_restore(cr_);
                shapePath(a[0], px(x), py(y), len(v) / 2);
                Colour none{};
                none.c[3] = 0;
                if (!op.has("border") && !op.has("bw")) {
                    cairo_new_path(cr_);
                    return true;
                }
                return fillAndBorder(op, none, std::max(2.0, v * 0.06));
            }
            // The default border is 6 percent of the size but at least 2 units: size 50 gives 3
            // and size 20 gives 2.
            return fillAndBorder(op, c, std::max(2.0, v * 0.06));
        } else if (op.name == "emoji") {
            if (!need(1)) return false;
            // With only a name the emoji sits in the middle of the picture at 80 percent of its
            // shorter side; the point and the size can be added in that order.
            double size = std::min(w_, h_) * 0.8;
            x = ox_ + w_ / 2;
            y = oy_ + h_ / 2;
            if (a.size() >= 2 && !point(a[1], x, y)) return false;
            if (a.size() >= 3 && !number(a[2], size)) return false;
            double rot = 0, alpha = 1;
            if (op.has("rotate") && !number(op.opt("rotate"), rot)) return false;
            if (op.has("alpha") && !number(op.opt("alpha"), alpha)) return false;
            double squash = 1;
            if (op.has("squash") && !number(op.opt("squash"), squash)) return false;
            const double S = len(size);
            cairo_save(cr_);
            // The last transformation acts on the emoji first: it is squashed along its own
            // height, then mirrored, then turned and moved into place. Changing the order would
            // squash or mirror it along the picture's axes instead.
            cairo_translate(cr_, px(x), py(y));
            cairo_rotate(cr_, -rot * M_PI / 180);  // positive turns anticlockwise, as in the design space
            if (op.has("flip")) cairo_scale(cr_, -1, 1);
            cairo_scale(cr_, 1, squash);
            // The emoji's outline filled with one colour, for shadows and silhouettes.
            auto masked = [&](double dx, double dy, const Colour& ink) {
                // The emoji is drawn into a group and only its coverage is used, as a mask for the
                // ink. The group is popped before ok is looked at, because each push needs its pop
                // even when the drawing failed.
                cairo_push_group(cr_);
                std::string err;
                const bool ok = ctx_.emoji.draw(cr_, a[0], -S / 2 + dx, -S / 2 + dy, S, err);
                cairo_pattern_t* shape = cairo_pop_group(cr_);
                if (ok) {
                    source(ink);
                    cairo_mask(cr_, shape);
                } else {
                    error_ = err;
                }
                cairo_pattern_destroy(shape);
                return ok;
            };
            // A silhouette replaces the emoji, so the step ends here and any "shadow" option is
            // not looked at.
            if (op.has("silhouette")) {
                Colour ink;
                bool ok = colour(op.opt("silhouette"), ink);
                if (ok) {
                    ink.c[3] *= alpha;
                    ok = masked(0, 0, ink);
                }
                cairo_restore(cr_);
                return ok;
            }
            if (op.has("shadow")) {
                Colour ink;
                ink.c[3] = 0.22 * alpha;
                // The shadow is moved by 3 and 5 percent of the size and must be drawn before the
                // emoji that covers it. It fades along with alpha: 0.5 leaves 0.11.
                if (!masked(S * 0.03, S * 0.05, ink)) {
                    cairo_restore(cr_);
                    return false;
                }
            }
            // A faded emoji is drawn whole into a group and then painted once with alpha, so that
            // overlapping parts of it do not show through each other.
            const bool group = alpha < 1;
            if (group) cairo_push_group(cr_);
            std::string err;
            const bool ok = ctx_.emoji.draw(cr_, a[0], -S / 2, -S / 2, S, err);
            if (group) {
                cairo_pop_group_to_source(cr_);
                cairo_paint_with_alpha(cr_, alpha);
            }
            cairo_restore(cr_);
            if (!ok) {
                error_ = err;
                return false;
            }
        } else if (op.name == "text") {
            if (!need(1)) return false;
            // Defaults are half the picture's height, its centre and a dark grey; the point, size
            // and colour can follow the words in that order.
            double size = h_ * 0.5;
            x = ox_ + w_ / 2;
            y = oy_ + h_ / 2;
            c.c[0] = c.c[1] = c.c[2] = 0.13;
            if (a.size() >= 2 && !point(a[1], x, y)) return false;
            if (a.size() >= 3 && !number(a[2], size)) return false;
            if (a.size() >= 4 && !colour(a[3], c)) return false;
            Colour o;
            double ow = 0;
            if (op.has("outline")) {
                if (!colour(op.opt("outline"), o)) return false;
                // The outline grows with the letters, at 16 percent of their size; an "ow" of zero
                // or less turns it off.
                ow = size * 0.16;
                if (op.has("ow") && !number(op.opt("ow"), ow)) return false;
            }
            // Words of another language may be longer: they shrink to fit the room they have, by
            // default the picture's width on either side of their centre.
            double room = 2 * std::min(x - ox_, ox_ + w_ - x);
            // The default room is symmetrical about the centre: in a picture 200 wide, text at x
            // 60 gets 2 * min(60, 140) = 120 units. "fit" replaces that figure.
            if (op.has("fit") && !number(op.opt("fit"), room)) return false;
            // The words are looked up just before drawing, in the unit of the entry being drawn,
            // so an included picture finds the words of its own data file. Measuring happens after
            // the lookup, on the words that will be seen.
            drawText(cr_, op.opt("font", ctx_.font), ctx_.manifest.inLanguage(entry_.unit, a[0], ctx_.lang), px(x),
                     py(y), len(size), c.c, ow > 0 ? o.c : nullptr, len(ow), len(room));
        } else if (op.name == "hills") {
            // Rolling ground: everything below a wavy line through height y.
            if (!need(2) || !number(a[0], y) || !colour(a[1], c)) return false;
            double amp = 12, waves = 2.5, phase = 0;
            if (op.has("amp") && !number(op.opt("amp"), amp)) return false;
            if (op.has("waves") && !number(op.opt("waves"), waves)) return false;
            if (op.has("phase") && !number(op.opt("phase"), phase)) return false;
            cairo_new_path(cr_);
            // The area starts and ends one unit below the bottom edge, so that the closing line of
            // a border falls outside the picture.
            cairo_move_to(cr_, px(ox_), py(oy_ - 1));
            for (int i = 0; i <= 200; ++i) {
                const double xx = ox_ + w_ * i / 200.0;
                // "waves" counts full waves across the width and "phase" is in radians. With y 40
                // and amp 12 the ground runs between 28 and 52; the 200 short lines look smooth.
                const double yy = y + amp * std::sin(2 * M_PI * (waves * i / 200.0) + phase);
                cairo_line_to(cr_, px(xx), py(yy));
            }
            cairo_line_to(cr_, px(ox_ + w_), py(oy_ - 1));
            cairo_close_path(cr_);
            return fillAndBorder(op, c, 2);
        } else if (op.name == "scatter") {
            // Deterministic sprinkle of emoji over an area: "scatter NAME X,Y W,H count size seed=".
            double aw, ah, size = 20, count = 10, seed = 1;
            if (!need(4) || !point(a[1], x, y) || !point(a[2], aw, ah) || !number(a[3], count)) return false;
            if (a.size() >= 5 && !number(a[4], size)) return false;
            double turn = 30;  // largest random tilt, degrees
            if (op.has("seed") && !number(op.opt("seed"), seed)) return false;
            if (op.has("turn") && !number(op.opt("turn"), turn)) return false;
            // The same seed gives the same sprinkle on each run. The fraction of a seed is
            // dropped, so 1.9 acts like 1.
            Lcg rng{static_cast<uint64_t>(seed) * 7919 + 17};
            for (int i = 0; i < static_cast<int>(count); ++i) {
                // Each emoji takes four numbers in a fixed order: x, y, size and tilt. Taking
                // another one, or changing the order, would rearrange existing pictures even with
                // their seeds unchanged.
                const double ex = x + rng.next() * aw, ey = y + rng.next() * ah;
                // Sizes vary from 0.75 to 1.25 times the given one. "turn" is the whole span of
                // the tilt, so 30 gives angles from -15 to 15 degrees.
                const double es = size * (0.75 + 0.5 * rng.next());
                const double rot = (rng.next() - 0.5) * turn;
                const double S = len(es);
                cairo_save(cr_);
                cairo_translate(cr_, px(ex), py(ey));
                cairo_rotate(cr_, rot * M_PI / 180);
                std::string err;
                const bool ok = ctx_.emoji.draw(cr_, a[0], -S / 2, -S / 2, S, err);
                cairo_restore(cr_);
                if (!ok) {
                    error_ = err;
                    return false;
                }
            }
        } else if (op.name == "center") {
            if (!need(1) || !point(a[0], x, y)) return false;
            // Moves the origin so that the given point falls in the middle of the picture. With
            // width 100 and density 1.6, centring on x 300 sets ox_ to 250, and px(300) is 80 of
            // 160 pixels. It draws nothing and holds for later steps, also after the end of a
            // group that contains it.
            ox_ = x - w_ / 2;
            oy_ = y - h_ / 2;
        } else if (op.name == "clip") {
            double cw, ch, radius = 0;
            if (!need(2) || !point(a[0], x, y) || !point(a[1], cw, ch)) return false;
            if (op.has("radius") && !number(op.opt("radius"), radius)) return false;
            roundedRect(cr_, px(x), py(y + ch), len(cw), len(ch), len(radius));
            // The clip stays for the steps that follow, and a second one narrows it to the area
            // they share; "unclip" removes them all at once.
            cairo_clip(cr_);
        } else if (op.name == "unclip") {
            cairo_reset_clip(cr_);
        } else if (op.name == "use") {
            if (!need(1)) return false;
            const std::vector<Op>* g = ctx_.manifest.group(entry_.unit, a[0]);
            if (!g) {
                error_ = "no group named " + a[0];
                return false;
            }
            // Groups and included pictures share this count, so a group that uses itself, directly
            // or through others, ends in an error instead of endless recursion. Starting from 0,
            // six levels are allowed.
            if (depth_ >= kMaxNesting) {
                error_ = "groups nest too deep";
                return false;
            }
            ++depth_;
            // The steps run in this same Painter, so a "center" or "clip" inside a group still
            // holds after it. $1 and the rest are filled in before the step is read.
            for (const Op& inner : *g)
                if (!step(withArguments(inner, a))) return false;
            --depth_;
        } else if (op.name == "include") {
            // Another image drawn into this one: "include NAME [CX,CY] [scale]".
            if (!need(1)) return false;
            const Entry* other = ctx_.manifest.find(a[0]);
            if (!other || other->type != EntryType::Image) {
                error_ = "include of unknown image " + a[0];
                return false;
            }
            if (depth_ >= kMaxNesting) {
                error_ = "includes nest too deep";
                return false;
            }
            double scale = 1;
            x = ox_ + w_ / 2;
            y = oy_ + h_ / 2;
            if (a.size() >= 2 && !point(a[1], x, y)) return false;
            if (a.size() >= 3 && !number(a[2], scale)) return false;
            // A copy, so that the density can be set to this picture's without touching the
            // manifest: both then use the same number of pixels per design unit.
            Entry copy = *other;
            copy.density = d_;
            std::string err;
            cairo_surface_t* s = nullptr;
            {
                const int pw = std::max(1, copy.pixelWidth()), ph = std::max(1, copy.pixelHeight());
                s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, pw, ph);
                cairo_t* cr2 = cairo_create(s);
                // The inner Painter starts with its own origin and no clip, so neither passes
                // between the two pictures. Being one level deeper, it keeps the nesting count
                // going.
                Painter inner(cr2, copy, ctx_, depth_ + 1);
                const bool ok = inner.run(copy.ops);
                cairo_destroy(cr2);
                if (!ok) {
                    cairo_surface_destroy(s);
                    error_ = inner.error();
                    return false;
                }
            }
            cairo_save(cr_);
            cairo_translate(cr_, px(x), py(y));
            // The finished pixels are scaled, not the steps, so a scale above 1 enlarges them
            // without adding detail. The offset below puts the middle of the included picture on
            // x,y.
            cairo_scale(cr_, scale, scale);
            cairo_set_source_surface(cr_, s, -len(copy.width) / 2, -len(copy.height) / 2);
            cairo_paint(cr_);
            cairo_restore(cr_);
            cairo_surface_destroy(s);
        } else if (op.name == "grey") {
            // Changes what has been drawn so far and leaves later steps in full colour. An amount
            // of 0 changes nothing and 1 removes all colour.
            double amount = 1, lift = 0.15;
            if (!a.empty() && !number(a[0], amount)) return false;
            if (op.has("lift") && !number(op.opt("lift"), lift)) return false;
            pixels([&](double& r, double& g, double& b, double) {
                // Weighs the channels by how bright they look, then lifts the grey towards white:
                // a brightness of 0.5 with lift 0.15 becomes 0.5 + 0.5 * 0.15 = 0.575.
                const double l = 0.3 * r + 0.59 * g + 0.11 * b;
                const double t = l + (1 - l) * lift;
                r = r + (t - r) * amount;
                g = g + (t - g) * amount;
                b = b + (t - b) * amount;
            });
        } else if (op.name == "tint") {
            // Moves each colour drawn so far towards the given one: 0 leaves it and 1 replaces it.
            // The pixel's alpha stays, so the outline of the picture is unchanged, and the alpha
            // of the tint colour is not used.
            if (!need(2) || !colour(a[0], c) || !number(a[1], v)) return false;
            pixels([&](double& r, double& g, double& b, double) {
                r += (c.c[0] - r) * v;
                g += (c.c[1] - g) * v;
                b += (c.c[2] - b) * v;
            });
        } else if (op.name == "glow") {
            // The selected look: a thick bright frame with a soft halo around the picture.
            if (!need(1) || !colour(a[0], c)) return false;
            double width = 6;
            if (op.has("width") && !number(op.opt("width"), width)) return false;
            // The widest stroke goes first so that the bright frame ends up on top. Width 6 gives
            // faint strokes of 15 and 12 units and then a solid one of 6, all along the same line.
            for (int i = 3; i >= 1; --i) {
                cairo_set_source_rgba(cr_, c.c[0], c.c[1], c.c[2], i == 1 ? 1.0 : 0.25);
                cairo_set_line_width(cr_, len(width) * (i == 1 ? 1.0 : 1.0 + i * 0.5));
                roundedRect(cr_, len(width), len(width), len(w_ - 2 * width), len(h_ - 2 * width),
                            len(std::min(w_, h_) * 0.16));
                cairo_stroke(cr_);
            }
        } else {
            error_ = "unknown step " + op.name;
            return false;
        }
        return true;
    }

    // Borrowed, not owned. Its path, clip and line settings are shared by all steps.
    cairo_t* cr_;
    const Entry& entry_;
    const DrawContext& ctx_;
    // Width and height in design units and the pixels per unit. For an included picture the
    // density is that of the picture around it.
    double w_, h_, d_;
    // The design point at the bottom-left corner of the picture, which "center" moves.
    double ox_ = 0, oy_ = 0;
    // How many "use" and "include" levels enclose the current step, checked against kMaxNesting.
    int depth_;
    std::string error_;
};

// Walks the steps, groups and included pictures without drawing. Either output may be null when
// the caller does not want it.
void collect(const Entry& entry, const Manifest& m, std::string* text, std::set<std::string>* emoji) {
    m.walk(entry, [&](const Op& op, const Entry&) {
        if (text) *text += op.text() + "\n";
        if ((op.name == "emoji" || op.name == "scatter") && !op.args.empty() && emoji) emoji->insert(op.args[0]);
        // The size of an included picture goes into the text as well, because changing it alters
        // the result although no step differs. A picture of 100 by 80 adds its name and
        // "100.000000x80.000000" in brackets.
        if (op.name == "include" && !op.args.empty() && text)
            if (const Entry* e = m.find(op.args[0]))
                *text += "[" + e->name + " " + std::to_string(e->width) + "x" + std::to_string(e->height) + "]\n";
    });
}

}  // namespace

namespace {

// A background is drawn full screen under everything: where its layers leave a gap (a gradient
// band ending above a hill's trough, say), the window behind would show through as black. Such
// pixels take the colour of the nearest opaque pixel above them in their column (or below, at
// the top edge).
void fillTransparency(cairo_surface_t* s) {
    cairo_surface_flush(s);
    const int w = cairo_image_surface_get_width(s), h = cairo_image_surface_get_height(s);
    const int stride = cairo_image_surface_get_stride(s);
    unsigned char* data = cairo_image_surface_get_data(s);
    auto pixel = [&](int x, int y) { return reinterpret_cast<uint32_t*>(data + y * stride) + x; };
    for (int x = 0; x < w; ++x) {
        // Looks for the first opaque pixel from the top, which serves the gap at the top edge. A
        // column without one is filled with white.
        uint32_t fill = 0;
        bool haveFill = false;
        for (int y = 0; y < h && !haveFill; ++y)
            if ((*pixel(x, y) >> 24) == 0xff) fill = *pixel(x, y), haveFill = true;
        if (!haveFill) fill = 0xffffffff;
        for (int y = 0; y < h; ++y) {
            uint32_t& p = *pixel(x, y);
            const uint32_t a = p >> 24;
            if (a == 0xff) {
                // Only pixels that were opaque from the start become the new fill, so a blended
                // pixel does not pass its mixed colour on to those below.
                fill = p;
                continue;
            }
            // Premultiplied "p over fill".
            uint32_t out = 0xff000000;
            for (int shift = 0; shift < 24; shift += 8) {
                // The 127 rounds to the nearest value. A half-transparent red 0x80400000 over
                // white gives red 64 + 127 = 191 and green and blue 127, so 0xffbf7f7f; a fully
                // transparent pixel takes the fill unchanged.
                const uint32_t c = ((p >> shift) & 0xff) + (((fill >> shift) & 0xff) * (255 - a) + 127) / 255;
                out |= std::min<uint32_t>(c, 255) << shift;
            }
            p = out;
        }
    }
    cairo_surface_mark_dirty(s);
}

}  // namespace

// Returns a new surface that the caller must destroy, or null with error set. Each side must be
// from 1 to 8192 pixels, which is checked before anything is allocated.
cairo_surface_t* renderImage(const Entry& entry, const DrawContext& ctx, std::string& error) {
    const int w = entry.pixelWidth(), h = entry.pixelHeight();
    if (w <= 0 || h <= 0 || w > 8192 || h > 8192) {
        error = entry.source + ": image size out of range";
        return nullptr;
    }
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
    cairo_t* cr = cairo_create(s);
    Painter painter(cr, entry, ctx, 0);
    const bool ok = painter.run(entry.ops);
    cairo_destroy(cr);
    if (!ok) {
        error = painter.error();
        cairo_surface_destroy(s);
        return nullptr;
    }
    // Gaps are filled only after all steps are done and only for the entry drawn here; a
    // background included in another picture keeps its transparency.
    if (entry.kind == "background") fillTransparency(s);
    return s;
}

// Returns each name once and in sorted order, as the set leaves them, including those in groups
// and included pictures.
std::vector<std::string> emojiUsed(const Entry& entry, const Manifest& manifest) {
    std::set<std::string> names;
    collect(entry, manifest, nullptr, &names);
    return {names.begin(), names.end()};
}

// The text of all steps in drawing order, one per line, with groups and included pictures written
// out, so an edit to a shared group shows up in each picture that uses it. The entry's own size
// and density are not in it.
std::string drawingText(const Entry& entry, const Manifest& manifest) {
    std::string text;
    collect(entry, manifest, &text, nullptr);
    return text;
}

}  // namespace assetgen
