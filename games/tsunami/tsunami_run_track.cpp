/*
 * Keeps the wave launcher on the current map's track: while the component is enabled, each map
 * change runs Follow, which picks the track and passes its ends to the launcher.
 */
#include "games/tsunami/tsunami_run_track.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "games/g67/g67_world.h"

namespace tsunami {

void TsunamiRunTrack::OnEnable() {
  mapChanged_ = g67::G67_World::MapChangedEvent.Connect([this] { Follow(); });
}

void TsunamiRunTrack::OnDisable() { mapChanged_.Disconnect(); }

void TsunamiRunTrack::Follow() {
  const g67::G67_MapSwitch* world = g67::G67_MapSwitch::Current();
  const int map = world ? world->CurrentMap() : 1;
  GTS_WaveLauncher* launcher = m_launcher.Get();
  if (!launcher) return;
  // Maps count from one: with two tracks, map 2 reads index 1, while 0 or 3 is refused.
  if (map < 1 || static_cast<std::size_t>(map) > m_tracks.size()) {
    engine::Log::Error(gameObject().name(), "no wave track for map {}; the waves stay where they were", map);
    return;
  }
  const Track& track = m_tracks[static_cast<std::size_t>(map - 1)];
  launcher->SetTrack(track.start, track.end);
}

}  // namespace tsunami
