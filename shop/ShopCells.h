#pragma once
// The avatar shop's list: the collection tab component, the offer cells (a part or skin, a set) and their
// rows. A cell shows its offer's icon, new mark, price in coins or cash, the time left on sale, a try-on
// toggle and a buy button that opens the offer's buy page. Cells are reused for other offers; every bind
// replaces the previous offer's state.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "characters/AvatarUIParts.h"
#include "engine/core/Object.h"
#include "engine/routines/Routine.h"
#include "engine/rx/Disposable.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/ListView.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "foundation/ImageResetPivotPosition.h"
#include "net/Domain/Enums/ShopCollectionType.h"
#include "shop/ShopItemViewModel.h"
#include "shop/ShoppingSubPageViewModel.h"
#include "world/hud/CurrencyView.h"

// One collection tab: its collection, the toggle group of its offer cells, the list's saved scroll position
// and its new mark.
class ShopCollectionView : public engine::Component {
public:
    Domain::Enums::ShopCollectionType shopCollectionType = Domain::Enums::ShopCollectionType::NONE;
    engine::Ref<engine::ui::ToggleGroup> toggleGroup;
    engine::Ref<engine::GameObject> newImageIcon;

    Domain::Enums::ShopCollectionType CollectionType() const { return shopCollectionType; }
    engine::ui::ToggleGroup* ToggleGroupOfCollection() const { return toggleGroup.Get(); }
    float CurrentPosition() const { return _currentPosition; }
    void SetCurrentPosition(float position) { _currentPosition = position; }
    // Shows the mark exactly when `collections` holds this tab's collection; says whether it does.
    bool ShowNewIcon(const std::vector<int64_t>& collections);

private:
    float _currentPosition = 0;
};

// The text of an offer's time left: "N Days Left" for more than a day (whole days, halves to even), else
// the clock form of the seconds.
std::string ShopTimeLeftText(float remainingSeconds);

// What the part and set cells share.
class ShopOfferCellBase : public engine::Component {
public:
    engine::Ref<engine::ui::Toggle> _toggle;
    engine::Ref<engine::GameObject> _contentGroup;
    engine::Ref<engine::GameObject> _newIcon;
    engine::Ref<CurrencyView> _coinPrice;
    engine::Ref<CurrencyView> _cashPrice;
    engine::Ref<engine::ui::Button> _buyButton;
    engine::Ref<engine::GameObject> _countdownGroup;
    engine::Ref<engine::ui::Text> _countdownText;
    engine::Ref<engine::ui::Image> _selectedFrame;

    const std::shared_ptr<ShopItemViewModel>& Offer() const { return _offer; }
    float Remaining() const { return _remaining; }
    bool IsRareFrame() const { return _rareFrame; }

    // Builds the cell's widgets under `root`.
    void BuildCell(engine::GameObject& root);

protected:
    // The icon of a part cell, the loading mark of a set cell.
    virtual void BuildPicture(engine::GameObject& content) = 0;
    void BindNone();
    void BindCommon(const std::shared_ptr<ShoppingSubPageViewModel>& shop,
                    std::shared_ptr<ShopItemViewModel> offer, engine::ui::ToggleGroup* group, bool rare);
    // The time left, new mark, price and frame of an offer of any kind.
    void BindFace(const ShopEndTime& endTime, bool isNew, bool cash, int64_t price, bool rare);
    virtual void OnBuy();
    engine::Routine Countdown();

    std::shared_ptr<ShopItemViewModel> _offer;
    std::shared_ptr<ShoppingSubPageViewModel> _shop;
    float _remaining = 0;
    bool _trying = false;
    bool _rareFrame = false;
    engine::rx::SerialDisposable _toggleSubscription;
    engine::RoutineHandle _countdown;
};

class ShopItemView : public ShopOfferCellBase {
public:
    engine::Ref<engine::ui::Image> _icon;
    void Bind(const std::shared_ptr<ShoppingSubPageViewModel>& shop, std::shared_ptr<ShopItemViewModel> offer,
              engine::ui::ToggleGroup* group);

protected:
    void BuildPicture(engine::GameObject& content) override;
};

class ShopItemSetView : public ShopOfferCellBase {
public:
    // The mini avatar: one image per item slot and per skin piece, each kept at its sprite's pivot.
    std::vector<Parts::Profile::AvatarUIPart> _avatarPartList;
    std::vector<Parts::Profile::SkinUIPart> _skinPartList;
    engine::Ref<engine::GameObject> _loading;
    engine::Ref<engine::ui::Image> _mask;
    void Bind(const std::shared_ptr<ShoppingSubPageViewModel>& shop, std::shared_ptr<ShopItemViewModel> offer,
              engine::ui::ToggleGroup* group);
    // Draws the mini avatar of the offer bound when it starts, one part a frame; ends at once when the cell
    // has no offer, and stops drawing when the cell is gone.
    static engine::Routine DrawMiniAvatar(engine::Ref<ShopItemSetView> cell);
    engine::ui::Image* SlotOf(Domain::Enums::ItemType slot) const;
    engine::ui::Image* SkinSlotOf(Domain::Enums::SkinType piece) const;
    // How many mini avatars this cell has finished; tests wait on it.
    int FinishedDrawings() const { return _finishedDrawings; }

protected:
    void BuildPicture(engine::GameObject& content) override;

private:
    void DrawItem(const Domain::Avatar::AvatarItem& item, bool ownHidesHair);
    void DrawPart(Domain::Enums::ItemType type, const std::string& resourceName, bool below, bool animated,
                  bool ownHidesHair);
    std::vector<engine::Ref<ImageResetPivotPosition>> _skinPivots;  // beside _skinPartList
    int _finishedDrawings = 0;
};

class ShopItemRowView : public engine::Cloneable<ShopItemRowView, engine::ui::ListCellView> {
public:
    std::vector<engine::Ref<ShopItemView>> cells;
    void SetData(const std::vector<std::shared_ptr<ShopItemViewModel>>& list,
                 const std::shared_ptr<ShoppingSubPageViewModel>& shop, size_t firstIndex,
                 engine::ui::ToggleGroup* group);
    static engine::Template RowTemplate();
};

class ShopItemSetRowView : public engine::Cloneable<ShopItemSetRowView, engine::ui::ListCellView> {
public:
    std::vector<engine::Ref<ShopItemSetView>> cells;
    // Binds the three cells at once and gives back the routine that then draws their mini avatars, a frame
    // later and one cell after another; the window runs it as its own, so reusing the row does not stop it.
    // Only the cells bound to an offer are drawn, and nothing of `list` is kept.
    engine::Routine SetData(const std::vector<std::shared_ptr<ShopItemViewModel>>& list,
                            const std::shared_ptr<ShoppingSubPageViewModel>& shop, size_t firstIndex,
                            engine::ui::ToggleGroup* group);
    static engine::Template RowTemplate();

private:
    static engine::Routine DrawMiniAvatars(std::vector<engine::Ref<ShopItemSetView>> cells);
};
