#pragma once
// What the item detail pages and their trash pages are bound to: a wardrobe entry with the player's look
// (AvatarDetailItemSubPageViewModel), or a furniture tile of the home editor with the observer that starts
// placing it (FurnitureDetailItemSubPageViewModel).

#include <memory>

#include "characters/AvatarViewModel.h"
#include "engine/rx/Subject.h"
#include "net/Domain/House/TileBaseData.h"
#include "shop/ItemBoxViewModel.h"

class IAvatarDetailItemSubPageViewModel {
public:
    virtual ~IAvatarDetailItemSubPageViewModel() = default;
    virtual const std::shared_ptr<IAvatarViewModel>& AvatarViewModel() const = 0;
    virtual const std::shared_ptr<::ItemBoxViewModel>& ItemBoxViewModel() const = 0;
    // Opened from an equipped slot: no count and no trash button.
    virtual bool IsPartForCollection() const = 0;
};

class AvatarDetailItemSubPageViewModel : public IAvatarDetailItemSubPageViewModel {
public:
    AvatarDetailItemSubPageViewModel(std::shared_ptr<IAvatarViewModel> avatarViewModel,
                                     std::shared_ptr<::ItemBoxViewModel> box, bool isPartForCollection)
        : _avatarViewModel(std::move(avatarViewModel)),
          _box(std::move(box)),
          _fromSlot(isPartForCollection) {}

    const std::shared_ptr<IAvatarViewModel>& AvatarViewModel() const override { return _avatarViewModel; }
    const std::shared_ptr<::ItemBoxViewModel>& ItemBoxViewModel() const override { return _box; }
    bool IsPartForCollection() const override { return _fromSlot; }

private:
    std::shared_ptr<IAvatarViewModel> _avatarViewModel;
    std::shared_ptr<::ItemBoxViewModel> _box;
    bool _fromSlot;
};

class IFurnitureDetailItemSubPageViewModel {
public:
    using Tile = std::shared_ptr<Domain::House::TileBaseData>;
    virtual ~IFurnitureDetailItemSubPageViewModel() = default;
    virtual const Tile& TileBaseDataOfFurniture() const = 0;
    // Hands the tile to the opener, which starts placing it.
    virtual void ClickPlaceButton() = 0;
};

class FurnitureDetailItemSubPageViewModel : public IFurnitureDetailItemSubPageViewModel {
public:
    FurnitureDetailItemSubPageViewModel(Tile tile, engine::rx::Subject<Tile> subjectForClick)
        : _tile(std::move(tile)), SubjectForClick(std::move(subjectForClick)) {}

    const Tile& TileBaseDataOfFurniture() const override { return _tile; }
    void ClickPlaceButton() override { SubjectForClick.OnNext(_tile); }

private:
    Tile _tile;

public:
    engine::rx::Subject<Tile> SubjectForClick;
};
