#pragma once
// Stand-in sound for a clip that has a name and a length but no file, so
// that every play is heard. A sound is one soft blip filling the clip's
// length: a tone of its own pitch (chosen from the clip's name, so that two
// sounds differ), a short attack, a decay, and a fade to zero at the end. A
// music clip (its name starts with "music") is a quiet tune of a few notes
// of a scale chosen from its name, repeated over the clip's length. Both
// begin and end at zero, so a loop has no click. Mono, 48 kHz; the same name
// and length always give the same samples.

#include <string_view>

#include "engine/audio/clip_samples.h"

namespace engine {

bool IsMusicClipName(std::string_view name);
ClipSamples MakePlaceholderSound(std::string_view name, float seconds);
ClipSamples MakePlaceholderMusic(std::string_view name, float seconds);
// MakePlaceholderMusic for music names, MakePlaceholderSound otherwise.
ClipSamples MakePlaceholderClip(std::string_view name, float seconds);

}  // namespace engine
