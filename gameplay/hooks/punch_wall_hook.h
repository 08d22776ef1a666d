#pragma once
// What the layers below the punch wall game may reach of it: the static
// wall multiplier, the game's wall manager while its scene runs, and two
// values of its ascend data. The punch wall game fills them; nothing here
// includes a game.
//
//   PunchWallHook::SetWallMultiplier(map.wallMultiplier);
//   if (auto* walls = PunchWallHook::WallManager()) walls->ApplyWallMultiplier();
//
//   if (PunchWallHook::AscendLevel() > 0 || PunchWallHook::BodyPartStrength(0) >= 20) ...
//
// The multiplier (1), the ascend level (0) and the strengths (0) are state of
// one run and start from those values in every run. The wall manager slot is
// wiring: it holds a function that looks the live manager up, so outside the
// punch wall game's scene it reads as absent.

#include <array>

namespace gameplay {

// The punch wall game's wall manager, as the callers below the game see it.
class PunchWallWalls {
 public:
  virtual ~PunchWallWalls() = default;
  // Rescales every wall to its base hit points times the static wall
  // multiplier (set just before the call) and moves the view back to the
  // first wall; damage already done is discarded.
  virtual void ApplyWallMultiplier() = 0;
};

class PunchWallHook {
 public:
  // Body-part ids of the strength values: arm, body, leg.
  static constexpr int kBodyPartCount = 3;
  using WallManagerLookup = PunchWallWalls* (*)();

  // 1 until a map sets it.
  static double WallMultiplier() { return wallMultiplier_; }
  static void SetWallMultiplier(double multiplier) { wallMultiplier_ = multiplier; }

  // The live wall manager; nullptr in every scene but the punch wall game's
  // (callers test it before any use).
  static PunchWallWalls* WallManager() { return lookup_ ? lookup_() : nullptr; }
  // The game installs how its manager is found (its static Instance).
  static void SetWallManagerLookup(WallManagerLookup lookup) { lookup_ = lookup; }

  // The ascend level; 0 until the punch wall game has loaded it in this run.
  static int AscendLevel() { return ascendLevel_; }
  // m_bodypartStrength: the player's strength per body part, all 0 until
  // the punch wall game has loaded them in this run.
  static const std::array<double, kBodyPartCount>& m_bodypartStrength() { return strength_; }
  // The strength of body part id; 0 for an id outside 0..2 (callers that
  // must tell that apart test IsBodyPart).
  static double BodyPartStrength(int id) {
    return IsBodyPart(id) ? strength_[static_cast<unsigned>(id)] : 0.0;
  }
  static bool IsBodyPart(int id) { return id >= 0 && id < kBodyPartCount; }

  // Written only by the punch wall game when it loads its ascend data.
  static void SetAscendLevel(int level) { ascendLevel_ = level; }
  static void SetBodyPartStrength(int id, double strength);

  // The values of a run's start (the lookup stays).
  static void ResetStatics();

 private:
  static inline double wallMultiplier_ = 1.0;
  static inline WallManagerLookup lookup_ = nullptr;
  static inline int ascendLevel_ = 0;
  static inline std::array<double, kBodyPartCount> strength_{};
};

}  // namespace gameplay
