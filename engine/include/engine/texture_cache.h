#pragma once
// Shared textures by resource name. Textures no node uses any more are kept within a budget
// (those used longest ago go first), so a page visited again is often still warm while memory
// stays flat over a whole playthrough; pictures asked for ahead of time are kept until used.

#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "engine/texture.h"

namespace engine {

class TextureCache {
public:
    static TextureCache& instance();

    /// Loads once and shares. A missing or unreadable file logs one clear message and returns an
    /// invalid (0 × 0) texture, never null.
    TexturePtr get(const std::string& name);
    /// Drops every texture that no node (or atlas frame) uses any more, asked-for ones too.
    void removeUnused();
    /// Asks for these pictures ahead of their use, so that their decoding (on backends that
    /// decode in the background) is done when they are first drawn. They are loaded after the
    /// frame on show is drawn (asking never delays it) and kept, used or not, until they are used
    /// or the next request. Names that are not files are skipped silently.
    void prefetch(const std::vector<std::string>& names);
    /// prefetch() of every picture in the resource folder whose name starts with `prefix` and
    /// ends in ".png" (a level's pictures all start with "LevelN_").
    void prefetchNamesStartingWith(const std::string& prefix);
    /// Loads what was asked for since the last call; the director calls it after each frame.
    void loadAsked();
    /// Lets go of unused textures beyond the budget, used longest ago first. The director calls it
    /// once a frame, after the frame's nodes were released.
    void trim();
    /// Bytes of pixels (4 a pixel) that unused textures may keep (16 MiB unless set), and the
    /// total that they may fill up to together with those in use (96 MiB unless set): when more
    /// is in use, fewer unused ones stay, so memory does not creep up as pictures that stay
    /// loaded (atlases) pile up.
    void setUnusedBudget(std::size_t bytes) { unusedBudget_ = bytes; }
    void setHeldBudget(std::size_t bytes) { heldBudget_ = bytes; }
    /// Bytes of pixels of every texture held, and of those no node uses.
    std::size_t heldBytes() const;
    std::size_t unusedBytes() const;
    /// Reloads every loaded texture from its file (after the drawing surface was re-created).
    void reloadAll();
    /// Drops every texture (engine reset).
    void clear();
    std::size_t size() const { return textures_.size(); }
    /// The names of the textures held, in order.
    std::vector<std::string> names() const;
    bool contains(const std::string& name) const { return textures_.count(name) != 0; }

private:
    struct Entry {
        TexturePtr texture;
        std::uint64_t lastUsed = 0;  // trim() pass that last saw it in use
        bool asked = false;          // prefetched and not used yet
    };
    std::map<std::string, Entry> textures_;
    std::vector<std::string> askedNames_;
    std::string askedPrefix_;
    std::uint64_t pass_ = 0;
    std::size_t unusedBudget_ = std::size_t(16) << 20;
    std::size_t heldBudget_ = std::size_t(96) << 20;
};

/// The folder resource names are looked up in ("resources" by default).
void setResourceRoot(const std::string& folder);
const std::string& resourceRoot();
/// resourceRoot() + "/" + name, or the overlay's file of that name when it has one.
std::string resourcePath(const std::string& name);
/// Files of a folder under the resource root that stand in for the root's files of the same name
/// (one language's speech and worded pictures over the base set): "lang/es". Set it before
/// anything is loaded; what the caches hold keeps the file it was read from. Returns how many
/// files the folder has; with none (a missing or empty folder, or "") there is no overlay.
std::size_t setResourceOverlay(const std::string& folder);
const std::string& resourceOverlay();

}  // namespace engine
