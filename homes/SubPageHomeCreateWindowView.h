#pragma once
// Buying a new home: the window that asks the server for its home offers and lists them, a row for a
// ready-made home (picture, price, how long the offer lasts) and a row for a plain home in a colour the
// player picks, and the confirmation that sends the purchase and says how much is missing when the
// balance is short. Entering the bought home is left to the window that opened the creation.

#include <memory>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/rx/Disposable.h"
#include "engine/rx/Subject.h"
#include "engine/ui/Button.h"
#include "engine/ui/ColorPicker.h"
#include "engine/ui/Image.h"
#include "engine/ui/ListView.h"
#include "engine/ui/Text.h"
#include "net/Domain/Home/HomeSetting.h"
#include "net/EventCenter.h"
#include "shell/navigation/InstantWindow.h"

using HomeOffer = std::shared_ptr<Domain::Home::HomeCreateResponse>;

// The price parts every offer shows: one currency's group shown with its amount, the other hidden.
struct HomePriceParts {
    engine::Ref<engine::ui::Text> _coinText;
    engine::Ref<engine::GameObject> _coinIcon;
    engine::Ref<engine::GameObject> _coinGroup;
    engine::Ref<engine::ui::Text> _cashText;
    engine::Ref<engine::GameObject> _cashIcon;
    engine::Ref<engine::GameObject> _cashGroup;

    void Show(const Domain::Home::HomeCreateResponse& offer) const;
};

// A ready-made home's row.
class CreateHomeListView : public engine::Cloneable<CreateHomeListView, engine::ui::ListCellView> {
public:
    static constexpr const char* CELL_IDENTIFIER = "cellCreateMyHome";
    // More than this many seconds left shows whole days and no countdown.
    static constexpr int64_t ONE_DAY_SECONDS = 86400;

    HomePriceParts _price;
    engine::Ref<engine::ui::Text> _nameText;
    engine::Ref<engine::ui::Image> _thumbnail;
    engine::Ref<engine::ui::Button> _buyButton;
    engine::Ref<engine::GameObject> _timeLimitGroup;
    engine::Ref<engine::ui::Text> _timeLimitText;

    static engine::Template CellTemplate();

    void Bind(HomeOffer offer);
    const HomeOffer& Offer() const { return _offer; }
    float RemainingSeconds() const { return _remaining; }

protected:
    void OnDestroy() override;

private:
    void Build(engine::GameObject& root);
    void Tick();
    void OnBuy();

    HomeOffer _offer;
    float _remaining = 0;
    engine::rx::SerialDisposable _countdown;
};

// A plain home's row: its preview shows the colour being picked, and the picker's stream is the colour.
class CreateHomeColorListView : public engine::Cloneable<CreateHomeColorListView, engine::ui::ListCellView> {
public:
    static constexpr const char* CELL_IDENTIFIER = "cellCreateColorMyHome";

    HomePriceParts _price;
    engine::Ref<engine::ui::Text> _nameText;
    engine::Ref<engine::ui::Image> _preview;
    engine::Ref<engine::ui::Button> _pickerButton;
    engine::Ref<engine::ui::Button> _closePickerButton;
    engine::Ref<engine::ui::ColorPicker> _colorPicker;
    engine::Ref<engine::GameObject> _colorPickerObject;
    engine::Ref<engine::ui::Button> _buyButton;

    static engine::Template CellTemplate();

    void Bind(HomeOffer offer, engine::rx::Subject<bool> scrollSwitch);
    void OnColorChange(engine::Color colour);
    const HomeOffer& Offer() const { return _offer; }
    bool PickerShown() const { return _isShowPicker; }

private:
    void Build(engine::GameObject& root);
    void OnPicker();
    void OnClosePicker();
    void OnBuy();

    bool _isShowPicker = false;
    HomeOffer _offer;
    engine::rx::Subject<bool> _scrollSwitch;
};

class SubPageHomeCreateWindowView : public InstantWindow, public engine::ui::IListViewDataSource {
public:
    static constexpr float CELL_HEIGHT = 152;
    static constexpr float REQUEST_DELAY_SECONDS = 0.2f;

    engine::Ref<engine::ui::Button> _cancelButton;
    engine::Ref<engine::ui::ListView> _list;
    engine::Ref<engine::GameObject> _loadingGroup;
    engine::Ref<engine::GameObject> _listGroup;

    void Bind();
    engine::Routine Open() override;
    const std::vector<HomeOffer>& Offers() const { return _offers; }
    const engine::rx::Subject<bool>& ScrollSwitch() const { return _scrollSwitch; }

    int GetNumberOfCells(engine::ui::ListView& list) override;
    float GetCellViewSize(engine::ui::ListView& list, int dataIndex) override;
    engine::ui::ListCellView* GetCellView(engine::ui::ListView& list, int dataIndex, int cellIndex) override;

    void ListenerGetListCreateHome(const std::vector<Domain::Home::HomeCreateResponse>& offers);

protected:
    void Build() override;
    void OnDestroy() override;

private:
    void Ask();
    engine::Routine RequestOffers();

    std::vector<HomeOffer> _offers;
    engine::rx::Subject<bool> _scrollSwitch;
    engine::rx::CompositeDisposable _subscriptions;
    engine::Template _pictureCell;
    engine::Template _colorCell;
    std::vector<EventCenter::Subscription> _listeners;
    bool _askOnOpen = false;
};

class SubPageHomeCreateWindowConfirmView : public InstantWindow {
public:
    engine::Ref<engine::ui::Button> _cancelButton;
    HomePriceParts _price;
    engine::Ref<engine::ui::Text> _nameText;
    engine::Ref<engine::ui::Image> _thumbnail;
    engine::Ref<engine::ui::Image> _colorPreview;
    engine::Ref<engine::ui::Button> _buyButton;

    void Bind(HomeOffer offer);
    const HomeOffer& Offer() const { return _offer; }
    engine::Routine Open() override;
    engine::Routine Close() override;

    void ListenerCreateHomeResult(const Domain::Home::HomeAddResponse& result);

protected:
    void Build() override;
    void OnDestroy() override;

private:
    void OnBuy();

    HomeOffer _offer;
    std::vector<EventCenter::Subscription> _listeners;
};
