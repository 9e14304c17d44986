#pragma once
// Shared textures by resource name.

#include <map>
#include <string>

#include "engine/texture.h"

namespace engine {

class TextureCache {
public:
    static TextureCache& instance();

    /// Loads once and shares. A missing or unreadable file logs one clear message and returns an
    /// invalid (0 × 0) texture, never null.
    TexturePtr get(const std::string& name);
    /// Drops every texture that no node (or atlas frame) uses any more.
    void removeUnused();
    /// Reloads every loaded texture from its file (after the drawing surface was re-created).
    void reloadAll();
    /// Drops every texture (engine reset).
    void clear();
    std::size_t size() const { return textures_.size(); }
    bool contains(const std::string& name) const { return textures_.count(name) != 0; }

private:
    std::map<std::string, TexturePtr> textures_;
};

/// The folder resource names are looked up in ("resources" by default).
void setResourceRoot(const std::string& folder);
const std::string& resourceRoot();
/// resourceRoot() + "/" + name.
std::string resourcePath(const std::string& name);

}  // namespace engine
