#pragma once
// A character's paper doll: six composed sprites, one per avatar part, drawn from the look of an avatar
// view model and re-composed part by part as items go on and off; also the seated and boat layers, the
// weapon and shield objects, the ghost look of a dead avatar and the hit blink. Main thread only.

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "characters/AvatarViewModel.h"
#include "characters/CharacterAnimatorController.h"
#include "characters/ImageHelpers.h"
#include "engine/core/Component.h"
#include "engine/core/Transform.h"
#include "engine/graphics/Animator.h"
#include "engine/graphics/Material.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/routines/Routine.h"
#include "engine/rx/Disposable.h"
#include "engine/ui/Image.h"
#include "net/Domain/Combat/CombatModels.h"
#include "net/Domain/Enums/DomainEnums.h"

// One drawn part of a world avatar: its item slots bottom first and the renderer of its composed sprite.
struct AvatarViewData {
    Domain::Enums::AvatarPart AvatarPart = Domain::Enums::AvatarPart::Head;
    std::vector<Domain::Enums::ItemType> ItemTypes;
    engine::Ref<engine::SpriteRenderer> SpriteRenderOfPart;
};

// One part of a window picture: the same slots, drawn into a window image.
struct AvatarUiViewData {
    Domain::Enums::AvatarPart AvatarPart = Domain::Enums::AvatarPart::Head;
    std::vector<Domain::Enums::ItemType> ItemTypes;
    engine::Ref<engine::ui::Image> imageOfUi;
};

class AvatarView : public engine::Cloneable<AvatarView> {
public:
    static constexpr std::string_view TemplateTypeName = "AvatarView";
    static constexpr std::string_view GrayscaleAvatarMaterial = "AvatarGreyscaleMaterial";
    static constexpr std::string_view HitAvatarMaterial = "HitAvatarEffectMaterial";

    // The characters' slot lists, bottom first, with their draw order: what the game's character templates
    // carry. Weapon and Wing touch Head and Behind, Pants touch Body and both legs, as re-composition says.
    struct StandardPart {
        Domain::Enums::AvatarPart part;
        std::vector<Domain::Enums::ItemType> itemTypes;
        int sortingOrder;
    };
    static const std::vector<StandardPart>& StandardParts();
    // Gives a view without parts the standard six, as renderers under `body` (the mirrored node).
    void BuildStandardParts(engine::Transform* body);

    static void RegisterTemplateType();

    // `isCombatWeapon`: the room is a combat room, so weapon and shield come from `combatDataModel`.
    void Bind(std::shared_ptr<IAvatarViewModel> viewModel, bool isCombatWeapon = false,
              std::shared_ptr<CombatDataModel> combatDataModel = nullptr);
    void Reset();
    void LoadAllAvatarItem();
    void LoadAvatarSkin(const IAvatarViewModel::SkinPtr& skin);
    void LoadAvatarPartByItem(const IAvatarViewModel::ItemPtr& item);
    void LoadWithPart(const AvatarViewData& part);

    // Gives the view model these items and this skin and resets to them, so every part is recomposed;
    // nothing before the view is bound.
    void UpdateAvatarViewModel(const std::vector<IAvatarViewModel::ItemPtr>& items,
                               IAvatarViewModel::SkinPtr skin);
    // A weapon or shield level other than the shown one keeps the new data and rebuilds the look.
    void UpdateWeaponAndShield(std::shared_ptr<CombatDataModel> combatDataModel);
    void UpdateAvatarItemWhenDoingTutorial();

    void LoadSitStates();
    void LoadBoatingStates();
    void UnloadSitStates();
    void ShowDeadAvatarState();
    void ShowAliveAvatarState();
    // The hit blink, started by the character controllers when a monster hits.
    engine::RoutineHandle ShowBlinkEffect();
    void ApplyMaskToSprites();
    void UnapplyMaskFromSprites();
    bool IsExistHairItem() const;

    void PlayWeaponAnimation();
    engine::Animator* WeaponAnimator() const { return _weaponAnimator.Get(); }
    void LoadWeaponAndShieldCombatToAvatar();
    void LoadWeaponShieldToAvatar(const IAvatarViewModel::ItemPtr& item);
    void UnLoadWeaponToAvatar();
    std::shared_ptr<engine::Material> DeadMaterial();
    std::shared_ptr<engine::Material> NormalMaterial();

    // The level an animated weapon's resource name carries after its first "-"; none when it carries no
    // whole number there that fits.
    static std::optional<int> WeaponLevel(std::string_view resourceName);

    // The layer stack of a window picture part (missing textures kept as nullptr).
    static ImageHelpers::TextureList WindowLayerStack(const AvatarUiViewData& part,
                                                      const IAvatarViewModel::SkinPtr& skin,
                                                      const std::vector<IAvatarViewModel::ItemPtr>& items,
                                                      bool seated);

    std::vector<AvatarViewData> _avaratParts;
    engine::Ref<engine::Transform> _weaponPartTransform;
    engine::Ref<engine::Transform> _shieldPartTransform;
    engine::Ref<CharacterAnimatorController> CharacterAnimatorControllerData;

    const std::shared_ptr<IAvatarViewModel>& ViewModel() const { return _avatarViewModel; }
    bool IsCombatWeapon() const { return _isCombatWeapon; }
    const std::shared_ptr<CombatDataModel>& CombatData() const { return _combatDataModel; }
    bool IsSitting() const { return _isSitting; }
    bool IsSittingBoat() const { return _isSittingBoat; }
    bool IsGhostAvatar() const { return _isGhostAvatar; }
    // How often UpdateWeaponAndShield rebuilt the look.
    int WeaponRebuilds() const { return _weaponRebuilds; }
    const AvatarViewData* Part(Domain::Enums::AvatarPart part) const;

protected:
    void OnDestroy() override;

private:
    void DisposeSubscriptions();
    void ReemitSkin();
    engine::GameObject* CreateUnder(engine::Transform* anchor, const engine::Template& templ,
                                    bool keepAnimator);
    engine::Routine BlinkRoutine();

    std::shared_ptr<IAvatarViewModel> _avatarViewModel;
    engine::Ref<engine::Animator> _weaponAnimator;
    bool _isSitting = false;
    bool _isSittingBoat = false;
    bool _isCombatWeapon = false;
    std::shared_ptr<CombatDataModel> _combatDataModel;
    engine::rx::Disposable _skinEquipSubscription;
    engine::rx::Disposable _skinUnEquipSubscription;
    engine::rx::Disposable _itemEquipSubscription;
    engine::rx::Disposable _itemUnEquipSubscription;
    std::shared_ptr<engine::Material> _materialAvatarGreyScale;
    std::shared_ptr<engine::Material> _materialAvatarHitEffect;
    bool _isGhostAvatar = false;
    int _weaponRebuilds = 0;
};
