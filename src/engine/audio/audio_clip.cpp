/*
 * Loads Ogg Vorbis sounds and decodes them on demand. Loading keeps the compressed bytes, reads
 * the stream's properties and caches the clip by path for the rest of the run; decoding opens the
 * same bytes again.
 */
#include <map>

#define STB_VORBIS_HEADER_ONLY
#include <stb/stb_vorbis.h>

#include "engine/audio/audio_source.h"
#include "engine/core/assets.h"

namespace Kestrune {
namespace {

using Decoder = std::unique_ptr<stb_vorbis, decltype(&stb_vorbis_close)>;

// The decoder reads straight from the string's memory, so `ogg` must outlive it. It is null when
// the bytes cannot be opened.
Decoder Open(const std::string& ogg) {
    int error = 0;
    const auto* bytes = reinterpret_cast<const unsigned char*>(ogg.data());
    return {stb_vorbis_open_memory(bytes, int(ogg.size()), &error, nullptr), stb_vorbis_close};
}

}  // namespace

AudioClipPtr AudioClip::Load(std::string_view path) {
    static std::map<std::string, AudioClipPtr, std::less<>> loaded;
    if (const auto known = loaded.find(path); known != loaded.end()) return known->second;

    const std::string file = "sounds/" + std::string(path) + ".ogg";
    auto clip = std::make_shared<AudioClip>();
    clip->name = path;
    clip->_ogg = Assets::Read(file);
    const Decoder decoder = Open(clip->_ogg);
    if (!decoder) throw AssetError(file, "is not an Ogg Vorbis sound");
    const stb_vorbis_info info = stb_vorbis_get_info(decoder.get());
    clip->channels = info.channels;
    clip->sampleRate = int(info.sample_rate);
    clip->seconds = stb_vorbis_stream_length_in_seconds(decoder.get());
    // Reached only by a clip that opened, so a failed load is tried afresh next time.
    return loaded[clip->name] = clip;
}

std::vector<std::int16_t> AudioClip::Decode() const {
    const Decoder decoder = Open(_ogg);
    // The stream length counts samples per channel: 44100 of them in stereo need 88200 values.
    std::vector<std::int16_t> samples(std::size_t(stb_vorbis_stream_length_in_samples(decoder.get())) * channels);
    stb_vorbis_get_samples_short_interleaved(decoder.get(), channels, samples.data(), int(samples.size()));
    return samples;
}

}  // namespace Kestrune
