/*
 * Checks which object a screen point hits. The tests lay out overlapping images, then compare
 * either the full front-to-back list from Raycast or just the top object from TopAt. Most of them
 * change one property and ask again without stepping a frame, so a change has to show in the very
 * next raycast. The points are picked to lie inside some rects and outside others, so moving or
 * resizing an image can make a check meaningless.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/ui/canvas_group.h"
#include "tests/engine/ui_fixture.h"

namespace engine::testing {
namespace {

using HitTestTest = UiFixture;

// An empty object reference becomes "?", so the list keeps its length and the order of the other
// hits stays readable.
std::vector<std::string> Names(const std::vector<RaycastResult>& hits) {
  std::vector<std::string> names;
  for (const RaycastResult& hit : hits)
    names.push_back(hit.gameObject ? hit.gameObject->name() : "?");
  return names;
}

TEST_F(HitTestTest, CanvasesAreTakenInSortingOrderAndLaterSiblingsAreOnTop) {
  Canvas& low = MakeCanvas("Low", 0);
  Canvas& high = MakeCanvas("High", 5);
  Canvas& sameAsLow = MakeCanvas("SameAsLow", 0);  // equal order: later in the scene is on top
  MakeImage("LowBack", low, {0, 0}, {300, 300});
  MakeImage("LowFront", low, {0, 0}, {100, 100});
  // Covers 0 to 100 on both axes, while SameImage covers -100 to 0. The centre point is thus a
  // corner of both, and the first check also requires that rect edges count as hit.
  MakeImage("HighImage", high, {50, 50}, {100, 100});
  MakeImage("SameImage", sameAsLow, {-50, -50}, {100, 100});

  std::vector<RaycastResult> hits;
  ui().Raycast(At({0, 0}), hits);
  EXPECT_EQ(Names(hits),
            (std::vector<std::string>{"HighImage", "SameImage", "LowFront", "LowBack"}));

  // Moving a sibling changes which is on top.
  low.transform().Find("LowFront")->SetAsFirstSibling();
  // This point is left of HighImage and above SameImage, so only the two images of Low remain. The
  // vector still holds the four earlier hits, and Raycast must replace them, not append.
  ui().Raycast(At({-40, 40}), hits);
  EXPECT_EQ(Names(hits), (std::vector<std::string>{"LowBack", "LowFront"}));

  // Raising the sorting order of a canvas puts it above the others.
  low.SetSortingOrder(10);
  // All four images cover the centre. Low now has order 10 against 5, and LowBack is its last
  // sibling.
  EXPECT_EQ(TopAt(At({0, 0}))->name(), "LowBack");
}

TEST_F(HitTestTest, ANestedCanvasSortsWithItsParentUnlessItOverrides) {
  Canvas& main = MakeCanvas("Main", 0);
  Canvas& other = MakeCanvas("Other", 3);
  MakeImage("OtherImage", other, {0, 0}, {100, 100});
  RectTransform& popupRect = MakeRect("Popup", main, {0, 0}, {200, 200});
  Canvas& popup = popupRect.gameObject().AddComponent<Canvas>();
  Image& popupImage = MakeImage("PopupImage", popup, {0, 0}, {100, 100});

  // The nested canvas reports Main's order, 0, so Other with 3 covers it.
  EXPECT_EQ(popup.EffectiveSortingOrder(), 0);
  EXPECT_EQ(TopAt(At({0, 0}))->name(), "OtherImage");

  popup.SetOverrideSorting(true);
  // The canvas's own order counts only with the override on; 4 then beats Other's 3.
  popup.SetSortingOrder(4);
  EXPECT_EQ(TopAt(At({0, 0})), &popupImage.gameObject());
}

TEST_F(HitTestTest, HitsPassThroughWhatIsNotARaycastTarget) {
  Canvas& canvas = MakeCanvas();
  Image& back = MakeImage("Back", canvas, {0, 0}, {300, 300});
  Image& front = MakeImage("Front", canvas, {0, 0}, {100, 100});
  const Vec2 p = At({0, 0});
  struct Case {
    const char* what;
    std::function<void()> change;
    std::function<void()> undo;
  };
  // All cases share one scene, so each undo has to restore Front fully before the next case
  // starts. The group is removed with DestroyImmediate because no frame runs in between.
  const Case cases[] = {
      {"not a raycast target", [&] { front.SetRaycastTarget(false); },
       [&] { front.SetRaycastTarget(true); }},
      {"graphic disabled", [&] { front.SetEnabled(false); }, [&] { front.SetEnabled(true); }},
      {"object inactive", [&] { front.gameObject().SetActive(false); },
       [&] { front.gameObject().SetActive(true); }},
      {"group does not block",
       [&] { front.gameObject().AddComponent<CanvasGroup>().SetBlocksRaycasts(false); },
       [&] { runtime().DestroyImmediate(*front.gameObject().GetComponent<CanvasGroup>()); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Shows that Front is on top before the change, which also proves the undo of the case before.
    ASSERT_EQ(TopAt(p), &front.gameObject());
    c.change();
    EXPECT_EQ(TopAt(p), &back.gameObject());
    c.undo();
  }
  // Covers the undo of the last case, which no further pass of the loop would check.
  EXPECT_EQ(TopAt(p), &front.gameObject());
  EXPECT_EQ(TopAt(At({200, 0})), nullptr);
  // Outside Front, which reaches 50 from the centre, but inside Back, which reaches 150. At x =
  // 200 there is neither.
  EXPECT_TRUE(events().IsPointOverUi(At({100, 100})));
  EXPECT_FALSE(events().IsPointOverUi(At({200, 0})));
}

TEST_F(HitTestTest, CanvasGroupsBlockWholeBranchesUnlessAChildIgnoresThem) {
  Canvas& canvas = MakeCanvas();
  Image& back = MakeImage("Back", canvas, {0, 0}, {400, 400});
  RectTransform& popup = MakeRect("Popup", canvas, {0, 0}, {300, 300});
  CanvasGroup& group = popup.gameObject().AddComponent<CanvasGroup>();
  Image& body = MakeImage("Body", popup, {0, 0}, {300, 300});
  Image& badge = MakeImage("Badge", body, {0, 0}, {50, 50});
  // With default settings this group blocks raycasts, yet the parent group still overrules it
  // until it ignores its parents.
  CanvasGroup& own = badge.gameObject().AddComponent<CanvasGroup>();

  group.SetBlocksRaycasts(false);  // an invisible popup lets taps through
  // Inside Body, which reaches 150, but outside Badge, which reaches 25. The centre point lies on
  // both.
  EXPECT_EQ(TopAt(At({100, 100})), &back.gameObject());
  EXPECT_EQ(TopAt(At({0, 0})), &back.gameObject());
  own.SetIgnoreParentGroups(true);  // the badge answers for itself
  EXPECT_EQ(TopAt(At({0, 0})), &badge.gameObject());

  // A group that is not interactable still blocks: the popup's body takes
  // the tap though nothing in it reacts.
  group.SetBlocksRaycasts(true);
  group.SetInteractable(false);
  EXPECT_EQ(TopAt(At({100, 100})), &body.gameObject());
  // Body has no group of its own; the answer comes from the group on its parent.
  EXPECT_FALSE(CanvasGroup::AllowsInteraction(body.gameObject()));
  // A disabled group has no effect.
  group.SetEnabled(false);
  EXPECT_TRUE(CanvasGroup::AllowsInteraction(body.gameObject()));
}

TEST_F(HitTestTest, ADisabledCanvasIsNotHit) {
  Canvas& canvas = MakeCanvas();
  MakeImage("Image", canvas, {0, 0}, {100, 100});
  canvas.SetEnabled(false);
  EXPECT_EQ(TopAt(At({0, 0})), nullptr);
  canvas.SetEnabled(true);
  EXPECT_NE(TopAt(At({0, 0})), nullptr);
}

TEST_F(HitTestTest, RotatedAndScaledRectsAreHitWhereTheyAreDrawn) {
  Canvas& canvas = MakeCanvas();
  Image& bar = MakeImage("Bar", canvas, {0, 0}, {200, 20});
  bar.rectTransform().SetLocalRotation(Euler(0, 0, 90));  // now 20 wide, 200 high
  EXPECT_EQ(TopAt(At({0, 90})), &bar.gameObject());
  EXPECT_EQ(TopAt(At({90, 0})), nullptr);
  // Scale acts along the bar's own axes before the rotation. Its local y lies along screen x, so
  // the half width there drops from 10 to 5: x = 7 now misses and x = 4 still hits.
  bar.rectTransform().SetLocalScale({1, 0.5f, 1});  // scales the 20 px width to 10
  EXPECT_EQ(TopAt(At({7, 0})), nullptr);
  EXPECT_EQ(TopAt(At({4, 0})), &bar.gameObject());
  // Moving it by a tween-like transform move is seen at once.
  bar.transform().SetPosition({100, 100, 0});
  // SetPosition takes a world position, which on this canvas is a screen pixel, so the point is
  // given without At. The upright bar now spans y from 0 to 200 around x = 100.
  EXPECT_EQ(TopAt({100, 190}), &bar.gameObject());
}

}  // namespace
}  // namespace engine::testing
