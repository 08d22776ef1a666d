// The 67 minimap over six bots standing down the lane.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/games/g67/g67_ui_fixture.h"

namespace g67::testing {
namespace {

// Base setup builds the lane; this adds the screens and selects map 1. A test that destroys a bot
// must null its entry in s_.bots, because the helpers dereference what they find there.
class G67MiniMapTest : public G67UiFixture {
 protected:
  void SetUp() override {
    G67UiFixture::SetUp();
    s_ = BuildScreens();
    progress_.world->SelectMap1();  // the route: checkpoint 0 to the lane's end
    Frames(1);
  }
  // Gives one flag per bot slot, in slot order. A null slot, a bot without a marker and an
  // inactive marker all read false, so markerCount or MarkerOf is needed to tell them apart.
  std::vector<bool> Shown() const {
    std::vector<bool> out;
    for (G67_BotHeal* bot : s_.bots) {
      engine::RectTransform* marker = bot ? s_.minimap->MarkerOf(*bot) : nullptr;
      out.push_back(marker && marker->gameObject().activeSelf());
    }
    return out;
  }
  // Lets half a second of game time pass rather than calling the minimap, so the expectations also
  // depend on it updating by itself within that time.
  void Refresh() { Seconds(0.5f); }

  Screens s_;
};

TEST_F(G67MiniMapTest, SixBotsShowTheFourNearestAndTheFarthest) {
  ASSERT_EQ(s_.minimap->markerCount(), 6u);
  Refresh();
  // Five of the six show: slots 0 to 3 are the four nearest and slot 5 the farthest, which leaves
  // slot 4 hidden.
  EXPECT_EQ(Shown(), (std::vector<bool>{true, true, true, true, false, true}));
  // The player's marker climbs with the player down the lane.
  const float atStart = s_.minimap->_avtImage->transform().localPosition().y;
  MoveTo(kCheckpoint1 + glm::vec3(0.0f, 0.5f, 2.0f));
  Refresh();
  EXPECT_GT(s_.minimap->_avtImage->transform().localPosition().y, atStart + 100.0f);
}

TEST_F(G67MiniMapTest, FourOrFewerBotsAreAllShownAndADestroyedBotsMarkerGoes) {
  Refresh();
  engine::RectTransform* gone = s_.minimap->MarkerOf(*s_.bots[1]);
  ASSERT_NE(gone, nullptr);
  // The reference tests false once its target is destroyed. The raw pointer cannot tell, so it is
  // not used after this.
  const engine::Ref<engine::RectTransform> goneMarker(gone);
  for (int i : {1, 2}) {
    runtime().Destroy(s_.bots[static_cast<std::size_t>(i)]->gameObject());
    s_.bots[static_cast<std::size_t>(i)] = nullptr;
  }
  Refresh();
  EXPECT_EQ(s_.minimap->markerCount(), 4u);
  EXPECT_FALSE(goneMarker);
  // Slot 4, hidden among six bots, now shows because only four are left.
  EXPECT_EQ(Shown(), (std::vector<bool>{true, false, false, true, true, true}));
}

TEST_F(G67MiniMapTest, APlaceOnTheStripIsClampedToTheRun) {
  const float height = s_.minimap->_miniMap->rect().height;
  const float marker = 28.0f;
  const glm::vec3 start = lane_.checkpoints[0]->transform().position();
  const glm::vec3 end = lane_.despawn->transform().position();
  struct Case {
    const char* name;
    glm::vec3 target;
    float y;
  };
  // The first and last targets lie outside the run, at -0.5 and 2 times its length. The low clamp
  // is 0, the high clamp is half a marker (14) below the strip's top.
  const std::vector<Case> cases = {
      {"behind the start", start - (end - start) * 0.5f, 0.0f},
      {"at the start", start, 0.0f},
      {"half way", (start + end) * 0.5f, height * 0.5f},
      {"past the end", end + (end - start), height - marker * 0.5f},
  };
  for (const Case& c : cases) EXPECT_NEAR(s_.minimap->PlaceY(c.target, marker), c.y, 0.01f) << c.name;
  // A run of no length keeps every marker at the bottom.
  s_.minimap->SetRoute(lane_.checkpoints[0], lane_.checkpoints[0]);
  // Exact equality also catches a division by the zero length, since NaN equals nothing.
  for (const Case& c : cases) EXPECT_EQ(s_.minimap->PlaceY(c.target, marker), 0.0f) << c.name;
  Refresh();
  for (G67_BotHeal* bot : s_.bots) {
    EXPECT_EQ(s_.minimap->MarkerOf(*bot)->transform().localPosition().y, 0.0f);
  }
}

TEST_F(G67MiniMapTest, ListedBotsAndPlayerAreMarkedInPlaceOfTheHealthFinds) {
  // A run whose bots carry another health hands its bots and player over.
  runtime().Destroy(s_.minimap->gameObject());
  Frames(1);
  std::vector<engine::GameObject*> listed;
  engine::GameObject* runner = nullptr;
  G67_MiniMap* minimap = nullptr;
  Build([&] {
    for (int i = 0; i < 2; ++i) {
      engine::GameObject& bot = Create("ListedBot" + std::to_string(i));
      bot.transform().SetPosition(BotPosition(i) + glm::vec3(4.0f, 0.0f, 0.0f));
      listed.push_back(&bot);
    }
    runner = &Create("Runner");
    runner->transform().SetPosition(lane_.despawn->transform().position());
    engine::Canvas& hud = frame::UiBuild::Canvas("RunHud", nullptr, 15);
    minimap = &BuildG67MiniMap(hud.transform());
    minimap->_player = engine::Ref<engine::GameObject>(runner);
    // Player and bots are listed inside the Build callback, before the next frame runs.
    for (engine::GameObject* bot : listed) minimap->_bots.emplace_back(bot);
  });
  Frames(1);
  // SetUp's selection came before this minimap existed, so the map is selected again to give it a
  // route.
  progress_.world->SelectMap1();
  Refresh();
  EXPECT_EQ(minimap->markerCount(), 2u);
  // The fixture's own bots are still alive here; having a list is what keeps them unmarked.
  for (G67_BotHeal* bot : s_.bots) EXPECT_EQ(minimap->MarkerOf(*bot), nullptr);
  for (engine::GameObject* bot : listed) {
    ASSERT_NE(minimap->MarkerOf(*bot), nullptr);
    EXPECT_TRUE(minimap->MarkerOf(*bot)->gameObject().activeSelf());
  }
  // The listed player stands at the run's end: the top of the strip.
  const float top = minimap->_miniMap->rect().height - minimap->_avtImage->rect().height * 0.5f;
  EXPECT_NEAR(minimap->_avtImage->transform().localPosition().y, top, 0.01f);
}

}  // namespace
}  // namespace g67::testing
