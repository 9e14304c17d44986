#pragma once
// The vector emoji set (Iconify JSON, installed from npm by the build), drawn with librsvg.

#include <cairo.h>

#include <map>
#include <mutex>
#include <string>

namespace assetgen {

class EmojiSet {
public:
    /// Remembers the path; the file is read on first use, so runs with nothing to draw skip it.
    explicit EmojiSet(std::string iconsJson) : path_(std::move(iconsJson)) {}
    /// The SVG document of an emoji (aliases resolved), or empty when the set has no such name.
    std::string svg(const std::string& name) const;
    /// Draws the emoji into the square (x, y, size) of the current cairo user space.
    bool draw(cairo_t* cr, const std::string& name, double x, double y, double size, std::string& error) const;
    /// Problem met while reading the set, if any.
    const std::string& loadError() const;

private:
    void load() const;
    std::string path_;
    mutable std::once_flag loaded_;
    mutable std::string error_;
    mutable std::map<std::string, std::string> svgs_;  // name -> whole SVG document
};

}  // namespace assetgen
