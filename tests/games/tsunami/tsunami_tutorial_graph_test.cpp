// The tutorial's step graph as scene data: read from the rounds' layout
// files, checked, and built into both round scenes.

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "engine/core/random.h"
#include "engine/core/scene_manager.h"
#include "engine/data/data_assets.h"
#include "gameplay/steps/tutorial_guide.h"
#include "gameplay/steps/tutorial_runner.h"
#include "games/tsunami/tb_round_controller.h"
#include "games/tsunami/tb_tutor_step_buy_speed.h"
#include "games/tsunami/tb_ui_shop_speed.h"
#include "games/tsunami/tsunami_layout.h"
#include "games/tsunami/tsunami_scenes.h"
#include "games/tsunami/tsunami_tutorial_layout.h"
#include "tests/frame/frame_fixture.h"
#include "tests/support/temp_dir.h"

namespace tsunami::testing {
namespace {

// The graph as "name kind [checkpoint] -> next, next" lines.
std::vector<std::string> Describe(const TsunamiTutorialLayout& layout) {
  std::vector<std::string> out;
  for (const TsunamiTutorialStepLayout& s : layout.steps) {
    std::string line = s.name + " " + s.kind + (s.checkpoint ? " checkpoint" : "") + " ->";
    for (const std::string& n : s.next) line += " " + n;
    if (!s.event.empty()) line += " event=" + s.event;
    out.push_back(line);
  }
  return out;
}

const std::vector<std::string> kStandard = {
    "FetchBrainrot fetch_brainrot checkpoint -> PlaceBrainrot",
    "PlaceBrainrot place_brainrot -> CollectMoney FetchBrainrot",
    "CollectMoney collect_money checkpoint -> ReachMoney",
    "ReachMoney reach_money -> BuySpeed",
    "BuySpeed buy_speed checkpoint -> OpenGift",
    "OpenGift event -> event=open_gift",
};

class TsunamiTutorialGraphTest : public frame::testing::FrameFixture {
 protected:
  void TearDown() override {
    engine::DataAssets::SetRoot("");
    engine::SceneRegistry::Clear();
    FrameFixture::TearDown();
  }
};

TEST_F(TsunamiTutorialGraphTest, BothRoundsCarryTheStandardGraph) {
  EXPECT_EQ(Describe(TsunamiTutorialLayout::Standard()), kStandard);
  for (std::string_view file : {kTsunamiLayoutFile, kEscapeLogsLayoutFile}) {
    SCOPED_TRACE(std::string(file));
    const TsunamiTutorialFile* loaded = engine::DataAssets::Load<TsunamiTutorialFile>(file);
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(Describe(loaded->tutorial), kStandard);
    EXPECT_TRUE(CheckTutorialGraph(loaded->tutorial).empty());
    EXPECT_NE(engine::DataAssets::Load<TsunamiLayout>(file), nullptr) << "the round's own reader ignores the block";
  }
  EXPECT_EQ(logs_.Count(engine::LogLevel::Error), 0);
}

// A graph that does not hold together is replaced whole by the standard one,
// with the file in the log; a file without the block keeps the standard
// graph quietly; a graph that holds together is taken as written.
TEST_F(TsunamiTutorialGraphTest, ABadGraphFallsBackToTheStandardOne) {
  struct Case {
    const char* name;
    const char* json;
    std::vector<std::string> graph;
    const char* logged;  // nullptr: nothing logged
  };
  const Case cases[] = {
      {"no block", R"({"kinds": "k.json"})", kStandard, nullptr},
      {"a graph of its own",
       R"({"tutorial": {"steps": [{"name": "A", "kind": "buy_speed", "checkpoint": true, "next": ["B"]},
                                   {"name": "B", "kind": "event", "event": "open_gift"}]}})",
       {"A buy_speed checkpoint -> B", "B event -> event=open_gift"},
       nullptr},
      {"no steps", R"({"tutorial": {"steps": []}})", kStandard, "no steps"},
      {"an unknown kind", R"({"tutorial": {"steps": [{"name": "A", "kind": "dance"}]}})", kStandard,
       "unknown kind \"dance\""},
      {"a successor that is no step",
       R"({"tutorial": {"steps": [{"name": "A", "kind": "reach_money", "next": ["Nowhere"]}]}})", kStandard,
       "\"Nowhere\", which is no step"},
      {"a name used twice",
       R"({"tutorial": {"steps": [{"name": "A", "kind": "reach_money"}, {"name": "A", "kind": "buy_speed"}]}})",
       kStandard, "used twice"},
      {"an unknown event", R"({"tutorial": {"steps": [{"name": "A", "kind": "event", "event": "party"}]}})",
       kStandard, "unknown event \"party\""},
      {"steps that are no list", R"({"tutorial": {"steps": 3}})", kStandard, "cannot be read"},
      {"a step without a kind", R"({"tutorial": {"steps": [{"name": "A"}]}})", kStandard, "cannot be read"},
  };
  engine::testing::TempDir root;
  engine::DataAssets::SetRoot(root.path());
  int n = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string file = "round" + std::to_string(n++) + ".json";
    std::ofstream(root.File(file)) << c.json;
    const int errors = logs_.Count(engine::LogLevel::Error);
    EXPECT_EQ(Describe(LoadTsunamiTutorial(file)), c.graph);
    if (c.logged) {
      EXPECT_TRUE(logs_.Contains(engine::LogLevel::Error, c.logged));
      EXPECT_TRUE(logs_.Contains(engine::LogLevel::Error, file));
    } else {
      EXPECT_EQ(logs_.Count(engine::LogLevel::Error), errors);
    }
  }
}

