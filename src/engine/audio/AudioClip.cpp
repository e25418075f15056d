#include "engine/audio/AudioClip.h"

#include "engine/audio/VorbisDecoder.h"
#include "engine/content/ContentFiles.h"

namespace Engine {

Asset<AudioClip> AudioClip::Load(const std::string& name) {
    const std::string file = name + ".ogg";
    auto clip = std::make_shared<AudioClip>();
    clip->bytes = ContentFiles::Read(file);
    if (!IsWholeOggStream(clip->bytes)) throw ContentError(file, "the sound is cut short, damaged or not Ogg");

    VorbisDecoder decoder(clip->bytes);
    if (!decoder.IsOpen() || decoder.Channels() > 2) throw ContentError(file, "expected mono or stereo Vorbis");
    clip->length = static_cast<float>(decoder.FrameCount()) / static_cast<float>(decoder.SampleRate());
    return clip;
}

} // namespace Engine
