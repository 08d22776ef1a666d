#include "games/tsunami/tsunami_vip_area.h"

#include <algorithm>
#include <string>

#include "brainrot/yard/yard_looks.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/physics/primitive_colliders.h"
#include "games/tsunami/tsunami_look.h"

namespace tsunami {

namespace {

constexpr std::string_view kLog = "TsunamiVipArea";
constexpr float kMinMouth = 3.0f;      // a character walks through comfortably
constexpr float kMinDepth = 3.0f;      // room to stand beside the wall
constexpr float kWall = 1.0f;          // the track wall's and the fences' thickness
constexpr float kFenceHeight = 3.5f;   // above a jump from the track
constexpr float kTriggerDepth = 2.0f;  // at the barrier, so that a run along the wall passes
constexpr float kTriggerHeight = 4.0f;

// Black and gold, apart from every rarity zone's colour.
const engine::Color kFloor{0.14f, 0.12f, 0.1f, 1.0f};
const engine::Color kFence{0.62f, 0.47f, 0.12f, 1.0f};
const engine::Color kBarrier{1.0f, 0.84f, 0.15f, 1.0f};
const engine::Color kLabel{1.0f, 0.85f, 0.2f, 1.0f};

}  // namespace

std::optional<VipMouth> FindVipMouth(const TsunamiLayout& layout) {
  const TsunamiVipLayout& vip = layout.vip;
  if (vip.length <= 0.0f || vip.depth < kMinDepth) return std::nullopt;
  VipMouth mouth;
  mouth.side = vip.side < 0.0f ? -1.0f : 1.0f;
  // One wall's length of fence stands at each end of the mouth, on the track.
  const float start = layout.trackStartZ + kWall;
  const float end = layout.trackStartZ + layout.TrackLength() - kWall;
  mouth.from = std::max(vip.z - vip.length * 0.5f, start);
  mouth.to = std::min(vip.z + vip.length * 0.5f, end);
  if (mouth.to - mouth.from < kMinMouth) return std::nullopt;
  return mouth;
}

TB_VipZoneTrigger* BuildVipArea(engine::Runtime& runtime, const TsunamiLayout& layout,
                                UnlockVIPPopup& popup) {
  const std::optional<VipMouth> found = FindVipMouth(layout);
  if (!found) {
    if (layout.vip.length > 0.0f) {
      engine::Log::Error(
          kLog,
          "the VIP area at z {} (length {}, depth {}) does not fit beside the track; "
          "it is left out",
          layout.vip.z, layout.vip.length, layout.vip.depth);
    }
    return nullptr;
  }
  const VipMouth& mouth = *found;
  const float s = mouth.side;
  const float top = layout.groundY;
  const float edge = layout.trackWidth * 0.5f;  // the track's side; its wall runs outside it
  const float mid = (mouth.from + mouth.to) * 0.5f;
  const float length = mouth.to - mouth.from;
  const float inner = edge + kWall;              // the wall's outer face
  const float outer = inner + layout.vip.depth;  // the far fence's inner face
  const float fenceY = top + kFenceHeight * 0.5f;

  engine::GameObject& area = runtime.CreateGameObject("VipArea");
  // The floor under the pocket and its fences, level with the track.
  PaintedBox(runtime, "VipFloor", engine::Vec3(s * (edge + outer + kWall) * 0.5f, top - 0.5f, mid),
             engine::Vec3(outer + kWall - edge, 1.0f, length + 2.0f * kWall), kFloor, true,
             &area.transform());
  PaintedBox(runtime, "VipFenceFar", engine::Vec3(s * (outer + kWall * 0.5f), fenceY, mid),
             engine::Vec3(kWall, kFenceHeight, length + 2.0f * kWall), kFence, true,
             &area.transform());
  for (const float z : {mouth.from - kWall * 0.5f, mouth.to + kWall * 0.5f}) {
    PaintedBox(runtime, "VipFenceEnd", engine::Vec3(s * (edge + outer) * 0.5f, fenceY, z),
               engine::Vec3(outer - edge, kFenceHeight, kWall), kFence, true, &area.transform());
  }

  // The barrier in the mouth, with the sign above it.
  engine::GameObject& barrier = PaintedBox(
      runtime, "VipBarrier", engine::Vec3(s * (edge + kWall * 0.5f), fenceY, mid),
      engine::Vec3(kWall * 0.6f, kFenceHeight, length), kBarrier, true, &area.transform());
  brainrot::AddBillboardLabel(
      runtime, "VIP", engine::Vec3(s * (edge + kWall), top + kFenceHeight + 1.6f, mid), kLabel, 34);
  brainrot::AddBillboardLabel(runtime, "Safe from the waves",
                              engine::Vec3(s * (edge + kWall), top + kFenceHeight + 0.6f, mid),
                              kLabel, 16);

  // The walk-in trigger on the track's side of the barrier.
  engine::GameObject& zone = runtime.CreateGameObject("VipZoneTrigger", &area.transform());
  zone.transform().SetPosition(
      engine::Vec3(s * (edge - kTriggerDepth * 0.5f), top + kTriggerHeight * 0.5f, mid));
  zone.AddComponentWith<engine::BoxCollider>([&](engine::BoxCollider& b) {
    b.SetSize(engine::Vec3(kTriggerDepth, kTriggerHeight, length));
    b.SetTrigger(true);
  });
  return &zone.AddComponentWith<TB_VipZoneTrigger>([&](TB_VipZoneTrigger& t) {
    t.m_popup = engine::Ref<UnlockVIPPopup>(&popup);
    t.m_safeZones.emplace_back(&barrier);
  });
}

}  // namespace tsunami
