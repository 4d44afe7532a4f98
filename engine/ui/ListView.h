#pragma once
// The virtualised list: a vertical list of rows of any height over a scroll rect, where only the rows in
// view exist as cell views. A data source says how many rows there are, how tall each is and fills the
// cell view for a row; cell views that scroll out of view are kept and handed back to the data source
// for other rows (recycled by their identifier), so a list of ten thousand rows costs a screenful of cells.
//
// The list sits on the object of a ScrollRect (which it makes scroll vertically only) and lays its cells
// into the scroll rect's content: the content is anchored to the top of the viewport and as tall as every row
// together; a cell is stretched across the content's width and placed at its row's offset from the top.
// Positions are in the list's own units, measured downwards from the top of the content. Main thread only.

#include <concepts>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/rx/Disposable.h"
#include "engine/rx/Observable.h"
#include "engine/rx/Subject.h"

namespace engine {
class GameObject;
class RectTransform;
class Template;
}  // namespace engine

namespace engine::ui {

class ListView;
class ScrollRect;

// Base of the component on every row's object. Subclasses add the widgets a row shows; a subclass that
// should be copied from a template object derives through Cloneable<Derived, ListCellView>.
class ListCellView : public Cloneable<ListCellView> {
public:
    ListCellView() = default;
    // A copy is a fresh cell of the same kind, in no list yet.
    ListCellView(const ListCellView& other) : Cloneable(other), cellIdentifier(other.cellIdentifier) {}

    // Recycled cells are matched by this; cells of one template share it.
    std::string cellIdentifier;

    // The row this cell shows, while it is in view.
    int dataIndex() const { return _dataIndex; }
    // Its place among the rows; the same as dataIndex, as rows do not repeat.
    int cellIndex() const { return _cellIndex; }
    // In view (true), or waiting to be reused (false).
    bool active() const { return _active; }

private:
    friend class ListView;
    int _dataIndex = -1;
    int _cellIndex = -1;
    bool _active = false;
};

// What a list asks of the window that fills it.
class IListViewDataSource {
public:
    virtual ~IListViewDataSource() = default;
    virtual int GetNumberOfCells(ListView& list) = 0;
    // The row's height in the list's units.
    virtual float GetCellViewSize(ListView& list, int dataIndex) = 0;
    // The cell view for the row, usually taken with list.GetCellView and bound to the row's data;
    // nullptr leaves the row empty.
    virtual ListCellView* GetCellView(ListView& list, int dataIndex, int cellIndex) = 0;
    // Whether a row the list has already measured may have changed (its height or what its cell shows)
    // since the last reload. A source whose rows only ever grow at the end (a log) answers false, and a
    // reload then asks the size of the new rows alone and keeps the cells of the rows in view as they were
    // bound, so its cost does not grow with the rows before them.
    virtual bool EarlierCellsChanged(ListView& /*list*/) { return true; }
};

class ListView : public Component {
public:
    // Space between two rows and above the first and below the last; read at every reload.
    float spacing = 0;
    float paddingTop = 0;
    float paddingBottom = 0;
    // Below this speed (units per second) a released list counts as still.
    float scrollingSpeedThreshold = 1;
    // Binds cells only while the list is shown (active and enabled). Hidden, its reloads and scrolls keep the
    // rows' sizes, the scroll position and the scrolled stream as they would be, but bind no cells and leave
    // the scroll view as it was; the rows in view are bound when it shows again. For a list that keeps
    // filling while out of sight, as a collapsed log does.
    bool bindOnlyWhileShown = false;
    // Cells that leave the view in one update of the list and are taken straight away for rows that come
    // into it are bound again as they are, not switched off and on in between; the others are switched
    // off at the update's end. For cells whose binding rewrites all they show and whose enable and disable
    // hooks keep nothing of their row (no routines, no subscriptions), as a log that scrolls a line at a
    // time has: each new line would otherwise put one cell to sleep and wake another.
    bool rebindLeavingCellsAwake = false;

    // The data source, held for as long as it lives. Rows are not asked for until the next reload.
    template <class T>
    requires std::derived_from<T, Object> && std::derived_from<T, IListViewDataSource>
    void SetDataSource(T* source) {
        _dataSource = source;
        _dataSourceLife = Ref<Object>(static_cast<Object*>(source));
    }

    // A cell view for a row: a recycled one with the template's identifier, else a new copy of the
    // template's object. The template object is usually kept inactive in the window.
    ListCellView* GetCellView(const ListCellView& cellTemplate);
    // The same for a template that builds the cell; `identifier` is given to the cells it makes. Nullptr
    // when the template's object has no ListCellView.
    ListCellView* GetCellView(const Template& cellTemplate, std::string_view identifier);

