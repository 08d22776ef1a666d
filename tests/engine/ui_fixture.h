/*
 * Builds UI scenes for tests and drives them with pointer input. The Make helpers nest: a canvas
 * is the root, MakeRect places a rect under any transform, and the image and button builders add
 * components to such a rect. At turns an offset from the screen centre into the screen point that
 * Tap and TopAt take, so a test can use the same numbers for placing and for hitting.
 * EventRecorder goes on an object to log which pointer events reach it and in what order.
 */
#pragma once
// Shared set-up of the UI tests: a 720 x 1280 screen, an overlay canvas
// whose scaler keeps one reference pixel per screen pixel, and small
// builders. A rect made with MakeRect is centred on its parent's centre, so
// on the canvas its screen point is (360 + x, 640 + y).

#include <string>
#include <utility>
#include <vector>

#include "engine/core/screen.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/event_handlers.h"
#include "engine/ui/event_system.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_system.h"
#include "tests/support/runtime_fixture.h"

namespace engine::testing {

class UiFixture : public RuntimeFixture {
 protected:
  void SetUp() override {
    RuntimeFixture::SetUp();
    Screen::SetSize(720, 1280);
  }
  void TearDown() override {
    RuntimeFixture::TearDown();
    // Screen keeps its size in static state that outlives the fixture, so without this reset the
    // 720 x 1280 size would carry over into later tests.
    Screen::ResetToDefault();
  }

  UiSystem& ui() { return runtime().Service<UiSystem>(); }
  EventSystem& events() { return runtime().Service<EventSystem>(); }

  Canvas& MakeCanvas(std::string name = "Canvas", int sortingOrder = 0) {
    GameObject& go = CreateUiObject(std::move(name)).gameObject();
    go.AddComponent<CanvasScaler>();
    Canvas& canvas = go.AddComponent<Canvas>();
    canvas.SetSortingOrder(sortingOrder);
    return canvas;
  }
  static RectTransform& MakeRect(std::string name, Transform& parent, Vec2 pos, Vec2 size) {
    RectTransform& rt = CreateUiObject(std::move(name), &parent);
    rt.SetSizeDelta(size);
    rt.SetAnchoredPosition(pos);
    return rt;
  }
  // Lets a canvas, an image or another rect be passed directly as the parent.
  static RectTransform& MakeRect(std::string name, Component& parent, Vec2 pos, Vec2 size) {
    return MakeRect(std::move(name), parent.transform(), pos, size);
  }
  static Image& MakeImage(std::string name, Component& parent, Vec2 pos, Vec2 size) {
    return MakeRect(std::move(name), parent, pos, size).gameObject().AddComponent<Image>();
  }
  // A button with an image, and a label filling it when label is not empty.
  static Button& MakeButton(std::string name, Component& parent, Vec2 pos, Vec2 size,
                            std::string label = {}) {
    RectTransform& rt = MakeRect(std::move(name), parent, pos, size);
    rt.gameObject().AddComponent<Image>();
    Button& button = rt.gameObject().AddComponent<Button>();
    if (!label.empty()) {
      // Anchors at opposite corners with a zero size delta give the label exactly its parent's
      // rect, so it follows the button's size.
      RectTransform& text = CreateUiObject("Label", &rt.transform());
      text.SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
      text.SetSizeDelta({0.0f, 0.0f});
      text.gameObject().AddComponent<Text>().SetText(label);
    }
    return button;
  }
  // The constants are half of the size set in SetUp and must change with it. At({50, -20}) is
  // (410, 620), with y pointing up.
  static Vec2 At(Vec2 fromCentre) { return Vec2(360.0f, 640.0f) + fromCentre; }

  void Tap(Vec2 screen) {
    events().PointerDown(screen);
    events().PointerUp(screen);
  }
  // Null when nothing is hit, so a test that reads name() straight from the result counts on a
  // hit.
  GameObject* TopAt(Vec2 screen) { return ui().RaycastTop(screen).gameObject.Get(); }
};

// Writes every pointer event it gets as "name:event".
struct EventRecorder : Component,
                       IPointerEnterHandler,
                       IPointerExitHandler,
                       IPointerDownHandler,
                       IPointerUpHandler,
                       IPointerClickHandler,
                       IBeginDragHandler,
                       IDragHandler,
                       IEndDragHandler {
  // Not owned. Several recorders can share one log to show the order of events between objects;
  // while it is null, Write does nothing.
  std::vector<std::string>* log = nullptr;
  std::vector<Vec2> dragDeltas;

  void Write(const char* what) {
    if (log) log->push_back(gameObject().name() + ":" + what);
  }
  void OnPointerEnter(PointerEventData&) override { Write("enter"); }
  void OnPointerExit(PointerEventData&) override { Write("exit"); }
  void OnPointerDown(PointerEventData&) override { Write("down"); }
  void OnPointerUp(PointerEventData&) override { Write("up"); }
  void OnPointerClick(PointerEventData&) override { Write("click"); }
  void OnBeginDrag(PointerEventData&) override { Write("begin"); }
  void OnDrag(PointerEventData& e) override {
    Write("drag");
    // Kept even when log is null, one entry for each drag event.
    dragDeltas.push_back(e.delta);
  }
  void OnEndDrag(PointerEventData&) override { Write("end"); }
};

}  // namespace engine::testing
