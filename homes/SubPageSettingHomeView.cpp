// The home settings, its rename and the category choice.
#include "homes/SubPageSettingHomeView.h"

#include <string>

#include "foundation/QmDebugger.h"
#include "foundation/StringExtension.h"
#include "foundation/Utf16.h"
#include "homes/NavigatorTexts.h"
#include "homes/SubPageHomeSearchView.h"
#include "homes/SubPageHomeTypeSelectWindowView.h"
#include "net/EventCenter.h"
#include "net/QMGameEvent.h"
#include "net/SocketHandler.h"
#include "shell/navigation/Windows.h"
#include "shell/overlays/LoadingShortTransition.h"
#include "shell/ui/Kit.h"
#include "shell/ui/KitLandscape.h"

namespace {

namespace ui = Kit::ui;
using Domain::Home::HomeSettingResponse;

using HomeSettingActions::AskThen;
using HomeSettingActions::HeldSettings;

// The enum value is the index into the name array. A value outside it gives an empty string
// instead of a read past the end; a negative one would turn into a huge size_t and fail the same
// test.
std::string CategoryName(Domain::Home::HomeCategoryEnum category) {
    const auto index = static_cast<size_t>(category);
    const auto& names = Domain::Home::HomeRoom::CATEGORY_NAME_ARRAY;
    return index < names.size() ? std::string(names[index]) : std::string();
}

// A numbered pop-up that any answer closes.
void Tell(int popup) {
    // AskThen runs its callback for the first button only, so an empty one makes every answer
    // alike.
    AskThen(popup, [] {});
}

}  // namespace

// ---- the settings window

void SubPageSettingHomeView::Build() {
    // Only the fixed labels are final here. InitUI fills in the name and the category, and the
    // lock reads T.locked until then.
    const auto& T = NavigatorTexts.settings;
    auto window = Kit::LandscapeWindow(*this, 760, 560).Title(T.title);
    auto body = window.Body();
    _homeNameText = ui::Text(body, "HomeNameText").Style(Kit::Text::Heading).Prefer(680, 44).component();
    auto category = ui::Row(body, "Category").Spacing(10).Prefer(680, 40);
    _categoryImage =
        ui::Picture(category, "CategoryImage").Prefer(32, 32).Colour(Kit::Theme::Accent).Decor().component();
    _categoryText =
        ui::Text(category, "CategoryText").Style(Kit::Text::SmallLabel).Prefer(400, 40).component();
    auto lock = Kit::Secondary(category, "ButtonLock").Label(T.locked).Prefer(180, 40);
    _lockButton = lock;
    _lockText = lock.LabelText().component();
    auto actions = ui::Grid(body, "Actions").Cell(320, 56).Spacing(16, 12).Columns(2).Prefer(680, 220);
    _spawnPointButton = Kit::Secondary(actions, "ButtonSpawnPoint").Label(T.spawnPoint);
    _changeNameButton = Kit::Secondary(actions, "ButtonChangeName").Label(T.changeName);
    _changeCategoryButton = Kit::Secondary(actions, "ButtonChangeCategory").Label(T.changeCategory);
    _removeAllButton = Kit::Secondary(actions, "ButtonRemoveAll").Label(T.removeAll);
    _deleteHomeButton = Kit::Secondary(actions, "ButtonDeleteHome").Label(T.deleteHome);
    Kit::Close(window);
    // Has to come last, because InitClickEvents dereferences the buttons stored above.
    InitClickEvents();
}

// The flag keeps a second Bind from registering the window twice and handling one answer two
// times. The pointer names the base method, but the call is virtual, so each window's own override
// gets the answer.
void HomeSettingWindow::ListenForSettingAnswers() {
    if (_listening) return;
    _listening = true;
    EventCenter::AddListener(QMGameEvent::GAME_JOIN_HOME_SETTING_RESULT, this,
                             &HomeSettingWindow::ListenerHomeSettingResult);
}

// Unregisters with the same event, object and method as the registration. A window that overrides
// OnDestroy has to call this one too, or the event centre is left with a destroyed window.
void HomeSettingWindow::OnDestroy() {
    if (!_listening) return;
    _listening = false;
    EventCenter::RemoveListener(QMGameEvent::GAME_JOIN_HOME_SETTING_RESULT, this,
                                &HomeSettingWindow::ListenerHomeSettingResult);
}

// Build must have run, since InitUI writes to the texts made there.
void SubPageSettingHomeView::Bind(std::shared_ptr<ISubPageSettingHomeViewModel> viewModel) {
    _viewModel = std::move(viewModel);
    InitUI();
    ListenForSettingAnswers();
}

