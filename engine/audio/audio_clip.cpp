/*
 * Turns JSON into a name-to-clip map and answers lookups in it. Load fetches the document and
 * passes it to FromJson, which checks each entry, builds the good ones with MakeAudioClip and
 * stores them with Add. Bad input is logged and skipped or given a default, so the caller gets a
 * library in either case, perhaps an empty one.
 */
#include "engine/audio/audio_clip.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <optional>

#include "engine/core/log.h"
#include "engine/data/data_assets.h"
#include "engine/data/json_read.h"

namespace engine {

// A NaN, infinite or negative length becomes 0. AudioSource::Advance finishes such a clip at its
// first step, even when it is set to loop.
AudioClipRef MakeAudioClip(std::string name, float length) {
  if (!std::isfinite(length) || length < 0.0f) length = 0.0f;
  return std::make_shared<const AudioClip>(AudioClip{std::move(name), length});
}

AudioClipLibrary AudioClipLibrary::FromJson(const nlohmann::json& json, std::string_view source) {
  AudioClipLibrary library;
  if (!json.is_object() || !json.contains("clips") || !json["clips"].is_array()) {
    Log::Error("Audio", "{}: expected an object with a \"clips\" array", source);
    return library;
  }
  const auto& clips = json["clips"];
  for (std::size_t i = 0; i < clips.size(); ++i) {
    const auto& entry = clips[i];
    if (!entry.is_object() || !entry.contains("name") || !entry["name"].is_string() ||
        entry["name"].get<std::string>().empty()) {
      Log::Error("Audio", "{}: clips[{}] has no name; skipped", source, i);
      continue;
    }
    const std::string name = entry["name"].get<std::string>();
    float length = 0.0f;
    if (entry.contains("length")) {
      const std::optional<float> given = JsonAs<float>(entry["length"]);
      if (!given || *given < 0.0f) {
        Log::Error("Audio", "{}: clips[{}] ({}) has a bad length; using 0", source, i, name);
      } else {
        length = *given;
      }
    }
    // Add overwrites an entry of the same name, so this test is what keeps the first one: "a" at
    // 1.0 followed by "a" at 2.0 leaves 1.0.
    if (library.Contains(name)) {
      Log::Error("Audio", "{}: clip \"{}\" is listed twice; the first is kept", source, name);
      continue;
    }
    library.Add(MakeAudioClip(name, length));
  }
  return library;
}

AudioClipLibrary AudioClipLibrary::Load(std::string_view relativePath) {
  const nlohmann::json* document = DataAssets::LoadJson(relativePath);
  return document ? FromJson(*document, relativePath) : AudioClipLibrary();
}

void AudioClipLibrary::Add(AudioClipRef clip) {
  // std::move is only a cast; the pointer is emptied by the assignment, after clip->name has been
  // read as the key.
  if (clip) clips_[clip->name] = std::move(clip);
}

AudioClipRef AudioClipLibrary::Get(std::string_view name) const {
  auto it = clips_.find(name);
  if (it == clips_.end()) {
    Log::Warning("Audio", "no clip named \"{}\"", name);
    return nullptr;
  }
  return it->second;
}

bool AudioClipLibrary::Contains(std::string_view name) const {
  return clips_.find(name) != clips_.end();
}

}  // namespace engine
