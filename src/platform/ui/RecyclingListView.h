#pragma once
#include "platform/runtime/Component.h"
#include "platform/ui/IListDataSource.h"
#include "platform/ui/IPointerHandler.h"
#include "platform/ui/ListCellView.h"
#include "platform/runtime/Ref.h"
#include "platform/ui/UiEvent.h"

#include <vector>

namespace platform {

class RectTransform;

// A scrolling list that makes cells only for the rows in view and reuses those that leave it.
// Rows run from the top (or the left); the scroll position is the pixel offset of the view's
// top edge into the rows; the normalised position is 0 at the start and 1 at the end. Drags
// move it and leave a velocity that decays; with snapping on, the row under the watch point
// is brought to the jump point when the list slows down.
class RecyclingListView : public Component, public IPointerHandler {
public:
    enum class Direction { Vertical, Horizontal };

    UiEvent<RecyclingListView&, int /*cellIndex*/, int /*dataIndex*/, ListCellView*> onSnapped;
    UiEvent<RecyclingListView&, bool /*scrolling*/> onScrollingChanged;
    UiEvent<RecyclingListView&, float /*normalised*/> onScrolled;
    UiEvent<PointerEventData&> onBeginDrag;
    UiEvent<PointerEventData&> onEndDrag;

    IListDataSource* Delegate() const { return _delegate; }
    void SetDelegate(IListDataSource* source) { _delegate = source; }
    Direction direction() const { return _direction; }
    void SetDirection(Direction direction) { _direction = direction; }
    float spacing() const { return _spacing; }
    void SetSpacing(float spacing) { _spacing = spacing; }
    // The object holding the cells (made under the list when none is set).
    GameObject* container();

    // Asks the data source again for counts and sizes, drops the cells and refills the view at
    // scrollPositionFactor (0 start, 1 end).
    void ReloadData(float scrollPositionFactor = 0.0f);
    // Drops every cell, shown and recycled.
    void ClearAll();
    void ClearRecycled();
    // A recycled cell of that template, or a new copy of it under the container.
    ListCellView* GetCellView(const ListCellView& cellTemplate);
    void RefreshActiveCellViews();

    int NumberOfCells() const { return static_cast<int>(_sizes.size()); }
    float ScrollSize() const; // how far it can scroll
    float ViewportSize() const;
    float ScrollPosition() const { return _position; }
    void SetScrollPosition(float position);
    float NormalizedScrollPosition() const;
    void SetNormalizedScrollPosition(float normalised);
    float LinearVelocity() const { return _velocity; }
    void SetLinearVelocity(float velocity) { _velocity = velocity; }
    bool IsScrolling() const { return _scrolling; }
    // Where a row starts, from the first row's start.
    float GetScrollPositionForDataIndex(int dataIndex, bool beforeCell = true) const;
    int GetCellViewIndexAtPosition(float position) const;

    // Moves so that the point cellOffset (0 top, 1 bottom) of row dataIndex sits at the point
    // scrollerOffset (0 top, 1 bottom) of the view; at once or over tweenTime seconds.
    void JumpToDataIndex(int dataIndex, float scrollerOffset = 0.0f, float cellOffset = 0.0f, bool useSpacing = true,
                         float tweenTime = 0.0f);

    bool snapping() const { return _snapping; }
    void SetSnapping(bool snapping) { _snapping = snapping; }
    // Fractions of the view and of the row used by Snap.
    float snapWatchOffset() const { return _snapWatchOffset; }
    void SetSnapWatchOffset(float offset) { _snapWatchOffset = offset; }
    float snapJumpToOffset() const { return _snapJumpToOffset; }
    void SetSnapJumpToOffset(float offset) { _snapJumpToOffset = offset; }
    float snapCellCenterOffset() const { return _snapCellCenterOffset; }
    void SetSnapCellCenterOffset(float offset) { _snapCellCenterOffset = offset; }
    float snapVelocityThreshold() const { return _snapVelocityThreshold; }
    void SetSnapVelocityThreshold(float threshold) { _snapVelocityThreshold = threshold; }
    // Brings the row under the watch point to the jump point, at once; onSnapped follows.
    void Snap();

    // The cells on show, first row first.
    std::vector<ListCellView*> ActiveCellViews() const;
    ListCellView* GetCellViewAtDataIndex(int dataIndex) const;

    unsigned HandledPointerEvents() const override { return AllDrag | Scroll; }
    void OnBeginDrag(PointerEventData& data) override;
    void OnDrag(PointerEventData& data) override;
    void OnEndDrag(PointerEventData& data) override;
    void OnScroll(PointerEventData& data) override;
    void LateUpdate() override;

private:
    float Along(glm::vec2 v) const { return _direction == Direction::Vertical ? v.y : -v.x; }
    void Refresh();
    void Recycle(ListCellView* cell);
    void Place(ListCellView& cell, float start, float size);
    void SetScrolling(bool scrolling);

    IListDataSource* _delegate = nullptr;
    Direction _direction = Direction::Vertical;
    float _spacing = 0.0f;
    Ref<GameObject> _container;
    std::vector<float> _sizes;
    std::vector<float> _starts;
    float _position = 0.0f;
    float _velocity = 0.0f;
    float _decelerationRate = 0.135f;
    bool _dragging = false;
    bool _scrolling = false;
    bool _snapping = false;
    bool _snapPending = false;
    float _snapWatchOffset = 0.5f;
    float _snapJumpToOffset = 0.5f;
    float _snapCellCenterOffset = 0.5f;
    float _snapVelocityThreshold = 100.0f;
    std::vector<Ref<ListCellView>> _active;
    std::vector<Ref<ListCellView>> _recycled;
};

} // namespace platform
