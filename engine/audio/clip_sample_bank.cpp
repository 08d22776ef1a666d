/*
 * Finds the samples for a clip and caches them by name. A first request tries the WAV file, falls
 * back to a generated placeholder, and stores whichever it got.
 */
#include "engine/audio/clip_sample_bank.h"

#include <cmath>
#include <filesystem>
#include <string>
#include <system_error>

#include "engine/audio/placeholder_clip.h"
#include "engine/audio/wav_reader.h"
#include "engine/core/log.h"
#include "engine/data/data_assets.h"

namespace engine {

std::shared_ptr<const ClipSamples> ClipSampleBank::Get(const AudioClip& clip) {
  // Only the name is the key: a second clip of the same name gets the first one's samples, even if
  // its length differs.
  if (auto it = clips_.find(clip.name); it != clips_.end()) return it->second;
  const std::filesystem::path path =
      std::filesystem::path(DataAssets::Root()) / FileOf(clip.name);
  std::shared_ptr<const ClipSamples> samples;
  std::error_code ec;
  if (std::filesystem::is_regular_file(path, ec)) {
    std::string error;
    if (std::optional<ClipSamples> read = LoadWavFile(path.string(), error)) {
      // The file is used even when the lengths disagree: 2.04 s against a listed 2.00 s passes
      // quietly, 2.10 s warns.
      if (std::abs(read->seconds() - clip.length) > 0.05) {
        Log::Warning("Audio", "{} is {:.2f} s long; the clip \"{}\" is listed as {:.2f} s",
                     path.string(), read->seconds(), clip.name, clip.length);
      }
      samples = std::make_shared<const ClipSamples>(std::move(*read));
    } else {
      Log::Error("Audio", "{}; playing a placeholder for \"{}\"", error, clip.name);
    }
  }
  if (!samples) {
    samples = std::make_shared<const ClipSamples>(MakePlaceholderClip(clip.name, clip.length));
  }
  // Placeholders are cached too, so a file that failed to load is not tried again by this bank.
  clips_.emplace(clip.name, samples);
  return samples;
}

}  // namespace engine
