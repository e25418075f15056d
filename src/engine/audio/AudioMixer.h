#pragma once

#include "engine/content/Asset.h"

#include <map>
#include <string>
#include <string_view>

namespace Engine {

class Fields;

/// Sources that share one volume. As an asset it goes by its mixer and its name there: "audio/mixer#Sfx".
class AudioMixerGroup {
public:
    static constexpr float Silence = -80.0f; ///< Decibels; this and anything lower is not heard at all.

    static Asset<AudioMixerGroup> Load(const std::string& name);
    void Describe(Fields& fields);

    float Gain() const; ///< Linear.

private:
    friend class AudioMixer;

    std::string parameter; ///< The name under which the mixer exposes the volume.
    float volume = 0.0f;   ///< Decibels.
};

/// The groups that sources play through: `{"groups": {"Sfx": {"parameter": "SFXVolume", "volume": 0}}}`.
class AudioMixer {
public:
    void Describe(Fields& fields);

    /// Sets the volume, in decibels, of the groups exposed under that name. False when there is none.
    bool SetFloat(std::string_view parameter, float decibels);

private:
    friend class AudioMixerGroup;

    std::map<std::string, Asset<AudioMixerGroup>> groups;
};

} // namespace Engine
