/*
 * Turns the bytes of a RIFF WAVE file into float samples. LoadWavFile reads the whole file and
 * passes it to ReadWav, which walks the chunks, notes the format fields and a view of the data,
 * and decodes once both have been found and checked. A failure returns an empty optional with the
 * reason in error; success leaves error as it was.
 */
#include "engine/audio/wav_reader.h"

#include <cstdint>
#include <algorithm>
#include <cmath>
#include <cstring>
#include <fstream>
#include <sstream>

namespace engine {
namespace {

constexpr std::uint16_t kFormatPcm = 1;
constexpr std::uint16_t kFormatFloat = 3;
constexpr std::uint16_t kFormatExtensible = 0xFFFE;

std::uint32_t Le32(const unsigned char* p) {
  return static_cast<std::uint32_t>(p[0]) | static_cast<std::uint32_t>(p[1]) << 8 |
         static_cast<std::uint32_t>(p[2]) << 16 | static_cast<std::uint32_t>(p[3]) << 24;
}

// U32 and U16 check no bounds; the caller must know that the bytes at `at` exist.
std::uint32_t U32(std::string_view b, std::size_t at) {
  return Le32(reinterpret_cast<const unsigned char*>(b.data() + at));
}

std::uint16_t U16(std::string_view b, std::size_t at) {
  const auto* p = reinterpret_cast<const unsigned char*>(b.data() + at);
  return static_cast<std::uint16_t>(p[0] | p[1] << 8);
}

// One sample of the given size, little-endian, as -1..1.
float Decode(const unsigned char* p, int bits, bool isFloat) {
  // The bit size is not looked at here: ReadWav admits float data at 32 bits only. NaN and
  // infinity become silence, so neither reaches a clip.
  if (isFloat) {
    float f;
    const std::uint32_t raw = Le32(p);
    std::memcpy(&f, &raw, sizeof f);
    return std::isfinite(f) ? std::clamp(f, -1.0f, 1.0f) : 0.0f;
  }
  switch (bits) {
    case 8:
      return (static_cast<float>(p[0]) - 128.0f) / 128.0f;  // unsigned
    case 16:
      return static_cast<float>(static_cast<std::int16_t>(p[0] | p[1] << 8)) / 32768.0f;
    case 24: {
      std::int32_t v = p[0] | p[1] << 8 | p[2] << 16;
      // Extends the sign of the 24-bit value: bytes FF FF FF read as 16777215, and subtracting
      // 16777216 gives -1.
      if (v & 0x800000) v -= 0x1000000;
      return static_cast<float>(v) / 8388608.0f;
    }
    default:
      return static_cast<float>(static_cast<double>(static_cast<std::int32_t>(Le32(p))) /
                                2147483648.0);
  }
}

}  // namespace

std::optional<ClipSamples> ReadWav(std::string_view bytes, std::string& error) {
  if (bytes.size() < 12 || bytes.substr(0, 4) != "RIFF" || bytes.substr(8, 4) != "WAVE") {
    error = "not a RIFF WAVE file";
    return std::nullopt;
  }
  std::uint16_t format = 0, channels = 0, bits = 0;
  std::uint32_t rate = 0;
  bool haveFormat = false;
  std::string_view data;
  bool haveData = false;
  // The condition guarantees a full 8-byte chunk header, so reading the size stays in bounds and
  // `available` cannot wrap below zero.
  for (std::size_t at = 12; at + 8 <= bytes.size();) {
    const std::string_view id = bytes.substr(at, 4);
    const std::uint32_t size = U32(bytes, at + 4);
    const std::size_t body = at + 8;
    const std::size_t available = bytes.size() - body;
    if (id == "fmt ") {
      if (size < 16 || size > available) {
        error = "the format chunk is cut off";
        return std::nullopt;
      }
      format = U16(bytes, body);
      channels = U16(bytes, body + 2);
      rate = U32(bytes, body + 4);
      bits = U16(bytes, body + 14);
      // An extensible header keeps the real format code in the first two bytes of its sub-format
      // field, at offset 24, hence the minimum of 26. A shorter one keeps 0xFFFE and is refused
      // below.
      if (format == kFormatExtensible && size >= 26) format = U16(bytes, body + 24);
      haveFormat = true;
    } else if (id == "data") {
      // A writer that streamed the file may leave the size too large: read
      // what is there.
      data = bytes.substr(body, std::min<std::size_t>(size, available));
      haveData = true;
      // The walk ends at the first data chunk, so the format chunk must come before it.
      break;
    }
    if (size > available) break;
    at = body + size + (size & 1u);  // chunks are padded to an even size
  }
  if (!haveFormat) {
    error = "no format chunk";
    return std::nullopt;
  }
  if (!haveData) {
    error = "no data chunk";
    return std::nullopt;
  }
  const bool isFloat = format == kFormatFloat;
  if (format != kFormatPcm && !isFloat) {
    error = "compressed WAVE (format " + std::to_string(format) + ") is not supported";
    return std::nullopt;
  }
  if (isFloat ? bits != 32 : (bits != 8 && bits != 16 && bits != 24 && bits != 32)) {
    error = std::to_string(bits) + "-bit samples are not supported";
    return std::nullopt;
  }
  if (channels != 1 && channels != 2) {
    error = std::to_string(channels) + " channels are not supported (1 or 2)";
    return std::nullopt;
  }
  if (rate < 1000 || rate > 384000) {
    error = "sample rate " + std::to_string(rate) + " is out of range";
    return std::nullopt;
  }
  const std::size_t bytesPerSample = bits / 8u;
  const std::size_t frameBytes = bytesPerSample * channels;
  // The division drops a trailing partial frame: 10 bytes of 16-bit stereo, at 4 bytes a frame,
  // give 2 frames. The checks above keep frameBytes from being zero.
  const std::size_t frames = data.size() / frameBytes;
  ClipSamples clip;
  clip.sampleRate = static_cast<int>(rate);
  clip.channels = channels;
  clip.frames = static_cast<std::int64_t>(frames);
  clip.samples.resize(frames * channels);
  const auto* p = reinterpret_cast<const unsigned char*>(data.data());
  for (std::size_t i = 0; i < clip.samples.size(); ++i) {
    clip.samples[i] = Decode(p + i * bytesPerSample, bits, isFloat);
  }
  return clip;
}

std::optional<ClipSamples> LoadWavFile(const std::string& path, std::string& error) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    error = "cannot open " + path;
    return std::nullopt;
  }
  std::ostringstream content;
  // An empty file inserts nothing, and ReadWav then refuses the empty string.
  content << in.rdbuf();
  const std::string bytes = content.str();
  // ReadWav works on views into `bytes`, but the clip it returns owns its samples.
  std::optional<ClipSamples> clip = ReadWav(bytes, error);
  if (!clip) error = path + ": " + error;
  return clip;
}

}  // namespace engine
