/*
 * Turns an icon set in JSON into whole SVG documents and draws them through librsvg. The first
 * lookup, draw or error query reads the set once under a once flag; after that the map and the
 * error text are only read, so threads can share one set. A failed lookup while drawing reports
 * the loading problem if there was one, else the unknown name.
 */
#include "emoji.h"

#include <librsvg/rsvg.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

namespace assetgen {

void EmojiSet::load() const {
    std::ifstream in(path_);
    if (!in) {
        error_ = "cannot read the emoji set " + path_ + " (the build installs it with npm ci)";
        return;
    }
    // With exceptions turned off, bad JSON comes back as a discarded value, which the next test
    // catches.
    nlohmann::json doc = nlohmann::json::parse(in, nullptr, false);
    if (doc.is_discarded() || !doc.contains("icons")) {
        error_ = "the emoji set " + path_ + " is not Iconify JSON";
        return;
    }
    const double defW = doc.value("width", 16.0), defH = doc.value("height", 16.0);
    auto document = [&](const nlohmann::json& icon, bool hFlip) {
        const double w = icon.value("width", defW), h = icon.value("height", defH);
        const double left = icon.value("left", 0.0), top = icon.value("top", 0.0);
        std::ostringstream svg;
        svg << "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"" << left << ' ' << top << ' ' << w << ' ' << h
            << "\" width=\"" << w << "\" height=\"" << h << "\">";
        // Mirrors about the middle of the view box: x becomes 2 * left + w - x, so with left 2 and
        // w 16 the edges 2 and 18 swap places.
        if (hFlip) svg << "<g transform=\"translate(" << (2 * left + w) << " 0) scale(-1 1)\">";
        svg << icon.value("body", std::string());
        if (hFlip) svg << "</g>";
        svg << "</svg>";
        return svg.str();
    };
    for (auto& [name, icon] : doc["icons"].items()) svgs_[name] = document(icon, false);
    if (doc.contains("aliases"))
        for (auto& [name, alias] : doc["aliases"].items()) {
            const std::string parent = alias.value("parent", std::string());
            // The parent has to be among the icons themselves; an alias of another alias is left
            // out and later looks like an unknown name.
            if (!doc["icons"].contains(parent)) continue;
            svgs_[name] = document(doc["icons"][parent], alias.value("hFlip", false));
        }
}

const std::string& EmojiSet::loadError() const {
    std::call_once(loaded_, [this] { load(); });
    return error_;
}

std::string EmojiSet::svg(const std::string& name) const {
    std::call_once(loaded_, [this] { load(); });
    auto it = svgs_.find(name);
    return it == svgs_.end() ? std::string() : it->second;
}

bool EmojiSet::draw(cairo_t* cr, const std::string& name, double x, double y, double size, std::string& error) const {
    const std::string doc = svg(name);
    if (doc.empty()) {
        error = loadError().empty() ? "no emoji named " + name : loadError();
        return false;
    }
    GError* err = nullptr;
    RsvgHandle* handle = rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(doc.data()), doc.size(), &err);
    if (!handle) {
        error = "emoji " + name + ": " + (err ? err->message : "unreadable SVG");
        if (err) g_error_free(err);
        return false;
    }
    RsvgRectangle viewport{x, y, size, size};
    const bool ok = rsvg_handle_render_document(handle, cr, &viewport, &err);
    if (!ok) {
        error = "emoji " + name + ": " + (err ? err->message : "cannot draw");
        if (err) g_error_free(err);
    }
    g_object_unref(handle);
    return ok;
}

}  // namespace assetgen
