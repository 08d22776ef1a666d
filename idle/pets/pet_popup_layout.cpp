/*
 * Builds the two pet popups and the single pet button out of UI helper calls. Both popup builders
 * work in the same order: the frame is made first, the widgets go under its body, and last the
 * popup's component is added to the frame's root with a callback that fills in its references. The
 * inventory popup has to exist before the hatching popup, which takes it by reference. The pet
 * button builder is not called here but handed to the inventory as its template function.
 */
#include "idle/pets/pet_popup_layout.h"

#include <fmt/format.h>

#include <vector>

#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/text.h"
#include "frame/popup/popup_frame.h"
#include "frame/popup/ui_build.h"
#include "idle/pets/inventory_pet_button.h"
#include "idle/pets/pet_chance_row.h"

namespace idle {
namespace {

using frame::UiBuild;

}  // namespace

// The chance, name, rarity and price texts are created empty, because this function knows only the
// layout and not which egg is shown. The returned reference is to a component on the frame's root
// object.
HatchEggPopup& BuildHatchEggPopup(engine::Transform& canvas, InventoryListDisplayPopup& inventory,
                                  frame::MoneyController& coins, bool quickHatch) {
  const frame::PopupFrame p = frame::BuildPopupFrame(
      canvas, "HatchEggPopup",
      {.size = {600, 760}, .plate = {0.2f, 0.16f, 0.3f, 0.95f}, .title = "Hatch an egg", .titleFontSize = 46});
  engine::Transform& b = *p.body;
  std::vector<engine::Ref<PetChanceRow>> rows;
  // The cells stand side by side, not below each other. The x offset steps by 110 while a cell is
  // 100 wide, so the five stand at -220, -110, 0, 110 and 220 with gaps of 10.
  for (int k = 0; k < 5; ++k) {
    engine::RectTransform& row = UiBuild::Rect(fmt::format("Row{}", k), b, UiBuild::kTop,
                                               {-220.0f + 110.0f * static_cast<float>(k), -170}, {100, 140});
    engine::Image& image = UiBuild::Image("Image", row.transform(), UiBuild::kTop, {0, -45}, {90, 90}, "",
                                          engine::Color{0.6f, 0.6f, 0.8f, 1.0f});
    // The question mark has the same anchor, offset and size as the image, so the two cover the
    // same square. The row receives it as a game object and not as a text.
    engine::GameObject& mark =
        UiBuild::Label("Mark", row.transform(), UiBuild::kTop, {0, -45}, {90, 90}, "?", 50).gameObject();
    engine::Text& chance = UiBuild::Label("Chance", row.transform(), UiBuild::kBottom, {0, 20}, {100, 36}, "", 26);
    // Cells are appended from left to right, so entry k of rows is the cell named Row k. The
    // callback stores the addresses of engine objects, not of the loop's local references, so
    // nothing dangles when the iteration ends.
    rows.emplace_back(&row.gameObject().AddComponentWith<PetChanceRow>([&](PetChanceRow& r) {
      r.m_petImage = engine::Ref<engine::Image>(&image);
      r.m_questionMark = engine::Ref<engine::GameObject>(&mark);
      r.m_petChance = engine::Ref<engine::Text>(&chance);
    }));
  }
  engine::Text& name = UiBuild::Label("PetName", b, UiBuild::kCentre, {0, 20}, {540, 56}, "", 38);
  engine::Text& rarity = UiBuild::Label("Rarity", b, UiBuild::kCentre, {0, -40}, {540, 44}, "", 30);
  engine::Text& price = UiBuild::Label("Price", b, UiBuild::kBottom, {0, 230}, {400, 50}, "", 34);
  engine::Button& hatch = UiBuild::Button("HatchButton", b, UiBuild::kBottom, {0, 150}, {320, 90}, "button_green", "Hatch");
  engine::Button& done = UiBuild::Button("DoneButton", b, UiBuild::kBottom, {0, 60}, {320, 80}, "button_blue", "Done");
  // Comes after all the widgets, as the callback stores their addresses. The component goes on the
  // root, while the widgets hang on the body.
  return p.root->gameObject().AddComponentWith<HatchEggPopup>([&](HatchEggPopup& h) {
    p.Wire(h);
    h.m_petChanceItem = rows;
    h.m_nameText = engine::Ref<engine::Text>(&name);
    h.m_rarityText = engine::Ref<engine::Text>(&rarity);
    h.m_priceText = engine::Ref<engine::Text>(&price);
    h.m_hatchButton = engine::Ref<engine::Button>(&hatch);
    h.m_doneHatch = engine::Ref<engine::Button>(&done);
    h.m_inventory = engine::Ref<InventoryListDisplayPopup>(&inventory);
    // Passed by address: the popup does not get a wallet of its own, so coins has to live as long
    // as the popup uses it.
    h.m_moneyController = &coins;
    h.m_quickHatch = quickHatch;
  });
}

void BuildInventoryPetButton(engine::GameObject& go) {
  // Equal to the cell size of the grid in BuildInventoryPopup (84 by 84); change the two together.
  engine::RectTransform::Require(go).SetSizeDelta({84, 84});
  engine::Image& back = go.AddComponent<engine::Image>();
  back.SetColor(engine::Color{0.3f, 0.32f, 0.45f, 1.0f});
  engine::Button& button = go.AddComponent<engine::Button>();
  engine::Image& icon = UiBuild::Image("Icon", go.transform(), UiBuild::kCentre, {0, 4}, {60, 60}, "",
                                       engine::Color{0.8f, 0.8f, 0.8f, 1.0f});
  // The icon lies over the background image, which shares its object with the button. With
  // raycasts off, a press on the icon is not caught there and reaches the background.
  icon.SetRaycastTarget(false);
  engine::Text& level = UiBuild::Label("Level", go.transform(), UiBuild::kBottom, {0, 12}, {80, 24}, "", 18);
  engine::GameObject& selected =
      UiBuild::Image("Selected", go.transform(), UiBuild::kTopRight, {-12, -12}, {20, 20}, "",
                     engine::Color{1.0f, 0.9f, 0.2f, 1.0f})
          .gameObject();
  // This marker and the equipped and locked ones below start hidden, so a fresh button shows no
  // state until one of them is switched on.
  selected.SetActive(false);
  engine::GameObject& tick =
      UiBuild::Label("Equipped", go.transform(), UiBuild::kTop, {0, -10}, {80, 22}, "E", 18).gameObject();
  tick.SetActive(false);
  engine::GameObject& locked =
      UiBuild::Label("Locked", go.transform(), UiBuild::kTopRight, {-12, -60}, {24, 24}, "L", 18).gameObject();
  locked.SetActive(false);
  go.AddComponentWith<InventoryPetButton>([&](InventoryPetButton& b) {
    b.m_selectButton = engine::Ref<engine::Button>(&button);
    b.m_displayImage = engine::Ref<engine::Image>(&icon);
    b.m_levelText = engine::Ref<engine::Text>(&level);
    // The two similar names hold different markers: m_selectedImage is the yellow square in the
    // corner, m_selectedTick the letter E of an equipped pet.
    b.m_selectedImage = engine::Ref<engine::GameObject>(&selected);
    b.m_selectedTick = engine::Ref<engine::GameObject>(&tick);
    b.m_bg = engine::Ref<engine::Image>(&back);
    b.m_lockedGraphic = engine::Ref<engine::GameObject>(&locked);
  });
}

InventoryListDisplayPopup& BuildInventoryPopup(engine::Transform& canvas) {
  const frame::PopupFrame p = frame::BuildPopupFrame(canvas, "InventoryPopup",
                                                     {.size = {900, 1000},
                                                      .plate = {0.16f, 0.2f, 0.28f, 0.95f},
                                                      .title = "Pets",
                                                      .titleFontSize = 44,
                                                      .titleTop = 45,
                                                      .titleHeight = 60,
                                                      .titleMargin = 300});
  engine::Transform& b = *p.body;
  engine::RectTransform& content = UiBuild::Rect("Content", b, UiBuild::kTop, {0, -420}, {860, 640});
  auto& grid = content.gameObject().AddComponent<engine::GridLayoutGroup>();
  grid.SetCellSize({84, 84});
  grid.SetSpacing({6, 6});
  // With the column count fixed, more buttons add rows downwards. The eleventh button starts the
  // second row, 90 units below the first (a cell of 84 and a spacing of 6).
  grid.SetConstraint(engine::GridLayoutGroup::Constraint::FixedColumnCount);
  grid.SetConstraintCount(10);
  // Name and multiplier are children of this object, so they can be hidden with it in one step.
  // The equipped count and the buttons hang on the body and are not affected.
  engine::GameObject& info = UiBuild::Rect("Info", b, UiBuild::kBottom, {0, 160}, {860, 140}).gameObject();
  engine::Text& name = UiBuild::Label("Name", info.transform(), UiBuild::kTop, {0, -25}, {600, 44}, "", 32);
  engine::Text& multiplier =
      UiBuild::Label("Multiplier", info.transform(), UiBuild::kTop, {0, -70}, {600, 36}, "", 26);
  engine::Text& equipped = UiBuild::Label("Equipped", b, UiBuild::kTop, {0, -90}, {400, 32}, "", 24);
  // The three buttons share one line at x -280, 0 and 280; at a width of 240 that leaves gaps of
  // 40.
  engine::Button& equip = UiBuild::Button("EquipButton", b, UiBuild::kBottom, {-280, 55}, {240, 80}, "button_green", "Equip");
  engine::Button& unequip =
      UiBuild::Button("UnequipButton", b, UiBuild::kBottom, {0, 55}, {240, 80}, "button_blue", "Unequip");
  engine::Button& best =
      UiBuild::Button("EquipBestButton", b, UiBuild::kBottom, {280, 55}, {240, 80}, "button_blue", "Equip best");
  engine::GameObject& redDot = UiBuild::Rect("RedDot", b, UiBuild::kTopRight, {-110, -30}, {20, 20}).gameObject();
  return p.root->gameObject().AddComponentWith<InventoryListDisplayPopup>([&](InventoryListDisplayPopup& inv) {
    p.Wire(inv);
    // Takes the game object that carries the grid, although the field's name speaks of a
    // transform.
    inv.m_contentTransform = engine::Ref<engine::GameObject>(&content.gameObject());
    // A plain function pointer: each object it is called on becomes a complete pet button, so the
    // signature of BuildInventoryPetButton must match this field.
    inv.m_buttonTemplate = &BuildInventoryPetButton;
    inv.m_infoZone = engine::Ref<engine::GameObject>(&info);
    inv.m_name = engine::Ref<engine::Text>(&name);
    inv.m_multiplierText = engine::Ref<engine::Text>(&multiplier);
    inv.m_equippedAmount = engine::Ref<engine::Text>(&equipped);
    inv.m_equipButton = engine::Ref<engine::Button>(&equip);
    inv.m_unequipButton = engine::Ref<engine::Button>(&unequip);
    inv.m_equipBestButton = engine::Ref<engine::Button>(&best);
    inv.m_redDot = engine::Ref<engine::GameObject>(&redDot);
  });
}

}  // namespace idle
