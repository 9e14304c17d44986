/*
 * Parses an atlas property list with pugixml, all or nothing: the first bad frame fails the whole
 * parse and leaves the result empty. parseFrameList finds the "frames" dictionary and parseFrames
 * goes through it, reading each frame with valueOf and parseNumbers. Keys and values are siblings
 * in this format, so a value is found as the node right after its key.
 */
#include "frame_list.h"

#include <cmath>
#include <cstdlib>
#include <pugixml.hpp>

namespace engine {

namespace {

// "{{x,y},{w,h}}" or "{w,h}": every number in order, no more than `count`, all finite.
bool parseNumbers(const char* p, float* out, int count) {
    int found = 0;
    while (*p) {
        if ((*p >= '0' && *p <= '9') || *p == '-' || *p == '+' || *p == '.') {
            char* end = nullptr;
            const float v = std::strtof(p, &end);
            // Tested before storing, so a surplus number fails instead of writing past the array.
            // end == p catches a lone sign or point, on which the loop would never advance.
            if (end == p || found == count || !std::isfinite(v)) return false;  // "-nan", "-inf", 1e99
            out[found++] = v;
            p = end;
        } else if (*p == '{' || *p == '}' || *p == ',' || *p == ' ' || *p == '\t') {
            // Punctuation is skipped without checking its place, so "1 2 3 4" reads the same as
            // "{{1,2},{3,4}}".
            ++p;
        } else {
            return false;
        }
    }
    return found == count;
}

// The value node that follows <key>name</key> inside a <dict>.
pugi::xml_node valueOf(pugi::xml_node dict, const char* key) {
    for (pugi::xml_node k = dict.child("key"); k; k = k.next_sibling("key"))
        if (std::string(k.child_value()) == key) return k.next_sibling();
    return {};
}

// pugixml gives a missing node an empty name, so it compares unequal and callers need no test for
// it first.
bool named(pugi::xml_node node, const char* name) { return std::string(node.name()) == name; }

bool parseFrames(pugi::xml_node frames, std::vector<FrameListEntry>& out, std::string& error) {
    for (pugi::xml_node k = frames.child("key"); k; k = k.next_sibling("key")) {
        const std::string name = k.child_value();
        const pugi::xml_node def = k.next_sibling();
        if (!named(def, "dict")) {
            error = "frame \"" + name + "\" has no dictionary";
            return false;
        }
        pugi::xml_node rectNode = valueOf(def, "frame");
        if (!rectNode) rectNode = valueOf(def, "textureRect");
        float r[4];
        // parseNumbers has to succeed before r[2] and r[3], the width and height, are looked at;
        // until then they may be unset.
        if (!rectNode || !parseNumbers(rectNode.child_value(), r, 4) || r[2] < 0 || r[3] < 0) {
            error = "frame \"" + name + "\" has no valid \"frame\" rectangle";
            return false;
        }
        if (named(valueOf(def, "rotated"), "true") || named(valueOf(def, "textureRotated"), "true")) {
            error = "frame \"" + name + "\" is rotated, which is not supported";
            return false;
        }
        FrameListEntry f{name, Rect(r[0], r[1], r[2], r[3]), Size(r[2], r[3])};
        pugi::xml_node sizeNode = valueOf(def, "sourceSize");
        if (!sizeNode) sizeNode = valueOf(def, "spriteSourceSize");
        if (sizeNode) {
            float s[2];
            if (!parseNumbers(sizeNode.child_value(), s, 2) || s[0] < 0 || s[1] < 0) {
                error = "frame \"" + name + "\" has a malformed \"sourceSize\"";
                return false;
            }
            f.originalSize = Size(s[0], s[1]);
        }
        out.push_back(std::move(f));
    }
    if (out.empty()) {
        error = "the \"frames\" dictionary is empty";
        return false;
    }
    return true;
}

}  // namespace

bool parseFrameList(const char* data, std::size_t size, FrameList& out, std::string& error) {
    out = FrameList{};
    pugi::xml_document doc;
    const pugi::xml_parse_result parsed = doc.load_buffer(data, size);
    if (!parsed) {
        error = parsed.description();
        return false;
    }
    const pugi::xml_node root = doc.child("plist").child("dict");
    if (!root || !named(valueOf(root, "frames"), "dict")) {
        error = "no \"frames\" dictionary";
        return false;
    }
    if (!parseFrames(valueOf(root, "frames"), out.frames, error)) {
        out = FrameList{};
        return false;
    }
    // Missing metadata yields empty nodes all the way, and the text of an empty node is an empty
    // string, so such a list still parses.
    out.textureFileName = valueOf(valueOf(root, "metadata"), "textureFileName").child_value();
    return true;
}

}  // namespace engine
