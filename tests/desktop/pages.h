#pragma once
// The pages the desktop tests look at, as the game lays them out on a fresh install: the title
// page, page 1 of the level select, and level 1.

#include <map>
#include <string>

#include "probe.h"

namespace probe {

class Pages {
public:
    Pages(std::string resources, int windowWidth = 800, int windowHeight = 480);
    /// Empty when every picture loaded, else what is missing.
    const std::string& error() const { return error_; }

    Page title();
    Page levelSelect();
    Page level1();
    /// Only the background picture, fitted to the window.
    Page page(const std::string& background);

private:
    const Picture& picture(const std::string& name);
    void add(Page& page, const std::string& name, float x, float y);

    std::string resources_;
    int width_, height_;
    std::map<std::string, Picture> pictures_;
    std::string error_;
};

/// View pixel of a design point in a window of the given size.
inline int viewX(float designX, int windowWidth = 800) { return int(designX * windowWidth / 800.0f); }
inline int viewY(float designY, int windowHeight = 480) { return windowHeight - int(designY * windowHeight / 480.0f); }

}  // namespace probe
