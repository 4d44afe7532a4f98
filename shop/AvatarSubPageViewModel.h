#pragma once
// The wardrobe's view model: the avatar and skin entries of one bag answer, in answer order, the player's
// own look, and the slot filter the grid shows.

#include <cstdint>
#include <memory>
#include <vector>

#include "characters/AvatarViewModel.h"
#include "engine/rx/Subject.h"
#include "net/Domain/Avatar/AvatarBag.h"
#include "net/Domain/Enums/DomainEnums.h"

class IAvatarSubPageViewModel {
public:
    using BagPtr = std::shared_ptr<Domain::Avatar::AvatarBag>;
    virtual ~IAvatarSubPageViewModel() = default;

    virtual const std::shared_ptr<IAvatarViewModel>& AvatarViewModel() const = 0;
    virtual const std::vector<BagPtr>& UserAllItems() const = 0;
    virtual engine::rx::Observable<Domain::Enums::ItemType> ReloadUiWithItemTypeObservable() const = 0;
    virtual void FilterItemAndReloadUi(Domain::Enums::ItemType itemType) = 0;
    // Drops the first entry with that bag id, then emits the current filter again.
    virtual void FilterItemAndReloadUiAfterRemove(uint64_t bagId) = 0;
    virtual BagPtr GetBagIdOfItem(int64_t itemUniqueId) const = 0;
    virtual BagPtr GetBagIdOfSkin(int64_t skinUniqueId) const = 0;
};

class AvatarSubPageViewModel : public IAvatarSubPageViewModel {
public:
    // Furniture entries of the answer are left out; empty entries too.
    AvatarSubPageViewModel(std::shared_ptr<IAvatarViewModel> avatarViewModel,
                           const std::vector<BagPtr>& bags);

    const std::shared_ptr<IAvatarViewModel>& AvatarViewModel() const override { return _avatarViewModel; }
    const std::vector<BagPtr>& UserAllItems() const override { return _userAllItems; }
    engine::rx::Observable<Domain::Enums::ItemType> ReloadUiWithItemTypeObservable() const override {
        return _reload.AsObservable();
    }
    void FilterItemAndReloadUi(Domain::Enums::ItemType itemType) override;
    void FilterItemAndReloadUiAfterRemove(uint64_t bagId) override;
    BagPtr GetBagIdOfItem(int64_t itemUniqueId) const override;
    BagPtr GetBagIdOfSkin(int64_t skinUniqueId) const override;

    Domain::Enums::ItemType CurrentItemType() const { return _currentItemType; }

private:
    std::shared_ptr<IAvatarViewModel> _avatarViewModel;
    std::vector<BagPtr> _userAllItems;
    engine::rx::Subject<Domain::Enums::ItemType> _reload;
    Domain::Enums::ItemType _currentItemType = Domain::Enums::ItemType::All;
};
