// The race bars on the left of the HUD. "Height": the height bar of the
// truss tower (its foot at y 0, 6 high), an icon per bot of the scene and
// the player's, and the player's height in large numbers under it. "Race":
// the progress bar along z from W0 to W4, an icon per racer of the map
// controller and the player's. The player's icons are yellow, the bots'
// blue; icons leave a bar's ends when a character is below or past them.

#include <string>

#include "engine/core/game_object.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "frame/popup/ui_build.h"
#include "gameplay/course/course_build.h"
#include "gameplay/map/base_map_controller.h"
#include "gameplay/race/height_progress_bar.h"
#include "gameplay/race/pelmo_progress_bar.h"
#include "gameplay/race/race_icon_panel.h"
#include "template/course/role_colors.h"

namespace gameplay {
namespace {

using engine::Vec2;
using frame::UiBuild;

constexpr float kBarLength = 380.0f;
const engine::Color kTrack{0.1f, 0.1f, 0.15f, 0.6f};
const engine::Color kFace{1.0f, 1.0f, 1.0f, 0.85f};

engine::Image& Icon(engine::Transform& parent, Vec2 anchor, Vec2 at, float size,
                    const engine::Color& color, const std::string& name) {
  engine::Image& icon = UiBuild::Image(name, parent, anchor, at, {size, size}, "", color);
  icon.SetRaycastTarget(false);
  UiBuild::Image("Face", icon.transform(), UiBuild::kCentre, {0, 0}, {size * 0.5f, size * 0.5f}, "",
                 kFace)
      .SetRaycastTarget(false);
  return icon;
}

// A bot icon under a bar, anchored as the player's.
engine::Prefab BotIcon(Vec2 anchor) {
  return [anchor](engine::GameObject& go) {
    auto& rect = go.AddComponent<engine::RectTransform>();
    rect.SetAnchorMin(anchor);
    rect.SetAnchorMax(anchor);
    rect.SetSizeDelta({26.0f, 26.0f});
    auto& image = go.AddComponent<engine::Image>();
    image.SetColor(tmpl::RoleColors::kBot);
    image.SetRaycastTarget(false);
    engine::GameObject& face = go.runtime().CreateGameObject("Face", &go.transform());
    face.AddComponent<engine::RectTransform>().SetSizeDelta({13.0f, 13.0f});
    auto& faceImage = face.AddComponent<engine::Image>();
    faceImage.SetColor(kFace);
    faceImage.SetRaycastTarget(false);
  };
}

RaceIconPanel& Panel(engine::RectTransform& parent, engine::Image& player, Vec2 anchor) {
  return parent.gameObject().AddComponentWith<RaceIconPanel>([&](RaceIconPanel& p) {
    p.m_iconParent = engine::Ref<engine::RectTransform>(&parent);
    p.m_playerIcon = engine::Ref<engine::Image>(&player);
    p.m_iconTemplate = BotIcon(anchor);
  });
}

void HeightBar(CourseBuild& build) {
  engine::Transform& hud = build.hud;
  // The icons stand at x 127 of the area, on the drawn bar.
  engine::RectTransform& area =
      UiBuild::Rect("HeightBar", hud, {0.0f, 0.5f}, {90.0f, -40.0f}, {160.0f, kBarLength});
  UiBuild::Image("Track", area.transform(), {0.0f, 0.0f}, {HeightProgressBar::kIconX, kBarLength / 2},
                 {14.0f, kBarLength}, "", kTrack)
      .SetRaycastTarget(false);
  UiBuild::Label("Title", area.transform(), {0.0f, 1.0f}, {HeightProgressBar::kIconX, 24.0f},
                 {140.0f, 40.0f}, "Height", 26.0f);
  engine::Text& text = UiBuild::Label("HeightText", area.transform(), {0.0f, 0.0f},
                                      {HeightProgressBar::kIconX, -28.0f}, {200.0f, 40.0f}, "0 m",
                                      26.0f);
  engine::Image& player = Icon(area.transform(), {0.0f, 0.0f}, {HeightProgressBar::kIconX, 0.0f},
                               32.0f, tmpl::RoleColors::kPlayer, "PlayerIcon");
  Panel(area, player, {0.0f, 0.0f});

  const tmpl::TestCourse& course = build.course;
  engine::GameObject& foot = build.runtime.CreateGameObject("TrussFoot");
  // The tower stands on the ground, whose top is at y 0.
  const float footY = 0.0f;
  if (!course.trussBoxes.empty()) {
    const engine::Vec3 bottom = course.trussBoxes.front()->transform().position();
    foot.transform().SetPosition({bottom.x, footY, bottom.z});
  }
  area.gameObject().AddComponentWith<HeightProgressBar>([&](HeightProgressBar& b) {
    b.m_player = engine::Ref<engine::CharacterMotor>(build.player.motor);
    b.m_playerHeight = engine::Ref<engine::Text>(&text);
    b.m_iconParent = engine::Ref<engine::RectTransform>(&area);
    b.m_truss = engine::Ref<engine::GameObject>(&foot);
    b.m_trussHeight = tmpl::TestCourse::kTrussTopY - footY;
  });
}

void RaceBar(CourseBuild& build) {
  engine::Transform& hud = build.hud;
  engine::RectTransform& bar =
      UiBuild::Rect("RaceBar", hud, {0.0f, 0.5f}, {240.0f, -40.0f}, {14.0f, kBarLength});
  bar.gameObject().AddComponent<engine::Image>().SetColor(kTrack);
  UiBuild::Label("Title", bar.transform(), {0.5f, 1.0f}, {0.0f, 24.0f}, {140.0f, 40.0f}, "Race", 26.0f);
  UiBuild::Label("Ends", bar.transform(), {0.5f, 0.0f}, {0.0f, -28.0f}, {160.0f, 40.0f}, "W0 - W4",
                 22.0f);
  engine::Image& player =
      Icon(bar.transform(), {0.5f, 0.0f}, {0.0f, 0.0f}, 32.0f, tmpl::RoleColors::kPlayer, "PlayerIcon");
  Panel(bar, player, {0.5f, 0.0f});

  const tmpl::TestCourse& course = build.course;
  const tmpl::Waypoint* w0 = course.waypoints.front();
  const tmpl::Waypoint* w4 = course.checkpointWaypoints.size() > 3 ? course.checkpointWaypoints[3] : w0;
  bar.gameObject().AddComponentWith<Pelmo_ProgressBar>([&](Pelmo_ProgressBar& b) {
    b.m_player = engine::Ref<engine::CharacterMotor>(build.player.motor);
    b.m_iconParent = engine::Ref<engine::RectTransform>(&bar);
    b.mapController = engine::Ref<BaseMapController>(build.runtime.FindObjectOfType<BaseMapController>());
    b.mapStart = engine::Ref<engine::GameObject>(&w0->gameObject());
    b.mapEnd = engine::Ref<engine::GameObject>(&w4->gameObject());
    b.raceLength = w4->position().z - w0->position().z;
    b.axis = Pelmo_Axis::Z;
  });
}

}  // namespace

void BuildCourseRaceHud(CourseBuild& build) {
  HeightBar(build);
  RaceBar(build);
}

}  // namespace gameplay
