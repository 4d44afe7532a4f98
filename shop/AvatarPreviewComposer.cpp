/*
 * Draws an avatar into a stack of slot images, one item or skin piece at a time. BuildSlots has to
 * run first, since later writes find their image through the two part lists it fills and skip a
 * slot that is not there. The Start methods wrap a drawing coroutine in a factory and hand it to
 * Run, which starts it at once or keeps it for OnEnable. The coroutines pass items to
 * LoadAvatarItem, which ends in LoadSinglePartItem, and skins to DrawSkin. SetOwnLook supplies the
 * state that the hair rule and UnEquipTrying read.
 */
#include "shop/AvatarPreviewComposer.h"

#include <algorithm>

#include "engine/core/Scene.h"
#include "engine/graphics/Camera.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "net/Domain/Enums/EnumNames.h"
#include "shell/QuestLoader.h"
#include "shell/SpriteLoader.h"
#include "world/GameController.h"

namespace {

namespace ui = engine::ui::build;
using Domain::Avatar::AvatarItem;
using Domain::Avatar::AvatarSkin;
using Domain::Enums::ItemType;
using Domain::Enums::SkinType;

const std::string StoryDescription = "Story Description";

// Back to front.
constexpr AvatarPreviewLayer Layers[] = {
    {false, static_cast<int>(ItemType::Weapon)},      {false, static_cast<int>(ItemType::Wing)},
    {false, static_cast<int>(ItemType::Accessories)}, {true, static_cast<int>(SkinType::LegLeft)},
    {true, static_cast<int>(SkinType::LegRight)},     {true, static_cast<int>(SkinType::FootLeft)},
    {true, static_cast<int>(SkinType::FootRight)},    {true, static_cast<int>(SkinType::Body)},
    {false, static_cast<int>(ItemType::Pants)},       {false, static_cast<int>(ItemType::PantsLeft)},
    {false, static_cast<int>(ItemType::PantsRight)},  {false, static_cast<int>(ItemType::ShoeLeft)},
    {false, static_cast<int>(ItemType::ShoeRight)},   {false, static_cast<int>(ItemType::Cloth)},
    {true, static_cast<int>(SkinType::HandLeft)},     {true, static_cast<int>(SkinType::HandRight)},
    {true, static_cast<int>(SkinType::Head)},         {false, static_cast<int>(ItemType::Eye)},
    {false, static_cast<int>(ItemType::Mouth)},       {false, static_cast<int>(ItemType::Hair)},
    {false, static_cast<int>(ItemType::Hat)},         {false, static_cast<int>(ItemType::AccessoriesTop)},
    {false, static_cast<int>(ItemType::WeaponTop)},   {false, static_cast<int>(ItemType::Effect)},
};

}  // namespace

std::span<const AvatarPreviewLayer> AvatarPreviewLayers() {
    // Layers has static storage, so the span never dangles. Weapon and Accessories come first and
    // their Top kinds near the end, which lets one item be drawn behind or in front of the body.
    return Layers;
}

void AvatarPreviewComposer::BuildSlots(ui::Node stage) {
    _avatarPartList.clear();
    _skinPartList.clear();
    for (const AvatarPreviewLayer& layer : Layers) {
        const std::string name = layer.skin
                                     ? "Skin" + Domain::Enums::EnumName(static_cast<SkinType>(layer.kind))
                                     : Domain::Enums::EnumName(static_cast<ItemType>(layer.kind));
        auto picture = ui::Picture(stage, name).Anchor(ui::Fill).Preserve().Decor().Shown(false);
        if (layer.skin) {
            _skinPartList.push_back({static_cast<SkinType>(layer.kind), picture.component()});
        } else {
            _avatarPartList.push_back({static_cast<ItemType>(layer.kind), picture.component()});
        }
    }
}

// Only stores the look; nothing is redrawn here. A run already going picks up the new values, as
// the hair rule and UnEquipTrying read these fields anew for each item.
void AvatarPreviewComposer::SetOwnLook(std::vector<ItemPtr> items, SkinPtr skin) {
    _ownItems = std::move(items);
    _ownSkin = std::move(skin);
}

engine::RoutineHandle AvatarPreviewComposer::StartInitItems(std::vector<ItemPtr> items, SkinPtr skin) {
    // The factory owns its items and skin because it may wait in _waiting long after the caller
    // has returned. InitItems takes them by value, so the coroutine frame keeps its own copies
    // once the factory is gone.
    return Run([this, items = std::move(items), skin = std::move(skin)] { return InitItems(items, skin); });
}

engine::RoutineHandle AvatarPreviewComposer::StartEquipTrying(std::vector<ItemPtr> items, SkinPtr skin) {
    return Run([this, items = std::move(items), skin = std::move(skin)] { return EquipTrying(items, skin); });
}

