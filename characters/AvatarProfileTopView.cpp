/*
 * Draws a look into the parts set up in the template and, if asked, opens the profile window on a
 * click. Bind stores the view model that both the drawing and the click handler read, so it has to
 * run before either has any effect.
 */
#include "characters/AvatarProfileTopView.h"

#include "activities/CharacterSubPageTransitions.h"
#include "characters/ImageHelpers.h"
#include "engine/assets/ComponentFactory.h"
#include "engine/assets/DataAsset.h"
#include "engine/ui/Build.h"
#include "shell/navigation/Windows.h"
#include "social/SocialSubPageTransitions.h"
#include "world/GameController.h"

template <>
struct engine::FieldCodec<AvatarUiViewData> : engine::DataStructCodec<AvatarUiViewData> {};

void AvatarProfileTopView::RegisterTemplateType() {
    engine::DataTypes::Register<AvatarUiViewData>("AvatarUiViewData")
        .Field("AvatarPart", &AvatarUiViewData::AvatarPart)
        .Field("ItemTypes", &AvatarUiViewData::ItemTypes)
        .Field("imageOfUi", &AvatarUiViewData::imageOfUi);
    engine::ComponentFactory::Register<AvatarProfileTopView>(std::string(TemplateTypeName))
        .Field("_buttonShowProfile", &AvatarProfileTopView::_buttonShowProfile)
        .Field("_avaratParts", &AvatarProfileTopView::_avaratParts);
}

void AvatarProfileTopView::Bind(std::shared_ptr<IAllFriendListViewModel> viewModel, bool isClickAble) {
    _viewModel = std::move(viewModel);
    LoadAllAvatarItem();
    // Dropped before the clickable test, so binding again replaces the old handler, and binding as
    // not clickable removes it.
    _disposableForClickShowProfile.Dispose();
    if (!isClickAble) return;
    engine::ui::build::Bind(_buttonShowProfile, _disposableForClickShowProfile)
        .OnClick(this, &AvatarProfileTopView::ShowProfile);
}

void AvatarProfileTopView::OnDestroy() {
    // The handler is bound to this object, so the subscription must not outlive it.
    _disposableForClickShowProfile.Dispose();
}

void AvatarProfileTopView::LoadAllAvatarItem() {
    if (!_viewModel) return;
    const auto& look = _viewModel->AvatarViewModel().Value();
    // Stands in when there is no look: the parts are still passed on, with a null skin and no
    // items, instead of being skipped.
    static const std::vector<IAvatarViewModel::ItemPtr> none;
    for (const auto& part : _avaratParts) {
        ImageHelpers::LoadWithPart(part, look ? look->AvatarSkin() : nullptr,
                                   look ? look->AvatarItemList() : none, false);
    }
}

void AvatarProfileTopView::ShowProfile() {
    if (!_viewModel) return;
    const auto& profile = _viewModel->UserProfileDisplay().Value();
    const uint64_t userId = profile ? profile->UserUniqueId() : 0;
    bool isFriend = false;
    if (auto* world = GameController::Instance()) {
        // A match in either list is enough, and entries without a profile are passed over. Without
        // a world the flag stays false and the window opens all the same.
        for (const auto* list : {&world->UserFriendList, &world->UserFacebookFriendList}) {
            for (const auto& entry : *list) {
                if (entry && entry->FriendProfile && entry->FriendProfile->UserUniqueId() == userId)
                    isFriend = true;
            }
        }
    }
    Windows::Open<SubPageFriendProfileTransition>(_viewModel, isFriend);
}
