/*
 * Finds mixer groups by name and turns their decibels into the linear gain that sources multiply
 * by. `SetFloat` writes the volume and `Gain` works it out anew on each call.
 */
#include "engine/audio/AudioMixer.h"

#include "engine/content/Fields.h"

#include <cmath>

namespace Engine {

Asset<AudioMixerGroup> AudioMixerGroup::Load(const std::string& name) {
    const std::size_t hash = name.find('#');
    const std::string mixerName = name.substr(0, hash);
    for (const auto& [groupName, group] : LoadAsset<AudioMixer>(mixerName)->groups) {
        // Without a '#' no group matches, and the load ends in the error below.
        if (hash != std::string::npos && name.compare(hash + 1, std::string::npos, groupName) == 0) return group;
    }
    throw ContentError(mixerName + ".json", "there is no group \"" + name + '"');
}

void AudioMixerGroup::Describe(Fields& fields) {
    fields("parameter", parameter);
    fields("volume", volume);
}

float AudioMixerGroup::Gain() const {
    // -20 decibels give 0.1, and 0 gives 1.
    return volume <= Silence ? 0.0f : std::pow(10.0f, volume / 20.0f);
}

void AudioMixer::Describe(Fields& fields) {
    fields("groups", groups);
    for (const auto& [name, group] : groups) fields.Check(group != nullptr, "a record for each group");
}

bool AudioMixer::SetFloat(std::string_view parameter, float decibels) {
    bool found = false;
    for (const auto& [name, group] : groups) {
        // Several groups may share a parameter, so the search goes on after a match.
        if (group->parameter != parameter) continue;
        group->volume = decibels;
        found = true;
    }
    return found;
}

} // namespace Engine
