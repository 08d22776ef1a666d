/*
 * Turns the "tutorial" block of a layout file into a checked step graph. LoadTsunamiTutorial has
 * DataAssets read the file into the structs that the from_json functions fill, then hands the
 * graph to CheckTutorialGraph. An unreadable file or a reported fault is logged, and Standard()
 * takes the place of the whole graph; single steps are not repaired.
 */
#include "games/tsunami/tsunami_tutorial_layout.h"

#include <fmt/format.h>

#include <set>

#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "engine/data/data_assets.h"
#include "engine/data/json_fields.h"

namespace tsunami {

namespace {

constexpr std::string_view kLog = "TsunamiTutorial";

struct KindName {
  std::string_view name;
  TutorStepKind kind;
};
// A kind needs a row here as well as its enum value: without one its name counts as unknown, and a
// single step using it makes LoadTsunamiTutorial drop the whole graph.
constexpr KindName kKindNames[] = {
    {"fetch_brainrot", TutorStepKind::FetchBrainrot}, {"place_brainrot", TutorStepKind::PlaceBrainrot},
    {"collect_money", TutorStepKind::CollectMoney},   {"reach_money", TutorStepKind::ReachMoney},
    {"buy_speed", TutorStepKind::BuySpeed},           {"event", TutorStepKind::Event},
};

}  // namespace

// The fallbacks return this graph without passing it through CheckTutorialGraph, so an edit here
// must itself keep the names unique and the successors valid.
TsunamiTutorialLayout TsunamiTutorialLayout::Standard() {
  TsunamiTutorialLayout layout;
  layout.steps = {
      {"FetchBrainrot", "fetch_brainrot", true, {"PlaceBrainrot"}, ""},
      {"PlaceBrainrot", "place_brainrot", false, {"CollectMoney", "FetchBrainrot"}, ""},
      {"CollectMoney", "collect_money", true, {"ReachMoney"}, ""},
      {"ReachMoney", "reach_money", false, {"BuySpeed"}, ""},
      {"BuySpeed", "buy_speed", true, {"OpenGift"}, ""},
      {"OpenGift", "event", false, {}, std::string(kOpenGiftEvent)},
  };
  return layout;
}

void from_json(const nlohmann::json& j, TsunamiTutorialStepLayout& step) {
  engine::ReadField(j, "name", step.name);
  engine::ReadField(j, "kind", step.kind);
  engine::ReadOptional(j, "checkpoint", step.checkpoint, false);
  engine::ReadOptional(j, "next", step.next, std::vector<std::string>{});
  engine::ReadOptional(j, "event", step.event, std::string{});
}

void from_json(const nlohmann::json& j, TsunamiTutorialLayout& layout) {
  engine::ReadField(j, "steps", layout.steps);
}

void from_json(const nlohmann::json& j, TsunamiTutorialFile& file) {
  engine::ReadOptional(j, "tutorial", file.tutorial, TsunamiTutorialLayout::Standard());
}

bool ParseTutorStepKind(std::string_view name, TutorStepKind& kind) {
  for (const KindName& k : kKindNames) {
    if (k.name == name) {
      kind = k.kind;
      return true;
    }
  }
  return false;
}

std::string CheckTutorialGraph(const TsunamiTutorialLayout& layout) {
  if (layout.steps.empty()) return "the tutorial has no steps";
  std::set<std::string, std::less<>> names;
  for (const TsunamiTutorialStepLayout& step : layout.steps) {
    if (step.name.empty()) return "a step has no name";
    if (!names.insert(step.name).second) return fmt::format("step name \"{}\" is used twice", step.name);
  }
  // Successors need a second pass over the complete set of names because they may point either
  // way: PlaceBrainrot names CollectMoney, listed after it, and FetchBrainrot, listed before it.
  // Such a loop is allowed.
  for (const TsunamiTutorialStepLayout& step : layout.steps) {
    TutorStepKind kind{};
    if (!ParseTutorStepKind(step.kind, kind)) {
      return fmt::format("step \"{}\" has the unknown kind \"{}\"", step.name, step.kind);
    }
    // The event text is checked for the event kind alone; on another kind it is accepted whatever
    // it says.
    if (kind == TutorStepKind::Event && step.event != kOpenGiftEvent) {
      return fmt::format("step \"{}\" names the unknown event \"{}\"", step.name, step.event);
    }
    for (const std::string& next : step.next) {
      if (!names.contains(next)) {
        return fmt::format("step \"{}\" goes on to \"{}\", which is no step", step.name, next);
      }
    }
  }
  return {};
}

TsunamiTutorialLayout LoadTsunamiTutorial(std::string_view file) {
  const TsunamiTutorialFile* loaded = engine::DataAssets::Load<TsunamiTutorialFile>(file);
  if (!loaded) {
    engine::Log::Error(kLog, "{}: the tutorial cannot be read; the standard steps are used", file);
    return TsunamiTutorialLayout::Standard();
  }
  const std::string fault = CheckTutorialGraph(loaded->tutorial);
  if (!fault.empty()) {
    engine::Log::Error(kLog, "{} (/tutorial): {}; the standard steps are used", file, fault);
    return TsunamiTutorialLayout::Standard();
  }
  return loaded->tutorial;
}

}  // namespace tsunami
