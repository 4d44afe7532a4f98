// The owner's actions on the home, as the settings window hands them out.
#include "homes/SubPageSettingHomeViewModel.h"

#include <utility>

#include "foundation/QmDebugger.h"
#include "homes/HomeSubPageTransitions.h"
#include "net/Domain/Home/HomeSetting.h"
#include "net/SocketHandler.h"
#include "shell/navigation/PopupController.h"
#include "shell/navigation/Windows.h"
#include "shell/overlays/CommonPopup.h"
#include "shell/overlays/LoadingShortTransition.h"
#include "world/GameController.h"

namespace HomeSettingActions {

// Gives a pointer to the world's own settings, not a copy, so UpdateData through it changes what
// all the windows read. Callers fetch it anew for each use and test it for null.
Domain::Home::HomeSettingResponse* HeldSettings() {
    auto* world = GameController::Instance();
    return world && world->HomeSettingResponse ? &*world->HomeSettingResponse : nullptr;
}

// Without a pop-up controller nothing is asked and `yes` does not run.
void AskThen(int popup, std::function<void()> yes) {
    auto* popups = PopupController::Instance();
    if (!popups) return;
    popups->ObservableCommonPopupSelectButton(popup).Subscribe(
        [yes = std::move(yes)](const CommonPopup::SelectType& answer) {
            // The pop-up is closed before `yes` runs. CloseTop takes whatever is on top, so in the
            // other order it could close a window that `yes` had just opened.
            Windows::CloseTop();
            if (answer == CommonPopup::SelectType::Button1) yes();
        });
}

}  // namespace HomeSettingActions

namespace {

using HomeSettingActions::AskThen;
using HomeSettingActions::HeldSettings;

constexpr int POPUP_REMOVE_ALL = 30;
constexpr int POPUP_DELETE_HOME = 31;

}  // namespace

void SubPageSettingHomeViewModel::ClickButtonChangeHomeName() {
    Windows::Open<SubPageChangeHomeNameTransition>();
}

void SubPageSettingHomeViewModel::ClickButtonChangeCategory() {
    Windows::Open<SubPageHomeTypeSelectWindowTransition>();
}

void SubPageSettingHomeViewModel::ClickButtonRemoveAll() {
    AskThen(POPUP_REMOVE_ALL, [] {
        QmDebugger::Log("Click Yes for Clear furniture on Home");
        LoadingShortTransition::StartLoading(true);
        if (auto* socket = SocketHandler::Instance()) socket->SendClearFurnitureOnHomesRequest();
    });
}

void SubPageSettingHomeViewModel::ClickButtonDeleteHome() {
    AskThen(POPUP_DELETE_HOME, [] {
        QmDebugger::Log("Click Yes for Delete Home");
        auto* settings = HeldSettings();
        // The owner is read when the player confirms, not when the pop-up opens, so it comes from
        // the settings held at that moment.
        const uint64_t owner = settings && settings->OwnUser() ? settings->OwnUser()->UserUniqueId() : 0;
        LoadingShortTransition::StartLoading(true);
        if (auto* socket = SocketHandler::Instance()) socket->SendRemoveHomesRequest(owner);
    });
}

// Changes nothing locally: the label turns only when the answer reaches the settings window and
// InitUI repaints it. Unlike clearing and deleting, it asks no question first.
void SubPageSettingHomeViewModel::ToggleLockHome() {
    auto* settings = HeldSettings();
    if (!settings) return;
    if (auto* socket = SocketHandler::Instance())
        socket->SendUpdateHomeSetting(settings->ReturnHomeSettingRequestChangLock());
}