engine::RoutineHandle AvatarPreviewComposer::StartUnEquipTrying(std::vector<ItemPtr> items, SkinPtr skin) {
    return Run(
        [this, items = std::move(items), skin = std::move(skin)] { return UnEquipTrying(items, skin); });
}

// While the component is inactive the run is kept as an unstarted factory and the caller gets an
// empty handle, so such a run can be dropped through Stop but not through that handle.
engine::RoutineHandle AvatarPreviewComposer::Run(std::function<engine::Routine()> make) {
    if (isActiveAndEnabled()) return StartRoutine(make());
    _waiting.push_back(std::move(make));
    return {};
}

void AvatarPreviewComposer::OnEnable() {
    // The queue is emptied before the first run starts, so a request made meanwhile goes into a
    // fresh list and cannot disturb the loop.
    auto waiting = std::move(_waiting);
    _waiting.clear();
    for (auto& make : waiting) StartRoutine(make());
}

void AvatarPreviewComposer::Stop() {
    _waiting.clear();
    StopAllRoutines();
}

void AvatarPreviewComposer::OnDestroy() {
    StopAllRoutines();
    // These objects are parented to effectGroup, not to a slot, so they are destroyed here by
    // hand. One that is already gone leaves an empty reference and is skipped.
    for (auto& [slot, object] : _renderObjects) {
        if (object) engine::Object::Destroy(object.Get());
    }
    _renderObjects.clear();
}

engine::ui::Image* AvatarPreviewComposer::SlotOf(ItemType slot) const {
    for (const auto& part : _avatarPartList) {
        if (part.CharacterPart == slot) return part.ImageRenderOfPart.Get();
    }
    return nullptr;
}

engine::ui::Image* AvatarPreviewComposer::SkinSlotOf(SkinType piece) const {
    for (const auto& part : _skinPartList) {
        if (part.SkinTypePart == piece) return part.ImageRenderOfPart.Get();
    }
    return nullptr;
}

bool AvatarPreviewComposer::Shows(ItemType slot) const {
    auto* image = SlotOf(slot);
    // An animated item reads as not shown here: its slot is active, but the image is disabled and
    // holds no sprite, since a child of the slot does the drawing.
    return image && image->gameObject()->activeSelf() && image->sprite() && image->enabled();
}

size_t AvatarPreviewComposer::RenderObjectCount() const {
    return static_cast<size_t>(std::ranges::count_if(
        _renderObjects, [](const auto& entry) { return static_cast<bool>(entry.second); }));
}

engine::Wait AvatarPreviewComposer::Step() const {
    return variant == Variant::Wardrobe ? engine::EndOfFrame() : engine::NextFrame();
}

AvatarPreviewComposer::ItemPtr AvatarPreviewComposer::DefaultEye() const {
    auto* world = GameController::Instance();
    return std::make_shared<AvatarItem>(0, ItemType::Eye, world ? world->DefaultResourceEye : std::string(),
                                        "Default Eye", 1, true, StoryDescription, true, "", false, false,
                                        false);
}

AvatarPreviewComposer::ItemPtr AvatarPreviewComposer::NoneHair() {
    return std::make_shared<AvatarItem>(0, ItemType::Hair, "", "NoneHair", 1, true, StoryDescription, true,
                                        "", false, false, false);
}

AvatarPreviewComposer::SkinPtr AvatarPreviewComposer::DefaultSkin() const {
    auto* world = GameController::Instance();
    return std::make_shared<AvatarSkin>(0, SkinType::Head, world ? world->DefaultResourceSkin : std::string(),
                                        "", StoryDescription, 1, false);
}

bool AvatarPreviewComposer::OwnLookHidesHair() const {
    // One own item that disallows hair is enough. Items being tried on are not asked, and an empty
    // own look never hides hair.
    return std::ranges::any_of(_ownItems, [](const ItemPtr& item) { return item && !item->AllowHair(); });
}

void AvatarPreviewComposer::Hide(ItemType slot) {
    auto* image = SlotOf(slot);
    if (!image) return;
    // The render object sits outside the slot, so switching the slot off alone would leave its
    // cameras at work.
    DropRenderObject(slot);
    image->SetSprite(nullptr);
    image->gameObject()->SetActive(false);
}

void AvatarPreviewComposer::DropRenderObject(ItemType slot) {
    auto found = _renderObjects.find(slot);
    if (found == _renderObjects.end()) return;
    if (found->second) engine::Object::Destroy(found->second.Get());
    _renderObjects.erase(found);
}

