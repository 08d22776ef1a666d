#pragma once
// Reads RIFF WAVE sound files into ClipSamples: PCM of 8, 16, 24 or 32 bits
// and 32-bit float, one or two channels, any sample rate. Anything else
// (compressed formats, more channels, a cut-off file) is refused with an
// error that says why; nothing throws.

#include <optional>
#include <string>
#include <string_view>

#include "engine/audio/clip_samples.h"

namespace engine {

// bytes is the whole file; error is set when the result is empty.
std::optional<ClipSamples> ReadWav(std::string_view bytes, std::string& error);
std::optional<ClipSamples> LoadWavFile(const std::string& path, std::string& error);

}  // namespace engine
