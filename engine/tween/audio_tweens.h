#pragma once
// Audio shortcut: fades a source's volume. The source is the target
// (tween::Kill(&source) stops its fades); the tween ends without callbacks
// once the source is destroyed.

#include "engine/tween/tween.h"

namespace engine {

class AudioSource;

namespace tween {

Tween Fade(AudioSource& source, float endVolume, float duration);

}  // namespace tween
}  // namespace engine