void AvatarPreviewComposer::LoadSinglePartItem(ItemType type, const std::string& resourceName, bool below,
                                               bool animated) {
    const bool keepChildren = variant == Variant::Furniture;
    auto sprite = SpriteLoader::Instance().LoadAvatarItemFull(type, resourceName, false);
    ItemType slotType = type;
    auto clear = [&](ItemType slot) {
        auto* image = SlotOf(slot);
        if (!image) return;
        image->SetSprite(nullptr);
        if (!keepChildren) {
            DropRenderObject(slot);
            for (const auto& child : image->gameObject()->children()) engine::Object::Destroy(child.get());
        }
        image->gameObject()->SetActive(false);
    };
    // Weapons and accessories each have a back and a front slot. Both are cleared first, because
    // the previous item may have used the other one: after a weapon in WeaponTop, one with below
    // set goes to Weapon, and the old picture must not stay in front.
    if (type == ItemType::Weapon || type == ItemType::Accessories) {
        const ItemType top = type == ItemType::Weapon ? ItemType::WeaponTop : ItemType::AccessoriesTop;
        clear(type);
        clear(top);
        slotType = below ? type : top;
    }
    auto* image = SlotOf(slotType);
    if (!image) return;
    auto* object = image->gameObject();
    if (keepChildren) {
        // No animated items beside the furniture; the rest is a sprite and a switch.
        const bool hidden = animated || (slotType == ItemType::Hair && OwnLookHidesHair());
        image->SetSprite(hidden ? nullptr : std::move(sprite));
        image->SetEnabled(static_cast<bool>(image->sprite()));
        object->SetActive(!hidden);
        return;
    }
    // Removes what an earlier animated item left: its render object and its face under the slot.
    // This must come before new ones are made, as _renderObjects holds one reference per slot and
    // overwriting a live one would lose track of that object.
    DropRenderObject(slotType);
    for (const auto& child : object->children()) engine::Object::Destroy(child.get());
    if (!animated) {
        if (slotType == ItemType::Hair && OwnLookHidesHair()) {
            image->SetSprite(nullptr);
            object->SetActive(false);
            return;
        }
        // A missing picture leaves the slot empty rather than a blank block.
        image->SetEnabled(static_cast<bool>(sprite));
        image->SetSprite(std::move(sprite));
        object->SetActive(true);
        return;
    }
    // An animated item is shown by two instances, each made only if its template loads: a scene
    // object whose cameras draw into renderTexture, and a UI face whose raw images show that
    // texture. The slot's own image is switched off, but its object stays active because the face
    // is its child.
    image->SetEnabled(false);
    image->SetSprite(nullptr);
    object->SetActive(true);
    auto* scene = this->scene();
    if (!scene) return;
    auto& loader = QuestLoader::Instance();
    if (auto render = loader.LoadAvatarEffectRenderTemplates(resourceName)) {
        auto* group = effectGroup ? effectGroup->transform() : nullptr;
        if (auto* made = scene->Instantiate(render, engine::Vector3{0, 0, 0}, group)) {
            made->transform()->SetLocalScale(engine::Vector3::One());
            for (auto* camera : made->GetComponentsInChildren<engine::Camera>(true))
                camera->targetTexture = renderTexture;
            _renderObjects[slotType] = engine::Ref<engine::GameObject>(made);
        }
    }
    if (auto face = loader.LoadAvatarEffectUITemplates(resourceName)) {
        if (auto* made = scene->Instantiate(face, object->transform())) {
            made->transform()->SetLocalPosition(engine::Vector3{0, 0, 0});
            for (auto* raw : made->GetComponentsInChildren<engine::ui::RawImage>(true))
                raw->SetTexture(renderTexture);
        }
    }
}

void AvatarPreviewComposer::LoadAvatarItem(const ItemPtr& item) {
    LoadAvatarItem(item, true);
}

void AvatarPreviewComposer::LoadAvatarItem(const ItemPtr& item, bool redrawHair) {
    if (!item) return;
    const bool animated = item->IsAnimationItem();
    if (item->ItemType() == ItemType::Shoe) {
        LoadSinglePartItem(ItemType::ShoeLeft, item->ResourceName(), item->IsBelowOfOtherPart, animated);
        LoadSinglePartItem(ItemType::ShoeRight, item->ResourceName(), item->IsBelowOfOtherPart, animated);
    } else {
        LoadSinglePartItem(item->ItemType(), item->ResourceName(), item->IsBelowOfOtherPart, animated);
    }
    // A piece that hides the hair: the own hair again, which the hair rule then shows or hides. A hair that
    // hides hair would otherwise draw itself for ever, so hair never redraws hair, and only once a draw.
    if (!redrawHair || item->AllowHair() || item->ItemType() == ItemType::Hair) return;
    for (const auto& own : _ownItems) {
        if (own && own->ItemType() == ItemType::Hair) {
            // Passing false limits this to one extra draw. For an own hat that hides hair, the hat
            // is drawn, then a plain own hair, whose slot LoadSinglePartItem switches off because
            // OwnLookHidesHair is true.
            LoadAvatarItem(own, false);
            return;
        }
    }
}

