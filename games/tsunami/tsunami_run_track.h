#pragma once
// The run's waves follow the 67 world switch: on every map change the
// launcher's start and end points move to the chosen map's track (m_tracks,
// map 1 first), as the 67 world moves its enemy spawner. Waves already
// under way finish on the map they were launched on; a map without a track
// keeps the launcher where it is (logged).

#include <vector>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/object.h"
#include "engine/math/math.h"
#include "games/tsunami/gts_wave_launcher.h"

namespace tsunami {

class TsunamiRunTrack : public engine::Component {
 public:
  struct Track {
    engine::Vec3 start{0.0f};
    engine::Vec3 end{0.0f};
  };

  // Scene data.
  engine::Ref<GTS_WaveLauncher> m_launcher;
  std::vector<Track> m_tracks;

  // Moves the launcher to the current map's track (map 1 without a world).
  void Follow();

  void OnEnable() override;
  void OnDisable() override;

 private:
  engine::ScopedConnection mapChanged_;
};

}  // namespace tsunami
