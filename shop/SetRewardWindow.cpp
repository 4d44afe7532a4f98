/*
 * Builds the set part of a reward window and fills it, either at once or when the window opens.
 * ShowSet writes the texts and clears the grid, then starts the row routine if the object is
 * active or stores the set for Open to start it. BuildSetWindow must have run before ShowSet,
 * which writes to the views it creates.
 */
#include "shop/SetRewardWindow.h"

#include <string_view>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/pool/ObjectPool.h"
#include "foundation/StringExtension.h"
#include "shell/ui/KitLandscape.h"

namespace {

namespace ui = Kit::ui;

constexpr std::string_view OpeningState = "OpenRewardWindowCurrency";

}  // namespace

Kit::WindowNode SetRewardWindow::BuildSetWindow(const char* title, float height) {
    auto window = Kit::LandscapeWindow(*this, 700, height).Title(title);
    auto body = window.Body();
    _setNameText = ui::Text(body, "SetNameText").Style(Kit::Text::Title).Prefer(620, 40).component();
    _setDescriptionText =
        ui::Text(body, "SetDescriptionText").Style(Kit::Text::Detail).Wrap(true).Prefer(620, 60).component();
    _gridGroup = ui::Column(body, "GridGroup")
                     .Spacing(12)
                     .Align(engine::ui::TextAnchor::UpperCenter)
                     .Prefer(620, 280)
                     .gameObject();
    return window;
}

void SetRewardWindow::ShowSet(Domain::CreateAvatar::CreateAvatarSet set) {
    _setNameText->SetText(Utils::StringExtension::ToUpper(set.SetName));
    _setDescriptionText->SetText(set.SetDescription);
    // The old routine is stopped before the grid is cleared, or it could go on adding boxes of the
    // previous set.
    if (_rows.IsRunning()) StopRoutine(_rows);
    engine::pool::DespawnChildren(_gridGroup->transform());
    _openingPlayed = false;
    if (gameObject()->activeInHierarchy()) {
        _rows = StartRoutine(InitPartsItemOfSet(std::move(set)));
    } else {
        _pendingSet = std::move(set);
    }
}

engine::Routine SetRewardWindow::Open() {
    co_await InstantWindow::Open();
    // A set given before the window was active is laid out here, once, as the pending copy is then
    // dropped.
    if (_pendingSet) {
        _rows = StartRoutine(InitPartsItemOfSet(std::move(*_pendingSet)));
        _pendingSet.reset();
    }
}

engine::Routine SetRewardWindow::InitPartsItemOfSet(Domain::CreateAvatar::CreateAvatarSet set) {
    co_await SetRows::Fill(engine::Ref<engine::Transform>(_gridGroup->transform()), _boxes, set.AvatarItems,
                           set.AvatarSkin);
    if (animator) animator->Play(OpeningState);
    // Set even without an animator, so OpeningPlayed then just means that the rows are done.
    _openingPlayed = true;
}
