#pragma once
#include "platform/runtime/Component.h"
#include "platform/ui/IPointerHandler.h"
#include "platform/runtime/Ref.h"
#include "platform/ui/ScrollRect.h"

// Passes drags and scrolls on to the outer scroll view, so a control inside it still lets the
// outer view scroll.
class FixScrollRect : public platform::Component, public platform::IPointerHandler {
public:
    unsigned HandledPointerEvents() const override { return AllDrag | Scroll; }
    void OnBeginDrag(platform::PointerEventData& data) override {
        if (_mainScroll) _mainScroll->OnBeginDrag(data);
    }
    void OnDrag(platform::PointerEventData& data) override {
        if (_mainScroll) _mainScroll->OnDrag(data);
    }
    void OnEndDrag(platform::PointerEventData& data) override {
        if (_mainScroll) _mainScroll->OnEndDrag(data);
    }
    void OnScroll(platform::PointerEventData& data) override {
        if (_mainScroll) _mainScroll->OnScroll(data);
    }

    platform::Ref<platform::ScrollRect> _mainScroll;
};
