#pragma once
// Frame atlases: the animation frames drawn, packed into one image and listed in a ".plist".

#include <string>

#include "paint.h"

namespace assetgen {

/// Draws every frame of an atlas entry, writes "<name>.png" and "<name>.plist" into outDir.
bool writeAtlas(const Entry& atlas, const DrawContext& ctx, const std::string& outDir, std::string& error);

/// Draws one frame (0-based index within the atlas) into a new surface of the frame size.
cairo_surface_t* renderFrame(const Entry& atlas, int index, const DrawContext& ctx, std::string& error);

}  // namespace assetgen
