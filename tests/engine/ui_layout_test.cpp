#include <gtest/gtest.h>

#include <vector>

#include "engine/ui/content_size_fitter.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/scroll_rect.h"
#include "tests/engine/ui_fixture.h"

namespace engine::testing {
namespace {

// A child's rectangle in its parent's space (no rotation or scale).
Rect InParent(const RectTransform& rt) {
  const Vec3 p = rt.transform().localPosition();
  const Rect r = rt.rect();
  return {p.x + r.x, p.y + r.y, r.width, r.height};
}

void ExpectRect(const Rect& actual, const Rect& expected) {
  EXPECT_NEAR(actual.x, expected.x, 1e-3f);
  EXPECT_NEAR(actual.y, expected.y, 1e-3f);
  EXPECT_NEAR(actual.width, expected.width, 1e-3f);
  EXPECT_NEAR(actual.height, expected.height, 1e-3f);
}

class LayoutTest : public UiFixture {
 protected:
  // A 300 x 400 panel (its rect runs from (-150, -200) to (150, 200)) with
  // children of the given sizes.
  template <typename Group>
  Group& Panel(const std::vector<Vec2>& sizes) {
    RectTransform& panel = MakeRect("Panel", MakeCanvas(), {0, 0}, {300, 400});
    for (std::size_t i = 0; i < sizes.size(); ++i) {
      children_.push_back(&MakeRect("Child" + std::to_string(i), panel, {0, 0}, sizes[i]));
    }
    return panel.gameObject().AddComponent<Group>();
  }
  Rect Child(std::size_t i) const { return InParent(*children_[i]); }
  std::vector<RectTransform*> children_;
};

TEST_F(LayoutTest, AVerticalGroupStacksChildrenFromTheTop) {
  auto& group = Panel<VerticalLayoutGroup>({{100, 50}, {200, 100}, {50, 50}});
  group.SetPadding({10, 0, 20, 0});
  group.SetSpacing(10);
  Step();  // layouts run in the canvas update of every frame
  ExpectRect(Child(0), {-140, 130, 100, 50});
  ExpectRect(Child(1), {-140, 20, 200, 100});
  ExpectRect(Child(2), {-140, -40, 50, 50});
  EXPECT_EQ(group.PreferredSize(), Vec2(210, 20 + 50 + 100 + 50 + 20));

  // Centred, with widths controlled and expanded across the column.
  group.SetChildAlignment(TextAnchor::MiddleCenter);
  group.SetChildControlWidth(true);
  group.SetChildForceExpandWidth(true);
  group.Rebuild();
  const float top = 200 - 20 - (380 - 220) * 0.5f;  // the 220 px stack centred in 380
  ExpectRect(Child(0), {-140, top - 50, 290, 50});
  ExpectRect(Child(2), {-140, top - 220, 290, 50});

  // An inactive child takes no room.
  children_[1]->gameObject().SetActive(false);
  group.Rebuild();
  EXPECT_NEAR(Child(2).yMax(), Child(0).yMin() - 10, 1e-3f);
}

TEST_F(LayoutTest, AHorizontalGroupSharesFreeSpaceWhenForcedToExpand) {
  auto& group = Panel<HorizontalLayoutGroup>({{50, 40}, {70, 40}});
  group.SetSpacing(20);
  group.SetChildAlignment(TextAnchor::MiddleRight);
  group.Rebuild();
  // Right aligned: 140 px of content against the right edge, middle height.
  ExpectRect(Child(0), {150 - 140, -20, 50, 40});
  ExpectRect(Child(1), {150 - 70, -20, 70, 40});

  group.SetChildForceExpandWidth(true);  // wider slots, children keep their width
  group.Rebuild();
  const float slot0 = 50 + (300 - 140) / 2.0f;
  EXPECT_NEAR(Child(0).xMin(), -150 + slot0 - 50, 1e-3f);  // right aligned in its slot
  group.SetChildControlWidth(true);                        // children grow to their slots
  group.Rebuild();
  ExpectRect(Child(0), {-150, -20, slot0, 40});
  EXPECT_NEAR(Child(1).xMax(), 150, 1e-3f);
}

TEST_F(LayoutTest, AGridFillsRowsFromItsStartCorner) {
  auto& grid = Panel<GridLayoutGroup>(std::vector<Vec2>(7, Vec2(10, 10)));
  grid.SetCellSize({90, 50});
  grid.SetSpacing({10, 5});
  grid.Rebuild();
  // Three 90 px columns fit in 300 (90 + 10 + 90 + 10 + 90 = 290).
  ExpectRect(Child(0), {-150, 150, 90, 50});
  ExpectRect(Child(2), {50, 150, 90, 50});
  ExpectRect(Child(3), {-150, 95, 90, 50});
  ExpectRect(Child(6), {-150, 40, 90, 50});
  EXPECT_EQ(grid.PreferredSize(), Vec2(290, 3 * 50 + 2 * 5));

  grid.SetConstraint(GridLayoutGroup::Constraint::FixedColumnCount);
  grid.SetConstraintCount(2);
  grid.SetStartCorner(GridLayoutGroup::Corner::UpperRight);
  grid.SetChildAlignment(TextAnchor::UpperCenter);
  grid.Rebuild();
  // Two columns (190 px) centred: columns at -95 and 5; filled from the right.
  ExpectRect(Child(0), {5, 150, 90, 50});
  ExpectRect(Child(1), {-95, 150, 90, 50});
  ExpectRect(Child(6), {5, 150 - 3 * 55, 90, 50});
}

TEST_F(LayoutTest, AFittedListScrollsInsideItsViewport) {
  Canvas& canvas = MakeCanvas();
  RectTransform& view = MakeRect("Scroll", canvas, {0, 0}, {300, 400});
  view.gameObject().AddComponent<Image>();
  ScrollRect& scroll = view.gameObject().AddComponent<ScrollRect>();
  RectTransform& content = CreateUiObject("Content", &view.transform());
  content.SetAnchors({0, 1}, {1, 1});  // a column hanging from the top
  content.SetPivot({0.5f, 1});
  content.SetSizeDelta({0, 0});
  auto& column = content.gameObject().AddComponent<VerticalLayoutGroup>();
  column.SetChildControlWidth(true);
  column.SetChildForceExpandWidth(true);
  content.gameObject().AddComponent<ContentSizeFitter>().SetVerticalFit(
      ContentSizeFitter::FitMode::PreferredSize);
  std::vector<Button*> rows;
  for (int i = 0; i < 10; ++i)
    rows.push_back(&MakeButton("Row" + std::to_string(i), content, {0, 0}, {0, 100}));
  scroll.SetContent(&content);
  scroll.SetHorizontal(false);
  std::vector<float> positions;
  scroll.onValueChanged().Subscribe([&](Vec2 p) { positions.push_back(p.y); });

  ui().UpdateCanvases();
  EXPECT_NEAR(content.rect().height, 1000, 1e-3f);
  EXPECT_NEAR(scroll.verticalNormalizedPosition(), 1.0f, 1e-4f);  // at the top
  EXPECT_EQ(TopAt(At({0, 150}))->name(), "Row0");

  // Rows scrolled out of the viewport take no taps.
  EXPECT_EQ(TopAt(At({0, -250})), nullptr);  // Row4 lies there, below the viewport

  scroll.SetVerticalNormalizedPosition(0.0f);  // to the bottom
  EXPECT_NEAR(content.anchoredPosition().y, 600, 1e-3f);
  EXPECT_EQ(TopAt(At({0, -150}))->name(), "Row9");

  // Dragging down from the bottom moves back towards the top of the list;
  // dragging past the top stops there.
  int clicks = 0;
  Button* pressed = TopAt(At({0, -50}))->GetComponentInParent<Button>();
  ASSERT_NE(pressed, nullptr);
  pressed->onClick().Subscribe([&] { ++clicks; });
  events().PointerDown(At({0, -50}));
  events().PointerMove(At({0, -100}));
  events().PointerMove(At({0, -150}));
  events().PointerUp(At({0, -150}));
  EXPECT_EQ(clicks, 0);  // the drag went to the list, not the row
  // The list follows the finger from where the drag began (past the threshold).
  EXPECT_NEAR(content.anchoredPosition().y, 600 - 50, 1e-3f);
  EXPECT_NEAR(scroll.verticalNormalizedPosition(), 1.0f - 550.0f / 600.0f, 1e-4f);
  events().PointerDown(At({0, 0}));
  events().PointerMove(At({0, -20}));
  events().PointerMove(At({0, -900}));
  events().PointerUp(At({0, -900}));
  EXPECT_NEAR(scroll.verticalNormalizedPosition(), 1.0f, 1e-4f);
  EXPECT_NEAR(positions.back(), 1.0f, 1e-4f);
}

}  // namespace
}  // namespace engine::testing
