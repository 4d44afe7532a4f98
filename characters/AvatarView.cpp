/*
 * Turns the look of an avatar view model into a stack of textures per body part and hands each
 * stack to the image composer. Bind draws once and then subscribes, so later model events come
 * back through LoadAvatarSkin or LoadAvatarPartByItem and end in LoadWithPart. Drawing reads the
 * model's current items and skin; the item in an event just picks which parts to redo. BuildStack
 * also serves window pictures, but for the world doll it creates and clears weapon and shield
 * objects too. Pose and ghost changes set their flags first, then have the model emit its skin
 * again.
 */
#include "characters/AvatarView.h"

#include <charconv>

#include "engine/assets/ComponentFactory.h"
#include "engine/assets/DataAsset.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/graphics/RenderGroup.h"
#include "foundation/QmDebugger.h"
#include "foundation/TransformExtension.h"
#include "shell/SpriteLoader.h"
#include "tutorial/TutorialController.h"
#include "world/GameController.h"

// An explicit specialisation must be seen before anything instantiates the primary template, so
// this stays above RegisterTemplateType, which registers a field holding these structs.
template <>
struct engine::FieldCodec<AvatarViewData> : engine::DataStructCodec<AvatarViewData> {};

namespace {

using Domain::Enums::AvatarPart;
using Domain::Enums::ItemType;
using Domain::Enums::SkinType;
using ItemPtr = IAvatarViewModel::ItemPtr;
using TextureList = ImageHelpers::TextureList;

// The first worn item of that type, as every rule reads it.
const Domain::Avatar::AvatarItem* Worn(const std::vector<ItemPtr>& items, ItemType type) {
    for (const auto& item : items) {
        if (item && item->ItemType() == type) return item.get();
    }
    return nullptr;
}

// A null skin falls back to the world controller's default, so an unbound view still composes a
// bare body.
std::string SkinResource(const IAvatarViewModel::SkinPtr& skin) {
    if (skin) return skin->ResourceName();
    auto* world = GameController::Instance();
    return world ? world->DefaultResourceSkin : std::string();
}

std::string DefaultEye() {
    auto* world = GameController::Instance();
    return world ? world->DefaultResourceEye : std::string();
}

std::shared_ptr<engine::Texture2D> SkinLayer(SkinType type, const std::string& skin, bool seated) {
    return SpriteLoader::Instance().LoadTextureOfAvatarSkin(type, skin, seated);
}

std::shared_ptr<engine::Texture2D> ItemLayer(ItemType slot, const std::string& resource, bool seated) {
    return SpriteLoader::Instance().LoadTextureOfAvatarItem(slot, resource, seated);
}

// What the world doll knows beyond the look; windows pass none.
struct WorldState {
    AvatarView* view;
    bool ghost;
    bool boat;
    bool combat;
};

// One part's stack, bottom first, by the rules the world doll and the window pictures share.
TextureList BuildStack(AvatarPart part, const std::vector<ItemType>& slots, const std::string& skin,
                       const std::vector<ItemPtr>& items, bool seated, const WorldState* world) {
    TextureList stack;
    const auto* pants = Worn(items, ItemType::Pants);
    const auto* shoe = Worn(items, ItemType::Shoe);
    // Skin, then pants half, then shoe, so each covers the one before. Seated legs get no pants
    // halves, and single-part pants have none: their one texture is stacked on the body.
    auto leg = [&](SkinType skinPiece, ItemType pantsPiece, ItemType shoePiece) {
        stack.push_back(SkinLayer(skinPiece, skin, seated));
        if (pants && !seated && !pants->IsSinglePart())
            stack.push_back(ItemLayer(pantsPiece, pants->ResourceName(), seated));
        if (shoe) stack.push_back(ItemLayer(shoePiece, shoe->ResourceName(), seated));
    };
    switch (part) {
        case AvatarPart::Head:
            stack.push_back(SkinLayer(SkinType::Head, skin, seated));
            if (!Worn(items, ItemType::Eye)) stack.push_back(ItemLayer(ItemType::Eye, DefaultEye(), false));
            break;
        case AvatarPart::Body:
            // Split pants show their halves on the legs; a window picture then draws nothing on the body.
            if (pants && (world ? !world->ghost : pants->IsSinglePart()))
                stack.push_back(ItemLayer(ItemType::Pants, pants->ResourceName(), seated));
            break;
        case AvatarPart::LegLeft:
            leg(SkinType::LegLeft, ItemType::PantsLeft, ItemType::ShoeLeft);
            break;
        case AvatarPart::LegRight:
            leg(SkinType::LegRight, ItemType::PantsRight, ItemType::ShoeRight);
            break;
        case AvatarPart::Behind:
            break;
        case AvatarPart::GhostTail:
            if (world) stack.push_back(SkinLayer(SkinType::GhostTail, skin, false));
            break;
    }

    for (const ItemType slot : slots) {
        if (slot == ItemType::Weapon || slot == ItemType::WeaponTop) {
            const auto* weapon = Worn(items, ItemType::Weapon);
            // The standard slots list the weapon twice, as WeaponTop on Head and Weapon on Behind,
            // and IsBelowOfOtherPart picks one. With the flag true, slot Weapon compares true ==
            // true and is drawn behind, while WeaponTop compares false == true and adds nothing.
            const auto addTexture = [&] {
                if (weapon && (slot == ItemType::Weapon) == weapon->IsBelowOfOtherPart)
                    stack.push_back(ItemLayer(slot, weapon->ResourceName(), seated));
            };
            if (!world) {
                addTexture();
                continue;
            }
            if (world->ghost) continue;
            // On a boat or in combat the objects already at the anchors stay and a still weapon
            // gets no texture; in combat LoadWeaponAndShieldCombatToAvatar fills the anchors. An
            // animated weapon on a boat still builds its objects.
            const bool keepObjects = world->boat || world->combat;
            if (!weapon) {
                if (!keepObjects) world->view->UnLoadWeaponToAvatar();
            } else if (weapon->IsAnimationItem() && !world->combat) {
                // Worn gives a raw pointer but the loader takes the shared item, so the list is
                // searched for its owner. The Head and Behind stacks both come through here, which
                // works because loading clears the anchors before filling them.
                for (const auto& item : items) {
                    if (item.get() == weapon) world->view->LoadWeaponShieldToAvatar(item);
                }
            } else if (!keepObjects) {
                // Changing from an animated weapon to a still one must remove the old objects, or
                // they would show beside the texture.
                world->view->UnLoadWeaponToAvatar();
                addTexture();
            }
            continue;
        }
        if (slot == ItemType::AccessoriesTop) {
            // An accessory already has a layer from the Accessories slot, beneath the hair; one
            // not marked as below gets a second layer over the hat.
            const auto* accessory = Worn(items, ItemType::Accessories);
            if (accessory && !accessory->IsBelowOfOtherPart)
                stack.push_back(ItemLayer(slot, accessory->ResourceName(), seated));
            continue;
        }
        if (const auto* item = Worn(items, slot))
            stack.push_back(ItemLayer(slot, item->ResourceName(), seated));
    }
    // The body skin closes the stack, so it covers the wings and a weapon carried behind.
    if (part == AvatarPart::Behind) stack.push_back(SkinLayer(SkinType::Body, skin, seated));
    return stack;
}

constexpr std::string_view HitEffectBlend = "_HitEffectBlend";
// Node names of the standard parts, by AvatarPart value.
constexpr const char* PartNames[] = {"Head", "Body", "LegLeft", "LegRight", "Behind", "GhostTail"};

// A ghost shows its tail and no legs, a little see-through; the living the other way round, opaque.
void PaintGhost(std::vector<AvatarViewData>& parts, const std::shared_ptr<engine::Material>& material,
                bool ghost) {
    for (auto& part : parts) {
        engine::SpriteRenderer* renderer = part.SpriteRenderOfPart.Get();
        if (!renderer) continue;
        if (part.AvatarPart == AvatarPart::GhostTail) renderer->SetEnabled(ghost);
        if (part.AvatarPart == AvatarPart::LegLeft || part.AvatarPart == AvatarPart::LegRight)
            renderer->SetEnabled(!ghost);
        renderer->SetSharedMaterial(material);
        renderer->SetColor({255.0f, 255.0f, 255.0f, ghost ? 0.8f : 1.0f});
    }
}

}  // namespace

