#include "engine/audio/AudioClip.h"

#include "engine/audio/VorbisDecoder.h"
#include "engine/content/ContentFiles.h"

namespace Engine {

Asset<AudioClip> AudioClip::Load(const std::string& name) {
    const std::string file = name + ".ogg";
    auto clip = std::make_shared<AudioClip>();
    clip->bytes = ContentFiles::Read(file);
    if (!IsWholeOggStream(clip->bytes)) throw ContentError(file, "the sound is cut short, damaged or not Ogg");

    // The headers tell enough: setting up a decoder for every sound would make the start wait for all of them.
    const std::optional<VorbisFacts> facts = ReadVorbisFacts(clip->bytes);
    if (!facts || facts->channels > 2) throw ContentError(file, "expected mono or stereo Vorbis");
    clip->length = static_cast<float>(facts->frames) / static_cast<float>(facts->sampleRate);
    return clip;
}

} // namespace Engine
