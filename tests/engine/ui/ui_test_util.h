/*
 * Builds scenes for UI tests and logs which pointer events reach an object. A test makes a canvas,
 * puts rectangles or images under its transform, and hangs recorders on them. Recorders given the
 * same log vector write into one sequence, so a test can compare the order of events across
 * objects as plain strings. The vector belongs to the test, while the recorders hold a bare
 * pointer to it.
 */
#pragma once
// Small builders for UI tests: an overlay canvas with a raycaster, an event
// system, and rectangles placed in screen pixels.

#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_interfaces.h"
#include "engine/ui/event_system.h"
#include "engine/ui/graphic_raycaster.h"
#include "engine/ui/image.h"
#include "engine/ui/pointer_event_data.h"
#include "engine/ui/rect_transform.h"

namespace uitest {

inline engine::Canvas* MakeCanvas(const std::string& name = "Canvas", int sortingOrder = 0) {
    auto* go = engine::GameObject::Create(name);
    go->AddComponent<engine::RectTransform>();
    auto* canvas = go->AddComponent<engine::Canvas>();
    canvas->sortingOrder = sortingOrder;
    go->AddComponent<engine::GraphicRaycaster>();
    return canvas;
}

inline engine::EventSystem* MakeEventSystem() {
    return engine::GameObject::Create("EventSystem")->AddComponent<engine::EventSystem>();
}

// A rectangle under parent covering the given pixels of an overlay canvas
// at scale 1 (anchored to the parent's bottom-left corner).
inline engine::RectTransform* MakeRect(engine::Transform* parent, const std::string& name,
                                       const engine::Rect& pixels) {
    auto* go = engine::GameObject::Create(name, parent);
    auto* rt = go->AddComponent<engine::RectTransform>();
    // Both anchors sit on one point, so the size delta is the whole size, not an amount added to
    // the parent's. With the pivot at zero too, the anchored position is the lower left corner:
    // pixels {10, 20, 100, 50} cover x 10 to 110 and y 20 to 70.
    rt->SetAnchors(engine::Vector2(0.0f), engine::Vector2(0.0f));
    rt->SetPivot(engine::Vector2(0.0f));
    rt->SetSizeDelta(engine::Vector2(pixels.width, pixels.height));
    rt->SetAnchoredPosition(engine::Vector2(pixels.x, pixels.y));
    return rt;
}

inline engine::Image* MakeImage(engine::Transform* parent, const std::string& name, const engine::Rect& pixels) {
    return MakeRect(parent, name, pixels)->GetGameObject()->AddComponent<engine::Image>();
}

// Writes "<tag>:<event>" for every pointer event it gets.
class Recorder : public engine::Component,
                 public engine::IPointerDownHandler,
                 public engine::IPointerUpHandler,
                 public engine::IPointerClickHandler,
                 public engine::IPointerEnterHandler,
                 public engine::IPointerExitHandler,
                 public engine::IBeginDragHandler,
                 public engine::IDragHandler,
                 public engine::IEndDragHandler {
public:
    // Not owned, and must outlive the recorder. While it is null, events still update last.
    std::vector<std::string>* log = nullptr;
    std::string tag;
    // Off by default, so enter and exit stay out of the log and leave last untouched.
    bool recordHover = false;
    engine::PointerEventData last;

    void OnPointerDown(engine::PointerEventData& d) override { Note("down", d); }
    void OnPointerUp(engine::PointerEventData& d) override { Note("up", d); }
    void OnPointerClick(engine::PointerEventData& d) override { Note("click", d); }
    void OnPointerEnter(engine::PointerEventData& d) override {
        if (recordHover) Note("enter", d);
    }
    void OnPointerExit(engine::PointerEventData& d) override {
        if (recordHover) Note("exit", d);
    }
    void OnBeginDrag(engine::PointerEventData& d) override { Note("begin-drag", d); }
    void OnDrag(engine::PointerEventData& d) override { Note("drag", d); }
    void OnEndDrag(engine::PointerEventData& d) override { Note("end-drag", d); }

private:
    // Copies the event data before it looks at log, so last can be read after the event has been
    // handled, even without a log. With tag "a", a press adds "a:down".
    void Note(const char* what, const engine::PointerEventData& d) {
        last = d;
        if (log) log->push_back(tag + ":" + what);
    }
};

// Only clicks.
class ClickRecorder : public engine::Component, public engine::IPointerClickHandler {
public:
    // Not owned; clicks are dropped while it is null.
    std::vector<std::string>* log = nullptr;
    std::string tag;
    void OnPointerClick(engine::PointerEventData&) override {
        if (log) log->push_back(tag + ":click");
    }
};

// Takes any component and records on the object that holds it. The log's address is kept, so the
// vector must live as long as the recorder; the tag tells recorders sharing a log apart.
inline Recorder* AddRecorder(engine::Component* on, std::vector<std::string>& log, const std::string& tag) {
    auto* r = on->GetGameObject()->AddComponent<Recorder>();
    r->log = &log;
    r->tag = tag;
    return r;
}

}  // namespace uitest
