#pragma once
// The ".plist" frame list of an atlas: an XML property list with a "frames" dictionary, each
// frame giving "frame" = "{{x,y},{w,h}}" and optionally "sourceSize" = "{w,h}", and the image's
// name under "metadata"/"textureFileName".

#include <cstddef>
#include <string>
#include <vector>

#include "engine/types.h"

namespace engine {

struct FrameListEntry {
    std::string name;
    Rect rect;          // in the image, pixels; finite, with a size of zero or more
    Size originalSize;  // before trimming; the rectangle's size when the list does not say
};

struct FrameList {
    std::vector<FrameListEntry> frames;  // at least one
    std::string textureFileName;         // empty when the list does not name its image
};

/// Parses the text of a frame list; false with the reason in `error` when it is malformed.
bool parseFrameList(const char* data, std::size_t size, FrameList& out, std::string& error);

}  // namespace engine