// Built on the first call and shared by reference. A higher sortingOrder lies in front: tail 0,
// Behind 1, legs 2 and 3, Body 4, Head 5. Within a part the list order decides, so Hat covers
// Hair.
const std::vector<AvatarView::StandardPart>& AvatarView::StandardParts() {
    using enum ItemType;
    static const std::vector<StandardPart> parts = {
        {AvatarPart::Head, {Eye, Mouth, Accessories, Hair, Hat, AccessoriesTop, WeaponTop}, 5},
        {AvatarPart::Body, {Cloth}, 4},
        {AvatarPart::LegLeft, {}, 2},
        {AvatarPart::LegRight, {}, 3},
        {AvatarPart::Behind, {Wing, Weapon}, 1},
        {AvatarPart::GhostTail, {}, 0},
    };
    return parts;
}

// Does nothing when parts exist already, so a repeated call adds none. A null `body` means the
// view's own node.
void AvatarView::BuildStandardParts(engine::Transform* body) {
    if (!_avaratParts.empty()) return;
    if (!body) body = transform();
    engine::Scene* scene = gameObject()->scene();
    const auto normal = NormalMaterial();
    for (const StandardPart& standard : StandardParts()) {
        // The enum value indexes PartNames, so a new AvatarPart needs its name at the same
        // position there.
        engine::GameObject* node = scene->CreateObject(PartNames[static_cast<size_t>(standard.part)], body);
        auto* renderer = node->AddComponent<engine::SpriteRenderer>();
        renderer->SetSortingOrder(standard.sortingOrder);
        if (normal) renderer->SetSharedMaterial(normal);
        // The ghost tail shows only on a dead avatar.
        if (standard.part == AvatarPart::GhostTail) renderer->SetEnabled(false);
        _avaratParts.push_back({standard.part, standard.itemTypes, renderer});
    }
    // The six parts reach the screen as one picture, made again only when one of them changes.
    engine::GameObject* doll = body->gameObject();
    if (!doll->GetComponent<engine::RenderGroup>()) doll->AddComponent<engine::RenderGroup>();
}

