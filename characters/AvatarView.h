#pragma once
// A character's drawn avatar. For now it keeps its view model, the combat flag and the combat state, and
// hands the model new looks; composing the parts comes with the avatar drawing.

#include <memory>
#include <utility>
#include <vector>

#include "characters/AvatarViewModel.h"
#include "engine/core/Component.h"
#include "net/Domain/Combat/CombatModels.h"

class AvatarView : public engine::Cloneable<AvatarView> {
public:
    // `isCombatWeapon`: the room is a combat room, so weapon and shield come from `combatDataModel`.
    void Bind(std::shared_ptr<IAvatarViewModel> viewModel, bool isCombatWeapon = false,
              std::shared_ptr<CombatDataModel> combatDataModel = nullptr) {
        _avatarViewModel = std::move(viewModel);
        _isCombatWeapon = isCombatWeapon;
        _combatDataModel = std::move(combatDataModel);
    }

    // Gives the view model these items and this skin and resets to them, so every part is recomposed;
    // nothing before the view is bound.
    void UpdateAvatarViewModel(const std::vector<IAvatarViewModel::ItemPtr>& items,
                               IAvatarViewModel::SkinPtr skin) {
        if (!_avatarViewModel) return;
        _avatarViewModel->SetItemAndSkinWith(&items, std::move(skin));
        _avatarViewModel->ResetToOriginItem();
    }

    // A weapon or shield level other than the shown one keeps the new data and rebuilds the look.
    void UpdateWeaponAndShield(std::shared_ptr<CombatDataModel> combatDataModel) {
        if (!combatDataModel) return;
        const bool changed = !_combatDataModel ||
                             _combatDataModel->WeaponLevelData != combatDataModel->WeaponLevelData ||
                             _combatDataModel->ShieldLevelData != combatDataModel->ShieldLevelData;
        if (!changed) return;
        _combatDataModel = std::move(combatDataModel);
        ++_weaponRebuilds;
    }
    int WeaponRebuilds() const { return _weaponRebuilds; }

    // The seated and the boat drawings of every part; the paper doll records which it shows.
    void LoadSitStates() { _loadedStates = LoadedStates::Sit; }
    void LoadBoatingStates() { _loadedStates = LoadedStates::Boating; }
    enum class LoadedStates { Normal, Sit, Boating };
    LoadedStates LoadedDrawings() const { return _loadedStates; }

    // A hat or hair is worn, so the head-top button stands higher.
    bool IsExistHairItem() const {
        if (!_avatarViewModel) return false;
        for (const auto& item : _avatarViewModel->AvatarItemList()) {
            if (item && (item->ItemType() == Domain::Enums::ItemType::Hat ||
                         item->ItemType() == Domain::Enums::ItemType::Hair)) {
                return true;
            }
        }
        return false;
    }

    const std::shared_ptr<IAvatarViewModel>& ViewModel() const { return _avatarViewModel; }
    bool IsCombatWeapon() const { return _isCombatWeapon; }
    const std::shared_ptr<CombatDataModel>& CombatData() const { return _combatDataModel; }

private:
    std::shared_ptr<IAvatarViewModel> _avatarViewModel;
    bool _isCombatWeapon = false;
    std::shared_ptr<CombatDataModel> _combatDataModel;
    int _weaponRebuilds = 0;
    LoadedStates _loadedStates = LoadedStates::Normal;
};