    // Asks the data source again for every row and rebuilds the cells in view (only the new rows at the
    // end, when it says the earlier ones are as they were), then scrolls to
    // `scrollPositionFactor` of the scrollable range (0 the top, 1 the bottom).
    void ReloadData(float scrollPositionFactor = 0);
    // The same, keeping the scroll position (limited to the new range).
    void ReloadDataKeepingPosition();
    // ReloadData and JumpToDataIndex in one, moving the content and binding the cells in view once.
    void ReloadDataAndJumpToDataIndex(int dataIndex, float scrollerOffset = 0, float cellOffset = 0);
    // Shows no rows until the next reload; the cells wait for reuse.
    void ClearAll();

    // Scrolls so that the row's point `cellOffset` (0 its top, 1 its bottom) lies at `scrollerOffset` of
    // the view (0 its top, 1 its bottom), within the scrollable range: (i, 1, 1) puts the row's end on
    // the view's end.
    void JumpToDataIndex(int dataIndex, float scrollerOffset = 0, float cellOffset = 0);

    // Distance from the top of the content to the top of the view.
    float scrollPosition() const;
    // Limited to the scrollable range.
    void SetScrollPosition(float position);
    // How far the list can scroll: the content's height less the view's, at least 0.
    float scrollSize() const;
    // The scroll position as a fraction of scrollSize (0 when nothing scrolls).
    float normalizedScrollPosition() const;
    // Dragged or still moving on its own.
    bool isScrolling() const;

    int numberOfCells() const { return static_cast<int>(_sizes.size()); }
    // Offset of the row's top from the top of the content.
    float GetScrollPositionForDataIndex(int dataIndex) const;
    // The cells now in view, top first.
    const std::vector<Ref<ListCellView>>& activeCellViews() const { return _active; }

    // A cell came into view (its `active` true, bound by the data source, before it is placed) or went out
    // of it (`active` false). The pointer is good during the call.
    rx::Observable<ListCellView*> CellViewVisibilityChangedAsObservable() const { return _visibility; }
    // The scroll position, each time it changes.
    rx::Observable<float> ScrolledAsObservable() const { return _scrolled; }

    ScrollRect* scrollRect() const;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    IListViewDataSource* dataSource() const { return _dataSourceLife ? _dataSource : nullptr; }
    RectTransform* content() const;
    float viewportHeight() const;
    void FitContent();
    // Shows exactly the rows in view at the current position, recycling the others.
    void RefreshVisible();
    void MoveContent(float position);
    // The scroll view's bounds and bars after a change of the content, unless that waits for it to show.
    void RebuildScrollView();
    bool Deferring() const { return bindOnlyWhileShown && !isActiveAndEnabled(); }
    // Measures the rows and moves the content to where `target` says, given the kept position.
    template <class Target>
    void Reload(Target target);
    float JumpPosition(int dataIndex, float scrollerOffset, float cellOffset) const;
    // True when the rows measured before were kept as they were.
    bool Measure(IListViewDataSource* source, int count);
    void Attach();
    void CheckForChanges();
    // Brings the cells and the scrolled stream up to the content's position.
    void Sync();
    void Recycle(ListCellView& cell);
    // Switches off the cells that left the view in this update and were not taken again.
    void SettleLeaving();
    void Place(ListCellView& cell) const;
    ListCellView* TakeRecycled(std::string_view identifier);
    ListCellView* Adopt(GameObject* made, std::string_view identifier);
    ListCellView* Hand(ListCellView& cell);

    IListViewDataSource* _dataSource = nullptr;
    Ref<Object> _dataSourceLife;
    std::vector<float> _sizes;
    std::vector<float> _tops;  // top of each row from the top of the content
    float _contentHeight = 0;
    // The spacing and padding the rows were measured with: a change means measuring them all again.
    float _measuredSpacing = 0, _measuredPaddingTop = 0;
    const IListViewDataSource* _measuredSource = nullptr;
    std::vector<Ref<ListCellView>> _active;
    // Scratch of RefreshVisible, kept so that a scroll allocates nothing.
    std::vector<Ref<ListCellView>> _kept, _shown;
    std::vector<Ref<ListCellView>> _recycled;
    // Recycled during this update but still awake (rebindLeavingCellsAwake); taken before _recycled.
    std::vector<Ref<ListCellView>> _leaving;
    // Cells handed to the data source during one request: those it does not return go back for reuse.
    std::vector<Ref<ListCellView>> _handedOut;
    Ref<ScrollRect> _attached;
    float _lastPosition = 0, _lastViewport = -1;
    bool _syncing = false;
    // Hidden changes left the cells or the scroll view behind the rows and position.
    bool _behind = false;
    int _drawHook = 0;
    rx::Subject<ListCellView*> _visibility;
    rx::Subject<float> _scrolled;
    rx::Disposable _scrollSubscription;
};

}  // namespace engine::ui