void AvatarView::RegisterTemplateType() {
    engine::DataTypes::Register<AvatarViewData>("AvatarViewData")
        .Field("AvatarPart", &AvatarViewData::AvatarPart)
        .Field("ItemTypes", &AvatarViewData::ItemTypes)
        .Field("SpriteRenderOfPart", &AvatarViewData::SpriteRenderOfPart);
    engine::ComponentFactory::Register<AvatarView>(std::string(TemplateTypeName))
        .Field("_avaratParts", &AvatarView::_avaratParts)
        .Field("_weaponPartTransform", &AvatarView::_weaponPartTransform)
        .Field("_shieldPartTransform", &AvatarView::_shieldPartTransform);
    engine::ComponentFactory::Register<CharacterAnimatorController>("CharacterAnimatorController");
}

// The pointer reaches into _avaratParts, so adding or removing entries can leave it dangling.
const AvatarViewData* AvatarView::Part(AvatarPart part) const {
    for (const auto& entry : _avaratParts) {
        if (entry.AvatarPart == part) return &entry;
    }
    return nullptr;
}

void AvatarView::DisposeSubscriptions() {
    _skinEquipSubscription.Dispose();
    _skinUnEquipSubscription.Dispose();
    _itemEquipSubscription.Dispose();
    _itemUnEquipSubscription.Dispose();
}

void AvatarView::OnDestroy() {
    DisposeSubscriptions();
}

