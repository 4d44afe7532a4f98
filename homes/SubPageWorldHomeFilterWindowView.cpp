/*
 * Lets the player pick one mode and any number of categories and hands the pair to the observer
 * given to Bind. Toggle positions stand for the values in both directions: Bind turns the previous
 * filter into toggles, and OnFilter turns the toggles back into a filter.
 */
#include "homes/SubPageWorldHomeFilterWindowView.h"

#include <string>

#include "homes/NavigatorTexts.h"
#include "shell/navigation/Windows.h"
#include "shell/ui/Kit.h"
#include "shell/ui/KitLandscape.h"

namespace {

namespace ui = Kit::ui;

}  // namespace

void SubPageWorldHomeFilterWindowView::Build() {
    const auto& T = NavigatorTexts.filter;
    auto window = Kit::LandscapeWindow(*this, 760, 520).Title(T.title);
    auto body = window.Body();
    auto modes = ui::Row(body, "Modes").Spacing(12).Prefer(680, 50);
    auto* modeGroup = Kit::ToggleGroup(modes, "ModeGroup");
    for (size_t i = 0; i < std::size(T.modes); ++i) {
        auto toggle = ui::Toggle(modes, "Mode" + std::to_string(i)).Label(T.modes[i]).Prefer(200, 46);
        toggle->SetGroup(modeGroup);
        _modeToggles.emplace_back(toggle.component());
    }
    auto categories = ui::Grid(body, "Categories").Cell(320, 46).Spacing(12, 10).Columns(2).Prefer(680, 240);
    const auto& names = Domain::Home::HomeRoom::CATEGORY_NAME_ARRAY;
    // These toggles join no group, unlike the modes, so several can be on together. Their order
    // must match the enum, as OnFilter casts the index back.
    for (size_t i = 0; i < names.size(); ++i) {
        _categoryToggles.emplace_back(
            ui::Toggle(categories, "Category" + std::to_string(i)).Label(std::string(names[i])).component());
    }
    auto buttons = Kit::ButtonRow(body);
    _filterButton = Kit::Primary(buttons, "ButtonFilter")
                        .Label(T.filter)
                        .OnClick(this, &SubPageWorldHomeFilterWindowView::OnFilter);
    Kit::Close(window);
}

// Values without a toggle are passed over. Toggles are only switched on here, never off, so the
// previous filter shows exactly only on a newly built window.
void SubPageWorldHomeFilterWindowView::Bind(const Filter& previous, engine::rx::Observer<Filter> answer) {
    _answer = std::move(answer);
    for (auto category : previous.first) {
        const auto index = static_cast<size_t>(category);
        if (index < _categoryToggles.size()) _categoryToggles[index]->SetIsOn(true);
    }
    if (previous.second >= 0 && static_cast<size_t>(previous.second) < _modeToggles.size())
        _modeToggles[static_cast<size_t>(previous.second)]->SetIsOn(true);
}

void SubPageWorldHomeFilterWindowView::OnFilter() {
    Windows::CloseTop();
    // Mode 0 is the result when no mode toggle is on.
    _chosenMode = 0;
    for (size_t i = 0; i < _modeToggles.size(); ++i) {
        if (_modeToggles[i]->isOn()) {
            _chosenMode = static_cast<int32_t>(i);
            break;
        }
    }
    // Emptied first so that a second press does not add to the earlier choice. With mode 1 and
    // categories 0 and 2 on, the observer gets {0, 2} and 1; with no category on, it gets an empty
    // list.
    _chosenCategories.clear();
    for (size_t i = 0; i < _categoryToggles.size(); ++i)
        if (_categoryToggles[i]->isOn())
            _chosenCategories.push_back(static_cast<Domain::Home::HomeCategoryEnum>(i));
    _answer.OnNext({_chosenCategories, _chosenMode});
}
