#include "engine/texture_cache.h"

#include "engine/log.h"
#include "engine/platform.h"

namespace engine {

namespace {
std::string& root() {
    static auto* folder = new std::string("resources");  // never destroyed, like the caches
    return *folder;
}

// Reads the image through the platform; on failure logs once and gives a 0 × 0 size.
void readImage(const std::string& name, int& w, int& h, void*& handle) {
    w = h = 0;
    handle = nullptr;
    Platform* p = platform();
    if (!p) {
        logErrorOnce("texture", "no platform is installed; \"" + name + "\" stays empty");
        return;
    }
    const std::string path = resourcePath(name);
    if (!p->loadImage(path, w, h, handle) || w <= 0 || h <= 0) {
        if (handle) p->releaseImage(handle);
        w = h = 0;
        handle = nullptr;
        logErrorOnce("texture", "cannot read image " + path + "; it is drawn as nothing (0 x 0)");
    }
}
}  // namespace

void setResourceRoot(const std::string& folder) { root() = folder; }
const std::string& resourceRoot() { return root(); }

std::string resourcePath(const std::string& name) {
    if (!name.empty() && name[0] == '/') return name;
    if (root().empty()) return name;
    return root() + "/" + name;
}

TextureCache& TextureCache::instance() {
    static TextureCache* cache = new TextureCache();  // never destroyed: other statics may still use it at exit
    return *cache;
}

TexturePtr TextureCache::get(const std::string& name) {
    auto it = textures_.find(name);
    if (it != textures_.end()) return it->second;
    int w = 0, h = 0;
    void* handle = nullptr;
    readImage(name, w, h, handle);
    auto tex = std::make_shared<Texture>(name, w, h, handle);
    textures_.emplace(name, tex);
    return tex;
}

void TextureCache::removeUnused() {
    for (auto it = textures_.begin(); it != textures_.end();) {
        if (it->second.use_count() == 1)
            it = textures_.erase(it);
        else
            ++it;
    }
}

void TextureCache::reloadAll() {
    for (auto& [name, tex] : textures_) {
        if (tex->handle() && platform()) platform()->releaseImage(tex->handle());
        tex->reset(0, 0, nullptr);
        int w = 0, h = 0;
        void* handle = nullptr;
        readImage(name, w, h, handle);
        tex->reset(w, h, handle);
    }
}

void TextureCache::clear() { textures_.clear(); }

}  // namespace engine