// May be called again to switch models. Pose and ghost flags are left alone, so a dead or seated
// avatar stays so under the new model. A null model still composes the default skin and eye,
// without items.
void AvatarView::Bind(std::shared_ptr<IAvatarViewModel> viewModel, bool isCombatWeapon,
                      std::shared_ptr<CombatDataModel> combatDataModel) {
    _avatarViewModel = std::move(viewModel);
    _isCombatWeapon = isCombatWeapon;
    _combatDataModel = std::move(combatDataModel);
    Reset();
    LoadAllAvatarItem();
    // Dropped before the null check, so binding null also detaches the view from its former model.
    DisposeSubscriptions();
    if (!_avatarViewModel) return;
    // The model outlives no view on its own; a dead view's handlers must not run.
    engine::Ref<AvatarView> self = this;
    _skinEquipSubscription = _avatarViewModel->AvatarSkinEquipObservable().Subscribe(
        [self](const IAvatarViewModel::SkinPtr& skin) {
            if (self) self->LoadAvatarSkin(skin);
        });
    // AvatarViewModel fires this while it still holds the old skin; the equip event that follows
    // brings the new one.
    _skinUnEquipSubscription = _avatarViewModel->AvatarSkinUnEquipObservable().Subscribe(
        [self](const IAvatarViewModel::SkinPtr& skin) {
            if (self) self->LoadAvatarSkin(skin);
        });
    _itemEquipSubscription =
        _avatarViewModel->AvatarItemEquipObservable().Subscribe([self](const ItemPtr& item) {
            if (self) self->LoadAvatarPartByItem(item);
        });
    _itemUnEquipSubscription =
        _avatarViewModel->AvatarItemUnEquipObservable().Subscribe([self](const ItemPtr& item) {
            if (self) self->LoadAvatarPartByItem(item);
        });
}

void AvatarView::Reset() {
    for (auto& part : _avaratParts) {
        if (part.SpriteRenderOfPart) part.SpriteRenderOfPart->SetSprite(nullptr);
    }
}

// Parts first, weapons after: in combat the part pass leaves weapon objects alone and the last
// step builds them from the combat data. The ghost check comes first, so a ghost loses its weapon
// even in a combat room.
void AvatarView::LoadAllAvatarItem() {
    for (const auto& part : _avaratParts) LoadWithPart(part);
    if (_isGhostAvatar) {
        UnLoadWeaponToAvatar();
    } else if (_isCombatWeapon) {
        LoadWeaponAndShieldCombatToAvatar();
    }
}

void AvatarView::LoadAvatarSkin(const IAvatarViewModel::SkinPtr& /*skin*/) {
    LoadAllAvatarItem();
}

// The item's type selects the parts, but what they show comes from the model's list. A null item
// still refreshes the weapon objects and the ghost tail.
void AvatarView::LoadAvatarPartByItem(const ItemPtr& item) {
    if (_isGhostAvatar) {
        UnLoadWeaponToAvatar();
    } else if (_isCombatWeapon) {
        LoadWeaponAndShieldCombatToAvatar();
    }
    auto compose = [this](AvatarPart part) {
        if (const AvatarViewData* entry = Part(part)) LoadWithPart(*entry);
    };
    compose(AvatarPart::GhostTail);
    if (!item) return;
    using enum ItemType;
    switch (item->ItemType()) {
        case Eye:
        case Accessories:
        case Hat:
        case Hair:
            compose(AvatarPart::Head);
            break;
        case Cloth:
            compose(AvatarPart::Body);
            break;
        case Pants:
            compose(AvatarPart::Body);
            compose(AvatarPart::LegLeft);
            compose(AvatarPart::LegRight);
            break;
        case Shoe:
            compose(AvatarPart::LegLeft);
            compose(AvatarPart::LegRight);
            break;
        // Redoing both sides clears the old layer when the new weapon belongs on the other one.
        case Weapon:
        case Wing:
            compose(AvatarPart::Head);
            compose(AvatarPart::Behind);
            break;
        default:
            break;
    }
}

