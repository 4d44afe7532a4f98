#include "engine/ui/ListView.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/ui/ScrollRect.h"

namespace engine::ui {

ScrollRect* ListView::scrollRect() const {
    // Asked several times for every cell a reload binds: while the attached one lives it is still the
    // object's first, as components are only ever added after it.
    if (ScrollRect* attached = _attached.Get()) return attached;
    return GetComponent<ScrollRect>();
}

RectTransform* ListView::content() const {
    auto* scroll = scrollRect();
    return scroll ? scroll->content.Get() : nullptr;
}

float ListView::viewportHeight() const {
    auto* scroll = scrollRect();
    if (!scroll) return 0;
    const RectTransform* view =
        scroll->viewport ? scroll->viewport.Get() : dynamic_cast<const RectTransform*>(transform());
    return view ? view->rect().height : 0;
}

void ListView::Awake() {
    Attach();
}

void ListView::OnDestroy() {
    _scrollSubscription.Dispose();
}

void ListView::Attach() {
    ScrollRect* scroll = scrollRect();
    if (_attached == scroll) return;
    _scrollSubscription.Dispose();
    _attached = scroll;
    if (!scroll) return;
    // A vertical list never scrolls sideways.
    scroll->horizontal = false;
    scroll->vertical = true;
    _scrollSubscription = scroll->OnValueChanged().Subscribe([self = Ref<ListView>(this)](Vector2) {
        if (self) self->Sync();
    });
}

void ListView::OnEnable() {
    // After every late update, so the layout of the frame (run by the canvases) has sized the view.
    _drawHook = scene()->AddDrawHook([self = Ref<ListView>(this)] {
        if (self) self->CheckForChanges();
    });
    if (_behind) {
        _behind = false;
        _syncing = true;
        RebuildScrollView();
        _syncing = false;
        Sync();
    }
}

void ListView::OnDisable() {
    if (_drawHook) scene()->RemoveDrawHook(_drawHook);
    _drawHook = 0;
}

void ListView::CheckForChanges() {
    Attach();
    // Catches what moved or resized the view without the scroll view reporting it (a layout, a window
    // resizing).
    if (viewportHeight() != _lastViewport || scrollPosition() != _lastPosition) Sync();
}

ListCellView* ListView::GetCellView(const ListCellView& cellTemplate) {
    if (ListCellView* cell = TakeRecycled(cellTemplate.cellIdentifier)) return cell;
    return Adopt(scene()->Instantiate(Template::CopyOf(*cellTemplate.gameObject()), content()),
                 cellTemplate.cellIdentifier);
}

ListCellView* ListView::GetCellView(const Template& cellTemplate, std::string_view identifier) {
    if (ListCellView* cell = TakeRecycled(identifier)) return cell;
    return Adopt(scene()->Instantiate(cellTemplate, content()), identifier);
}

ListCellView* ListView::TakeRecycled(std::string_view identifier) {
    for (auto* pool : {&_leaving, &_recycled}) {
        std::erase_if(*pool, [](const Ref<ListCellView>& cell) { return !cell; });
        auto it = std::ranges::find_if(*pool, [&](auto& cell) { return cell->cellIdentifier == identifier; });
        if (it == pool->end()) continue;
        ListCellView* cell = it->Get();
        pool->erase(it);
        return Hand(*cell);
    }
    return nullptr;
}

ListCellView* ListView::Adopt(GameObject* made, std::string_view identifier) {
    // Active before the data source binds it, so the cell's own wake-up has run.
    made->SetActive(true);
    auto* cell = made->GetComponent<ListCellView>();
    if (!cell) {
        made->SetActive(false);
        Object::Destroy(made);
        return nullptr;
    }
    cell->cellIdentifier = std::string(identifier);
    return Hand(*cell);
}

ListCellView* ListView::Hand(ListCellView& cell) {
    if (RectTransform* c = content(); c && cell.transform()->parent() != c)
        cell.transform()->SetParent(c, false);
    cell.gameObject()->SetActive(true);
    _handedOut.emplace_back(&cell);
    return &cell;
}

void ListView::ReloadData(float scrollPositionFactor) {
    Reload(
        [this, scrollPositionFactor](float) { return math::Clamp01(scrollPositionFactor) * scrollSize(); });
}

void ListView::ReloadDataKeepingPosition() {
    Reload([this](float kept) { return std::clamp(kept, 0.0f, scrollSize()); });
}

void ListView::ReloadDataAndJumpToDataIndex(int dataIndex, float scrollerOffset, float cellOffset) {
    Reload([&](float) {
        return std::clamp(JumpPosition(dataIndex, scrollerOffset, cellOffset), 0.0f, scrollSize());
    });
}

template <class Target>
void ListView::Reload(Target target) {
    Attach();
    const float kept = scrollPosition();
    _syncing = true;
    IListViewDataSource* source = dataSource();
    // Rows measured before that the source says are as they were keep their cells as bound: a log's next
    // line binds only the cells that come into view.
    if (!Measure(source, source ? std::max(0, source->GetNumberOfCells(*this)) : 0)) {
        for (auto& cell : _active) {
            if (cell) Recycle(*cell);
        }
        _active.clear();
    }
    FitContent();
    if (ScrollRect* scroll = scrollRect()) scroll->StopMovement();
    MoveContent(target(kept));
    RebuildScrollView();
    _syncing = false;
    Sync();
}

bool ListView::Measure(IListViewDataSource* source, int count) {
    const int kept = static_cast<int>(_sizes.size());
    int from = 0;
    if (source && source == _measuredSource && count >= kept && spacing == _measuredSpacing &&
        paddingTop == _measuredPaddingTop && !source->EarlierCellsChanged(*this))
        from = kept;
    _sizes.resize(count, 0);
    _tops.resize(count, 0);
    float y = paddingTop;
    if (from > 0) y = _tops[from - 1] + _sizes[from - 1] + spacing;
    for (int i = from; i < count; ++i) {
        _tops[i] = y;
        _sizes[i] = std::max(0.0f, source->GetCellViewSize(*this, i));
        y += _sizes[i] + spacing;
    }
    // No spacing below the last row, only the padding.
    _contentHeight = count > 0 ? _tops[count - 1] + _sizes[count - 1] + paddingBottom : 0;
    _measuredSpacing = spacing;
    _measuredPaddingTop = paddingTop;
    _measuredSource = source;
    return from > 0;
}

void ListView::ClearAll() {
    _syncing = true;
    for (auto& cell : _active) {
        if (cell) Recycle(*cell);
    }
    _active.clear();
    _sizes.clear();
    _tops.clear();
    _contentHeight = 0;
    FitContent();
    MoveContent(0);
    RebuildScrollView();
    _syncing = false;
    Sync();
}

void ListView::FitContent() {
    RectTransform* c = content();
    if (!c) return;
    c->anchorMin = {0, 1};
    c->anchorMax = {1, 1};
    c->pivot = {c->pivot.x, 1};
    c->sizeDelta = {0, _contentHeight};
    c->anchoredPosition = {0, c->anchoredPosition.y};
}

void ListView::MoveContent(float position) {
    ScrollRect* scroll = scrollRect();
    // A clamped view may move the content itself; the others take the list's position as it is.
    if (scroll && (!Deferring() || scroll->movementType == MovementType::Clamped)) {
        scroll->SetContentAnchoredPosition({0, position});
    } else if (RectTransform* c = content()) {
        c->anchoredPosition = {0, position};
        if (scroll) _behind = true;
    }
}

void ListView::RebuildScrollView() {
    ScrollRect* scroll = scrollRect();
    if (!scroll) return;
    if (Deferring()) {
        _behind = true;
    } else {
        scroll->Rebuild();
    }
}

float ListView::JumpPosition(int dataIndex, float scrollerOffset, float cellOffset) const {
    if (_sizes.empty()) return 0;
    const int i = std::clamp(dataIndex, 0, numberOfCells() - 1);
    return _tops[i] + cellOffset * _sizes[i] - scrollerOffset * viewportHeight();
}

void ListView::JumpToDataIndex(int dataIndex, float scrollerOffset, float cellOffset) {
    if (_sizes.empty()) return;
    if (ScrollRect* scroll = scrollRect()) scroll->StopMovement();
    SetScrollPosition(JumpPosition(dataIndex, scrollerOffset, cellOffset));
}

float ListView::scrollPosition() const {
    RectTransform* c = content();
    return c ? c->anchoredPosition.y : 0;
}

void ListView::SetScrollPosition(float position) {
    MoveContent(std::clamp(position, 0.0f, scrollSize()));
    Sync();
}

float ListView::scrollSize() const {
    return std::max(0.0f, _contentHeight - viewportHeight());
}

float ListView::normalizedScrollPosition() const {
    const float size = scrollSize();
    return size > 0 ? math::Clamp01(scrollPosition() / size) : 0;
}

bool ListView::isScrolling() const {
    ScrollRect* scroll = scrollRect();
    return scroll && (scroll->isDragging() || std::abs(scroll->velocity().y) > scrollingSpeedThreshold);
}

float ListView::GetScrollPositionForDataIndex(int dataIndex) const {
    if (_tops.empty()) return 0;
    return _tops[std::clamp(dataIndex, 0, numberOfCells() - 1)];
}

void ListView::Sync() {
    if (_syncing) return;
    if (Deferring()) {
        _behind = true;
    } else {
        _syncing = true;
        RefreshVisible();
        _syncing = false;
    }
    SettleLeaving();
    _lastViewport = viewportHeight();
    const float position = scrollPosition();
    if (position != _lastPosition) {
        _lastPosition = position;
        _scrolled.OnNext(position);
    }
}

namespace {

// The first row in [0, count) for which `holds` is false, or count; `holds` is true for a leading run of rows
// and false after it. A plain binary search, as clang 14 with libstdc++ 12 cannot hand a views::iota to
// ranges::partition_point.
template <class Predicate>
int FirstRowFailing(int count, Predicate holds) {
    int low = 0, high = count;
    while (low < high) {
        const int middle = low + (high - low) / 2;
        if (holds(middle)) {
            low = middle + 1;
        } else {
            high = middle;
        }
    }
    return low;
}

}  // namespace

void ListView::RefreshVisible() {
    const int count = numberOfCells();
    const float top = scrollPosition(), bottom = top + viewportHeight();
    int first = 0, last = -1;
    if (count > 0 && bottom > top) {
        first = FirstRowFailing(count, [&](int i) { return _tops[i] + _sizes[i] <= top; });
        last = FirstRowFailing(count, [&](int i) { return _tops[i] < bottom; }) - 1;
    }

    std::vector<Ref<ListCellView>>& kept = _kept;
    kept.clear();
    for (auto& cell : _active) {
        if (!cell) continue;
        if (cell->_dataIndex < first || cell->_dataIndex > last) {
            Recycle(*cell);
        } else {
            kept.push_back(cell);
        }
    }

    IListViewDataSource* source = dataSource();
    std::vector<Ref<ListCellView>>& shown = _shown;
    shown.clear();
    auto next = kept.begin();
    for (int i = first; i <= last; ++i) {
        if (next != kept.end() && (*next)->_dataIndex == i) {
            shown.push_back(*next++);
            continue;
        }
        if (!source) continue;
        _handedOut.clear();
        ListCellView* cell = source->GetCellView(*this, i, i);
        // Cells taken but not given back would otherwise sit in the content unseen by the list.
        for (auto& taken : _handedOut) {
            if (taken && taken.Get() != cell) Recycle(*taken);
        }
        _handedOut.clear();
        if (!engine::IsAlive(cell)) continue;
        for (auto* pool : {&_leaving, &_recycled})
            std::erase_if(*pool, [cell](const Ref<ListCellView>& r) { return r.Get() == cell; });
        if (RectTransform* c = content(); c && cell->transform()->parent() != c) {
            cell->transform()->SetParent(c, false);
        }
        cell->gameObject()->SetActive(true);
        cell->_dataIndex = i;
        cell->_cellIndex = i;
        cell->_active = true;
        _visibility.OnNext(cell);
        shown.emplace_back(cell);
    }
    _active.swap(shown);
    shown.clear();
    kept.clear();
    // Placed after the visibility reports, which may move a cell (windows reset its local position).
    for (auto& cell : _active) {
        if (cell) Place(*cell);
    }
}

void ListView::Recycle(ListCellView& cell) {
    cell._active = false;
    _visibility.OnNext(&cell);
    // Within an update (every caller's is followed by a Sync that settles them).
    if (rebindLeavingCellsAwake && _syncing) {
        _leaving.emplace_back(&cell);
        return;
    }
    cell.gameObject()->SetActive(false);
    _recycled.emplace_back(&cell);
}

void ListView::SettleLeaving() {
    if (_leaving.empty()) return;
    // Apart from the member, as a cell's disable hook may update the list again.
    std::vector<Ref<ListCellView>> leaving;
    leaving.swap(_leaving);
    for (auto& cell : leaving) {
        if (!cell) continue;
        cell->gameObject()->SetActive(false);
        _recycled.emplace_back(cell);
    }
    leaving.clear();
    if (_leaving.empty()) _leaving.swap(leaving);
}

void ListView::Place(ListCellView& cell) const {
    auto* rect = AsRect(cell.transform());
    if (!rect) rect = cell.gameObject()->MakeRect();
    const float size = _sizes[cell._dataIndex];
    rect->anchorMin = {0, 1};
    rect->anchorMax = {1, 1};
    rect->sizeDelta = {0, size};
    rect->anchoredPosition = {0, -_tops[cell._dataIndex] - (1 - rect->pivot.y) * size};
}

}  // namespace engine::ui
