// The library operations of GameUtils that no current game needs but that
// the games' shared code offers.
#include <fmt/format.h>

#include <cmath>
#include <limits>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/random.h"
#include "engine/input/input.h"
#include "engine/tween/tweens.h"
#include "engine/ui/event_system.h"
#include "engine/ui/text.h"
#include "frame/constants/game_constants.h"
#include "frame/game_utils/game_utils.h"

namespace frame {

// Integer division drops the remainder before multiplying back: 5999 gives 5000 and 1999999 gives
// 1000000. Negative values leave through the first test.
int GameUtils::RoundDownInt(int v) {
  if (v < 5000) return v;
  if (v < 1000000) return v / 1000 * 1000;
  return v / 1000000 * 1000000;
}

std::int64_t GameUtils::RoundDownLong(std::int64_t v) {
  if (v <= 4999) return v;
  if (v < 1000000) return v / 1000 * 1000;
  if (v < 1000000000) return v / 1000000 * 1000000;
  if (v <= 999999999999) return v / 1000000000 * 1000000000;
  return v;
}

void GameUtils::SetAbbreviatedMoneyText(std::int64_t v, std::string& text) {
  Abbreviation a = Abbreviate(static_cast<double>(v));
  // Truncated before formatting because "{:.1f}" rounds: 1990 scales to 1.99, which would print as
  // "2.0" but is cut to 1.9 first.
  std::string number = HasTenths(a.scaled)
                           ? fmt::format("{:.1f}", std::trunc(a.scaled * 10.0) / 10.0)
                           : fmt::format("{}", static_cast<std::int64_t>(std::trunc(a.scaled)));
  // The pattern is checked when this runs, not at compile time, so its placeholders must suit the
  // number followed by the suffix.
  text = fmt::format(fmt::runtime(GameConstants::OfflineCashFormat), number, Suffixes[a.index]);
}

std::string GameUtils::FormatInvariant(int v) { return fmt::format("{}", v); }

bool GameUtils::IsPointerOverUI() {
  engine::EventSystem* events = engine::EventSystem::Current();
  if (!events) return false;
  std::vector<engine::RaycastResult> hits;
  events->RaycastAll(engine::Input::mousePosition(), hits);
  for (const auto& hit : hits) {
    // A hit whose object no longer resolves is skipped, and hits on other layers do not count.
    if (const engine::GameObject* go = hit.gameObject.Get(); go && go->layer() == UiLayer) {
      return true;
    }
  }
  return false;
}

engine::Vec3 GameUtils::FindNearestOrFarthest(std::span<engine::Transform* const> transforms,
                                              const engine::Transform* reference, bool farthest) {
  if (transforms.empty() || !reference) return engine::Vec3Zero;
  const engine::Vec3 origin = reference->position();
  engine::Vec3 best = engine::Vec3Zero;
  // Squared distances are never negative, so -1 lets even a transform at distance 0 win the
  // farthest search.
  float bestDistance = farthest ? -1.0f : std::numeric_limits<float>::infinity();
  for (engine::Transform* t : transforms) {
    if (!t || t == reference) continue;
    engine::Vec3 p = t->position();
    float d = engine::SqrMagnitude(p - origin);
    // Strict comparisons keep the earliest entry on a tie. If all entries were skipped, the zero
    // vector set above is returned.
    if (farthest ? d > bestDistance : d < bestDistance) {
      bestDistance = d;
      best = p;
    }
  }
  return best;
}

engine::Vec3 GameUtils::RandomJitterXZ(const engine::Vec3& position, float r) {
  float dx = engine::Random::Range(-r, r);
  float dz = engine::Random::Range(-r, r);
  return position + engine::Vec3(dx, 0.0f, dz);
}

void GameUtils::CountUpText(engine::Text& text, int from, int to) {
  engine::Ref<engine::Text> target(&text);
  // Shared by both tween callbacks, which run after this function has returned and so cannot refer
  // to a local.
  auto value = std::make_shared<float>(static_cast<float>(from));
  text.SetNumber(from);
  engine::tween::To<float>(
      [value] { return *value; },
      [value, target](float v) {
        *value = v;
        // The text may be destroyed during the two seconds, so the reference is resolved again on
        // each step.
        if (engine::Text* t = target.Get()) t->SetNumber(engine::RoundHalfToEven(v));
      },
      static_cast<float>(to), 2.0f)
      .SetTarget(text)
      .OnComplete([target, to] {
        // Writes the integer itself, since a float cannot hold every int: 16777217 would show as
        // 16777216.
        if (engine::Text* t = target.Get()) t->SetNumber(to);
      });
}

}  // namespace frame