// Building the stack may create or clear weapon objects even when there is no composer to take the
// textures; a part without a renderer returns before that.
void AvatarView::LoadWithPart(const AvatarViewData& part) {
    if (!part.SpriteRenderOfPart) return;
    static const std::vector<ItemPtr> none;
    const auto& items = _avatarViewModel ? _avatarViewModel->AvatarItemList() : none;
    const WorldState world{this, _isGhostAvatar, _isSittingBoat, _isCombatWeapon};
    const TextureList stack = BuildStack(
        part.AvatarPart, part.ItemTypes,
        SkinResource(_avatarViewModel ? _avatarViewModel->AvatarSkin() : nullptr), items, _isSitting, &world);
    if (ImageHelpers* composer = ImageHelpers::Instance())
        composer->AddComposingStep(part.SpriteRenderOfPart.Get(), stack);
}

TextureList AvatarView::WindowLayerStack(const AvatarUiViewData& part, const IAvatarViewModel::SkinPtr& skin,
                                         const std::vector<ItemPtr>& items, bool seated) {
    return BuildStack(part.AvatarPart, part.ItemTypes, SkinResource(skin), items, seated, nullptr);
}

void AvatarView::UpdateAvatarViewModel(const std::vector<ItemPtr>& items, IAvatarViewModel::SkinPtr skin) {
    if (!_avatarViewModel) return;
    // SetItemAndSkinWith announces the old items as taken off but nothing as put on, so the reset
    // has to follow it: that event is what draws the new look.
    _avatarViewModel->SetItemAndSkinWith(&items, std::move(skin));
    _avatarViewModel->ResetToOriginItem();
}

// Levels are compared by CraftingLevelFurnitureId. With the shield unchanged, a held weapon id 12
// against an incoming 13 rebuilds, while 12 against 12 returns early and keeps the data already
// held. A level missing from the new data counts as no change; one that was missing and now
// arrives does.
void AvatarView::UpdateWeaponAndShield(std::shared_ptr<CombatDataModel> combatDataModel) {
    if (!combatDataModel) return;
    const auto differs = [](const CombatDataModel::LevelPtr& now, const CombatDataModel::LevelPtr& next) {
        return next && (!now || now->CraftingLevelFurnitureId != next->CraftingLevelFurnitureId);
    };
    const bool changed = !_combatDataModel ||
                         differs(_combatDataModel->WeaponLevelData, combatDataModel->WeaponLevelData) ||
                         differs(_combatDataModel->ShieldLevelData, combatDataModel->ShieldLevelData);
    if (!changed) return;
    _combatDataModel = std::move(combatDataModel);
    ++_weaponRebuilds;
    Reset();
    LoadAllAvatarItem();
}

void AvatarView::UpdateAvatarItemWhenDoingTutorial() {
    LoadAllAvatarItem();
}

// The skin event comes back to LoadAvatarSkin and redraws all parts, as it does for other views
// listening to the same model. Without a model the changed flags wait for the next Bind.
void AvatarView::ReemitSkin() {
    if (_avatarViewModel) _avatarViewModel->ResetToOriginItem();
}

void AvatarView::LoadSitStates() {
    _isSitting = true;
    _isSittingBoat = false;
    ReemitSkin();
}

// A boat implies sitting: the three pose methods never leave _isSittingBoat true with _isSitting
// false.
void AvatarView::LoadBoatingStates() {
    _isSitting = true;
    _isSittingBoat = true;
    ReemitSkin();
}

void AvatarView::UnloadSitStates() {
    _isSitting = false;
    _isSittingBoat = false;
    ReemitSkin();
}

// The flag must be set before ReemitSkin, whose redraw reads it to drop the body's pants and the
// weapon. The renderers change at once, even on an unbound view.
void AvatarView::ShowDeadAvatarState() {
    _isGhostAvatar = true;
    PaintGhost(_avaratParts, DeadMaterial(), true);
    ReemitSkin();
}

void AvatarView::ShowAliveAvatarState() {
    _isGhostAvatar = false;
    PaintGhost(_avaratParts, NormalMaterial(), false);
    ReemitSkin();
}

engine::RoutineHandle AvatarView::ShowBlinkEffect() {
    return StartRoutine(BlinkRoutine());
}

