#pragma once
// The tsunami tutorial's step graph, read from the "tutorial" block of a
// round's layout file (data/tsunami/tsunami_brainrot.json,
// escape_the_logs.json):
//
//   "tutorial": {"steps": [
//     {"name": "FetchBrainrot", "kind": "fetch_brainrot", "checkpoint": true,
//      "next": ["PlaceBrainrot"]},
//     {"name": "PlaceBrainrot", "kind": "place_brainrot",
//      "next": ["CollectMoney", "FetchBrainrot"]},
//     ...
//     {"name": "OpenGift", "kind": "event", "event": "open_gift", "next": []}]}
//
// Steps run in the order listed (checkpoints are numbered in that order);
// "next" names the successors a step completes with (0 = the first; none
// ends the tutorial). Kinds: fetch_brainrot, place_brainrot, collect_money,
// reach_money, buy_speed, event; the event step's "event" names what the
// scene does (open_gift). The texts are fixed by kind.
//
// A file without the block keeps the standard graph below. A graph that
// does not hold together (no steps, an unknown kind or event, a name used
// twice, a successor that names no step) is logged with the file and the
// standard graph is used instead, so a bad edit never leaves a player with
// a tutorial that ends early or cannot go on.

#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace tsunami {

enum class TutorStepKind { FetchBrainrot, PlaceBrainrot, CollectMoney, ReachMoney, BuySpeed, Event };

struct TsunamiTutorialStepLayout {
  std::string name;
  std::string kind;
  bool checkpoint = false;
  std::vector<std::string> next;
  std::string event;  // the event step's scene event
};
void from_json(const nlohmann::json& j, TsunamiTutorialStepLayout& step);

struct TsunamiTutorialLayout {
  std::vector<TsunamiTutorialStepLayout> steps;

  // The standard graph: fetch (checkpoint) -> place (0: collect, 1: fetch
  // after a drop) -> collect (checkpoint) -> reach money -> buy speed
  // (checkpoint) -> the gift event.
  static TsunamiTutorialLayout Standard();
};
void from_json(const nlohmann::json& j, TsunamiTutorialLayout& layout);

// The layout file seen for its "tutorial" block only.
struct TsunamiTutorialFile {
  TsunamiTutorialLayout tutorial = TsunamiTutorialLayout::Standard();
};
void from_json(const nlohmann::json& j, TsunamiTutorialFile& file);

inline constexpr std::string_view kOpenGiftEvent = "open_gift";

// The kind of a kind name; false for an unknown one.
bool ParseTutorStepKind(std::string_view name, TutorStepKind& kind);
// Empty when the graph holds together; else what is wrong.
std::string CheckTutorialGraph(const TsunamiTutorialLayout& layout);
// The graph of the file's "tutorial" block; the standard graph (logged) when
// the file cannot be read or its graph does not hold together.
TsunamiTutorialLayout LoadTsunamiTutorial(std::string_view file);

}  // namespace tsunami