// Repaints from the held settings, on Bind and after each accepted answer. Without held settings
// the window keeps what it showed.
void SubPageSettingHomeView::InitUI() {
    auto* settings = HeldSettings();
    if (!settings) return;
    const auto& T = NavigatorTexts.settings;
    _categoryText->SetText(CategoryName(settings->HomeCategory));
    _homeNameText->SetText(settings->HomeName);
    // Kept so that ShowsLocked reports the painted state, not a change still waiting for its
    // answer.
    _showsLocked = settings->HomeLock;
    _lockText->SetText(_showsLocked ? T.locked : T.open);
    // A home inside a house item, and the greenhouse, cannot be deleted.
    _deleteHomeButton->SetInteractable(!settings->IsHomeInsideFurniture() &&
                                       settings->HouseType() != Networks::Factory::EnumHouseType::Plants);
}

// One handler a button, made once with the window; each reads the model bound at the time.
void SubPageSettingHomeView::InitClickEvents() {
    ui::ButtonNode(*_lockButton->gameObject(), _lockButton.Get()).OnClick(this, [this] {
        if (_viewModel) _viewModel->ToggleLockHome();
    });
    ui::ButtonNode(*_spawnPointButton->gameObject(), _spawnPointButton.Get()).OnClick(this, [this] {
        // The editor is fetched first, because closing may destroy this window and the model it
        // holds. After CloseTop the handler uses only the local pointer.
        auto* editor = _viewModel ? _viewModel->TilemapController() : nullptr;
        Windows::CloseTop();
        if (editor) editor->ShowSetSpawnPointUI();
    });
    ui::ButtonNode(*_changeNameButton->gameObject(), _changeNameButton.Get()).OnClick(this, [this] {
        if (_viewModel) _viewModel->ClickButtonChangeHomeName();
    });
    ui::ButtonNode(*_changeCategoryButton->gameObject(), _changeCategoryButton.Get()).OnClick(this, [this] {
        if (_viewModel) _viewModel->ClickButtonChangeCategory();
    });
    ui::ButtonNode(*_removeAllButton->gameObject(), _removeAllButton.Get()).OnClick(this, [this] {
        if (_viewModel) _viewModel->ClickButtonRemoveAll();
    });
    ui::ButtonNode(*_deleteHomeButton->gameObject(), _deleteHomeButton.Get()).OnClick(this, [this] {
        if (_viewModel && _deleteHomeButton->IsInteractable()) _viewModel->ClickButtonDeleteHome();
    });
}

// Takes the answers to the lock toggle and also those to the rename and category windows, as all
// of them send through SendUpdateHomeSetting. Of these windows, this is the one that stores an
// accepted answer in the held settings. A refused name leaves them unchanged.
void SubPageSettingHomeView::ListenerHomeSettingResult(const HomeSettingResponse& result) {
    switch (result.ErrorType()) {
        case Networks::Factory::ErrorType::None:
            // The answer is stored before the repaint because InitUI reads the held settings, not
            // the result.
            if (auto* settings = HeldSettings()) settings->UpdateData(result);
            InitUI();
            break;
        case Networks::Factory::ErrorType::NameInvalid:
            Tell(POPUP_NAME_INVALID);
            break;
        case Networks::Factory::ErrorType::NameProfanity:
            Tell(POPUP_NAME_PROFANITY);
            break;
        default:
            break;
    }
}

// ---- the rename window

void SubPageSettingHomeChangeNameView::Build() {
    const auto& T = NavigatorTexts.settings;
    auto window = Kit::LandscapeWindow(*this, 640, 340).Title(T.renameTitle);
    _input = Kit::TextField(window.Body(), "NameInput").Prefer(560, 56).component();
    auto buttons = Kit::ButtonRow(window.Body());
    Kit::Secondary(buttons, "ButtonCancel").Label(T.cancel).OnClick(this, [] { Windows::CloseTop(); });
    _confirmButton = Kit::Primary(buttons, "ButtonConfirm")
                         .Label(T.confirm)
                         .OnClick(this, &SubPageSettingHomeChangeNameView::OnConfirm);
    Kit::Close(window);
}

void SubPageSettingHomeChangeNameView::Bind() {
    ListenForSettingAnswers();
    // Starts from the present name, set without notifying so that the prefill is not reported as
    // an edit.
    if (auto* settings = HeldSettings()) _input->SetTextWithoutNotify(settings->HomeName);
}

// Checks the name before anything is sent. A refusal here shows the same pop-up as the NameInvalid
// answer and leaves the window open with the trimmed text in the field.
void SubPageSettingHomeChangeNameView::OnConfirm() {
    const std::string name = Utils::StringExtension::Trim(_input->text());
    const size_t units = Utils::Utf16::Length(name);
    // Both limits are allowed values and apply after trimming: "  Al  " becomes "Al", 2 units, and
    // is refused, while 3 and 40 units pass and 41 do not.
    if (units < MIN_NAME_UNITS || units > MAX_NAME_UNITS) {
        _input->SetTextWithoutNotify(name);
        Tell(SubPageSettingHomeView::POPUP_NAME_INVALID);
        return;
    }
    auto* settings = HeldSettings();
    auto* socket = SocketHandler::Instance();
    // Tested before the loading starts: the answer is what ends it, and without a request no
    // answer would come.
    if (!settings || !socket) return;
    LoadingShortTransition::StartLoading(true);
    socket->SendUpdateHomeSetting(settings->ReturnHomeSettingRequestChangeName(name));
}

