/*
 * Holds the worn items and skin of one avatar and tells observers about changes through four
 * subjects. ChangeEquipItem and ChangeUnEquipItem edit the list before announcing, so a handler
 * reading the model sees the result. SetItemAndSkinWith swaps the whole look without announcing
 * the new one; ResetToOriginItem, called after it, makes observers redraw.
 */
#include "characters/AvatarViewModel.h"

#include <algorithm>
#include <utility>

AvatarViewModel::AvatarViewModel(std::vector<ItemPtr> items, SkinPtr skin)
    : _avatarItemList(std::move(items)), _avatarSkin(std::move(skin)) {}

engine::rx::Observable<IAvatarViewModel::SkinPtr> AvatarViewModel::AvatarSkinUnEquipObservable() const {
    return _subjectAvatarSkinUnEquip.AsObservable();
}

engine::rx::Observable<IAvatarViewModel::SkinPtr> AvatarViewModel::AvatarSkinEquipObservable() const {
    return _subjectAvatarSkinEquip.AsObservable();
}

engine::rx::Observable<IAvatarViewModel::ItemPtr> AvatarViewModel::AvatarItemUnEquipObservable() const {
    return _subjectAvatarItemUnEquip.AsObservable();
}

engine::rx::Observable<IAvatarViewModel::ItemPtr> AvatarViewModel::AvatarItemEquipObservable() const {
    return _subjectAvatarItemEquip.AsObservable();
}

void AvatarViewModel::ChangeAvatarSkin(SkinPtr skin) {
    // Copied first: an observer may change the skin again from inside its handler.
    const SkinPtr old = _avatarSkin;
    // Observers hear of the removal while the model still holds the old skin; the new one is
    // stored between the two events.
    _subjectAvatarSkinUnEquip.OnNext(old);
    _avatarSkin = std::move(skin);
    const SkinPtr current = _avatarSkin;
    _subjectAvatarSkinEquip.OnNext(current);
}

void AvatarViewModel::ChangeEquipItem(ItemPtr item) {
    if (!item) return;
    const auto worn = std::find_if(_avatarItemList.begin(), _avatarItemList.end(), [&](const ItemPtr& entry) {
        return entry && entry->ItemType() == item->ItemType();
    });
    // Erased before the event, because a handler may change the list and invalidate `worn`;
    // `removed` keeps the item alive meanwhile. Equipping hat B over hat A emits A with no hat
    // listed, then B once it is in.
    if (worn != _avatarItemList.end()) {
        const ItemPtr removed = *worn;
        _avatarItemList.erase(worn);
        _subjectAvatarItemUnEquip.OnNext(removed);
    }
    _avatarItemList.push_back(item);
    _subjectAvatarItemEquip.OnNext(item);
}

// Matches by type, not identity: passing another hat takes off the worn one, and the event carries
// the worn item.
void AvatarViewModel::ChangeUnEquipItem(const ItemPtr& item) {
    if (!item) return;
    const auto worn = std::find_if(_avatarItemList.begin(), _avatarItemList.end(), [&](const ItemPtr& entry) {
        return entry && entry->ItemType() == item->ItemType();
    });
    if (worn == _avatarItemList.end()) return;
    const ItemPtr removed = *worn;
    _avatarItemList.erase(worn);
    _subjectAvatarItemUnEquip.OnNext(removed);
}

void AvatarViewModel::SetItemAndSkinWith(const std::vector<ItemPtr>* items, SkinPtr skin) {
    // Announced against the old list, which an observer may read while it re-composes.
    const std::vector<ItemPtr> old = _avatarItemList;
    for (const ItemPtr& entry : old) {
        if (entry) _subjectAvatarItemUnEquip.OnNext(entry);
    }
    _avatarItemList = items ? *items : std::vector<ItemPtr>();
    _avatarSkin = std::move(skin);
}

void AvatarViewModel::ResetToOriginItem() {
    const SkinPtr current = _avatarSkin;
    _subjectAvatarSkinEquip.OnNext(current);
}

// Compares resource name and type, so a separate object describing the same piece counts as worn.
bool AvatarViewModel::IsEquipped(const Domain::Avatar::AvatarItem& item) const {
    return std::any_of(_avatarItemList.begin(), _avatarItemList.end(), [&](const ItemPtr& entry) {
        return entry && entry->ResourceName() == item.ResourceName() && entry->ItemType() == item.ItemType();
    });
}

bool AvatarViewModel::IsEquipped(const Domain::Avatar::AvatarSkin* skin) const {
    return skin && _avatarSkin && skin->ResourceName() == _avatarSkin->ResourceName();
}
