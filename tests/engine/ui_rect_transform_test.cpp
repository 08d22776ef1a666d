/*
 * Checks how anchors, pivot, size delta and anchored position combine into a rect's size and local
 * position, and that either side follows when the other changes. Tests build small hierarchies
 * through the fixture, set the layout or move the transform, then compare local and world
 * coordinates with values worked out by hand. The canvas centre lies at (360, 640) in world units,
 * so world expectations start from there. Several tests share a lazily made 400 x 200 parent,
 * which they may resize.
 */
#include <gtest/gtest.h>

#include <array>

#include "engine/ui/rect_transform.h"
#include "tests/engine/ui_fixture.h"

namespace engine::testing {
namespace {

class RectTransformTest : public UiFixture {
 protected:
  // A 400 x 200 parent centred on the canvas.
  RectTransform& Parent() {
    // Made on first use and kept, so repeated calls within a test give the same rect and a test
    // that never asks for it gets no extra canvas.
    if (!parent_) parent_ = &MakeRect("Parent", MakeCanvas(), {0, 0}, {400, 200});
    return *parent_;
  }
  RectTransform* parent_ = nullptr;
};

void ExpectVec(Vec2 actual, Vec2 expected) {
  EXPECT_NEAR(actual.x, expected.x, 1e-3f);
  EXPECT_NEAR(actual.y, expected.y, 1e-3f);
}

// The position of the pivot relative to the parent's transform, with z dropped because the layout
// is checked in the plane.
Vec2 LocalXY(const RectTransform& rt) {
  const Vec3 p = rt.transform().localPosition();
  return {p.x, p.y};
}

TEST_F(RectTransformTest, PlacesThePivotFromAnchorsPivotAndAnchoredPosition) {
  struct Case {
    const char* name;
    Vec2 anchorMin, anchorMax, pivot, anchored, sizeDelta;
    Vec2 localPosition, size;
  };
  // The parent's rect runs from (-200, -100) to (200, 100).
  const Case cases[] = {
      {"centre", {.5f, .5f}, {.5f, .5f}, {.5f, .5f}, {10, 20}, {50, 30}, {10, 20}, {50, 30}},
      {"lower left", {0, 0}, {0, 0}, {0, 0}, {5, 5}, {50, 30}, {-195, -95}, {50, 30}},
      {"upper right", {1, 1}, {1, 1}, {1, 1}, {-5, -5}, {50, 30}, {195, 95}, {50, 30}},
      {"stretched", {0, 0}, {1, 1}, {.5f, .5f}, {0, 0}, {-20, -10}, {0, 0}, {380, 190}},
      {"top bar", {0, 1}, {1, 1}, {.5f, 1}, {0, -10}, {0, 40}, {0, 90}, {400, 40}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case adds another child to the same parent. Take "top bar": its anchors span the full
    // width at the top edge, so the size is 400 + 0 by 0 + 40. The pivot sits at the middle of the
    // bar's top, 10 below the parent's top edge: (0, 100 - 10) = (0, 90).
    RectTransform& rt = CreateUiObject(c.name, &Parent().transform());
    rt.SetAnchors(c.anchorMin, c.anchorMax);
    rt.SetPivot(c.pivot);
    rt.SetSizeDelta(c.sizeDelta);
    rt.SetAnchoredPosition(c.anchored);
    ExpectVec(LocalXY(rt), c.localPosition);
    ExpectVec(rt.rect().size(), c.size);
    // The rect is expressed relative to its own pivot, so its minimum depends on pivot and size
    // alone: "upper right" gives (-50, -30) wherever it is placed.
    ExpectVec(rt.rect().min(), -c.pivot * c.size);
    ExpectVec(rt.anchoredPosition(), c.anchored);
  }
}

TEST_F(RectTransformTest, ChildrenFollowWhenTheParentIsResized) {
  RectTransform& parent = Parent();
  RectTransform& stretched = CreateUiObject("Stretched", &parent.transform());
  stretched.SetAnchors({0, 0}, {1, 1});
  stretched.SetSizeDelta({-20, -20});
  RectTransform& corner = CreateUiObject("Corner", &stretched.transform());
  corner.SetAnchors({1, 1}, {1, 1});
  corner.SetSizeDelta({10, 10});
  corner.SetAnchoredPosition({-5, -5});

  // Only the parent is touched. The stretched child must become 600 - 20 by 300 - 20, and the
  // corner, a grandchild, must move because its own parent grew.
  parent.SetSizeDelta({600, 300});

  ExpectVec(stretched.rect().size(), {580, 280});
  ExpectVec(corner.anchoredPosition(), {-5, -5});
  // The stretched rect is 580 x 280 about its centre, so its upper right corner is at (290, 140)
  // and the anchored offset of -5 is applied from there.
  ExpectVec(LocalXY(corner), {290 - 5, 140 - 5});
  // World position follows too (the canvas maps 1:1 onto the screen).
  const Vec3 world = corner.transform().position();
  EXPECT_NEAR(world.x, 360 + 285, 1e-3f);
  EXPECT_NEAR(world.y, 640 + 135, 1e-3f);
}

TEST_F(RectTransformTest, MovesMadeThroughTheTransformBecomeTheAnchoredPosition) {
  RectTransform& rt = MakeRect("Moved", Parent(), {0, 0}, {50, 50});
  rt.SetAnchors({0, 0}, {0, 0});  // anchored to the parent's lower left corner
  // The parent's lower left corner is at (-200, -100), so a pivot at (-150, -50) is (50, 50) away
  // from the anchor.
  rt.transform().SetLocalPosition({-150, -50, 0});
  ExpectVec(rt.anchoredPosition(), {50, 50});

  // A world move (as a position tween makes) is taken over the same way, and
  // then kept when the parent changes size.
  rt.transform().SetPosition({360, 640, 0});
  // (360, 640) is the parent's centre, which is (200, 100) from its lower left corner.
  ExpectVec(rt.anchoredPosition(), {200, 100});
  Parent().SetSizeDelta({200, 100});
  ExpectVec(rt.anchoredPosition(), {200, 100});
  // The smaller parent has its corner at (-100, -50). Adding the kept offset (200, 100) gives
  // (100, 50), so the local position changes while the anchored position does not.
  ExpectVec(LocalXY(rt), {100, 50});
}

TEST_F(RectTransformTest, ReparentingKeepsTheLayoutOrTheWorldPose) {
  Canvas& canvas = MakeCanvas();
  RectTransform& small = MakeRect("Small", canvas, {-100, 0}, {100, 100});
  RectTransform& big = MakeRect("Big", canvas, {100, 0}, {300, 300});
  RectTransform& child = CreateUiObject("Child", &small.transform());
  child.SetAnchors({1, 1}, {1, 1});
  child.SetSizeDelta({10, 10});
  child.SetAnchoredPosition({-5, -5});

  child.SetParent(&big.transform());  // keeps the layout: still 5 px in from the top right
  ExpectVec(child.anchoredPosition(), {-5, -5});
  // The upper right corner of the 300 x 300 parent is at (150, 150), less 5 on both axes.
  ExpectVec(LocalXY(child), {145, 145});

  const Vec3 before = child.transform().position();
  child.SetParent(&small.transform(), /*worldPositionStays=*/true);
  const Vec3 after = child.transform().position();
  EXPECT_NEAR(after.x, before.x, 1e-3f);
  EXPECT_NEAR(after.y, before.y, 1e-3f);

  // Reparenting through the Transform is caught up by the canvas update.
  child.transform().SetParent(&big.transform(), false);
  ui().UpdateCanvases();
  // The expected x is built from the anchored position as read back: the big rect's centre at 360
  // + 100, its right edge 150 further, then the offset. The check is that the two agree, not that
  // the offset has a particular value.
  EXPECT_NEAR(child.transform().position().x, 360 + 100 + 150 + child.anchoredPosition().x, 1e-3f);
}

TEST_F(RectTransformTest, OffsetsAndEdgeInsetsSetTheSameLayout) {
  RectTransform& rt = CreateUiObject("Panel", &Parent().transform());
  rt.SetAnchors({0, 0}, {1, 1});
  rt.SetOffsetMin({10, 20});
  rt.SetOffsetMax({-30, -40});
  // The offsets move the edges inwards from the matching anchors: left -190, bottom -80, right
  // 170, top 60. That is 360 x 140 with its centre at (-10, -10).
  ExpectVec(rt.rect().size(), {360, 140});
  ExpectVec(LocalXY(rt), {-10, -10});
  ExpectVec(rt.offsetMin(), {10, 20});
  ExpectVec(rt.offsetMax(), {-30, -40});

  // Pinning to the top collapses the vertical anchors onto that edge and leaves the horizontal
  // ones stretched.
  rt.SetInsetAndSizeFromParentEdge(RectTransform::Edge::Top, 15, 50);
  ExpectVec(rt.anchorMin(), {0, 1});
  ExpectVec(rt.anchorMax(), {1, 1});
  EXPECT_NEAR(rt.rect().height, 50, 1e-3f);
  // Pivot height plus the rect's own top gives the top edge in the parent's space, so the check
  // does not depend on where the pivot is.
  EXPECT_NEAR(LocalXY(rt).y + rt.rect().yMax(), 100 - 15, 1e-3f);

  // The anchors still span the parent's 400 units, so reaching a width of 120 takes a negative
  // size delta, 120 - 400 = -280.
  rt.SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, 120);
  EXPECT_NEAR(rt.rect().width, 120, 1e-3f);
}

TEST_F(RectTransformTest, WorldCornersFollowRotationAndScale) {
  RectTransform& rt = MakeRect("Card", Parent(), {0, 0}, {100, 40});
  rt.SetLocalRotation(Euler(0, 0, 90));
  rt.SetLocalScale({2, 2, 1});
  std::array<Vec3, 4> corners;
  rt.GetWorldCorners(corners);
  // Lower left (-50, -20) turns a quarter to the left and doubles: (40, -100).
  EXPECT_NEAR(corners[0].x, 360 + 40, 1e-3f);
  EXPECT_NEAR(corners[0].y, 640 - 100, 1e-3f);
  // The opposite corner, upper right (50, 20), turns to (-20, 50) and doubles to (-40, 100).
  EXPECT_NEAR(corners[2].x, 360 - 40, 1e-3f);
  EXPECT_NEAR(corners[2].y, 640 + 100, 1e-3f);
}

TEST_F(RectTransformTest, CopiesKeepTheirLayoutUnderANewParent) {
  Canvas& canvas = MakeCanvas();
  RectTransform& original = MakeRect("Row", canvas, {0, 0}, {100, 100});
  original.SetAnchors({1, 1}, {1, 1});
  original.SetAnchoredPosition({-60, -60});
  RectTransform& other = MakeRect("Other", canvas, {0, 0}, {200, 200});
  GameObject& copy = runtime().Instantiate(original.gameObject(), &other.transform());
  RectTransform* rt = RectTransform::Of(copy);
  ASSERT_NE(rt, nullptr);
  ExpectVec(rt->anchoredPosition(), {-60, -60});
  // The new parent's upper right corner is (100, 100), less 60 gives 40. Carrying over the
  // original's local position instead would put the copy far outside this parent.
  ExpectVec(LocalXY(*rt), {40, 40});
}

}  // namespace
}  // namespace engine::testing
