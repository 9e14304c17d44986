/*
 * Shares one texture per image name and decides which ones stay in memory once nothing else holds
 * them. A name becomes a path through the resource root and the overlay, is read by the platform,
 * and is kept even if the read failed. Prefetching only records a request; loadAsked does the
 * reading and marks its entries, so that trim spares them until they are handed out, seen in use
 * or replaced by a new request. Use is judged by the shared pointer's count, so a texture the
 * cache drops lives on with its other holders.
 */
#include "engine/texture_cache.h"

#include <algorithm>
#include <filesystem>
#include <set>

#include "engine/log.h"
#include "engine/platform.h"

namespace engine {

namespace {
std::string& root() {
    static auto* folder = new std::string("resources");  // never destroyed, like the caches
    return *folder;
}

// The file names found in one folder below the root; resourcePath sends just these names there.
struct Overlay {
    std::string folder;
    std::set<std::string> names;
};
Overlay& overlay() {
    static auto* o = new Overlay();
    return *o;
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
    // A load that reports success with a zero or negative size counts as failed too, so a handle
    // it gave is released here.
    if (!p->loadImage(path, w, h, handle) || w <= 0 || h <= 0) {
        if (handle) p->releaseImage(handle);
        w = h = 0;
        handle = nullptr;
        logResourceProblem("texture", path, "cannot read image " + path + "; it is drawn as nothing (0 x 0)");
    }
}
}  // namespace

void setResourceRoot(const std::string& folder) { root() = folder; }
const std::string& resourceRoot() { return root(); }

std::string resourcePath(const std::string& name) {
    if (!name.empty() && name[0] == '/') return name;
    const Overlay& o = overlay();
    // Joining makes a temporary, which the const reference keeps alive to the end of the function.
    // With root "resources", folder "hd" and a.png listed, the result is resources/hd/a.png.
    const std::string& file = o.names.count(name) ? o.folder + "/" + name : name;
    if (root().empty()) return file;
    return root() + "/" + file;
}

// Set the root first: the folder is scanned once, under the root of that moment, and later files
// or roots do not change the list. With no file found the overlay stays off and 0 is returned.
std::size_t setResourceOverlay(const std::string& folder) {
    Overlay& o = overlay();
    o.folder.clear();
    o.names.clear();
    if (folder.empty()) return 0;
    std::error_code ec;
    const std::filesystem::path dir = root().empty() ? std::filesystem::path(folder) : std::filesystem::path(root()) / folder;
    for (std::filesystem::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec))
        if (it->is_regular_file(ec)) o.names.insert(it->path().filename().string());
    if (!o.names.empty()) o.folder = folder;
    return o.names.size();
}

const std::string& resourceOverlay() { return overlay().folder; }

TextureCache& TextureCache::instance() {
    static TextureCache* cache = new TextureCache();  // never destroyed: other statics may still use it at exit
    return *cache;
}

namespace {
// Four bytes per pixel, widened before multiplying so that large sizes do not overflow int; an
// empty texture counts 0.
std::size_t bytesOf(const Texture& t) { return std::size_t(t.width()) * std::size_t(t.height()) * 4; }
// The cache's own reference is the only one: no node or atlas frame holds the texture.
bool unused(const TexturePtr& t) { return t.use_count() == 1; }
}  // namespace

TexturePtr TextureCache::get(const std::string& name) {
    auto it = textures_.find(name);
    if (it != textures_.end()) {
        // Once handed out, the texture is judged by trim on its use alone.
        it->second.asked = false;
        return it->second.texture;
    }
    int w = 0, h = 0;
    void* handle = nullptr;
    readImage(name, w, h, handle);
    auto tex = std::make_shared<Texture>(name, w, h, handle);
    // A failed read is stored as well, so later calls return the empty texture without trying the
    // file again.
    textures_.emplace(name, Entry{tex, pass_, false});
    return tex;
}

// Replaces the earlier request and lifts its marks, which puts pictures no longer wanted back
// under trim's budget.
void TextureCache::prefetch(const std::vector<std::string>& names) {
    for (auto& [name, entry] : textures_) entry.asked = false;
    askedNames_ = names;
    askedPrefix_.clear();
}

void TextureCache::prefetchNamesStartingWith(const std::string& prefix) {
    prefetch({});
    askedPrefix_ = prefix;
}

