#include "engine/atlas_cache.h"

#include <cstdlib>
#include <pugixml.hpp>
#include <stdexcept>

#include "engine/log.h"
#include "engine/texture_cache.h"

namespace engine {

namespace {

struct ParsedFrame {
    std::string name;
    Rect rect;
    Size originalSize;
};

// "{{x,y},{w,h}}" or "{w,h}": every number in order, no more than `count`.
bool parseNumbers(const std::string& text, float* out, int count) {
    int found = 0;
    const char* p = text.c_str();
    while (*p) {
        if ((*p >= '0' && *p <= '9') || *p == '-' || *p == '+' || *p == '.') {
            char* end = nullptr;
            const float v = std::strtof(p, &end);
            if (end == p) return false;
            if (found == count) return false;
            out[found++] = v;
            p = end;
        } else if (*p == '{' || *p == '}' || *p == ',' || *p == ' ' || *p == '\t') {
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

std::string folderOf(const std::string& name) {
    const auto slash = name.find_last_of('/');
    return slash == std::string::npos ? std::string() : name.substr(0, slash + 1);
}

// Throws std::runtime_error with the reason when the list is malformed.
std::vector<ParsedFrame> parseFrames(pugi::xml_node frames) {
    std::vector<ParsedFrame> out;
    for (pugi::xml_node k = frames.child("key"); k; k = k.next_sibling("key")) {
        const std::string name = k.child_value();
        pugi::xml_node def = k.next_sibling();
        if (std::string(def.name()) != "dict") throw std::runtime_error("frame \"" + name + "\" has no dictionary");
        pugi::xml_node rectNode = valueOf(def, "frame");
        if (!rectNode) rectNode = valueOf(def, "textureRect");
        float r[4];
        if (!rectNode || !parseNumbers(rectNode.child_value(), r, 4) || r[2] < 0 || r[3] < 0)
            throw std::runtime_error("frame \"" + name + "\" has no valid \"frame\" rectangle");
        if (std::string(valueOf(def, "rotated").name()) == "true" || std::string(valueOf(def, "textureRotated").name()) == "true")
            throw std::runtime_error("frame \"" + name + "\" is rotated, which is not supported");
        ParsedFrame f{name, Rect(r[0], r[1], r[2], r[3]), Size(r[2], r[3])};
        pugi::xml_node sizeNode = valueOf(def, "sourceSize");
        if (!sizeNode) sizeNode = valueOf(def, "spriteSourceSize");
        if (sizeNode) {
            float s[2];
            if (!parseNumbers(sizeNode.child_value(), s, 2) || s[0] < 0 || s[1] < 0)
                throw std::runtime_error("frame \"" + name + "\" has a malformed \"sourceSize\"");
            f.originalSize = Size(s[0], s[1]);
        }
        out.push_back(std::move(f));
    }
    if (out.empty()) throw std::runtime_error("the \"frames\" dictionary is empty");
    return out;
}

}  // namespace

AtlasCache& AtlasCache::instance() {
    static AtlasCache* cache = new AtlasCache();  // never destroyed: other statics may still use it at exit
    return *cache;
}

bool AtlasCache::load(const std::string& plist) {
    if (isLoaded(plist)) return true;
    const std::string path = resourcePath(plist);
    pugi::xml_document doc;
    const pugi::xml_parse_result parsed = doc.load_file(path.c_str());
    if (!parsed) {
        logError("atlas", "cannot load frame list " + path + ": " + parsed.description());
        return false;
    }
    pugi::xml_node root = doc.child("plist").child("dict");
    pugi::xml_node frames = valueOf(root, "frames");
    if (!root || std::string(frames.name()) != "dict") {
        logError("atlas", "cannot load frame list " + path + ": no \"frames\" dictionary");
        return false;
    }
    std::vector<ParsedFrame> list;
    try {
        list = parseFrames(frames);
    } catch (const std::runtime_error& e) {
        logError("atlas", "cannot load frame list " + path + ": " + e.what());
        return false;
    }

    std::string image = valueOf(valueOf(root, "metadata"), "textureFileName").child_value();
    if (image.empty()) {
        const auto dot = plist.find_last_of('.');
        image = (dot == std::string::npos ? plist : plist.substr(0, dot)) + ".png";
    } else {
        image = folderOf(plist) + image;
    }
    TexturePtr texture = TextureCache::instance().get(image);  // logs when unreadable
    if (!texture->valid()) {
        logError("atlas", "frame list " + path + " is not loaded: its image " + image + " cannot be read");
        return false;
    }
    for (const ParsedFrame& f : list) {
        if (f.rect.maxX() > texture->width() || f.rect.maxY() > texture->height()) {
            logError("atlas", "cannot load frame list " + path + ": frame \"" + f.name + "\" lies outside " + image);
            return false;
        }
    }

    std::vector<std::string>& names = atlases_[plist];
    for (const ParsedFrame& f : list) {
        frames_[f.name] = std::make_shared<SpriteFrame>(f.name, texture, f.rect, f.originalSize);
        owner_[f.name] = plist;
        names.push_back(f.name);
    }
    return true;
}

void AtlasCache::unload(const std::string& plist) {
    auto it = atlases_.find(plist);
    if (it == atlases_.end()) return;
    for (const std::string& name : it->second) {
        auto owner = owner_.find(name);
        if (owner == owner_.end() || owner->second != plist) continue;  // a later atlas took the name
        owner_.erase(owner);
        frames_.erase(name);
    }
    atlases_.erase(it);
}

SpriteFramePtr AtlasCache::frame(const std::string& name) const {
    auto it = frames_.find(name);
    if (it != frames_.end()) return it->second;
    logErrorOnce("atlas", "no loaded atlas has the frame \"" + name + "\"");
    return nullptr;
}

void AtlasCache::clear() {
    atlases_.clear();
    frames_.clear();
    owner_.clear();
}

}  // namespace engine
