// The course's shared widgets on the HUD: a five-row leaderboard of
// checkpoints reached (the player on the third row, under its saved name)
// and the skin and wing shop buttons, which open the hub's shops when the
// hub holds them (and only log otherwise).

#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/math/color.h"
#include "engine/ui/text.h"
#include "engine/ui/text_anchor.h"
#include "frame/constants/game_constants.h"
#include "frame/popup/ui_build.h"
#include "gameplay/course/course_build.h"
#include "gameplay/widgets/general_leader_board.h"
#include "gameplay/widgets/hub_popup_buttons.h"

namespace gameplay {
namespace {

constexpr int kRows = 5;
constexpr float kRowHeight = 28.0f;
constexpr float kFontSize = 20.0f;
// Where the board's top and the shop buttons are, from the top of the HUD:
// in the right column, between the quest panel and the tutorial tab, and
// above the crouch button.
constexpr float kBoardTop = 258.0f;
constexpr float kButtonsY = 590.0f;

// The player's row shows its checkpoint; the other rows are the racers the
// checkpoint manager knows (named from the shared bot names), or empty.
class CourseLeaderBoard : public General_LeaderBoard {
 public:
  void Start() override {
    if (tmpl::Parkour_CheckpointManager* m = manager.Get()) {
      connections_.Connect(m->OnCheckpointChanged, [this] { Refresh(); });
    }
    Refresh();
  }
  // The bots' progress raises no event: refreshed twice a second.
  void Update() override {
    sinceRefresh_ += engine::Time::deltaTime();
    if (sinceRefresh_ < kRefreshSeconds) return;
    sinceRefresh_ = 0.0f;
    Refresh();
  }
  void SetValue(double value) override {
    if (!HasPlayerRow()) return;
    if (engine::Text* t = txtValue[static_cast<std::size_t>(playerRowIndex)].Get()) {
      t->SetNumber(static_cast<long>(value));
    }
  }
  void Refresh() {
    const tmpl::Parkour_CheckpointManager* m = manager.Get();
    std::size_t bot = 0;
    for (int row = 0; row < static_cast<int>(txtName.size()); ++row) {
      const auto i = static_cast<std::size_t>(row);
      if (engine::Text* t = txtIndex[i].Get()) t->SetNumber(row + 1);
      if (row == playerRowIndex) continue;
      const tmpl::CheckpointParticipant* racer =
          m && bot < m->m_bots.size() ? m->m_bots[bot].Get() : nullptr;
      if (engine::Text* t = txtName[i].Get()) {
        t->SetText(racer ? racer->gameObject().name()
                         : std::string(frame::GameConstants::BotNames[bot]));
      }
      if (engine::Text* t = txtValue[i].Get()) {
        t->SetText(racer ? std::to_string(racer->CurrentCheckpointId) : "-");
      }
      ++bot;
    }
    SetPlayerRow(m ? m->PlayerCheckpointIndex() : 0);
  }

  engine::Ref<tmpl::Parkour_CheckpointManager> manager;

 private:
  static constexpr float kRefreshSeconds = 0.5f;
  engine::ConnectionSet connections_;
  float sinceRefresh_ = 0.0f;
};

void BuildLeaderBoard(CourseBuild& build) {
  const float height = kRowHeight * (kRows + 1) + 10.0f;
  engine::Image& panel = frame::UiBuild::Image(
      "LeaderBoard", build.hud, frame::UiBuild::kTopRight, {-160.0f, -kBoardTop - height / 2.0f},
      {300.0f, height}, "", engine::Color{0.1f, 0.1f, 0.15f, 0.55f});
  panel.SetRaycastTarget(false);
  auto& board = panel.gameObject().AddComponentWith<CourseLeaderBoard>(
      [&](CourseLeaderBoard& b) { b.manager = &build.checkpoints; });
  const auto row = [&](int i) { return height / 2.0f - 5.0f - kRowHeight * (i + 0.5f); };
  frame::UiBuild::Label("Title", panel.transform(), frame::UiBuild::kCentre, {0.0f, row(0)},
                        {280.0f, kRowHeight}, "Checkpoints", kFontSize);
  for (int i = 0; i < kRows; ++i) {
    const float y = row(i + 1);
    const std::string n = std::to_string(i);
    board.txtIndex.emplace_back(&frame::UiBuild::Label("Rank" + n, panel.transform(),
                                                       frame::UiBuild::kCentre, {-120.0f, y},
                                                       {40.0f, kRowHeight}, "", kFontSize));
    engine::Text& name =
        frame::UiBuild::Label("Name" + n, panel.transform(), frame::UiBuild::kCentre, {-10.0f, y},
                              {170.0f, kRowHeight}, "", kFontSize);
    name.SetAlignment(engine::TextAnchor::MiddleLeft);
    board.txtName.emplace_back(&name);
    board.txtValue.emplace_back(&frame::UiBuild::Label("Value" + n, panel.transform(),
                                                       frame::UiBuild::kCentre, {115.0f, y},
                                                       {50.0f, kRowHeight}, "", kFontSize));
  }
  // The player's row stands out.
  const auto player = static_cast<std::size_t>(board.playerRowIndex);
  board.txtName[player]->SetColor(engine::Color{1.0f, 0.9f, 0.3f, 1.0f});
  board.txtValue[player]->SetColor(engine::Color{1.0f, 0.9f, 0.3f, 1.0f});
}

template <typename T>
void BuildShopButton(CourseBuild& build, const std::string& name, const char* label, float x) {
  engine::Button& button =
      frame::UiBuild::Button(name, build.hud, frame::UiBuild::kTopRight, {x, -kButtonsY},
                             {140.0f, 60.0f}, "button_small", label);
  button.gameObject().AddComponent<T>();
}

}  // namespace

void BuildCourseWidgets(CourseBuild& build) {
  BuildLeaderBoard(build);
  BuildShopButton<SkinButtonGame>(build, "SkinButton", "Skins", -230.0f);
  BuildShopButton<WingButtonGame>(build, "WingButton", "Wings", -85.0f);
}

}  // namespace gameplay
