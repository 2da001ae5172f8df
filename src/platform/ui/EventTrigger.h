/*
 * Republishes eight pointer and drag callbacks as event lists that content can fill in. Each
 * handler passes its position on unchanged to the list of the same name, and keeps no state
 * between calls, so a press and its release are independent of each other.
 */
#pragma once
// Binds pointer events of its object to operations in content, e.g. the touch controls: pressing
// "Canvas/PlayButton/Left" calls the hero's Button_Left_press and releasing it Button_Left_release.
// Each list runs with the pointer position (canvas pixels) as the event's value.
#include "platform/ui/UIBehaviour.h"
#include "platform/ui/UIEvent.h"

namespace nr {

class EventTrigger : public UIBehaviour {
  NR_COMPONENT(EventTrigger, UIBehaviour)

 public:
  // Registers the lists as fields and the handlers as methods. The two sets of names differ only
  // in the case of the first letter: onDrag is the list, OnDrag the handler that runs it.
  static void Reflect(TypeBuilder<EventTrigger>& b) {
    b.Field("onPointerDown", &EventTrigger::onPointerDown)
        .Field("onPointerUp", &EventTrigger::onPointerUp)
        .Field("onPointerClick", &EventTrigger::onPointerClick)
        .Field("onPointerEnter", &EventTrigger::onPointerEnter)
        .Field("onPointerExit", &EventTrigger::onPointerExit)
        .Field("onBeginDrag", &EventTrigger::onBeginDrag)
        .Field("onDrag", &EventTrigger::onDrag)
        .Field("onEndDrag", &EventTrigger::onEndDrag)
        .Method("OnPointerDown", &EventTrigger::OnPointerDown)
        .Method("OnPointerUp", &EventTrigger::OnPointerUp)
        .Method("OnPointerClick", &EventTrigger::OnPointerClick)
        .Method("OnPointerEnter", &EventTrigger::OnPointerEnter)
        .Method("OnPointerExit", &EventTrigger::OnPointerExit)
        .Method("OnBeginDrag", &EventTrigger::OnBeginDrag)
        .Method("OnDrag", &EventTrigger::OnDrag)
        .Method("OnEndDrag", &EventTrigger::OnEndDrag);
  }

  UIEvent onPointerDown, onPointerUp, onPointerClick, onPointerEnter, onPointerExit;
  UIEvent onBeginDrag, onDrag, onEndDrag;

  // The text given to Invoke repeats the field's name in Reflect, so renaming a list means
  // changing both places. The same holds for the handlers below.
  void OnPointerDown(Vec2 p) { onPointerDown.Invoke(*this, "onPointerDown", p); }
  void OnPointerUp(Vec2 p) { onPointerUp.Invoke(*this, "onPointerUp", p); }
  void OnPointerClick(Vec2 p) { onPointerClick.Invoke(*this, "onPointerClick", p); }
  void OnPointerEnter(Vec2 p) { onPointerEnter.Invoke(*this, "onPointerEnter", p); }
  void OnPointerExit(Vec2 p) { onPointerExit.Invoke(*this, "onPointerExit", p); }
  void OnBeginDrag(Vec2 p) { onBeginDrag.Invoke(*this, "onBeginDrag", p); }
  void OnDrag(Vec2 p) { onDrag.Invoke(*this, "onDrag", p); }
  void OnEndDrag(Vec2 p) { onEndDrag.Invoke(*this, "onEndDrag", p); }
};

}  // namespace nr
