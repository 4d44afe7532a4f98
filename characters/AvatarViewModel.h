#pragma once
// The look of one avatar as the views see it: a skin and the worn items, at most one per item type when
// changed through ChangeEquipItem, and four streams that announce every change as it happens. Main thread
// only; observers run inside the changing call and see the state at that point of it.

#include <memory>
#include <vector>

#include "engine/rx/Observable.h"
#include "engine/rx/Subject.h"
#include "net/Domain/Avatar/AvatarItem.h"
#include "net/Domain/Avatar/AvatarSkin.h"

class IAvatarViewModel {
public:
    using ItemPtr = std::shared_ptr<Domain::Avatar::AvatarItem>;
    using SkinPtr = std::shared_ptr<Domain::Avatar::AvatarSkin>;

    virtual ~IAvatarViewModel() = default;

    // The live list of worn items, in the order they were put on.
    virtual const std::vector<ItemPtr>& AvatarItemList() const = 0;
    // None: drawings use the default skin.
    virtual const SkinPtr& AvatarSkin() const = 0;
    virtual engine::rx::Observable<SkinPtr> AvatarSkinUnEquipObservable() const = 0;
    virtual engine::rx::Observable<SkinPtr> AvatarSkinEquipObservable() const = 0;
    virtual engine::rx::Observable<ItemPtr> AvatarItemUnEquipObservable() const = 0;
    virtual engine::rx::Observable<ItemPtr> AvatarItemEquipObservable() const = 0;
    // Emits the old skin (possibly none) on skin-unequip, keeps the new one (none allowed), emits it on
    // skin-equip.
    virtual void ChangeAvatarSkin(SkinPtr skin) = 0;
    // Takes off the worn item of the same type (emitted on item-unequip), then puts `item` on (item-equip).
    virtual void ChangeEquipItem(ItemPtr item) = 0;
    // Takes off the first worn item of the same type and emits that worn record; nothing when none is worn.
    virtual void ChangeUnEquipItem(const ItemPtr& item) = 0;
    // Emits every worn item on item-unequip, then replaces the items (none: empty) and the skin without any
    // other emission. Callers follow it with ResetToOriginItem.
    virtual void SetItemAndSkinWith(const std::vector<ItemPtr>* items, SkinPtr skin) = 0;
    // Emits the current skin on skin-equip so that every bound view re-composes everything.
    virtual void ResetToOriginItem() = 0;
    // A worn item has the same resource name and type.
    virtual bool IsEquipped(const Domain::Avatar::AvatarItem& item) const = 0;
    // Both skins exist and their resource names are equal.
    virtual bool IsEquipped(const Domain::Avatar::AvatarSkin* skin) const = 0;
};

class AvatarViewModel : public IAvatarViewModel {
public:
    // The list starts as a copy of `items` (shared records, never copied themselves).
    AvatarViewModel(std::vector<ItemPtr> items, SkinPtr skin);

    const std::vector<ItemPtr>& AvatarItemList() const override { return _avatarItemList; }
    const SkinPtr& AvatarSkin() const override { return _avatarSkin; }
    engine::rx::Observable<SkinPtr> AvatarSkinUnEquipObservable() const override;
    engine::rx::Observable<SkinPtr> AvatarSkinEquipObservable() const override;
    engine::rx::Observable<ItemPtr> AvatarItemUnEquipObservable() const override;
    engine::rx::Observable<ItemPtr> AvatarItemEquipObservable() const override;
    void ChangeAvatarSkin(SkinPtr skin) override;
    void ChangeEquipItem(ItemPtr item) override;
    void ChangeUnEquipItem(const ItemPtr& item) override;
    void SetItemAndSkinWith(const std::vector<ItemPtr>* items, SkinPtr skin) override;
    void ResetToOriginItem() override;
    bool IsEquipped(const Domain::Avatar::AvatarItem& item) const override;
    bool IsEquipped(const Domain::Avatar::AvatarSkin* skin) const override;

private:
    std::vector<ItemPtr> _avatarItemList;
    SkinPtr _avatarSkin;
    engine::rx::Subject<SkinPtr> _subjectAvatarSkinUnEquip;
    engine::rx::Subject<SkinPtr> _subjectAvatarSkinEquip;
    engine::rx::Subject<ItemPtr> _subjectAvatarItemUnEquip;
    engine::rx::Subject<ItemPtr> _subjectAvatarItemEquip;
};
