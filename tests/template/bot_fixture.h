/*
 * Adds bots to the course fixture, so that a test can place one by position, waypoint and zone and
 * then step it. The remaining options are fixed here or come from the course.
 */
#pragma once
// The test course with bots on it (no mesh, no interpolation, dt = 0.02).

#include <string>

#include "template/course/template_bot.h"
#include "tests/template/course_fixture.h"

namespace tmpl::testing {

class BotFixture : public CourseFixture {
 protected:
  TemplateBot SpawnBot(const Vec3& position, Waypoint* start = nullptr,
                       engine::Collider* zone = nullptr, bool standardWiring = true,
                       const std::string& name = "Bot") {
    TemplateBotOptions options;
    options.name = name;
    options.position = position;
    options.trussLayer = course_.trussLayer;
    options.interpolate = false;
    options.visible = false;
    options.startWaypoint = start;
    options.zone = zone;
    options.standardWiring = standardWiring;
    return SpawnTemplateBot(runtime(), options);
  }

  // i must be a valid index into the course's waypoints.
  Waypoint* W(int i) const { return course_.waypoints[static_cast<std::size_t>(i)]; }

  // Ignores height, so a bot in mid-jump measures the same as one on the ground below it.
  static float Planar(const Vec3& a, const Vec3& b) {
    return WaypointUtils::HorizontalDistance(a, b);
  }
};

}  // namespace tmpl::testing
