#pragma once
// What the mixer has sounding now, as the renderer plays it: one RenderVoice
// per voice of AudioMixer::Voices(), with the clip's samples from the bank
// and the gain that reaches the ears. A 3D source's gain is its audible
// volume times its rolloff at its distance from the listener, mixed by its
// spatial blend; with no listener every source is heard as 2D. Main thread.
//
//   renderer.Submit(CaptureVoices(runtime.Service<AudioMixer>(), bank));

#include <vector>

#include "engine/audio/audio_renderer.h"
#include "engine/audio/clip_sample_bank.h"

namespace engine {

class AudioMixer;

std::vector<RenderVoice> CaptureVoices(const AudioMixer& mixer, ClipSampleBank& bank);

}  // namespace engine
