#pragma once
// A character's drawn avatar. For now it keeps its view model, the combat flag and the combat state, and
// hands the model new looks; composing the parts comes with the avatar drawing.

#include <memory>
#include <utility>
#include <vector>

#include "characters/AvatarViewModel.h"
#include "characters/CharacterAnimatorController.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/routines/Routine.h"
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

    // The seated, boat, mask, blink, dead and alive looks; recorded until the paper doll draws them.
    void LoadSitStates() { _sitStatesLoaded = true; }
    void UnloadSitStates() { _sitStatesLoaded = false; }
    void LoadBoatingStates() { _boatingStatesLoaded = true; }
    void ApplyMaskToSprites() { _masked = true; }
    void UnapplyMaskFromSprites() { _masked = false; }
    engine::RoutineHandle ShowBlinkEffect() {
        ++_blinks;
        return StartRoutine(Blink());
    }
    void ShowDeadAvatarState() { _showsDead = true; }
    void ShowAliveAvatarState() { _showsDead = false; }
    bool IsExistHairItem() const { return false; }
    // The weapon's animation-event receiver, when the weapon carries one.
    CharacterAnimatorController* WeaponAnimatorController() const { return _weaponAnimatorController.Get(); }
    void SetWeaponAnimatorController(CharacterAnimatorController* receiver) { _weaponAnimatorController = receiver; }
    bool SitStatesLoaded() const { return _sitStatesLoaded; }
    bool BoatingStatesLoaded() const { return _boatingStatesLoaded; }
    bool IsMasked() const { return _masked; }
    bool ShowsDead() const { return _showsDead; }
    int Blinks() const { return _blinks; }

    const std::shared_ptr<IAvatarViewModel>& ViewModel() const { return _avatarViewModel; }
    bool IsCombatWeapon() const { return _isCombatWeapon; }
    const std::shared_ptr<CombatDataModel>& CombatData() const { return _combatDataModel; }

private:
    std::shared_ptr<IAvatarViewModel> _avatarViewModel;
    bool _isCombatWeapon = false;
    std::shared_ptr<CombatDataModel> _combatDataModel;
    int _weaponRebuilds = 0;
    bool _sitStatesLoaded = false;
    bool _boatingStatesLoaded = false;
    bool _masked = false;
    bool _showsDead = false;
    int _blinks = 0;
    engine::Ref<CharacterAnimatorController> _weaponAnimatorController;

    engine::Routine Blink() { co_await engine::Seconds(0.6); }
};
