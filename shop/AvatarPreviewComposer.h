#pragma once
// The avatar drawn part by part beside the shops and the wardrobe: one image per item slot and one per skin
// piece, stacked back to front. It draws the own look, then what is tried on and taken off, one slot write
// per frame so a whole look never lands in one frame. Runs do not cancel one another: the last write of a
// slot shows. They stop with the window (Stop) or with the composer.

#include <functional>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "characters/AvatarUIParts.h"
#include "characters/AvatarViewModel.h"
#include "engine/core/Component.h"
#include "engine/graphics/Texture2D.h"
#include "engine/routines/Routine.h"
#include "engine/ui/Build.h"

// One slot of a drawn avatar: an item slot (`kind` an ItemType) or a skin piece (`kind` a SkinType).
struct AvatarPreviewLayer {
    bool skin;
    int kind;
};
// The slots of a drawn avatar, back to front; the shops' previews and the set cells' mini avatars use them.
std::span<const AvatarPreviewLayer> AvatarPreviewLayers();

class AvatarPreviewComposer : public engine::Component {
public:
    using ItemPtr = IAvatarViewModel::ItemPtr;
    using SkinPtr = IAvatarViewModel::SkinPtr;

    // The shop's preview tries on and shows animated items; the furniture shop's keeps the slots' children
    // and shows no animated item; the wardrobe's steps at the end of each frame.
    enum class Variant { Shop, Furniture, Wardrobe };

    Variant variant = Variant::Shop;
    std::vector<Parts::Profile::AvatarShopUIPart> _avatarPartList;
    std::vector<Parts::Profile::SkinUIPart> _skinPartList;
    // Where the render objects of animated items live, and the picture their cameras draw into.
    engine::Ref<engine::GameObject> effectGroup;
    std::shared_ptr<engine::Texture2D> renderTexture;

    // Makes every slot image under `stage`, back to front, each filling it and named after its slot.
    void BuildSlots(engine::ui::build::Node stage);

    // The own look: what the hair rule and the take-offs go back to.
    void SetOwnLook(std::vector<ItemPtr> items, SkinPtr skin);
    const std::vector<ItemPtr>& OwnItems() const { return _ownItems; }

    engine::RoutineHandle StartInitItems(std::vector<ItemPtr> items, SkinPtr skin);
    engine::RoutineHandle StartEquipTrying(std::vector<ItemPtr> items, SkinPtr skin);
    engine::RoutineHandle StartUnEquipTrying(std::vector<ItemPtr> items, SkinPtr skin);
    // Stops every drawing run (the window closes), and drops the runs asked for while it was hidden.
    void Stop();

    engine::ui::Image* SlotOf(Domain::Enums::ItemType slot) const;
    engine::ui::Image* SkinSlotOf(Domain::Enums::SkinType piece) const;
    // Drawn and shown: the slot holds a sprite and its object is active.
    bool Shows(Domain::Enums::ItemType slot) const;
    // The render objects of animated items still alive.
    size_t RenderObjectCount() const;
    // How many own-look drawings (InitItems) have run to their end.
    int FinishedInits() const { return _finishedInits; }

    // One item: both shoe slots for a shoe; the own hair again after a piece that hides it.
    void LoadAvatarItem(const ItemPtr& item);
    void LoadSinglePartItem(Domain::Enums::ItemType type, const std::string& resourceName, bool below,
                            bool animated);

    // The default pieces of a look without its own.
    ItemPtr DefaultEye() const;
    static ItemPtr NoneHair();
    SkinPtr DefaultSkin() const;

protected:
    void OnEnable() override;
    void OnDestroy() override;

private:
    engine::Routine InitItems(std::vector<ItemPtr> items, SkinPtr skin);
    engine::Routine EquipTrying(std::vector<ItemPtr> items, SkinPtr skin);
    engine::Routine UnEquipTrying(std::vector<ItemPtr> items, SkinPtr skin);
    engine::Routine DrawSkin(SkinPtr skin);
    engine::Wait Step() const;
    // A run asked for while the window is still hidden (bound before it opens) starts when it shows.
    engine::RoutineHandle Run(std::function<engine::Routine()> make);

    void LoadAvatarItem(const ItemPtr& item, bool redrawHair);
    void Hide(Domain::Enums::ItemType slot);
    void DropRenderObject(Domain::Enums::ItemType slot);
    bool OwnLookHidesHair() const;

    std::vector<ItemPtr> _ownItems;
    SkinPtr _ownSkin;
    std::map<Domain::Enums::ItemType, engine::Ref<engine::GameObject>> _renderObjects;
    std::vector<std::function<engine::Routine()>> _waiting;
    int _finishedInits = 0;
};