// The timeline is a 0.06 s wait, 0.04 s up to 0.8, a 0.1 s hold and 0.04 s back to 0, stretched a
// little by whole frames.
engine::Routine AvatarView::BlinkRoutine() {
    // Every part's own material, so one avatar's blink never lights up another sharing the material.
    auto setBlend = [this](float value) {
        for (auto& part : _avaratParts) {
            if (part.SpriteRenderOfPart) part.SpriteRenderOfPart->material()->SetFloat(HitEffectBlend, value);
        }
    };
    // At 0.016 s a frame, elapsed runs 0.016, 0.032, 0.048, so t is 0.4, 0.8 and then 1, giving
    // blends of 0.32, 0.64 and 0.8 on the way up. Capping t lands the last step on `to`, so the
    // way down leaves no glow. The inner routine reaches its captures through this lambda, which
    // must therefore outlive it; awaiting both ramps in this routine ensures that.
    auto ramp = [&](float from, float to, double seconds) -> engine::Routine {
        double elapsed = 0;
        while (elapsed < seconds) {
            co_await engine::NextFrame();
            elapsed += engine::Time::deltaTime();
            const double t = elapsed >= seconds ? 1.0 : elapsed / seconds;
            setBlend(static_cast<float>(from + (to - from) * t));
        }
    };
    co_await engine::Seconds(0.06);
    engine::Routine up = ramp(0.0f, 0.8f, 0.04);
    co_await std::move(up);
    co_await engine::Seconds(0.1);
    engine::Routine down = ramp(0.8f, 0.0f, 0.04);
    co_await std::move(down);
}

void AvatarView::ApplyMaskToSprites() {
    for (auto& part : _avaratParts) {
        if (part.SpriteRenderOfPart)
            part.SpriteRenderOfPart->SetMaskInteraction(engine::SpriteMaskInteraction::VisibleInsideMask);
    }
}

void AvatarView::UnapplyMaskFromSprites() {
    for (auto& part : _avaratParts) {
        if (part.SpriteRenderOfPart)
            part.SpriteRenderOfPart->SetMaskInteraction(engine::SpriteMaskInteraction::None);
    }
}

// A hat counts as hair here, so a head with a hat and no hair item answers true.
bool AvatarView::IsExistHairItem() const {
    if (!_avatarViewModel) return false;
    const auto& items = _avatarViewModel->AvatarItemList();
    return Worn(items, ItemType::Hat) || Worn(items, ItemType::Hair);
}

void AvatarView::PlayWeaponAnimation() {
    if (_weaponAnimator) _weaponAnimator->SetTrigger("Attack");
}

// The local transform is reset so the object sits right on its anchor. `keepAnimator` is true for
// weapons and false for shields, so a shield made afterwards cannot replace the weapon's animator.
engine::GameObject* AvatarView::CreateUnder(engine::Transform* anchor, const engine::Template& templ,
                                            bool keepAnimator) {
    engine::GameObject* object = gameObject()->scene()->Instantiate(templ, anchor);
    engine::Transform* t = object->transform();
    t->SetLocalPosition({0, 0, 0});
    t->SetLocalRotationZ(0);
    t->SetLocalScale({1, 1, 1});
    if (keepAnimator) {
        _weaponAnimator = object->GetComponentInChildren<engine::Animator>(true);
        CharacterAnimatorControllerData = object->GetComponentInChildren<CharacterAnimatorController>(true);
    }
    return object;
}