void SubPageSettingHomeChangeNameView::ListenerHomeSettingResult(const HomeSettingResponse&) {
    LoadingShortTransition::EndLoading();
    Windows::CloseTop();
}

// ---- the category choice

void ToggleForHomeTypeView::Start() {
    auto* toggle = gameObject()->GetComponent<engine::ui::Toggle>();
    if (!toggle) return;
    // Paints the mark for the present state, without waiting for a change.
    ToggleChangedValue(*toggle);
    engine::Ref<ToggleForHomeTypeView> self(this);
    engine::Ref<engine::ui::Toggle> watched(toggle);
    // The callback tests both references, so a change reported after either object is gone does
    // nothing.
    ui::BindWhileAlive(toggle->OnValueChangedAsObservable(), this, [self, watched](const bool&) {
        if (self && watched) self->ToggleChangedValue(*watched);
    });
}

// Either part may be unset; the category window gives its marks only the image.
void ToggleForHomeTypeView::ToggleChangedValue(const engine::ui::Toggle& toggle) {
    if (_checkMarkImage) _checkMarkImage->SetActive(toggle.isOn());
    if (_checkMarkText) _checkMarkText->gameObject()->SetActive(toggle.isOn());
}

void SubPageHomeTypeSelectWindowView::Build() {
    const auto& T = NavigatorTexts.settings;
    auto window = Kit::LandscapeWindow(*this, 760, 520).Title(T.categoryTitle);
    auto grid =
        ui::Grid(window.Body(), "Categories").Cell(320, 46).Spacing(12, 10).Columns(2).Prefer(680, 240);
    auto* group = Kit::ToggleGroup(grid, "CategoryGroup");
    // A tap on the chosen category can switch it off again, so OnConfirm has to cope with no
    // toggle being on.
    group->allowSwitchOff = true;
    const auto& names = Domain::Home::HomeRoom::CATEGORY_NAME_ARRAY;
    // The index i is the place in the name array, the place in _toggles and, in OnConfirm, the
    // enum value. The name array must therefore keep the order of the enum, or a label would send
    // another category.
    for (size_t i = 0; i < names.size(); ++i) {
        auto toggle = ui::Toggle(grid, "Category" + std::to_string(i)).Label(std::string(names[i]));
        toggle->SetGroup(group);
        auto* mark = toggle.gameObject()->AddComponent<ToggleForHomeTypeView>();
        mark->_checkMarkImage = ui::Picture(toggle, "CheckMark")
                                    .Anchor(ui::Right)
                                    .Size(18, 18)
                                    .At(-12, 0)
                                    .Colour(Kit::Theme::Accent)
                                    .Decor()
                                    .gameObject();
        _toggles.emplace_back(toggle.component());
        // Filled in step with _toggles, since Bind uses one index for both.
        _checkMarks.emplace_back(mark);
    }
    auto buttons = Kit::ButtonRow(window.Body());
    _confirmButton = Kit::Primary(buttons, "ButtonConfirm")
                         .Label(T.confirm)
                         .OnClick(this, &SubPageHomeTypeSelectWindowView::OnConfirm);
    Kit::Close(window);
}

void SubPageHomeTypeSelectWindowView::Bind() {
    ListenForSettingAnswers();
    auto* settings = HeldSettings();
    // Without held settings the index equals the number of toggles, so the range test below fails
    // and nothing is preselected.
    const auto index = settings ? static_cast<size_t>(settings->HomeCategory) : _toggles.size();
    if (index < _toggles.size()) {
        _toggles[index]->SetIsOn(true);
        // The mark follows its toggle only once its Start has subscribed, so it is painted
        // directly here.
        _checkMarks[index]->ToggleChangedValue(*_toggles[index]);
    }
}

void SubPageHomeTypeSelectWindowView::OnConfirm() {
    auto* settings = HeldSettings();
    auto* socket = SocketHandler::Instance();
    if (!settings || !socket) return;
    // The group allows at most one toggle on, so the first one found is the choice: toggle 2 sends
    // the category with value 2. With none on, nothing is sent and the window stays open.
    for (size_t i = 0; i < _toggles.size(); ++i) {
        if (!_toggles[i]->isOn()) continue;
        const auto category = static_cast<Domain::Home::HomeCategoryEnum>(i);
        QmDebugger::Log("Home category chosen: " + CategoryName(category));
        LoadingShortTransition::StartLoading(true);
        socket->SendUpdateHomeSetting(settings->ReturnHomeSettingRequestChangeCategory(category));
        return;
    }
}

void SubPageHomeTypeSelectWindowView::ListenerHomeSettingResult(const HomeSettingResponse&) {
    LoadingShortTransition::EndLoading();
    Windows::CloseTop();
}
