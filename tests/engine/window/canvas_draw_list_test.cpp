/*
 * Checks which graphics the canvas draw list holds and in what order, since later items are
 * painted over earlier ones. Scenes are built through the fixture, stepped once so the UI is up to
 * date, then collected and compared by object name. The order is also compared with hit testing.
 */
#include "engine/window/canvas_draw_list.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/canvas_group.h"
#include "tests/engine/ui_fixture.h"

namespace engine::testing {
namespace {

class CanvasDrawListTest : public UiFixture {
 protected:
  std::vector<std::string> Names() {
    std::vector<CanvasDrawItem> items;
    // The position passed in is the viewpoint from which world canvases are ordered by distance;
    // here it is the origin.
    CollectCanvasDrawList(ui(), Vec3(0.0f), items);
    std::vector<std::string> names;
    for (const CanvasDrawItem& item : items) names.push_back(item.graphic->gameObject().name());
    return names;
  }
};

TEST_F(CanvasDrawListTest, DrawOrderFollowsSortingOrderThenHierarchy) {
  Canvas& high = MakeCanvas("High", 5);
  Canvas& low = MakeCanvas("Low", 0);
  MakeImage("HighImage", high, {0, 0}, {100, 100});
  MakeImage("First", low, {0, 0}, {100, 100});
  Image& second = MakeImage("Second", low, {0, 0}, {100, 100});
  MakeImage("Child", second, {0, 0}, {50, 50});
  // A nested canvas that sorts on its own goes below everything else.
  RectTransform& popup = MakeRect("Popup", low, {0, 0}, {200, 200});
  Canvas& nested = popup.gameObject().AddComponent<Canvas>();
  nested.SetOverrideSorting(true);
  nested.SetSortingOrder(-1);
  MakeImage("Nested", popup, {0, 0}, {10, 10});
  Step();
  // Canvases come in sorting order -1, 0, 5. Within one canvas a parent precedes its child and
  // siblings keep the order they were made in.
  EXPECT_EQ(Names(), (std::vector<std::string>{"Nested", "First", "Second", "Child", "HighImage"}));
  // The topmost drawn is the one a tap hits.
  EXPECT_EQ(TopAt(At({0, 0}))->name(), "HighImage");
}

TEST_F(CanvasDrawListTest, HiddenGraphicsAreLeftOut) {
  Canvas& canvas = MakeCanvas();
  MakeImage("Shown", canvas, {0, 0}, {100, 100});
  MakeImage("Disabled", canvas, {0, 0}, {100, 100}).SetEnabled(false);
  MakeImage("Inactive", canvas, {0, 0}, {100, 100}).gameObject().SetActive(false);
  RectTransform& faded = MakeRect("Faded", canvas, {0, 0}, {100, 100});
  // The zero alpha sits on the parent, so the image below it is dropped because of an ancestor,
  // not its own state.
  faded.gameObject().AddComponent<CanvasGroup>().SetAlpha(0.0f);
  MakeImage("UnderFaded", faded, {0, 0}, {10, 10});
  RectTransform& half = MakeRect("Half", canvas, {0, 0}, {100, 100});
  half.gameObject().AddComponent<CanvasGroup>().SetAlpha(0.5f);
  MakeImage("UnderHalf", half, {0, 0}, {10, 10});
  Canvas& off = MakeCanvas("Off");
  MakeImage("OnDisabledCanvas", off, {0, 0}, {100, 100});
  off.SetEnabled(false);
  Step();
  EXPECT_EQ(Names(), (std::vector<std::string>{"Shown", "UnderHalf"}));
  std::vector<CanvasDrawItem> items;
  CollectCanvasDrawList(ui(), Vec3(0.0f), items);
  // Asserted rather than expected, since the lines below index into the list.
  ASSERT_EQ(items.size(), 2u);
  // The group's fade travels with the item as a separate factor.
  EXPECT_FLOAT_EQ(items[1].groupAlpha, 0.5f);
  EXPECT_TRUE(items[0].screen);
  // Screen canvases have their corners in screen pixels.
  EXPECT_NEAR(items[0].corners[0].x, 310.0f, 1e-3f);
  EXPECT_NEAR(items[0].corners[2].y, 690.0f, 1e-3f);
}

TEST_F(CanvasDrawListTest, CanvasesInTheWorldDrawBelowOverlaysFarthestFirst) {
  auto worldCanvas = [&](const char* name, float z) -> Canvas& {
    // The world canvases get sorting order 10 and the overlay -3, yet the overlay must still come
    // last: the render mode outweighs the sorting order. With equal orders, distance decides, so
    // the one at z = 50 precedes the one at 5.
    Canvas& c = MakeCanvas(name, 10);
    c.SetRenderMode(RenderMode::WorldSpace);
    c.transform().SetPosition({0.0f, 0.0f, z});
    MakeImage(std::string(name) + "Image", c, {0, 0}, {10, 10});
    return c;
  };
  Canvas& overlay = MakeCanvas("Overlay", -3);
  MakeImage("OverlayImage", overlay, {0, 0}, {10, 10});
  worldCanvas("Near", 5.0f);
  worldCanvas("Far", 50.0f);
  Step();
  EXPECT_EQ(Names(), (std::vector<std::string>{"FarImage", "NearImage", "OverlayImage"}));
}

}  // namespace
}  // namespace engine::testing