// Needs the weapon anchor even for a shield. A level missing from the data leaves whatever stands
// at its anchor; a level whose template fails to load empties it, since the old object goes either
// way.
void AvatarView::LoadWeaponAndShieldCombatToAvatar() {
    if (!_combatDataModel || !_weaponPartTransform) {
        QmDebugger::Log("_combatDataModel or _weaponPartTransform = null");
        return;
    }
    SpriteLoader& loader = SpriteLoader::Instance();
    if (_combatDataModel->WeaponLevelData) {
        const engine::Template weapon = loader.LoadAvatarCombatWeapon(*_combatDataModel->WeaponLevelData);
        TransformExtension::DestroyChildren(_weaponPartTransform.Get());
        if (weapon) CreateUnder(_weaponPartTransform.Get(), weapon, true);
    }
    if (_shieldPartTransform && _combatDataModel->ShieldLevelData) {
        const engine::Template shield = loader.LoadAvatarCombatShield(*_combatDataModel->ShieldLevelData);
        TransformExtension::DestroyChildren(_shieldPartTransform.Get());
        auto* tutorial = TutorialController::Instance();
        // The shield is held back while a quest tutorial runs and its controller reports the full
        // weapon as not loaded; without a controller it shows.
        const bool shieldAway =
            TutorialController::DoingQuestTutorial() && tutorial && !tutorial->IsLoadFullWeapon();
        if (shield && !shieldAway) CreateUnder(_shieldPartTransform.Get(), shield, false);
    }
}

// Reads digits after the first dash and stops at the first other character: "sword-12" gives 12
// and "sword-7b" gives 7, while "big-sword-3" gives none because "sword-3" follows its first dash.
std::optional<int> AvatarView::WeaponLevel(std::string_view resourceName) {
    const size_t dash = resourceName.find('-');
    if (dash == std::string_view::npos) return std::nullopt;
    const std::string_view rest = resourceName.substr(dash + 1);
    // from_chars accepts a minus sign, so this digit check is what turns "sword--3" away instead
    // of yielding -3.
    if (rest.empty() || rest.front() < '0' || rest.front() > '9') return std::nullopt;
    int level = 0;
    const auto [end, error] = std::from_chars(rest.data(), rest.data() + rest.size(), level);
    (void)end;
    if (error != std::errc()) return std::nullopt;
    return level;
}

// Weapon and shield share one number: "sword-3" loads both at level 3. The level is read before
// anything is destroyed, so a name without one leaves the present objects in place.
void AvatarView::LoadWeaponShieldToAvatar(const ItemPtr& item) {
    if (!item) return;
    const auto level = WeaponLevel(item->ResourceName());
    if (!level) {
        QmDebugger::LogError("AvatarView: animated weapon \"" + item->ResourceName() + "\" names no level");
        return;
    }
    SpriteLoader& loader = SpriteLoader::Instance();
    if (_weaponPartTransform) {
        const engine::Template weapon = loader.LoadAvatarCombatWeaponByLevel(*level);
        TransformExtension::DestroyChildren(_weaponPartTransform.Get());
        if (weapon) CreateUnder(_weaponPartTransform.Get(), weapon, true);
    }
    if (_shieldPartTransform) {
        const engine::Template shield = loader.LoadAvatarCombatShieldByLevel(*level);
        TransformExtension::DestroyChildren(_shieldPartTransform.Get());
        if (shield) CreateUnder(_shieldPartTransform.Get(), shield, false);
    }
}

// The references are cleared with the objects, so PlayWeaponAnimation does nothing until a weapon
// object is made again.
void AvatarView::UnLoadWeaponToAvatar() {
    if (_weaponPartTransform) TransformExtension::DestroyChildren(_weaponPartTransform.Get());
    _weaponAnimator = nullptr;
    if (_shieldPartTransform) TransformExtension::DestroyChildren(_shieldPartTransform.Get());
    CharacterAnimatorControllerData = nullptr;
}

// Loaded on first use and kept per view; a load that gave null is tried again on the next call.
std::shared_ptr<engine::Material> AvatarView::DeadMaterial() {
    if (!_materialAvatarGreyScale)
        _materialAvatarGreyScale = SpriteLoader::Instance().LoadMaterialAsset(GrayscaleAvatarMaterial);
    return _materialAvatarGreyScale;
}

std::shared_ptr<engine::Material> AvatarView::NormalMaterial() {
    if (!_materialAvatarHitEffect)
        _materialAvatarHitEffect = SpriteLoader::Instance().LoadMaterialAsset(HitAvatarMaterial);
    return _materialAvatarHitEffect;
}