engine::Routine AvatarPreviewComposer::DrawSkin(SkinPtr skin) {
    // A null skin, as from an own look that has none, falls back to the default one.
    if (!skin) skin = DefaultSkin();
    auto& sprites = SpriteLoader::Instance();
    for (const auto& piece : AvatarSkin::ToArray(skin->UniqueId(), skin->ResourceName(), skin->SkinName())) {
        auto sprite = sprites.LoadAvatarSkinFull(piece->SkinType(), piece->ResourceName(), false);
        co_await Step();
        if (auto* image = SkinSlotOf(piece->SkinType())) {
            image->SetEnabled(static_cast<bool>(sprite));
            image->SetSprite(std::move(sprite));
            image->gameObject()->SetActive(true);
        }
    }
}

engine::Routine AvatarPreviewComposer::InitItems(std::vector<ItemPtr> items, SkinPtr skin) {
    // Everything is taken down first, so slots the new look does not use keep nothing from the old
    // one. Skin slots are left alone, as DrawSkin writes them at the end.
    for (const auto& part : _avatarPartList) {
        if (!part.ImageRenderOfPart) continue;
        Hide(part.CharacterPart);
    }
    ItemPtr hidesHair;
    bool hasEye = false;
    for (const auto& item : items) {
        if (item && !item->AllowHair() && !hidesHair) hidesHair = item;
    }
    for (const auto& item : items) {
        if (!item) continue;
        hasEye = hasEye || item->ItemType() == ItemType::Eye;
        LoadAvatarItem(item);
        co_await Step();
    }
    if (!hasEye) {
        LoadAvatarItem(DefaultEye());
        co_await Step();
    }
    if (hidesHair) {
        // The first item that disallows hair also decides the skin: the resource it asks for
        // replaces the caller's skin. NoneHair is loaded after the item loop so that it overwrites
        // a hair drawn there.
        skin = AvatarSkin::ToArray(0, hidesHair->RequestSkinResource(), "").front();
        LoadAvatarItem(NoneHair());
        co_await Step();
    }
    co_await DrawSkin(std::move(skin));
    ++_finishedInits;
}

engine::Routine AvatarPreviewComposer::EquipTrying(std::vector<ItemPtr> items, SkinPtr skin) {
    co_await engine::Seconds(0.1);
    for (const auto& item : items) {
        if (!item) continue;
        LoadAvatarItem(item);
        co_await Step();
    }
    // A null skin leaves the skin pieces on show as they are; passing it on would draw the default
    // skin instead.
    if (skin) co_await DrawSkin(std::move(skin));
}

engine::Routine AvatarPreviewComposer::UnEquipTrying(std::vector<ItemPtr> items, SkinPtr skin) {
    auto ownOf = [this](ItemType type) -> ItemPtr {
        for (const auto& own : _ownItems) {
            if (own && own->ItemType() == type) return own;
        }
        return nullptr;
    };
    for (const auto& item : items) {
        if (!item) continue;
        const ItemType type = item->ItemType();
        // Taking off means drawing the own item of that kind again; the slot is emptied only when
        // there is none. Without an own weapon, a tried one with IsBelowOfOtherPart false has
        // WeaponTop hidden, and one with it true reaches the last branch, which hides Weapon.
        if (auto own = ownOf(type)) {
            LoadAvatarItem(own);
            co_await Step();
        } else if (type == ItemType::Shoe) {
            // Shoe has no slot of its own, so hiding that kind would do nothing; the two halves
            // are hidden instead.
            Hide(ItemType::ShoeLeft);
            Hide(ItemType::ShoeRight);
        } else if (type == ItemType::Weapon && !item->IsBelowOfOtherPart) {
            Hide(ItemType::WeaponTop);
        } else if (type == ItemType::Accessories && !item->IsBelowOfOtherPart) {
            Hide(ItemType::AccessoriesTop);
        } else {
            Hide(type);
        }
        // With no own eye the slot has just been hidden, so the default eye fills it and the face
        // is not left without one.
        if (type == ItemType::Eye && !ownOf(ItemType::Eye)) {
            LoadAvatarItem(DefaultEye());
            co_await Step();
        }
    }
    // The skin argument only tells that a skin was tried on; what gets drawn is the own one.
    if (skin) co_await DrawSkin(_ownSkin);
}
