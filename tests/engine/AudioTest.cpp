/*
 * Checks how long sources play, which sound files are refused and how loud the mixed result is.
 * The first tests run on a Testing::Stage and look at time and file contents, while the RealSound
 * fixture connects a Runtime to an OpenAlDevice that mixes into memory and measures the samples.
 */
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/OpenAlDevice.h"
#include "engine/audio/VorbisDecoder.h"
#include "engine/content/Fields.h"
#include "engine/platform/Application.h"
#include "engine/scene/Time.h"
#include "support/Stage.h"

#include <gmock/gmock.h>

#include <cmath>
#include <filesystem>
#include <numeric>

namespace Engine {
namespace {

// Needs a Stage or Runtime to be up, since the object is created in the running scene.
AudioSource& MakeSource(const std::string& clip) {
    auto& source = SceneObject::Create("Source").AddComponent<AudioSource>();
    source.SetClip(LoadAsset<AudioClip>(clip));
    return source;
}

TEST(AudioSources, PlayForTheClipsLengthOverThePitchEvenInSilenceAndWhilePaused) {
    Testing::Stage stage;
    AudioSource& source = MakeSource("sounds/level_up");
    Time::SetScale(0.0f);
    for (const float pitch : {1.0f, 2.0f}) {
        source.SetPitch(pitch);
        source.Play();
        // The time scale of 0 stops the game's clock, so unscaled time is the measure. At pitch 2
        // the clip must end after half its length, give or take a frame.
        const float start = Time::UnscaledNow();
        ASSERT_TRUE(stage.RunUntil([&] { return !source.IsPlaying(); }, 10.0f));
        EXPECT_NEAR(Time::UnscaledNow() - start, source.Clip()->Length() / pitch, Time::FixedDelta);
    }

    source.SetLoop(true);
    source.Play();
    stage.Run(3.0f * source.Clip()->Length());
    EXPECT_TRUE(source.IsPlaying());
    source.Object().SetActive(false);
    EXPECT_FALSE(source.IsPlaying());
}

TEST(AudioClips, RefuseADamagedFileByName) {
    const Testing::Stage stage;
    const std::string whole = ContentFiles::Read("sounds/level_up.ogg");
    std::string flipped = whole;
    flipped[whole.size() / 2] ^= 1;
    // Ogg pages begin with OggS, so a cut before the last one leaves pages that are whole in
    // themselves and just the end of the stream is missing. The flipped bit breaks a page's
    // checksum instead.
    const std::string wholePagesOnly = whole.substr(0, whole.rfind("OggS"));
    for (const std::string& bytes :
         {std::string(), std::string("RIFF"), whole.substr(0, whole.size() - 1), wholePagesOnly, flipped}) {
        ContentFiles::Provide("sounds/broken.ogg", bytes);
        EXPECT_THAT([] { AudioClip::Load("sounds/broken"); },
                    testing::ThrowsMessage<ContentError>(testing::HasSubstr("sounds/broken.ogg")));
    }
}

TEST(AudioClips, TellFromTheirHeadersWhatTheDecoderFinds) {
    const Testing::Stage stage;
    for (const auto& entry : std::filesystem::directory_iterator(Application::FindContentFolder() + "/sounds")) {
        const std::string name = "sounds/" + entry.path().stem().string();
        const std::string bytes = ContentFiles::Read(name + ".ogg");
        VorbisDecoder decoder(bytes);
        const std::optional<VorbisFacts> facts = ReadVorbisFacts(bytes);
        ASSERT_TRUE(facts && decoder.IsOpen()) << name;
        EXPECT_EQ(facts->channels, decoder.Channels()) << name;
        EXPECT_EQ(facts->sampleRate, decoder.SampleRate()) << name;
        EXPECT_EQ(facts->frames, decoder.FrameCount()) << name;
    }
    std::string notVorbis = ContentFiles::Read("sounds/level_up.ogg");
    notVorbis.replace(notVorbis.find("vorbis"), 6, "vorbiz");
    EXPECT_FALSE(ReadVorbisFacts(notVorbis));
}

class RealSound : public testing::Test {
protected:
    /// Runs the game and the mixer side by side and returns the root mean square of what came out.
    float Listen(float seconds) {
        // Holds a sixtieth of a second, so the device is drained at the pace of the game's steps.
        std::array<float, OpenAlDevice::MemorySampleRate / 60> samples{};
        const auto frames = static_cast<int>(seconds * 60.0f);
        double energy = 0.0;
        for (int frame = 0; frame < frames; ++frame) {
            runtime.Step(Time::FixedDelta);
            device.Mix(samples);
            // Adds the squares of the samples to the running sum, which stays a double. `seconds`
            // must span at least one frame, as the mean divides by their number.
            energy = std::inner_product(samples.begin(), samples.end(), samples.begin(), energy);
        }
        return static_cast<float>(std::sqrt(energy / frames / samples.size()));
    }

    // Declared before the runtime, which is given a pointer to it, so that it is built first and
    // destroyed last.
    OpenAlDevice device{OpenAlDevice::Output::Memory};
    Runtime runtime{{.contentFolder = Application::FindContentFolder(), .audio = &device}};
};

TEST_F(RealSound, FollowsTheVolumeAndTheMixersDecibels) {
    AudioSource& source = MakeSource("sounds/level_up");
    source.SetOutputGroup(LoadAsset<AudioMixerGroup>("audio/mixer#Sfx"));
    const auto loudness = [&](float volume, float decibels) {
        source.SetVolume(volume);
        EXPECT_TRUE(LoadAsset<AudioMixer>("audio/mixer")->SetFloat("SFXVolume", decibels));
        source.Play();
        return Listen(3.0f);
    };
    const float full = loudness(0.5f, 0.0f);
    ASSERT_GT(full, 0.005f);
    EXPECT_NEAR(loudness(0.25f, 0.0f) / full, 0.5f, 0.02f);
    // In amplitude, -20 decibels are a factor of 10^(-20 / 20) = 0.1.
    EXPECT_NEAR(loudness(0.5f, -20.0f) / full, 0.1f, 0.005f);
    EXPECT_LT(loudness(0.5f, -80.0f), 1e-6f);
}

TEST_F(RealSound, StreamsMusicThroughAStallAndRoundItsLoop) {
    AudioSource& music = MakeSource("sounds/music");
    music.SetLoop(true);
    music.Play();
    const float opening = Listen(2.0f);
    ASSERT_GT(opening, 0.005f);
    // Plays on to the end of the clip, so the next two seconds are the opening again and must be
    // about as loud as before.
    Listen(music.Clip()->Length() - 2.0f);
    EXPECT_NEAR(Listen(2.0f) / opening, 1.0f, 0.1f);

    // Five seconds are mixed without a game step in between, so the stream gets no refill from the
    // game. The music must be heard again once frames go on.
    std::vector<float> stall(5 * OpenAlDevice::MemorySampleRate);
    device.Mix(stall);
    EXPECT_GT(Listen(1.0f), 0.005f);
}

} // namespace
} // namespace Engine
