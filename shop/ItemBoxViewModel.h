/*
 * Holds a bag entry as either an item or a skin, with IsSkin deciding which of the two pointers
 * gets read. ItemBoxViewModel carries the entry's reactive equipped flag and reads count, rarity
 * and resource name through the shared domain object at each call, so it keeps no copies that
 * could go stale. AvatarItemEquipViewModel pairs the same kind of entry with an avatar view model.
 * The chosen pointer may be null, which stands for an empty box or slot, and the accessors answer
 * for that case.
 */
#pragma once
// One box of the wardrobe's grid (ItemBoxViewModel) and what an equipped slot shows
// (AvatarItemEquipViewModel): a bag entry's id, its item or skin, and what trashing one piece pays. The
// detail and trash pages read the same box.

#include <cstdint>
#include <memory>

#include "characters/AvatarViewModel.h"
#include "engine/rx/ReactiveProperty.h"
#include "net/Domain/Avatar/AvatarItem.h"
#include "net/Domain/Avatar/AvatarSkin.h"

class ItemBoxViewModel {
public:
    using ItemPtr = std::shared_ptr<Domain::Avatar::AvatarItem>;
    using SkinPtr = std::shared_ptr<Domain::Avatar::AvatarSkin>;

    // The pointer's type picks the overload, so a bare nullptr is ambiguous; an empty box needs a
    // typed null pointer.
    ItemBoxViewModel(uint64_t bagId, ItemPtr item, int32_t trashCoin, bool trashAllow)
        : BagId(bagId), AvatarItem(std::move(item)), TrashCoin(trashCoin), TrashAllow(trashAllow) {}
    ItemBoxViewModel(uint64_t bagId, SkinPtr skin, int32_t trashCoin, bool trashAllow)
        : BagId(bagId),
          AvatarSkin(std::move(skin)),
          IsSkin(true),
          TrashCoin(trashCoin),
          TrashAllow(trashAllow) {}

    void SetEquipped(bool equipped) { IsEquipped.SetValue(equipped); }

    // The held count of the item or skin, shared with every view of it; 0 for an empty box.
    int32_t Count() const;
    bool IsRare() const;
    const std::string& ResourceName() const;

    uint64_t BagId;
    ItemPtr AvatarItem;
    SkinPtr AvatarSkin;
    bool IsSkin = false;
    int32_t TrashCoin;
    bool TrashAllow;
    engine::rx::ReactiveProperty<bool> IsEquipped{false};
};

class AvatarItemEquipViewModel {
public:
    using ItemPtr = ItemBoxViewModel::ItemPtr;
    using SkinPtr = ItemBoxViewModel::SkinPtr;

    AvatarItemEquipViewModel(uint64_t bagId, ItemPtr item, std::shared_ptr<IAvatarViewModel> avatarViewModel,
                             int32_t trashCoin, bool trashAllow)
        : BagId(bagId), TrashCoin(trashCoin), TrashAllow(trashAllow) {
        // Without an item the avatar view model is dropped too, so an empty slot holds neither.
        if (item) {
            AvatarItem = std::move(item);
            AvatarViewModel = std::move(avatarViewModel);
        }
    }
    AvatarItemEquipViewModel(uint64_t bagId, SkinPtr skin, std::shared_ptr<IAvatarViewModel> avatarViewModel,
                             int32_t trashCoin, bool trashAllow)
        : BagId(bagId), IsSkin(true), TrashCoin(trashCoin), TrashAllow(trashAllow) {
        // IsSkin is already true here even when the skin is null, so readers must test the pointer
        // as well as the flag.
        if (skin) {
            AvatarSkin = std::move(skin);
            AvatarViewModel = std::move(avatarViewModel);
        }
    }

    bool IsRare() const {
        return IsSkin ? AvatarSkin && AvatarSkin->IsRare : AvatarItem && AvatarItem->IsRare;
    }

    uint64_t BagId;
    std::shared_ptr<IAvatarViewModel> AvatarViewModel;
    ItemPtr AvatarItem;
    SkinPtr AvatarSkin;
    bool IsSkin = false;
    int32_t TrashCoin;
    bool TrashAllow;
};

inline int32_t ItemBoxViewModel::Count() const {
    if (IsSkin) return AvatarSkin ? AvatarSkin->ItemCount.Value() : 0;
    return AvatarItem ? AvatarItem->ItemCount.Value() : 0;
}

inline bool ItemBoxViewModel::IsRare() const {
    return IsSkin ? AvatarSkin && AvatarSkin->IsRare : AvatarItem && AvatarItem->IsRare;
}

inline const std::string& ItemBoxViewModel::ResourceName() const {
    // The function returns a reference, so the fallback for an empty box has to outlive the call.
    static const std::string none;
    if (IsSkin) return AvatarSkin ? AvatarSkin->ResourceName() : none;
    return AvatarItem ? AvatarItem->ResourceName() : none;
}
