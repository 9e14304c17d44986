/*
 * Turns a frame list and its image into named sprite frames, looked up by frame name across the
 * loaded atlases. Loading reads and parses the list, gets the texture from the shared cache and
 * checks the frames before it touches the three maps, so a failed load registers no frames. When
 * two lists share a frame name the later load wins, and owner_ records the winner so that
 * unloading the earlier list leaves that frame in place.
 */
#include "engine/atlas_cache.h"

#include <cerrno>
#include <cstring>
#include <fstream>
#include <iterator>

#include "engine/log.h"
#include "engine/texture_cache.h"
#include "frame_list.h"

namespace engine {

namespace {

std::string folderOf(const std::string& name) {
    const auto slash = name.find_last_of('/');
    return slash == std::string::npos ? std::string() : name.substr(0, slash + 1);
}

// The whole file; false with errno set when it cannot be read.
bool readResourceText(const std::string& path, std::string& out) {
    // Cleared first so that an old error is not reported as this one; the fallbacks below cover a
    // stream that fails without setting errno.
    errno = 0;
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        if (errno == 0) errno = ENOENT;
        return false;
    }
    out.assign(std::istreambuf_iterator<char>(in), {});
    if (in.bad()) {
        if (errno == 0) errno = EIO;
        return false;
    }
    return true;
}

}  // namespace

AtlasCache& AtlasCache::instance() {
    static AtlasCache* cache = new AtlasCache();  // never destroyed: other statics may still use it at exit
    return *cache;
}

bool AtlasCache::load(const std::string& plist) {
    if (isLoaded(plist)) return true;
    const std::string path = resourcePath(plist);
    std::string text;
    if (!readResourceText(path, text)) {
        logResourceProblem("atlas", path, "cannot load frame list " + path + ": " + std::strerror(errno));
        return false;
    }
    FrameList list;
    std::string error;
    if (!parseFrameList(text.data(), text.size(), list, error)) {
        logResourceProblem("atlas", path, "cannot load frame list " + path + ": " + error);
        return false;
    }
    std::string image = list.textureFileName;
    // With no image named, the list's own name gets a new extension: "ui/a.plist" gives
    // "ui/a.png". A named image is relative to the list's folder, so "b.png" there gives
    // "ui/b.png".
    if (image.empty()) {
        const auto dot = plist.find_last_of('.');
        image = (dot == std::string::npos ? plist : plist.substr(0, dot)) + ".png";
    } else {
        image = folderOf(plist) + image;
    }
    TexturePtr texture = TextureCache::instance().get(image);  // logs when unreadable
    if (!texture->valid()) {
        logResourceProblem("atlas", path, "frame list " + path + " is not loaded: its image " + image + " cannot be read");
        return false;
    }
    for (const FrameListEntry& f : list.frames) {
        // Touching the edge is allowed: in a 256 pixel wide image, x 200 with width 56 passes and
        // width 57 fails the whole list.
        if (f.rect.maxX() > texture->width() || f.rect.maxY() > texture->height()) {
            logResourceProblem("atlas", path, "cannot load frame list " + path + ": frame \"" + f.name + "\" lies outside " + image);
            return false;
        }
    }

    std::vector<std::string>& names = atlases_[plist];
    for (const FrameListEntry& f : list.frames) {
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
        // This drops just the cache's reference; a holder of the shared frame keeps it and its
        // texture alive.
        frames_.erase(name);
    }
    atlases_.erase(it);
}

SpriteFramePtr AtlasCache::frame(const std::string& name) const {
    auto it = frames_.find(name);
    if (it != frames_.end()) return it->second;
    logMissingFrame(name, "no loaded atlas has the frame \"" + name + "\"");
    return nullptr;
}

void AtlasCache::clear() {
    atlases_.clear();
    frames_.clear();
    owner_.clear();
}

}  // namespace engine
