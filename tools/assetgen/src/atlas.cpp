/*
 * Draws animation frames with cairo and packs them into one PNG sheet, with a plist telling where
 * each frame lies. writeAtlas asks renderFrame for one frame at a time; renderFrame turns the
 * frame's number into a progress t and hands it to the painter that the "paint" step names. The
 * painters keep nothing from one frame to the next: position, size and colour follow from t, the
 * frame size and hash01, so a frame drawn alone still fits between its neighbours. Failures travel
 * back as nullptr or false, with the reason in error.
 */
#include "atlas.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>

namespace assetgen {

namespace {

double clamp01(double v) { return std::clamp(v, 0.0, 1.0); }
// Runs from 0 at t = 0 to 1 at t = 1, but overshoots to about 1.1 near t = 0.58 before settling,
// which gives the pop. Since it starts at 0, callers that need a usable size or scale put a floor
// under the result.
double easeOutBack(double t) {
    const double c1 = 1.70158, c3 = c1 + 1;
    return 1 + c3 * std::pow(t - 1, 3) + c1 * std::pow(t - 1, 2);
}
// Deterministic pseudo-random numbers from an index, for confetti and sparkles.
double hash01(int i, int salt) {
    // Unsigned arithmetic wraps, so the mixing is the same on every run. The low 24 bits divided
    // by 2^24 give a value from 0 up to but not including 1. A different salt gives the same index
    // an unrelated value, so one star's angle, distance and size do not move together.
    uint32_t x = static_cast<uint32_t>(i) * 2654435761u ^ static_cast<uint32_t>(salt) * 40503u;
    x ^= x >> 13;
    x *= 0x5bd1e995u;
    x ^= x >> 15;
    return (x & 0xffffff) / static_cast<double>(0x1000000);
}

// Seven colours; loops pick one with an index modulo 7, so a row added or removed means changing
// those too. Row 2, the yellow, is also used by number for the twinkling stars.
const double kPalette[][3] = {
    {0.835, 0.369, 0.0}, {0.902, 0.624, 0.0}, {0.941, 0.894, 0.259}, {0.0, 0.620, 0.451},
    {0.337, 0.706, 0.914}, {0.0, 0.447, 0.698}, {0.800, 0.475, 0.655},
};

// Reads three components only, so it takes a palette row of three as well as a colour array of
// four, whose last value is ignored in favour of a.
void setRgb(cairo_t* cr, const double* c, double a = 1) { cairo_set_source_rgba(cr, c[0], c[1], c[2], a); }

// A four-pointed star: both control points of each curve sit at the centre, which pulls the sides
// inwards. r is the distance from centre to tip.
void sparkle(cairo_t* cr, double x, double y, double r, double a) {
    cairo_set_source_rgba(cr, 1, 1, 1, a);
    cairo_move_to(cr, x, y - r);
    cairo_curve_to(cr, x, y, x, y, x + r, y);
    cairo_curve_to(cr, x, y, x, y, x, y + r);
    cairo_curve_to(cr, x, y, x, y, x - r, y);
    cairo_curve_to(cr, x, y, x, y, x, y - r);
    cairo_fill(cr);
}

void cross(cairo_t* cr, double w, double h, double t) {
    // Pops in, settles, then fades: 14 frames, 0.42 s.
    const double grow = t < 0.35 ? easeOutBack(t / 0.35) : 1.0;
    // Opaque until t = 0.8, then falls in a straight line to 0.15 at t = 1, so the last frame is
    // faint but not empty.
    const double alpha = t > 0.8 ? 1 - (t - 0.8) / 0.2 * 0.85 : 1.0;
    const double arm = std::min(w, h) * 0.36 * grow, thick = std::min(w, h) * 0.16;
    cairo_save(cr);
    cairo_translate(cr, w / 2, h / 2);
    cairo_rotate(cr, std::sin(t * 12) * 0.06);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    // The same two strokes are drawn twice, wide white first and narrower red on top, which leaves
    // a white rim. In a 100 by 100 frame the widths are 23.2 and 16, a rim of 3.6 on each side.
    for (int pass = 0; pass < 2; ++pass) {
        if (pass == 0) cairo_set_source_rgba(cr, 1, 1, 1, alpha);
        else cairo_set_source_rgba(cr, 0.835, 0.2, 0.05, alpha);
        cairo_set_line_width(cr, pass == 0 ? thick * 1.45 : thick);
        cairo_move_to(cr, -arm, -arm);
        cairo_line_to(cr, arm, arm);
        cairo_move_to(cr, arm, -arm);
        cairo_line_to(cr, -arm, arm);
        cairo_stroke(cr);
    }
    cairo_restore(cr);
}

void ring(cairo_t* cr, double w, double h, double t, const double* colour) {
    // A ring drawn round from the top, then a little pulse; the last frame stays on screen.
    const double sweep = clamp01(t / 0.75);
    // Half a sine wave over the last quarter: 1 at t = 0.75, 1.04 at 0.875 and back to 1 at the
    // end, so the frame that stays on screen has the resting size.
    const double pulse = t > 0.75 ? 1 + 0.04 * std::sin((t - 0.75) / 0.25 * M_PI) : 1.0;
    const double r = std::min(w, h) * 0.44 * pulse * (0.85 + 0.15 * sweep), thick = std::min(w, h) * 0.06;
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    // Cairo's y axis points down, so -pi/2 is the top and growing angles run clockwise. The floor
    // of 0.02 keeps a short arc visible when t is 0.
    const double a0 = -M_PI / 2, a1 = a0 + 2 * M_PI * std::max(0.02, sweep);
    // An arc is joined by a line to any current point, so the path has to be empty here.
    cairo_new_path(cr);
    cairo_arc(cr, w / 2, h / 2, r, a0, a1);
    cairo_set_source_rgba(cr, 1, 1, 1, 0.95);
    cairo_set_line_width(cr, thick * 1.6);
    // Keeps the arc in the path for the coloured stroke that follows on top of the white one.
    cairo_stroke_preserve(cr);
    setRgb(cr, colour);
    cairo_set_line_width(cr, thick);
    cairo_stroke(cr);
    // A bright spark rides the head of the ring while it is drawn.
    if (sweep < 1) sparkle(cr, w / 2 + r * std::cos(a1), h / 2 + r * std::sin(a1), thick * 1.4, 1);
    else
        for (int i = 0; i < 4; ++i) {
            // Sparkles sit on the diagonals, where the frame has room outside the ring. In a 100
            // by 100 frame their centres are 53.6 from the middle, but only about 38 along each
            // axis, within the 50 available.
            const double a = a0 + i * M_PI / 2 + M_PI / 4;
            sparkle(cr, w / 2 + (r + thick * 1.6) * std::cos(a), h / 2 + (r + thick * 1.6) * std::sin(a), thick * 0.9,
                    0.9);
        }
}

void starBurst(cairo_t* cr, double w, double h, double t, const DrawContext& ctx) {
    // The star celebration, one continuous burst over both halves (frames 1 to 30).
    const double cx = w / 2, cy = h / 2, R = std::min(w, h);
    // Rays behind the big star.
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_rotate(cr, t * 1.2);
    const double rays = clamp01(t / 0.3);
    // Sixteen wedges gathered into one path and filled once. They are pi/8 (0.39) apart and 0.18
    // wide, so the gaps are slightly wider than the rays.
    for (int i = 0; i < 16; ++i) {
        const double a = i * M_PI / 8;
        cairo_move_to(cr, 0, 0);
        cairo_arc(cr, 0, 0, R * 0.62 * rays, a - 0.09, a + 0.09);
        cairo_close_path(cr);
    }
    cairo_set_source_rgba(cr, 1, 0.93, 0.45, 0.55 * (1 - 0.5 * clamp01((t - 0.7) / 0.3)));
    cairo_fill(cr);
    cairo_restore(cr);
    // Small stars fly out in two waves.
    for (int i = 0; i < 24; ++i) {
        // Even stars leave at once, odd ones 0.35 later. A flight lasts 0.6, so the second wave
        // lands at t = 0.95.
        const double start = (i % 2) * 0.35;
        const double p = clamp01((t - start) / 0.6);
        if (p <= 0) continue;
        const double a = i * (2 * M_PI / 24) + hash01(i, 3) * 0.4;
        // Fast at first and slowing: the base distance grows from 0.15 R to 0.65 R, then each
        // star's own factor of 0.8 to 1.1 spreads them out.
        const double dist = R * (0.15 + 0.5 * (1 - std::pow(1 - p, 2))) * (0.8 + 0.3 * hash01(i, 5));
        // Shrinks over the last tenth of the flight, from full size at p = 0.9 to half at p = 1.
        // Because p is clamped, a landed star stays at half size.
        const double size = R * (0.035 + 0.03 * hash01(i, 7)) * (p < 0.9 ? 1 : 1 - (p - 0.9) * 5);
        cairo_save(cr);
        cairo_translate(cr, cx + dist * std::cos(a), cy + dist * std::sin(a) * 0.8);
        starPath(cr, 0, 0, size, 0.45, p * 4 + i);
        setRgb(cr, kPalette[i % 7]);
        cairo_fill_preserve(cr);
        cairo_set_source_rgba(cr, 1, 1, 1, 0.9);
        cairo_set_line_width(cr, size * 0.2);
        cairo_stroke(cr);
        cairo_restore(cr);
    }
    // Confetti falls from the top.
    for (int i = 0; i < 40; ++i) {
        const double x = hash01(i, 11) * w;
        const double fall = (t * 1.3 + hash01(i, 13)) ;
        // The fraction of fall wraps a piece from bottom to top. The range of -0.05 h to 1.05 h
        // hides the jump beyond the edges. With a phase of 0.5 at t = 0.5, fall is 1.15 and y is
        // 0.115 h.
        const double y = std::fmod(fall, 1.0) * h * 1.1 - h * 0.05;
        if (t < hash01(i, 17) * 0.3) continue;
        cairo_save(cr);
        cairo_translate(cr, x, y);
        // Uses fall before wrapping, so the spin runs on smoothly when a piece returns to the top.
        cairo_rotate(cr, fall * 6 + i);
        setRgb(cr, kPalette[(i * 3) % 7]);
        cairo_rectangle(cr, -R * 0.012, -R * 0.025, R * 0.024, R * 0.05);
        cairo_fill(cr);
        cairo_restore(cr);
    }
    // The big smiling star in the middle pops, then bobs.
    const double pop = t < 0.25 ? easeOutBack(t / 0.25) : 1 + 0.05 * std::sin((t - 0.25) * 18);
    const double s = R * 0.45 * std::max(0.05, pop);
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_rotate(cr, 0.1 * std::sin(t * 9));
    std::string err;
    ctx.emoji.draw(cr, "star-struck", -s / 2, -s / 2, s, err);
    cairo_restore(cr);
}

void rainbow(cairo_t* cr, double w, double h, double t, const DrawContext& ctx) {
    // A rainbow drawn from left to right, clouds at its feet, then sparkles; its last frame stays.
    const double cx = w / 2, cy = h * 0.92, R = std::min(w * 0.46, h * 0.86);
    const double band = R * 0.085;
    const double draw = clamp01(t / 0.7);
    static const double bands[][3] = {{0.835, 0.29, 0.2}, {0.95, 0.55, 0.1}, {0.96, 0.86, 0.2},
                                      {0.2, 0.7, 0.35}, {0.2, 0.55, 0.9}, {0.5, 0.35, 0.75}};
    for (int i = 0; i < 6; ++i) {
        const double r = R - band * (i + 0.5);
        cairo_new_path(cr);
        // From pi the arc runs over the top to 2 pi, left to right, because y points down.
        cairo_arc(cr, cx, cy, r, M_PI, M_PI + M_PI * std::max(0.001, draw));
        setRgb(cr, bands[i]);
        // Two per cent wider than the spacing, so neighbouring bands overlap and no seam shows.
        cairo_set_line_width(cr, band * 1.02);
        cairo_stroke(cr);
    }
    std::string err;
    const double cloudT = clamp01((t - 0.55) / 0.3);
    if (cloudT > 0) {
        const double s = R * 0.5 * easeOutBack(cloudT);
        // R minus three bands is the middle of the six stripes, so each cloud is centred on a foot
        // of the rainbow.
        ctx.emoji.draw(cr, "cloud", cx - R + band * 3 - s / 2, cy - s * 0.75, s, err);
        ctx.emoji.draw(cr, "cloud", cx + R - band * 3 - s / 2, cy - s * 0.75, s, err);
    } else {
        const double s = R * 0.32;
        ctx.emoji.draw(cr, "cloud", cx - R + band * 3 - s / 2, cy - s * 0.75, s, err);
    }
    for (int i = 0; i < 14; ++i) {
        // Each sparkle has its own start between t = 0.3 and 0.9 and stays on afterwards, so the
        // last frame has them all.
        const double on = t - 0.3 - hash01(i, 21) * 0.6;
        if (on <= 0) continue;
        const double a = M_PI + hash01(i, 23) * M_PI;
        const double r = R * (0.4 + 0.75 * hash01(i, 29));
        const double tw = 0.5 + 0.5 * std::sin(on * 25 + i);
        sparkle(cr, cx + r * std::cos(a), cy + r * std::sin(a), band * (0.5 + 0.6 * tw), 0.95);
        cairo_save(cr);
        starPath(cr, cx + r * std::cos(a) + band, cy + r * std::sin(a) - band, band * 0.35 * tw, 0.45, 0);
        setRgb(cr, kPalette[2]);
        cairo_fill(cr);
        cairo_restore(cr);
    }
}

void banner(cairo_t* cr, double w, double h, double t, const std::string& text, const DrawContext& ctx) {
    // The level-passed sign: pops up, then its stars twinkle.
    const double pop = t < 0.4 ? easeOutBack(t / 0.4) : 1.0;
    cairo_save(cr);
    cairo_translate(cr, w / 2, h / 2);
    // The floor matters: a scale of 0 cannot be inverted and would put the cairo context into an
    // error state, after which it draws nothing.
    cairo_scale(cr, std::max(0.05, pop), std::max(0.05, pop));
    const double bw = w * 0.84, bh = h * 0.62;
    // Ribbon ends behind the board.
    for (int side = -1; side <= 1; side += 2) {
        // side mirrors the shape. The inner edge at 0.38 bw, about 0.32 w, lies under the board,
        // which reaches 0.42 w; so the board has to be painted after the ribbons.
        cairo_move_to(cr, side * bw * 0.38, -bh * 0.1);
        cairo_line_to(cr, side * w * 0.5, -bh * 0.1);
        cairo_line_to(cr, side * w * 0.44, bh * 0.2);
        cairo_line_to(cr, side * w * 0.5, bh * 0.5);
        cairo_line_to(cr, side * bw * 0.38, bh * 0.5);
        cairo_close_path(cr);
        cairo_set_source_rgb(cr, 0.0, 0.45, 0.7);
        cairo_fill(cr);
    }
    roundedRect(cr, -bw / 2, -bh / 2, bw, bh, bh * 0.35);
    cairo_set_source_rgb(cr, 0.9, 0.62, 0.0);
    cairo_fill_preserve(cr);
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_set_line_width(cr, h * 0.045);
    cairo_stroke(cr);
    const double white[4] = {1, 1, 1, 1}, edge[4] = {0.55, 0.3, 0.0, 1};
    drawText(cr, ctx.font, text, 0, 0, bh * 0.5, white, edge, bh * 0.08, bw * 0.78);
    cairo_restore(cr);
    if (t >= 0.3) {
        for (int i = 0; i < 6; ++i) {
            const double tw = 0.5 + 0.5 * std::sin(t * 30 + i * 1.7);
            // Stars 0 to 2 stand at 0.06, 0.11 and 0.16 of the width, and 3 to 5 mirror them at
            // 0.94, 0.89 and 0.84. They are drawn after the restore, so the pop does not scale
            // them.
            const double x = w * (i < 3 ? 0.06 + 0.05 * i : 0.94 - 0.05 * (i - 3));
            const double y = h * (0.15 + 0.33 * (i % 3));
            starPath(cr, x, y, h * (0.05 + 0.05 * tw), 0.45, t * 3 + i);
            setRgb(cr, kPalette[2]);
            cairo_fill_preserve(cr);
            cairo_set_source_rgba(cr, 0.55, 0.3, 0.0, 1);
            cairo_set_line_width(cr, h * 0.012);
            cairo_stroke(cr);
        }
    }
}

void reward(cairo_t* cr, double w, double h, double t, const std::string& number, const double* colour,
            const DrawContext& ctx) {
    // A medal with the new page's number bursts out over its tab, rays turning behind it.
    const double cx = w / 2, cy = h / 2, R = std::min(w, h) / 2;
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_rotate(cr, t * 1.5);
    for (int i = 0; i < 12; ++i) {
        const double a = i * M_PI / 6;
        cairo_move_to(cr, 0, 0);
        cairo_arc(cr, 0, 0, R * (0.7 + 0.3 * t), a - 0.13, a + 0.13);
        cairo_close_path(cr);
    }
    cairo_set_source_rgba(cr, 1, 0.9, 0.3, 0.7);
    cairo_fill(cr);
    cairo_restore(cr);
    const double pop = t < 0.5 ? easeOutBack(t / 0.5) : 1.0;
    // At rest the medal's points reach 1.25 * 0.55 R, about 0.69 R, and about 0.76 R at the peak
    // of the pop, leaving the ray ends visible around it.
    const double r = R * 0.55 * std::max(0.1, pop);
    starPath(cr, cx, cy, r * 1.25, 0.62, 0);
    setRgb(cr, colour);
    cairo_fill_preserve(cr);
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_set_line_width(cr, R * 0.06);
    cairo_stroke(cr);
    const double white[4] = {1, 1, 1, 1}, edge[4] = {0.2, 0.2, 0.2, 1};
    drawText(cr, ctx.font, number, cx, cy + r * 0.08, r * 0.95, white, edge, r * 0.12);
    // Steps of 1.3 radians space five sparkles almost evenly round the circle. Centre distance
    // plus size is 0.93 R, so they stay inside the frame.
    for (int i = 0; i < 5; ++i)
        sparkle(cr, cx + R * 0.85 * std::cos(i * 1.3 + t * 4), cy + R * 0.85 * std::sin(i * 1.3 + t * 4), R * 0.08, 1);
}

}  // namespace

// Returns a new surface that the caller must destroy, or nullptr with error set. index counts from
// 0 within this atlas.
cairo_surface_t* renderFrame(const Entry& atlas, int index, const DrawContext& ctx, std::string& error) {
    const int w = static_cast<int>(atlas.width), h = static_cast<int>(atlas.height);
    // With several "paint" steps the last one wins.
    const Op* paint = nullptr;
    for (const Op& op : atlas.ops)
        if (op.name == "paint") paint = &op;
    if (!paint || paint->args.empty()) {
        error = atlas.source + ": an atlas needs a \"paint KIND\" step";
        return nullptr;
    }
    // Progress over the whole animation; an atlas holding the second half of one continues it.
    const int frame = atlas.firstFrame + index;
    const int first = std::atoi(paint->opt("from", std::to_string(atlas.firstFrame)).c_str());
    const int last = std::atoi(paint->opt("to", std::to_string(atlas.lastFrame)).c_str());
    // With from 1 and to 30, an atlas whose first frame is 16 starts at 15/29, about 0.52. A
    // single frame gets t = 1, the finished picture.
    const double t = last > first ? static_cast<double>(frame - first) / (last - first) : 1.0;
    double colour[4] = {0, 0.62, 0.45, 1};
    if (paint->has("colour") && !parseColour(paint->opt("colour"), colour)) {
        error = atlas.source + ": unknown colour " + paint->opt("colour");
        return nullptr;
    }
    const std::string& kind = paint->args[0];
    // Checked before the surface exists, so this return has nothing to release.
    if (kind == "banner" && !paint->has("text")) {
        error = atlas.source + ": a banner needs text=\"WORDS\"";
        return nullptr;
    }
    // A new ARGB32 surface is fully transparent, so whatever a painter leaves untouched stays
    // see-through.
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
    cairo_t* cr = cairo_create(s);
    bool ok = true;
    if (kind == "cross") cross(cr, w, h, t);
    else if (kind == "stars") starBurst(cr, w, h, 0.12 + 0.88 * t, ctx);  // the first frame is held 0.5 s: show the star
    else if (kind == "ring") ring(cr, w, h, t, colour);
    else if (kind == "rainbow") rainbow(cr, w, h, t, ctx);
    else if (kind == "banner") banner(cr, w, h, t, ctx.manifest.inLanguage(atlas.unit, paint->opt("text"), ctx.lang), ctx);
    else if (kind == "reward") reward(cr, w, h, t, paint->opt("number", ""), colour, ctx);
    else ok = false;
    // Releases only the context's hold on the surface; s remains valid for the caller.
    cairo_destroy(cr);
    if (!ok) {
        cairo_surface_destroy(s);
        error = atlas.source + ": unknown animation " + kind;
        return nullptr;
    }
    return s;
}

// Writes the image first and the plist second, and returns false at the first failure with error
// set.
bool writeAtlas(const Entry& atlas, const DrawContext& ctx, const std::string& outDir, std::string& error) {
    const auto names = atlas.frameNames();
    const int n = static_cast<int>(names.size());
    const int fw = static_cast<int>(atlas.width), fh = static_cast<int>(atlas.height), pad = 2;
    // Near-square grid; frames keep a gap so filtering never bleeds between neighbours.
    int cols = std::max(1, static_cast<int>(std::ceil(std::sqrt(n * static_cast<double>(fh) / fw))));
    // For 30 frames of 200 by 100 the root of 15 rounds up to 4 columns, and 8 rows follow: a
    // sheet of 808 by 816 with the gaps. The cap avoids empty columns when there are few tall
    // frames.
    cols = std::min(cols, n);
    const int rows = (n + cols - 1) / cols;
    cairo_surface_t* sheet = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, cols * (fw + pad), rows * (fh + pad));
    cairo_t* cr = cairo_create(sheet);
    std::string plist =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        "<!DOCTYPE plist PUBLIC \"-//Apple//DTD PLIST 1.0//EN\" \"http://www.apple.com/DTDs/PropertyList-1.0.dtd\">\n"
        "<plist version=\"1.0\">\n<dict>\n    <key>frames</key>\n    <dict>\n";
    for (int i = 0; i < n; ++i) {
        cairo_surface_t* f = renderFrame(atlas, i, ctx, error);
        if (!f) {
            cairo_destroy(cr);
            cairo_surface_destroy(sheet);
            return false;
        }
        // Fills row by row, the gap lying to the right of and below each frame. With 4 columns of
        // 200 by 100 frames, frame 5 lands at x = 202, y = 102.
        const int x = (i % cols) * (fw + pad), y = (i / cols) * (fh + pad);
        cairo_set_source_surface(cr, f, x, y);
        cairo_paint(cr);
        // The context holds its own reference while f is its source, so our reference can go at
        // once.
        cairo_surface_destroy(f);
        // The rectangle leaves out the gap. Frames are stored whole and upright, which is why the
        // offset is zero and sourceSize equals the frame size.
        const std::string rect = "{{" + std::to_string(x) + "," + std::to_string(y) + "},{" + std::to_string(fw) +
                                 "," + std::to_string(fh) + "}}";
        const std::string size = "{" + std::to_string(fw) + "," + std::to_string(fh) + "}";
        plist += "        <key>" + names[i] + "</key>\n        <dict>\n" +
                 "            <key>frame</key>\n            <string>" + rect + "</string>\n" +
                 "            <key>offset</key>\n            <string>{0,0}</string>\n" +
                 "            <key>rotated</key>\n            <false/>\n" +
                 "            <key>sourceSize</key>\n            <string>" + size + "</string>\n" +
                 "        </dict>\n";
    }
    cairo_destroy(cr);
    // One name serves both the plist's metadata and the file written below, so the two cannot
    // disagree.
    const std::string image = atlas.atlasImage();
    plist += "    </dict>\n    <key>metadata</key>\n    <dict>\n"
             "        <key>format</key>\n        <integer>2</integer>\n"
             "        <key>size</key>\n        <string>{" +
             std::to_string(cols * (fw + pad)) + "," + std::to_string(rows * (fh + pad)) + "}</string>\n" +
             "        <key>textureFileName</key>\n        <string>" + image + "</string>\n" +
             "    </dict>\n</dict>\n</plist>\n";
    // If this fails, the plist on disk is left as it was.
    const bool pngOk = writePng(sheet, outDir + "/" + image, error);
    cairo_surface_destroy(sheet);
    if (!pngOk) return false;
    const std::string path = outDir + "/" + atlas.name, tmp = path + ".tmp";
    {
        // The enclosing block closes the stream before the rename, so buffered text reaches the
        // temporary file first.
        std::ofstream out(tmp, std::ios::binary);
        out << plist;
        if (!out) {
            error = "cannot write " + path;
            return false;
        }
    }
    // The temporary file is in the same folder, so on POSIX the rename replaces the old plist in
    // one step and a reader does not meet a half-written one.
    if (std::rename(tmp.c_str(), path.c_str()) != 0) {
        error = "cannot move " + tmp + " to " + path;
        return false;
    }
    return true;
}

}  // namespace assetgen