// Both round scenes build the steps under the runner in the graph's order
// and start them from the round controller: the player is pointed at a
// common brainrot, the pointer waits for the shop's x1 button.
TEST_F(TsunamiTutorialGraphTest, BothRoundScenesStartTheTutorialFromTheRound) {
  for (std::string_view sceneName : {kTsunamiBrainrotSceneName, kEscapeTheLogsSceneName}) {
    SCOPED_TRACE(std::string(sceneName));
    engine::Random::InitState(7);
    RegisterScenes();
    ASSERT_TRUE(runtime().sceneManager().LoadScene(std::string(sceneName)));
    Step(3);
    EXPECT_EQ(logs_.Count(engine::LogLevel::Error), 0);
    TB_RoundController* round = runtime().FindObjectOfType<TB_RoundController>();
    ASSERT_NE(round, nullptr);
    gameplay::TutorialRunner* runner = round->m_tutorial.Get();
    ASSERT_NE(runner, nullptr);
    EXPECT_FALSE(runner->RunOnStart);
    EXPECT_TRUE(runner->isRunning());
    std::vector<std::string> names;
    for (const engine::Ref<gameplay::TutorialStep>& s : runner->steps()) names.push_back(s->gameObject().name());
    EXPECT_EQ(names, (std::vector<std::string>{"FetchBrainrot", "PlaceBrainrot", "CollectMoney", "ReachMoney",
                                               "BuySpeed", "OpenGift"}));
    ASSERT_NE(runner->m_currentTutorial.Get(), nullptr);
    EXPECT_EQ(runner->m_currentTutorial->gameObject().name(), "FetchBrainrot");
    ASSERT_NE(runner->m_tutorialText.Get(), nullptr);
    EXPECT_EQ(runner->m_tutorialText->text(), "Grab a common brainrot on the track 0/5");
    gameplay::TutorialGuide* guide = gameplay::TutorialGuide::Instance();
    ASSERT_NE(guide, nullptr);
    ASSERT_NE(guide->m_line.Get(), nullptr);
    EXPECT_TRUE(guide->m_line->gameObject().activeSelf());
    EXPECT_NE(guide->m_pointGesture.Get(), nullptr);
    auto* buy = runner->gameObject().GetComponentInChildren<TB_TutorStepBuySpeed>(true);
    TB_UIShopSpeed* shop = runtime().FindObjectOfType<TB_UIShopSpeed>(true);
    ASSERT_NE(buy, nullptr);
    ASSERT_NE(shop, nullptr);
    EXPECT_EQ(buy->m_buySpeedButton.Get(), shop->_upgradeSpeedButton.Get());
    ASSERT_NE(buy->m_shopZone.Get(), nullptr);
    EXPECT_EQ(buy->m_shopZone->name(), "SpeedShopZone");
    engine::SceneRegistry::Clear();
    RestartRuntime();
  }
}

}  // namespace
}  // namespace tsunami::testing
