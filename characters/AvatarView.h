#pragma once
// A character's drawn avatar. For now it keeps its view model and hands it new looks; composing the parts
// comes with the avatar drawing.

#include <memory>
#include <utility>
#include <vector>

#include "characters/AvatarViewModel.h"
#include "engine/core/Component.h"

class AvatarView : public engine::Cloneable<AvatarView> {
public:
    void Bind(std::shared_ptr<IAvatarViewModel> viewModel, bool isCombatWeapon = false) {
        _viewModel = std::move(viewModel);
        _isCombatWeapon = isCombatWeapon;
    }

    // Gives the view model these items and this skin and resets to them, so every part is recomposed;
    // nothing before the view is bound.
    void UpdateAvatarViewModel(const std::vector<IAvatarViewModel::ItemPtr>& items,
                               IAvatarViewModel::SkinPtr skin) {
        if (!_viewModel) return;
        _viewModel->SetItemAndSkinWith(&items, std::move(skin));
        _viewModel->ResetToOriginItem();
    }

    const std::shared_ptr<IAvatarViewModel>& ViewModel() const { return _viewModel; }
    bool IsCombatWeapon() const { return _isCombatWeapon; }

private:
    std::shared_ptr<IAvatarViewModel> _viewModel;
    bool _isCombatWeapon = false;
};
