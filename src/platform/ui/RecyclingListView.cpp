/*
 * Turns row sizes from a data source into running offsets and keeps live cells only for the rows
 * that overlap the viewport. ReloadData builds the offsets; later moves by drag, wheel, jump, snap
 * or leftover velocity go through SetScrollPosition, which clamps, calls Refresh and then raises
 * onScrolled. Refresh recycles cells that left the view and asks the delegate for the missing
 * rows, while GetCellView serves cells from the recycled pool before copying a template. A new
 * delegate or spacing is only stored, so ReloadData has to follow for the rows to change.
 */
#include "platform/ui/RecyclingListView.h"

#include "platform/runtime/GameObject.h"
#include "platform/runtime/RectTransform.h"
#include "platform/runtime/Time.h"
#include "platform/ui/Tween.h"

#include <algorithm>
#include <cmath>

namespace platform {

GameObject* RecyclingListView::container() {
    if (GameObject* held = _container.Get()) return held;
    GameObject* made = GameObject::CreateUI("Container", gameObject());
    static_cast<RectTransform*>(made->transform())->StretchToParent();
    _container = made;
    return made;
}

float RecyclingListView::ViewportSize() const {
    const auto* rect = dynamic_cast<const RectTransform*>(transform());
    if (!rect) return 0.0f;
    return _direction == Direction::Vertical ? rect->rect().height : rect->rect().width;
}

// The end of the last row less the view, with no spacing after that row. Ten rows of 100 with
// spacing 10 end at 990 + 100 = 1090, so a view of 300 can scroll 790. A list shorter than the
// view gives 0 and stays put.
float RecyclingListView::ScrollSize() const {
    if (_sizes.empty()) return 0.0f;
    return std::max(0.0f, _starts.back() + _sizes.back() - ViewportSize());
}

// Refresh runs even when the position is unchanged, so a repeated call still lays the cells out
// again; the event is raised only for a real move.
void RecyclingListView::SetScrollPosition(float position) {
    const float clamped = std::clamp(position, 0.0f, ScrollSize());
    const bool moved = clamped != _position;
    _position = clamped;
    Refresh();
    if (moved) onScrolled.Invoke(*this, NormalizedScrollPosition());
}

float RecyclingListView::NormalizedScrollPosition() const {
    const float size = ScrollSize();
    return size > 0.0f ? _position / size : 0.0f;
}

void RecyclingListView::SetNormalizedScrollPosition(float normalised) {
    SetScrollPosition(std::clamp(normalised, 0.0f, 1.0f) * ScrollSize());
}

float RecyclingListView::GetScrollPositionForDataIndex(int dataIndex, bool beforeCell) const {
    if (_sizes.empty()) return 0.0f;
    const int index = std::clamp(dataIndex, 0, NumberOfCells() - 1);
    return beforeCell ? _starts[index] : _starts[index] + _sizes[index];
}

// Finds the last row starting at or before position. With starts 0, 110, 220, position 150 gives
// row 1, and 105, in the gap after a row of 100, gives row 0. Positions before the start give 0,
// those past the end the last row, and an empty list -1.
int RecyclingListView::GetCellViewIndexAtPosition(float position) const {
    if (_sizes.empty()) return -1;
    const auto after = std::upper_bound(_starts.begin(), _starts.end(), position);
    return std::max(0, static_cast<int>(after - _starts.begin()) - 1);
}

void RecyclingListView::ReloadData(float scrollPositionFactor) {
    // The old cells go to the pool first, so the Refresh at the end can hand them out again.
    for (auto& cell : _active)
        if (ListCellView* view = cell.Get()) Recycle(view);
    _active.clear();
    _sizes.clear();
    _starts.clear();
    const int count = _delegate ? std::max(0, _delegate->GetNumberOfCells(*this)) : 0;
    float at = 0.0f;
    for (int i = 0; i < count; ++i) {
        const float size = std::max(0.0f, _delegate->GetCellViewSize(*this, i));
        _starts.push_back(at);
        _sizes.push_back(size);
        at += size + _spacing;
    }
    _velocity = 0.0f;
    // ScrollSize reads the new offsets, so this must follow the loop. The position is set
    // directly, without raising onScrolled.
    _position = std::clamp(scrollPositionFactor, 0.0f, 1.0f) * ScrollSize();
    Refresh();
}

// Does not take the cell out of _active; the callers clear or rebuild that list themselves.
void RecyclingListView::Recycle(ListCellView* cell) {
    cell->_active = false;
    cell->_dataIndex = -1;
    cell->gameObject()->SetActive(false);
    _recycled.emplace_back(cell);
}

void RecyclingListView::ClearRecycled() {
    for (auto& cell : _recycled)
        if (ListCellView* view = cell.Get()) Object::Destroy(view->gameObject());
    _recycled.clear();
}

void RecyclingListView::ClearAll() {
    for (auto& cell : _active)
        if (ListCellView* view = cell.Get()) Object::Destroy(view->gameObject());
    _active.clear();
    ClearRecycled();
    _sizes.clear();
    _starts.clear();
    _position = 0.0f;
    _velocity = 0.0f;
}

ListCellView* RecyclingListView::GetCellView(const ListCellView& cellTemplate) {
    const std::string id = cellTemplate.cellIdentifier().empty() ? cellTemplate.name() : cellTemplate.cellIdentifier();
    // Cells destroyed elsewhere leave empty references; dropping them here lets the loop use each
    // pointer unchecked.
    std::erase_if(_recycled, [](const Ref<ListCellView>& cell) { return !cell; });
    for (auto it = _recycled.begin(); it != _recycled.end(); ++it) {
        ListCellView* cell = it->Get();
        if (cell->cellIdentifier() != id) continue;
        _recycled.erase(it);
        cell->gameObject()->SetActive(true);
        return cell;
    }
    ListCellView* cell = Object::Instantiate(cellTemplate, container());
    if (!cell) return nullptr;
    // A template without an identifier goes by its name. Writing that into the copy lets the
    // search above find it once it is recycled.
    cell->SetCellIdentifier(id);
    cell->gameObject()->SetActive(true);
    return cell;
}

void RecyclingListView::Place(ListCellView& cell, float start, float size) {
    auto* rect = dynamic_cast<RectTransform*>(cell.transform());
    if (!rect) return;
    if (_direction == Direction::Vertical) {
        rect->SetAnchorMin({0.0f, 1.0f});
        rect->SetAnchorMax({1.0f, 1.0f});
        rect->SetPivot({0.5f, 1.0f});
        rect->SetSizeDelta({0.0f, size});
        // The cell hangs from the top edge and y grows upwards, hence the minus: a row starting at
        // 220 with the list at 105 sits at -115.
        rect->SetAnchoredPosition({0.0f, -(start - _position)});
    } else {
        rect->SetAnchorMin({0.0f, 0.0f});
        rect->SetAnchorMax({0.0f, 1.0f});
        rect->SetPivot({0.0f, 0.5f});
        rect->SetSizeDelta({size, 0.0f});
        rect->SetAnchoredPosition({start - _position, 0.0f});
    }
}

void RecyclingListView::Refresh() {
    const float first = _position, last = _position + ViewportSize();
    auto inView = [&](int i) { return i >= 0 && i < NumberOfCells() && _starts[i] + _sizes[i] > first && _starts[i] < last; };
    std::vector<Ref<ListCellView>> kept;
    std::vector<bool> shown(_sizes.size(), false);
    for (auto& ref : _active) {
        ListCellView* cell = ref.Get();
        if (!cell) continue;
        // A second cell for the same row is recycled, so a row has at most one.
        if (inView(cell->_dataIndex) && !shown[cell->_dataIndex]) {
            shown[cell->_dataIndex] = true;
            kept.push_back(ref);
        } else {
            Recycle(cell);
        }
    }
    _active = std::move(kept);
    if (_delegate && !_sizes.empty()) {
        // The first row tried may end before the view. With rows of 100, spacing 10, position 105
        // and a view of 250, the loop starts at row 0, skips it, and fills rows 1 to 3 (330 is
        // below 355).
        for (int i = GetCellViewIndexAtPosition(first); i < NumberOfCells() && _starts[i] < last; ++i) {
            if (shown[i] || !inView(i)) continue;
            ListCellView* cell = _delegate->GetCellView(*this, i, i);
            // A row refused with null stays blank and is asked for again at the next Refresh.
            if (!cell) continue;
            cell->_dataIndex = i;
            cell->_cellIndex = i;
            cell->_active = true;
            _active.emplace_back(cell);
        }
    }
    // Kept cells are placed too, since their offset depends on _position.
    for (auto& ref : _active)
        if (ListCellView* cell = ref.Get()) Place(*cell, _starts[cell->_dataIndex], _sizes[cell->_dataIndex]);
    std::sort(_active.begin(), _active.end(), [](const Ref<ListCellView>& a, const Ref<ListCellView>& b) {
        return a.Get() && b.Get() && a->dataIndex() < b->dataIndex();
    });
}

void RecyclingListView::RefreshActiveCellViews() {
    for (ListCellView* cell : ActiveCellViews()) cell->RefreshCellView();
}

std::vector<ListCellView*> RecyclingListView::ActiveCellViews() const {
    std::vector<ListCellView*> cells;
    for (const auto& ref : _active)
        if (ListCellView* cell = ref.Get()) cells.push_back(cell);
    return cells;
}

ListCellView* RecyclingListView::GetCellViewAtDataIndex(int dataIndex) const {
    for (ListCellView* cell : ActiveCellViews())
        if (cell->dataIndex() == dataIndex) return cell;
    return nullptr;
}

// Row start 220, size 100, spacing 10, view 300 and both offsets 0.5 give 220 - 5 + 50 - 150 =
// 115. SetScrollPosition clamps the result, so rows near either end may stop short of the
// requested point.
void RecyclingListView::JumpToDataIndex(int dataIndex, float scrollerOffset, float cellOffset, bool useSpacing,
                                        float tweenTime) {
    if (_sizes.empty()) return;
    const int index = std::clamp(dataIndex, 0, NumberOfCells() - 1);
    const float spacing = useSpacing && index > 0 ? _spacing : 0.0f;
    const float target =
        _starts[index] - spacing * (1.0f - cellOffset) + cellOffset * _sizes[index] - scrollerOffset * ViewportSize();
    _velocity = 0.0f;
    Tween::Kill(this);
    if (tweenTime <= 0.0f) {
        SetScrollPosition(target);
        return;
    }
    // Tagging the tween with this list lets a new drag or jump kill it.
    Tween::To([this] { return _position; }, [this](float p) { SetScrollPosition(p); }, target, tweenTime)
        .SetTarget(this);
}

// With position 105, view 300 and the default offsets, the watch point is 255, which lies in the
// row at 220 of size 100; the list moves to 220 + 50 - 150 = 120. The event comes last, so
// listeners see the final position.
void RecyclingListView::Snap() {
    if (_sizes.empty()) return;
    const float watch = _position + _snapWatchOffset * ViewportSize();
    const int index = GetCellViewIndexAtPosition(watch);
    _velocity = 0.0f;
    _snapPending = false;
    SetScrollPosition(_starts[index] + _snapCellCenterOffset * _sizes[index] - _snapJumpToOffset * ViewportSize());
    SetScrolling(false);
    onSnapped.Invoke(*this, index, index, GetCellViewAtDataIndex(index));
}

void RecyclingListView::SetScrolling(bool scrolling) {
    if (scrolling == _scrolling) return;
    _scrolling = scrolling;
    onScrollingChanged.Invoke(*this, scrolling);
}

void RecyclingListView::OnBeginDrag(PointerEventData& data) {
    _dragging = true;
    _velocity = 0.0f;
    Tween::Kill(this);
    SetScrolling(true);
    onBeginDrag.Invoke(data);
}

void RecyclingListView::OnDrag(PointerEventData& data) {
    if (!_dragging) return;
    const float step = Along(data.delta);
    SetScrollPosition(_position + step);
    _velocity = step * 60.0f; // a drag between frames counts as one frame
}

void RecyclingListView::OnEndDrag(PointerEventData& data) {
    if (!_dragging) return;
    _dragging = false;
    // A fast release leaves the snap pending for LateUpdate, which waits until the speed drops
    // below the threshold; a slow one snaps below.
    _snapPending = _snapping;
    onEndDrag.Invoke(data);
    if (_snapping && std::abs(_velocity) < _snapVelocityThreshold) Snap();
    else if (_velocity == 0.0f) SetScrolling(false);
}

void RecyclingListView::OnScroll(PointerEventData& data) { SetScrollPosition(_position - data.scrollDelta.y); }

void RecyclingListView::LateUpdate() {
    const float dt = Time::unscaledDeltaTime();
    if (_dragging || dt <= 0.0f || _velocity == 0.0f) return;
    SetScrollPosition(_position + _velocity * dt);
    // The rate is the share of speed left after one second, whatever the frame rate: 1000 falls to
    // 135 at 0.135.
    _velocity *= std::pow(_decelerationRate, dt);
    if (_position <= 0.0f || _position >= ScrollSize()) _velocity = 0.0f;
    if (_snapping && _snapPending && std::abs(_velocity) < _snapVelocityThreshold) {
        Snap();
        return;
    }
    if (std::abs(_velocity) < 1.0f) {
        _velocity = 0.0f;
        SetScrolling(false);
    }
}

} // namespace platform
