/*
 * Checks playback timing, mixing and the shipped sounds. The first test runs on game time alone,
 * the second renders a source through a loopback device into memory and compares peaks, and the
 * third decodes the sound files and inspects their samples. The define must precede alext.h, which
 * declares the loopback functions only when it is set.
 */
#define AL_ALEXT_PROTOTYPES
#include <AL/alext.h>

#include "engine/core/assets.h"
#include "engine/scene/object.h"
#include "platform/openal_device.h"
#include "support/testing.h"

namespace Kestrune {
namespace {

using namespace Testing;

constexpr int kRate = 44100;

TEST(Audio, ASourceKeepsTimeByPitchWithoutADevice) {
    AudioSource& source = Object::Create("sound").Add<AudioSource>();
    source.clip = AudioClip::Load("applause");
    source.pitch = 2;
    source.Play();
    // At pitch 2 the clip lasts half its seconds: 0.4 leaves it playing, the paused 10 seconds do
    // not count, and 0.2 more makes 0.6, past the end.
    RunSeconds(source.clip->seconds * 0.4f);
    source.Pause();
    RunSeconds(10);
    source.UnPause();
    EXPECT_TRUE(source.isPlaying());
    RunSeconds(source.clip->seconds * 0.2f);
    EXPECT_FALSE(source.isPlaying());
}

TEST(Audio, TheMixFollowsVolumeLoopAndPause) {
    ALCdevice* loopback = alcLoopbackOpenDeviceSOFT(nullptr);
    const ALCint format[] = {
        ALC_FORMAT_CHANNELS_SOFT, ALC_MONO_SOFT, ALC_FORMAT_TYPE_SOFT, ALC_FLOAT_SOFT, ALC_FREQUENCY, kRate, 0};
    const OpenAlDevice device(loopback, format);
    const auto peak = [&] {
        RunFrames(1);
        std::vector<float> mix(5 * kRate);
        alcRenderSamplesSOFT(loopback, mix.data(), ALCsizei(mix.size()));
        // The first of the five rendered seconds is left out, so the peak is that of the settled
        // mix.
        return *std::max_element(mix.begin() + kRate, mix.end());
    };
    AudioSource& source = Object::Create("sound").Add<AudioSource>();
    source.clip = AudioClip::Load("hooves");
    source.loop = true;
    source.Play();

    const float full = peak();
    EXPECT_GT(full, 0.2f);
    source.volume = 0.5f;
    EXPECT_NEAR(peak(), full / 2, 0.02f);
    source.Pause();
    EXPECT_LT(peak(), 1e-3f);
}

TEST(Audio, NoSoundClipsOrClicksWhereItBeginsEndsOrLoops) {
    const std::vector<std::string> files = Assets::List("sounds");
    ASSERT_FALSE(files.empty());
    for (const std::string& file : files) {
        const std::size_t folder = file.find('/') + 1;
        const AudioClipPtr clip = AudioClip::Load(file.substr(folder, file.rfind('.') - folder));
        const std::vector<std::int16_t> samples = clip->Decode();
        // The unary plus widens to int, so both arguments of max share a type and -(-32768) fits.
        EXPECT_LT(std::max(+std::ranges::max(samples), -std::ranges::min(samples)), 30000) << file;
        // Compares the first channel in the first and last frames, which meet when the clip loops.
        EXPECT_LT(std::abs(samples.front() - samples[samples.size() - clip->channels]), 1000) << file;
    }
}

}  // namespace
}  // namespace Kestrune
