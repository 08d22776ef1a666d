#pragma once
// Sound clips as assets: a name and a length in seconds. A clip is what a
// source plays and what the mixer records; its samples, for a sound output,
// come from ClipSampleBank (a WAV file of the same name, or a generated
// placeholder of this length). Clips are shared and compared by identity;
// nullptr is "no clip".

#include <nlohmann/json_fwd.hpp>

#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace engine {

struct AudioClip {
  std::string name;
  float length = 0.0f;  // seconds
};

using AudioClipRef = std::shared_ptr<const AudioClip>;

AudioClipRef MakeAudioClip(std::string name, float length);

// A named set of clips read from a data asset:
//   {"clips": [{"name": "button", "length": 0.2}, {"name": "music_home", "length": 95.0}]}
// A malformed entry is skipped with an error naming the asset and the entry.
class AudioClipLibrary {
 public:
  AudioClipLibrary() = default;
  static AudioClipLibrary FromJson(const nlohmann::json& json, std::string_view source);
  // From a data asset (see DataAssets); empty when the file is missing.
  static AudioClipLibrary Load(std::string_view relativePath);

  void Add(AudioClipRef clip);
  // nullptr (with a warning) when there is no clip of that name.
  AudioClipRef Get(std::string_view name) const;
  bool Contains(std::string_view name) const;
  std::size_t size() const { return clips_.size(); }

 private:
  std::map<std::string, AudioClipRef, std::less<>> clips_;
};

}  // namespace engine
