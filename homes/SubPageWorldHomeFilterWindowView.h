#pragma once
// The navigator's filter: which categories and which of the three public modes its homes list shows. It
// opens on the navigator's current filter and hands the choice back when Filter is pressed.

#include <utility>
#include <vector>

#include "engine/rx/Observer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Toggle.h"
#include "net/Domain/Home/HomeRoom.h"
#include "shell/navigation/InstantWindow.h"

class SubPageWorldHomeFilterWindowView : public InstantWindow {
public:
    using Filter = std::pair<std::vector<Domain::Home::HomeCategoryEnum>, int32_t>;

    std::vector<engine::Ref<engine::ui::Toggle>> _modeToggles;      // by mode index
    std::vector<engine::Ref<engine::ui::Toggle>> _categoryToggles;  // by category
    engine::Ref<engine::ui::Button> _filterButton;

    void Bind(const Filter& previous, engine::rx::Observer<Filter> answer);
    void OnFilter();

protected:
    void Build() override;

private:
    engine::rx::Observer<Filter> _answer;
    std::vector<Domain::Home::HomeCategoryEnum> _chosenCategories;
    int32_t _chosenMode = 0;
};