void TextureCache::loadAsked() {
    if (askedNames_.empty() && askedPrefix_.empty()) return;
    std::vector<std::string> names;
    // Taking the names out empties the request, so a second call returns at once.
    names.swap(askedNames_);
    std::error_code ec;
    if (!askedPrefix_.empty()) {
        const std::string prefix = askedPrefix_;
        askedPrefix_.clear();
        for (std::filesystem::directory_iterator it(resourceRoot(), ec), end; !ec && it != end; it.increment(ec)) {
            const std::string name = it->path().filename().string();
            // At least one character must stand between prefix and ".png": for "Level4_" the name
            // "Level4_.png" fails, as 11 is not above 7 + 4.
            if (name.size() > prefix.size() + 4 && name.compare(0, prefix.size(), prefix) == 0 &&
                name.compare(name.size() - 4, 4, ".png") == 0)
                names.push_back(name);
        }
        std::sort(names.begin(), names.end());
    }
    for (const std::string& name : names) {
        auto it = textures_.find(name);
        if (it == textures_.end()) {
            // Without this test get would log the absent file and cache an empty texture for it.
            if (!std::filesystem::is_regular_file(resourcePath(name), ec)) continue;
            get(name);
            it = textures_.find(name);
        }
        // Set after get, since get clears the mark on entries it finds.
        it->second.asked = true;
    }
}

// Stamps what is in use with the new pass, then evicts idle textures, longest unused first, until
// they fit. With a held budget of 100, 70 kept and an unused budget of 50, idle ones may fill
// min(50, 30) = 30.
void TextureCache::trim() {
    ++pass_;
    std::vector<std::map<std::string, Entry>::iterator> idle;
    std::size_t idleBytes = 0, keptBytes = 0;
    for (auto it = textures_.begin(); it != textures_.end(); ++it) {
        Entry& e = it->second;
        if (!unused(e.texture)) {
            e.lastUsed = pass_;
            e.asked = false;
            keptBytes += bytesOf(*e.texture);
        } else if (!e.asked) {
            idle.push_back(it);
            idleBytes += bytesOf(*e.texture);
        } else {
            keptBytes += bytesOf(*e.texture);
        }
    }
    // Unused ones keep what room the ones in use (and asked for) leave in the total.
    const std::size_t room = heldBudget_ > keptBytes ? heldBudget_ - keptBytes : 0;
    const std::size_t allowed = std::min(unusedBudget_, room);
    if (idleBytes <= allowed) return;
    std::sort(idle.begin(), idle.end(), [](const auto& a, const auto& b) { return a->second.lastUsed < b->second.lastUsed; });
    for (auto it : idle) {
        if (idleBytes <= allowed) break;
        idleBytes -= bytesOf(*it->second.texture);
        // Erasing from a map leaves the other iterators in idle valid.
        textures_.erase(it);
    }
}

// Ignores budgets and prefetch marks, unlike trim.
void TextureCache::removeUnused() {
    for (auto it = textures_.begin(); it != textures_.end();) {
        if (unused(it->second.texture))
            it = textures_.erase(it);
        else
            ++it;
    }
}

std::vector<std::string> TextureCache::names() const {
    std::vector<std::string> out;
    for (const auto& [name, e] : textures_) out.push_back(name);
    return out;
}

std::size_t TextureCache::heldBytes() const {
    std::size_t bytes = 0;
    for (const auto& [name, e] : textures_) bytes += bytesOf(*e.texture);
    return bytes;
}

std::size_t TextureCache::unusedBytes() const {
    std::size_t bytes = 0;
    for (const auto& [name, e] : textures_)
        if (unused(e.texture)) bytes += bytesOf(*e.texture);
    return bytes;
}

// Refills each Texture object in place, so nodes holding its pointer get the new image without
// being told.
void TextureCache::reloadAll() {
    for (auto& [name, entry] : textures_) {
        Texture& tex = *entry.texture;
        if (tex.handle() && platform()) platform()->releaseImage(tex.handle());
        // Emptied before the read, so the texture does not keep a handle already released.
        tex.reset(0, 0, nullptr);
        int w = 0, h = 0;
        void* handle = nullptr;
        readImage(name, w, h, handle);
        tex.reset(w, h, handle);
    }
}

void TextureCache::clear() { textures_.clear(); }

}  // namespace engine
