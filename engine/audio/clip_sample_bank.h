#pragma once
// The samples behind each clip, loaded once per clip name: the file
// audio/<name>.wav under the data folder when there is one, otherwise a
// generated placeholder of the clip's listed length (placeholder_clip.h). A
// file that cannot be read is reported once and replaced by the placeholder.
// Main thread only; the samples it hands out are immutable and may be read
// from any thread.

#include <map>
#include <memory>
#include <string>

#include "engine/audio/audio_clip.h"
#include "engine/audio/clip_samples.h"

namespace engine {

class ClipSampleBank {
 public:
  std::shared_ptr<const ClipSamples> Get(const AudioClip& clip);
  // The file a clip would be read from, relative to the data folder.
  static std::string FileOf(const std::string& clipName) { return "audio/" + clipName + ".wav"; }

 private:
  std::map<std::string, std::shared_ptr<const ClipSamples>, std::less<>> clips_;
};

}  // namespace engine
