#pragma once
// The head-and-face picture of a friend entry in lists, cells, bubbles and confirmations: composed like the
// world paper doll, and opening the person's profile when tapped where the caller allows it.

#include <memory>
#include <vector>

#include "characters/AvatarView.h"
#include "engine/core/Component.h"
#include "engine/rx/Disposable.h"
#include "engine/ui/Button.h"
#include "social/IAllFriendListViewModel.h"

class AvatarProfileTopView : public engine::Cloneable<AvatarProfileTopView> {
public:
    static constexpr std::string_view TemplateTypeName = "AvatarProfileTopView";
    static void RegisterTemplateType();

    void Bind(std::shared_ptr<IAllFriendListViewModel> viewModel, bool isClickAble);
    void LoadAllAvatarItem();
    bool ListensForTaps() const { return !_disposableForClickShowProfile.IsDisposed(); }

    engine::Ref<engine::ui::Button> _buttonShowProfile;
    std::vector<AvatarUiViewData> _avaratParts;

protected:
    void OnDestroy() override;

private:
    void ShowProfile();

    std::shared_ptr<IAllFriendListViewModel> _viewModel;
    engine::rx::Disposable _disposableForClickShowProfile;
};
