#pragma once
// Frames of loaded atlases, by frame name. An atlas is a ".plist" frame list (an XML property
// list with a "frames" dictionary, each frame giving "frame" = "{{x,y},{w,h}}" and optionally
// "sourceSize" = "{w,h}") beside the image named in its "metadata"/"textureFileName", or failing
// that the ".png" of the same base name.

#include <map>
#include <string>
#include <vector>

#include "engine/sprite_frame.h"

namespace engine {

class AtlasCache {
public:
    static AtlasCache& instance();

    /// Loads the frame list and its image. A missing or malformed list logs one clear message and
    /// adds nothing; returns whether frames were added. Loading an atlas that is loaded is a no-op.
    bool load(const std::string& plist);
    /// Forgets the atlas's frames. Frames held by running animations or sprites stay valid.
    void unload(const std::string& plist);
    /// The frame, or null (with one message) when no loaded atlas has it.
    SpriteFramePtr frame(const std::string& name) const;
    bool isLoaded(const std::string& plist) const { return atlases_.count(plist) != 0; }
    void clear();

private:
    std::map<std::string, std::vector<std::string>> atlases_;  // plist -> its frame names
    std::map<std::string, SpriteFramePtr> frames_;
    std::map<std::string, std::string> owner_;  // frame name -> the plist it came from
};

}  // namespace engine
