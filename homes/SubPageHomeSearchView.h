#pragma once
// The home search: public homes whose name holds the typed term, asked for a moment after the last
// keystroke; every home list that arrives while it is open replaces its rows, and a pin answer asks again.

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/routines/Routine.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/ListView.h"
#include "homes/HomeRowLooks.h"
#include "homes/WorldHomeItemListViewModel.h"
#include "net/Domain/Home/HomeRoom.h"
#include "net/EventCenter.h"
#include "shell/navigation/InstantWindow.h"

class SubPageHomeSearchView : public InstantWindow, public HomeRowsSource {
public:
    static constexpr float SEARCH_DELAY_SECONDS = 0.2f;

    engine::Ref<engine::ui::InputField> _input;
    engine::Ref<engine::ui::Button> _searchButton;
    engine::Ref<engine::GameObject> _listGroup;
    engine::Ref<engine::GameObject> _loadingGroup;
    engine::Ref<engine::GameObject> _noResultGroup;
    engine::Ref<engine::ui::ListView> _list;

    void Bind();
    engine::Routine Open() override;
    // Each change of the typed text.
    void OnValueChange(const std::string& text);

    const std::vector<std::shared_ptr<WorldHomeItemListViewModel>>& Rows() const { return _rows; }
    const std::string& LastTerm() const { return _lastTerm; }

    void ListenerGetListHomeByWorldSearch(const std::vector<Domain::Home::HomeRoom>& homes);
    void ListenerHomePinResult(const std::pair<uint64_t, bool>& pin);

    int GetNumberOfCells(engine::ui::ListView& list) override;
    engine::ui::ListCellView* GetCellView(engine::ui::ListView& list, int dataIndex, int cellIndex) override;

protected:
    void Build() override;
    void OnDestroy() override;

private:
    engine::Routine DelayedSearch();
    void Search(const std::string& term);

    std::vector<std::shared_ptr<WorldHomeItemListViewModel>> _rows;
    std::string _lastTerm;
    engine::RoutineHandle _pending;
    engine::Template _cell;
    engine::rx::CompositeDisposable _subscriptions;
    std::vector<EventCenter::Subscription> _listeners;
};
