#pragma once

#include "engine/content/Asset.h"

#include <string>
#include <string_view>

namespace Engine {

/// An Ogg Vorbis sound, mono or stereo: "sounds/click". Loading checks the file; decoding waits until it is played.
class AudioClip {
public:
    static Asset<AudioClip> Load(const std::string& name);

    float Length() const { return length; } ///< Seconds.
    std::string_view Bytes() const { return bytes; }

private:
    std::string bytes;
    float length = 0.0f;
};

} // namespace Engine
