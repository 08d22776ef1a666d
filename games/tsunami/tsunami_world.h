#pragma once
// The round's world built in code from its layout: the base ground and the
// walled track, the rarity zones in track order (trigger box, relay, floor in
// the rarity colour, names on both edges), the shelter trenches between
// them (green floors labelled "SAFE"), the player's base and the bot
// bases with their name labels, the music swap line, the receive mat in front
// of the player's base, the mutation zone (inactive until the admin event)
// and the guide line to it. Inside a Runtime::Build.

#include <vector>

#include "brainrot/base/brainrot_base_manager.h"
#include "brainrot/manager/brainrot_manager.h"
#include "brainrot/model/brainrot_types.h"
#include "brainrot/mutation/mutation_zone.h"
#include "engine/core/object.h"
#include "engine/core/runtime.h"
#include "engine/render/world_text.h"
#include "games/tsunami/tb_music_swap.h"
#include "games/tsunami/tsunami_layout.h"
#include "games/tsunami/tsunami_spawn_zone.h"
#include "games/tsunami/tsunami_track.h"

namespace tsunami {

struct World {
  std::vector<TsunamiSpawnZone> zones;
  std::vector<TsunamiShelter> shelters;  // one after every zone but the last
  brainrot::Brainrot_BaseManager* playerBase = nullptr;
  std::vector<engine::Ref<brainrot::Brainrot_BaseManager>> botBases;
  std::vector<engine::Ref<engine::WorldText>> botNames;
  TB_MusicSwap* music = nullptr;
};

// The layout's placeholder materials ("#RRGGBB"; a bad colour is logged and white).
void RegisterMaterials(engine::Runtime& runtime, const TsunamiLayout& layout);
// Logs every zone whose rarity bucket is missing from the kind table or empty.
void CheckBuckets(const TsunamiLayout& layout, const brainrot::Brainrot_DataSO& kinds);
World BuildWorld(engine::Runtime& runtime, const TsunamiLayout& layout,
                 const brainrot::Brainrot_DataSO& kinds);
void BuildReceiveZone(engine::Runtime& runtime, const TsunamiLayout& layout);
brainrot::MutationZone& BuildMutationZone(engine::Runtime& runtime, const TsunamiLayout& layout,
                                          brainrot::BrainrotManager& manager);
void BuildGuide(engine::Runtime& runtime);

}  // namespace tsunami
