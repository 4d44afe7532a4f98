/*
 * Builds and drives the windows for buying craft upgrades, from the tabbed list to the result, and
 * the payout notice. A tap on a cell opens the confirmation with that level and an observer;
 * confirming sends the level's id through the observer to the list window, which sends the
 * purchase request. The answer arrives as an event that sets the token balance, updates the
 * matching level in the view model and opens the result. Cells follow their level's subjects, so a
 * change announced there redraws them without reloading the list. Build must make the nodes before
 * Bind fills them.
 */
#include "activities/CraftingWindows.h"

#include <cmath>
#include <cstdio>
#include <limits>

#include "activities/CraftingQuestTexts.h"
#include "activities/CraftingQuestTransitions.h"
#include "activities/LogBookRewardWindows.h"
#include "foundation/CommonSoundType.h"
#include "foundation/CompositeFormat.h"
#include "foundation/Listen.h"
#include "foundation/QmDebugger.h"
#include "foundation/SoundPlayer.h"
#include "foundation/StringExtension.h"
#include "net/EventCenter.h"
#include "net/Factory/NumberConversion.h"
#include "net/QMGameEvent.h"
#include "net/SocketHandler.h"
#include "services/Registry.h"
#include "shell/SpriteLoader.h"
#include "shell/navigation/Windows.h"
#include "shell/overlays/LoadingShortTransition.h"
#include "shell/ui/Kit.h"
#include "shell/ui/KitListNote.h"
#include "social/RewardShare.h"
#include "tutorial/TutorialController.h"
#include "world/GameController.h"
#include "world/HavePointHeaderCurrencyViewModel.h"
#include "world/hud/CurrencyView.h"

namespace {

namespace ui = Kit::ui;
using Domain::Environment::CraftingFurnitureTypeEnum;
using Domain::Environment::CraftingLevelData;
using Networks::Factory::ErrorType;
const auto& C = CraftingQuestTexts.crafting;

// Without a sound player the call does nothing, so a window opens the same way, just silently.
void Play(Sound::CommonSoundType sound) {
    if (auto* player = Sound::SoundPlayer::Instance()) player->PlayCommonSound(sound);
}

// Skips a text node that is not there, which spares the Bind methods a check before each line they
// fill.
void SetLine(const engine::Ref<engine::ui::Text>& text, const std::string& value) {
    if (text) text->SetText(value);
}

// The general decimal form with 15 significant digits, so 0.1 x 100 reads 10.
std::string GeneralDecimal(double value) {
    char text[40];
    // The longest result has a sign, 15 digits, a point and an exponent such as e+308, 22
    // characters in all, so 40 leaves room. Trailing zeros are dropped: 25.0 reads 25.
    std::snprintf(text, sizeof text, "%.15g", value);
    return text;
}

// The search resumes behind the inserted text, so a replacement that itself contains the marker is
// not expanded again. The marker must not be empty: an empty one matches at every position and the
// loop would not end.
std::string ReplaceAll(std::string text, std::string_view from, const std::string& to) {
    for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
    return text;
}

std::shared_ptr<engine::Sprite> CraftIcon(const CraftingLevelData& level) {
    return SpriteLoader::Instance().LoadCraftingFurrnitureIconThumbnail(level.CraftingFurnitureThumbnailPath);
}

// A balance tab: a label and the amount a CurrencyView writes.
engine::Template CounterTemplate(std::string name, const char* label, engine::Color colour) {
    // The lambda keeps the label as a bare pointer for when the template is built, so callers must
    // pass text that lives as long as the template; BuildList passes string literals.
    return engine::Template(std::move(name), [label, colour](engine::GameObject& root) {
        auto row = ui::Row(ui::Wrap(root).Anchor(ui::Fill), "Row")
                       .Anchor(ui::Fill)
                       .Spacing(8)
                       .Align(engine::ui::TextAnchor::MiddleCenter);
        ui::Text(row, "Label").Value(label).Style(Kit::Text::Caption).Prefer(70, 30);
        auto amount = ui::Text(row, "Amount").Size(Kit::Theme::BodySize).Bold().Colour(colour).Prefer(90, 30);
        root.AddComponent<CurrencyView>()->_currencyText = amount.component();
    });
}

// Gives null when the factory, its node or the CurrencyView is missing, so callers test the result
// before writing an amount.
CurrencyView* Counter(const engine::Ref<NodeFactory>& factory) {
    auto* node = factory ? factory->Instance() : nullptr;
    return node ? node->GetComponent<CurrencyView>() : nullptr;
}

// Each tutorial claims a single group: the basic one the greenhouse, the quest one the quest
// upgrades. A fishing level, or a level without its craft data, belongs to neither, and the
// confirmation can then be closed as usual.
bool InTutorialGroup(const CraftingLevelData& level) {
    if (!level.CraftingData()) return false;
    const auto group = level.CraftingData()->CraftingFurnitureTypeEnum();
    return (TutorialController::DoingTutorial() && group == CraftingFurnitureTypeEnum::GREENHOUSE) ||
           (TutorialController::DoingQuestTutorial() && group == CraftingFurnitureTypeEnum::QUEST);
}

}  // namespace

// ---- a cell

engine::Template CraftingDataView::CellTemplate() {
    return engine::Template(CELL_IDENTIFIER, [](engine::GameObject& root) {
        root.AddComponent<CraftingDataView>()->Build(root);
    });
}

// Lays out two faces in one cell: the picture with _normalGroup, and _lockGroup, which starts
// hidden. ApplyLock swaps the two, while UpdateUI chooses within the buy column between the price
// with its button and the MAX label.
void CraftingDataView::Build(engine::GameObject& root) {
    // GetCellView asks the list for cells under this same constant, and CellTemplate names the
    // template with it, so the three uses have to stay equal.
    cellIdentifier = CELL_IDENTIFIER;
    auto cell = Kit::ListCell(ui::Wrap(root).Size(700, CELL_HEIGHT), "Cell").Anchor(ui::Fill);
    _imageCrafting = ui::Picture(cell, "_imageCrafting").Preserve().Prefer(60, 60).Decor().component();
    auto normal = ui::Row(cell, "_normalGroup").Spacing(Kit::Theme::Gap).Prefer(560, 70);
    _normalGroup = normal.gameObject();
    auto words = ui::Column(normal, "Words").Spacing(2).Prefer(380, 70);
    _textName = ui::Text(words, "_textName").Style(Kit::Text::CellHeading).Bold().Prefer(380, 24).component();
    _textDescription = ui::Text(words, "_textDescription")
                           .Rich()
                           .Size(Kit::Theme::CellSize)
                           .Colour(Kit::Theme::Body)
                           .Prefer(380, 22)
                           .component();
    auto level = ui::Row(words, "Level").Spacing(6).Prefer(380, 16);
    _textLevel = ui::Text(level, "_textLevel").Style(Kit::Text::CellCaption).Prefer(90, 16).component();
    auto track = ui::Panel(level, "LevelTrack").Prefer(200, 14).Fill(Kit::Theme::GaugeTrack);
    _imageFillLevel = Kit::GaugeBar(track, "_imageFillLevel").component();
    auto buy = ui::Column(normal, "Buy").Spacing(2).Prefer(150, 70);
    // The price is a single text, so its node serves as the group to show or hide and its
    // component as the line to fill.
    _tokenGroup = ui::Text(buy, "_tokenGroup").Style(Kit::Text::CellHeading).Prefer(150, 24).gameObject();
    _textTokenNeed = _tokenGroup->GetComponent<engine::ui::Text>();
    // The smaller label fits "UPGRADE" on the narrow button.
    auto craft = Kit::Primary(buy, "_buttonCrafting")
                     .Size(150, 40)
                     .Label(C.craft)
                     .OnClick(this, &CraftingDataView::OnCraft);
    craft.LabelText().Style(Kit::Text::SmallLabel);
    _buttonCrafting = craft.component();
    auto craftDisabled = Kit::Secondary(buy, "_buttonCraftingDisable")
                             .Size(150, 44)
                             .Label(C.craft)
                             .Interactable(false)
                             .Shown(false);
    craftDisabled.LabelText().Style(Kit::Text::SmallLabel);
    _buttonCraftingDisable = craftDisabled.component();
    _maxLevelGroup = ui::Text(buy, "_maxLevelGroup")
                         .Value(C.maxLevel)
                         .Style(Kit::Text::Heading)
                         .Bold()
                         .Prefer(150, 44)
                         .Shown(false)
                         .gameObject();
    auto lock =
        ui::Row(cell, "_lockGroup").Spacing(Kit::Theme::Gap).Prefer(540, 70).Flexible(1, 0).Shown(false);
    _lockGroup = lock.gameObject();
    _lockImage = ui::Picture(lock, "_lockImage").Colour(Kit::Theme::Muted).Prefer(40, 40).Decor().component();
    _lockText = ui::Text(lock, "_lockText").Style(Kit::Text::Note).Prefer(440, 60).component();
}

// Effects below 1 are fractions shown as percentages, so 0.25 reads 25; above 1 they are plain
// amounts, so 4 reads 4. Exactly 1 could be either, and the description decides: one containing a
// % sign gets 100, any other gets 1.
std::string CraftingDataView::EffectText(double effect, const std::string& description) {
    // NaN compares false with everything, so without its own test it would pass both checks and
    // reach the integer conversion below.
    if (std::isnan(effect) || effect < 1) return GeneralDecimal(effect * 100);
    if (effect == 1) return description.find('%') != std::string::npos ? "100" : "1";
    // Beyond the integer range a double has no integer; the text saturates instead.
    return std::to_string(Networks::Factory::SaturatingCast<int64_t>(effect));
}

// Fills the markers in the craft's own wording: an effect of 4 turns "on the rack to
// {craftLevelEffect}" into "on the rack to 4". Without craft data there is no wording, and the
// text is empty.
std::string CraftingDataView::Description(const CraftingLevelData& level) {
    if (!level.CraftingData()) return {};
    const auto& craft = *level.CraftingData();
    const std::string& description = craft.CraftingFurnitureDescription();
    std::string text =
        ReplaceAll(description, C.effect, EffectText(level.CraftingFurnitureLevelEffect, description));
    // Only this type has its second marker replaced. The second effect is written as it stands,
    // with no percentage step: 0.5 reads 0.5, where a first effect of 0.5 would read 50.
    if (craft.CraftingEffectType() == ::Craft_CraftEffectType_PLANT_CULTIVATOR)
        text = ReplaceAll(std::move(text), C.effect2, GeneralDecimal(level.CraftingFurnitureLevel2Effect));
    return text;
}

// Can run repeatedly on one cell with different levels. The confirm observer is only stored here;
// OnCraft passes it on to the confirmation window.
void CraftingDataView::Bind(CraftingLevelPtr level, ConfirmObserver confirm) {
    _level = std::move(level);
    _confirm = std::move(confirm);
    // Both old subscriptions are let go before the null check, so a cell bound again stops
    // redrawing for its former level even when the new one is null.
    _updateSubscription.Set(engine::rx::Disposable{});
    _lockSubscription.Set(engine::rx::Disposable{});
    if (!_level) return;
    SetLine(_textName,
            _level->CraftingData() ? _level->CraftingData()->CraftingFurnitureName() : std::string());
    UpdateUI();
    // The level is shared with the view model and can outlive this cell, so the callbacks hold a
    // Ref and test it instead of capturing a bare this.
    engine::Ref<CraftingDataView> self(this);
    _updateSubscription.Set(_level->UpdateSubject.Subscribe([self](const engine::rx::Unit&) {
        if (self) self->UpdateUI();
    }));
    // Separate from the update above because a lock can change while the level's own numbers stay
    // the same; only the two faces need swapping then.
    _lockSubscription.Set(_level->IsLock.Subscribe([self](const bool& locked) {
        if (self) self->ApplyLock(locked);
    }));
}

// Redraws everything that depends on the level's numbers. With level 4 for sale out of 8, the cell
// reads "Lv 3/8", the gauge stands at 0.375 and the price and button show; with level 8 of 8 and
// nothing left to buy, it reads "Lv 8/8" with a full gauge and the MAX label.
void CraftingDataView::UpdateUI() {
    if (!_level) return;
    const auto& level = *_level;
    if (_imageCrafting) _imageCrafting->SetSprite(CraftIcon(level));
    SetLine(_textDescription, Description(level));
    SetLine(_textTokenNeed,
            Utils::Format(C.tokens, Utils::StringExtension::ToMoneyTypeB(level.CraftingFurnitureCoinCost)));
    const int32_t max = level.CraftingFurnitureMaxLevel();
    const int32_t current = level.CraftingFurnitureCurrentLevel;
    // The level shown is the one before the next to buy; a server's lowest number has none before it.
    const int32_t shown =
        level.IsAllowToBuy && current > std::numeric_limits<int32_t>::min() ? current - 1 : current;
    engine::SetShown(_tokenGroup, level.IsAllowToBuy);
    engine::SetShown(_buttonCrafting, level.IsAllowToBuy);
    engine::SetShown(_maxLevelGroup, !level.IsAllowToBuy);
    engine::SetShown(_buttonCraftingDisable, false);
    // A maximum of zero or less would make the division meaningless, so the gauge is emptied
    // instead.
    if (_imageFillLevel)
        _imageFillLevel->SetFillAmount(max > 0 ? static_cast<float>(shown) / static_cast<float>(max) : 0.f);
    SetLine(_textLevel, Utils::Format(C.level, shown, max));
    // Reads the lock as it stands now, so a redraw also refreshes the requirement line and shows
    // the right face without waiting for the lock to change.
    ApplyLock(level.IsLock.Value());
}

// Shows exactly one of the two faces. The requirement line is built from the parent: level 3 of a
// craft called Pottery Potter gives "Requires Lvl 3 Pottery Potter". Without craft data the parent
// is unknown, so the cell keeps the face it has.
void CraftingDataView::ApplyLock(bool locked) {
    if (!_level || !_level->CraftingData()) return;
    const auto& parent = _level->CraftingData()->ParentCraftingLevelData;
    // With no parent there is no requirement to name, so the lock flag is overruled and the cell
    // shows as open.
    if (!parent) {
        locked = false;
    } else {
        const std::string name =
            parent->CraftingData() ? parent->CraftingData()->CraftingFurnitureName() : std::string();
        SetLine(_lockText, Utils::Format(C.requiresLevel, parent->CraftingFurnitureCurrentLevel, name));
    }
    engine::SetShown(_normalGroup, !locked);
    engine::SetShown(_imageCrafting, !locked);
    engine::SetShown(_lockGroup, locked);
    engine::SetShown(_lockImage, locked);
}

// Buys nothing itself: the purchase starts only when the confirmation sends the level's id into
// _confirm.
void CraftingDataView::OnCraft() {
    if (!_level) return;
    const auto* craft = _level->CraftingData().get();
    // While the quest tutorial is still to be done, quest upgrades lead to a notice instead of the
    // confirmation; the other groups stay open for purchase.
    if (TutorialController::DoingQuestTutorial() && craft &&
        craft->CraftingFurnitureTypeEnum() == CraftingFurnitureTypeEnum::QUEST) {
        Windows::Open<SubPageQuestNeedDoTutorialTransition>();
        return;
    }
    Windows::Open<SubPageCraftingFurnitureConfirmTransition>(_level, _confirm);
}

void CraftingDataView::OnDestroy() {
    _updateSubscription.Dispose();
    _lockSubscription.Dispose();
}

// ---- the list the crafting window and its copies share

void CraftingListWindow::BuildList(engine::GameObject& body, float height) {
    // The window keeps the counters through their factories, and Counter looks up the CurrencyView
    // from these each time a balance changes.
    auto counters = ui::Row(ui::Wrap(body), "Counters")
                        .Spacing(Kit::Theme::Gap)
                        .Prefer(-1, 40)
                        .Align(engine::ui::TextAnchor::MiddleCenter);
    const auto counter = [&counters](const char* name, const char* label, engine::Color colour) {
        auto holder = ui::Panel(counters, name).Prefer(180, 36).Fill(Kit::Theme::Field);
        auto* factory = holder.gameObject()->AddComponent<NodeFactory>();
        factory->_template = CounterTemplate(name, label, colour);
        return engine::Ref<NodeFactory>(factory);
    };
    _goldTabNodeFactory = counter("GoldTab", "Coins", Kit::Theme::Coin);
    _cashTabNodeFactory = counter("CashTab", "Cash", Kit::Theme::Male);
    _tokenTabNodeFactory = counter("TokenTab", "Tokens", Kit::Theme::Accent);
    auto area = ui::Panel(ui::Wrap(body), "ListArea").Prefer(720, height).Flexible(1, 1);
    _list = ui::List(area, "CraftingList").Anchor(ui::Fill).component();
    // Covers the list area until BindList or Reload hides it.
    _loadingGroup = Kit::ListNote(area, "LoadingGroup", C.loading);
    _cell = CraftingDataView::CellTemplate();
}

// The view model and group are stored first, because the list reads both through the data source
// callbacks once SetDataSource has named this window. Without a world or its currency model the
// counters are simply not followed, and the list still works.
void CraftingListWindow::BindList(std::shared_ptr<SubPageCraftingFurnitureViewModel> viewModel,
                                  CraftingFurnitureTypeEnum group) {
    _craftingDataViewModel = std::move(viewModel);
    _currentCraftingFurnitureEnum = group;
    engine::Ref<CraftingListWindow> self(this);
    auto* world = GameController::Instance();
    if (world && world->CurrencyViewModel) {
        // Takes a pointer to the member so that one lambda serves all three counters; the factory
        // is read when a value arrives, not when the subscription is made.
        const auto follow = [self](engine::Ref<NodeFactory> CraftingListWindow::*factory) {
            return [self, factory](const int64_t& value) {
                if (!self) return;
                if (auto* view = Counter((*self).*factory)) view->SetCurrency(value);
            };
        };
        _goldSubscription.Set(
            world->CurrencyViewModel->goldCount.Subscribe(follow(&CraftingListWindow::_goldTabNodeFactory)));
        _cashSubscription.Set(
            world->CurrencyViewModel->cashCount.Subscribe(follow(&CraftingListWindow::_cashTabNodeFactory)));
        _tokenSubscription.Set(world->CurrencyViewModel->tokenCount.Subscribe(
            follow(&CraftingListWindow::_tokenTabNodeFactory)));
    }
    engine::SetShown(_loadingGroup, false);
    if (!_list) return;
    _list->SetDataSource(this);
    // A cell that becomes visible has its local position set to zero; inactive cells are left
    // alone.
    _visibilitySubscription.Set(
        _list->CellViewVisibilityChangedAsObservable().Subscribe([](engine::ui::ListCellView* const& cell) {
            if (cell && cell->active()) cell->transform()->SetLocalPosition({0, 0, 0});
        }));
}

// Makes the list ask again for its count and cells. Anything that changes the group has to call
// this afterwards, since the list does not watch _currentCraftingFurnitureEnum.
void CraftingListWindow::Reload() {
    if (_list) _list->ReloadData();
    engine::SetShown(_loadingGroup, false);
}

// Counts afresh from the view model on each call and keeps no copy, so switching the group needs
// no other bookkeeping. Before BindList has run the answer is zero.
int CraftingListWindow::GetNumberOfCells(engine::ui::ListView&) {
    return _craftingDataViewModel
               ? static_cast<int>(_craftingDataViewModel->Of(_currentCraftingFurnitureEnum).size())
               : 0;
}

float CraftingListWindow::GetCellViewSize(engine::ui::ListView&, int) {
    return CraftingDataView::CELL_HEIGHT;
}

// Checks the index against the group as it is now: with three levels, index 3 gives null rather
// than reading past the end.
engine::ui::ListCellView* CraftingListWindow::GetCellView(engine::ui::ListView& list, int dataIndex, int) {
    if (!_craftingDataViewModel || dataIndex < 0) return nullptr;
    const auto& levels = _craftingDataViewModel->Of(_currentCraftingFurnitureEnum);
    if (static_cast<size_t>(dataIndex) >= levels.size()) return nullptr;
    auto* cell = dynamic_cast<CraftingDataView*>(list.GetCellView(_cell, CraftingDataView::CELL_IDENTIFIER));
    if (!cell) return nullptr;
    // The cells share one subject, so the window needs a single subscription to hear them all; the
    // id that arrives tells which level was confirmed.
    cell->Bind(levels[static_cast<size_t>(dataIndex)], _subjectConfirmCrafting.AsObserver());
    return cell;
}

// Searches by the level's id, and only in the group on show. The result is null when the id is not
// there, and callers must allow for that.
CraftingLevelPtr CraftingListWindow::FindOnShow(uint64_t levelId) const {
    if (!_craftingDataViewModel) return nullptr;
    for (const auto& level : _craftingDataViewModel->Of(_currentCraftingFurnitureEnum))
        if (level && level->CraftingLevelFurnitureId == levelId) return level;
    return nullptr;
}

// Includes _confirmSubscription, which BindList does not set but the derived window does. A window
// that overrides this has to call it, or these subscriptions stay active.
void CraftingListWindow::OnDestroy() {
    _goldSubscription.Dispose();
    _cashSubscription.Dispose();
    _tokenSubscription.Dispose();
    _confirmSubscription.Dispose();
    _visibilitySubscription.Dispose();
}

// ---- the crafting window

void SubPageCraftingFurnitureView::Build() {
    auto window = Kit::Window(*this, 720, 600).Title(C.title);
    auto body = window.Body();
    // The indices below follow the order of these labels, so moving a label means moving its
    // button and handler too.
    auto tabs = Kit::TabBar(body, "Tabs", {C.greenhouseTab, C.fishingTab, C.questTab});
    _buttonGreenHouseTab = tabs[0].component();
    _buttonFishingTab = tabs[1].component();
    _buttonQuestTab = tabs[2].component();
    // The toggle's own mark is the checkmark of its tab.
    _checkmarkGreenHouseTab = _buttonGreenHouseTab->gameObject();
    _checkmarkFishingTab = _buttonFishingTab->gameObject();
    _checkmarkQuestTab = _buttonQuestTab->gameObject();
    // Only the tab being switched on acts, so one change of tab causes one reload; the one
    // switched off is ignored.
    tabs[0].OnChanged(this, [this](bool on) {
        if (on) SelectGroup(CraftingFurnitureTypeEnum::GREENHOUSE);
    });
    tabs[1].OnChanged(this, [this](bool on) {
        if (on) SelectGroup(CraftingFurnitureTypeEnum::FISHING);
    });
    tabs[2].OnChanged(this, [this](bool on) {
        if (on) SelectGroup(CraftingFurnitureTypeEnum::QUEST);
    });
    BuildList(*body.gameObject(), 250);
    // The window opens on the quest upgrades, so their tab starts marked.
    MarkTab(CraftingFurnitureTypeEnum::QUEST);
    _closeButton = Kit::Close(window, "_closeButton");
}

void SubPageCraftingFurnitureView::Bind(
    std::shared_ptr<SubPageCraftingFurnitureViewModel> craftingDataViewModel) {
    // The window opens on the quest upgrades whatever opened it; the tabs' marks stay as they are.
    BindList(std::move(craftingDataViewModel), CraftingFurnitureTypeEnum::QUEST);
    engine::Ref<SubPageCraftingFurnitureView> self(this);
    // Replaces any earlier subscription, so after a second Bind a confirmation still leads to one
    // request.
    _confirmSubscription.Set(_subjectConfirmCrafting.Subscribe([self](const uint64_t& id) {
        if (self) self->OnConfirm(id);
    }));
    Reload();
    // Registered once however often Bind runs; a second listener would handle the same answer
    // twice and open two result windows.
    if (_listeners.empty())
        _listeners.push_back(Listen(QMGameEvent::CRAFTING_UPDATE_FURNITURE, this,
                                    &SubPageCraftingFurnitureView::ListenerUpdateCraftingDataResult));
}

// Sets the marks without notifying, because a notification would lead back into SelectGroup, which
// calls this method.
void SubPageCraftingFurnitureView::MarkTab(CraftingFurnitureTypeEnum group) {
    if (_buttonGreenHouseTab)
        _buttonGreenHouseTab->SetIsOnWithoutNotify(group == CraftingFurnitureTypeEnum::GREENHOUSE);
    if (_buttonFishingTab)
        _buttonFishingTab->SetIsOnWithoutNotify(group == CraftingFurnitureTypeEnum::FISHING);
    if (_buttonQuestTab) _buttonQuestTab->SetIsOnWithoutNotify(group == CraftingFurnitureTypeEnum::QUEST);
}

// The group has to change before the reload, since the list reads it while it asks for its cells.
void SubPageCraftingFurnitureView::SelectGroup(CraftingFurnitureTypeEnum group) {
    MarkTab(group);
    _currentCraftingFurnitureEnum = group;
    Reload();
}

// Remembers the level before sending, because a failed answer is measured against its price. The
// loading overlay stays up until the listener below ends it. The remembered level is null when the
// id is not in the group on show, but the request is sent all the same.
void SubPageCraftingFurnitureView::OnConfirm(uint64_t levelId) {
    LoadingShortTransition::StartLoading(true);
    _craftingLevelDataWillBuy = FindOnShow(levelId);
    if (auto* socket = SocketHandler::Instance()) socket->SendRequestBuyCraftingFurniture(levelId);
}

// Handles both outcomes of a purchase. A failure opens the missing-tokens notice or writes to the
// log and stops there; a success updates the balance first, then the listed level and its locks,
// and finally opens the result.
void SubPageCraftingFurnitureView::ListenerUpdateCraftingDataResult(
    const Domain::Environment::CraftingBuyResult& result) {
    LoadingShortTransition::EndLoading();
    auto* world = GameController::Instance();
    // Takes the pending level and clears it in one step, on success as well, so a later answer
    // cannot be measured against an old purchase.
    const auto willBuy = std::exchange(_craftingLevelDataWillBuy, nullptr);
    if (result.ErrorType != ErrorType::None) {
        if (!willBuy) {
            QmDebugger::LogError("A failed upgrade answer without a purchase under way");
            return;
        }
        const int64_t balance = world ? world->CraftingTokenValue.Value() : 0;
        // Worked out in 64 bits. A price of 5 with a balance of 3 leaves 2 missing and opens the
        // notice; with a balance of 7 the result is -2, so tokens were not the cause and only a
        // warning is logged.
        const int64_t missing = int64_t{willBuy->CraftingFurnitureCoinCost} - balance;
        if (missing >= 1) {
            Windows::Open<SubPageNeedMoreCraftTokenTransition>(
                Networks::Factory::SaturatingCast<int32_t>(static_cast<double>(missing)));
        } else {
            QmDebugger::LogWarning(Utils::Format(C.cantBuy, willBuy->CraftingFurnitureCoinCost, balance));
        }
        return;
    }
    // Set before the level is checked, so the balance is brought up to date even when the answer
    // lacks its level.
    if (world) world->CraftingTokenValue.SetValue(result.UserToken);
    const auto& bought = result.CraftingLevelFurnitureData;
    if (!bought || !bought->CraftingData()) {
        QmDebugger::LogError("An upgrade answer without its level");
        return;
    }
    LogAchieveLevelEvent(*bought);
    // Matched by the craft's id rather than the level's, since the answer can carry another level
    // of the same craft. The group comes from the answer too, because the player may have changed
    // tabs in the meantime.
    CraftingLevelPtr match;
    if (_craftingDataViewModel) {
        for (const auto& level :
             _craftingDataViewModel->Of(bought->CraftingData()->CraftingFurnitureTypeEnum())) {
            if (level && level->CraftingData() &&
                level->CraftingData()->CraftingFurnitureId() ==
                    bought->CraftingData()->CraftingFurnitureId()) {
                match = level;
                break;
            }
        }
    }
    if (match) {
        // The listed object is updated in place, not replaced, so cells already bound to it keep
        // following the right one. The locks of the other crafts are worked out from it, so they
        // come second.
        match->Update(*bought);
        UpdateLockStateToOtherBy(match);
    } else {
        QmDebugger::LogError("An upgrade answer for a craft this window does not list");
    }
    // Needs only the answer itself, so the result opens even when the craft was not found in the
    // list.
    Windows::Open<SubPageRewardUpgradeTransition>(result);
}

// Passes the level its whole group, so a purchase can change locks within that group but is not
// carried to the other tabs.
void SubPageCraftingFurnitureView::UpdateLockStateToOtherBy(const CraftingLevelPtr& level) const {
    if (!level || !level->CraftingData() || !_craftingDataViewModel) return;
    level->UpdateLockToOther(_craftingDataViewModel->Of(level->CraftingData()->CraftingFurnitureTypeEnum()));
}

void SubPageCraftingFurnitureView::LogAchieveLevelEvent(const CraftingLevelData& level) {
    const std::string name =
        level.CraftingData() ? level.CraftingData()->CraftingFurnitureName() : std::string();
    services::Registry::Social().LogAppEvent(
        C.levelAchieved, 1,
        {{"fb_level", int64_t{level.CraftingFurnitureCurrentLevel}}, {"fb_content_id", name}});
}

// Stops the event listeners first, then lets the base end the subscriptions that this override
// would otherwise leave open.
void SubPageCraftingFurnitureView::OnDestroy() {
    _listeners.clear();
    CraftingListWindow::OnDestroy();
}

// ---- confirming

void SubPageCraftingFurnitureConfirmView::Build() {
    auto window = Kit::Window(*this, 600, 560);
    _textTitle = window.TitleText().component();
    auto body = window.Body();
    _imageIcon = ui::Picture(body, "_imageIcon").Preserve().Prefer(140, 140).Decor().component();
    _textDetail =
        ui::Text(body, "_textDetail").Rich().Wrap(true).Style(Kit::Text::Label).Prefer(-1, 130).component();
    auto buttons = Kit::ButtonRow(body);
    _buttonConfirm = Kit::Primary(buttons, "_buttonConfirm")
                         .Label(C.confirm)
                         .OnClick(this, &SubPageCraftingFurnitureConfirmView::OnConfirm);
    // Goes through OnClose instead of closing directly, so that the tutorial can refuse it.
    _buttonClose = Kit::Close(window, "_buttonClose", this, &SubPageCraftingFurnitureConfirmView::OnClose);
}

// The window has no title of its own until the craft's name is filled in here. The current level
// of a craft for sale is already the one to buy, so nothing is added: a cell reading "Lv 3/8"
// leads to a question about Level 4.
void SubPageCraftingFurnitureConfirmView::Bind(CraftingLevelPtr craftingLevelData,
                                               ConfirmObserver observerForClickConfirm) {
    _level = std::move(craftingLevelData);
    _confirm = std::move(observerForClickConfirm);
    if (!_level) return;
    const std::string name =
        _level->CraftingData() ? _level->CraftingData()->CraftingFurnitureName() : std::string();
    SetLine(_textTitle, Utils::StringExtension::ToUpper(name));
    if (_imageIcon) _imageIcon->SetSprite(CraftIcon(*_level));
    SetLine(_textDetail,
            Utils::Format(C.confirmDetail, name, _level->CraftingFurnitureCurrentLevel,
                          Utils::StringExtension::ToMoneyTypeA(_level->CraftingFurnitureCoinCost)));
}

void SubPageCraftingFurnitureConfirmView::OnConfirm() {
    // Closed before it reports: a tutorial copy opens its result at once, which a later close would take.
    Windows::CloseTop();
    // Only the id goes back; whoever listens looks up the level and its price. A window bound
    // without a level just closes.
    if (_level) _confirm.OnNext(_level->CraftingLevelFurnitureId);
}

void SubPageCraftingFurnitureConfirmView::OnClose() {
    // The tutorials' own upgrade can only be confirmed.
    if (_level && InTutorialGroup(*_level)) return;
    Windows::CloseTop();
}

// ---- not enough tokens

void SubPageNeedMoreCraftTokenView::Build() {
    auto window = Kit::Window(*this, 560, 340).Title(C.needMoreTitle);
    _textDetail = window.BodyText().component();
    // The message colours its number with a tag, which would show as plain characters if rich text
    // were off.
    _textDetail->SetSupportRichText(true);
    auto buttons = Kit::ButtonRow(window.Body());
    _buttonNo = Kit::Primary(buttons, "_buttonNo").Label(CraftingQuestTexts.close).OnClick(this, [] {
        Windows::CloseTop();
    });
}

// Receives the number of tokens still missing, not the price or the balance.
void SubPageNeedMoreCraftTokenView::Bind(int32_t value) {
    SetLine(_textDetail, Utils::Format(C.needMore, value));
}

// ---- the result

void SubPageRewardUpgradeView::Build() {
    auto window = Kit::Window(*this, 600, 560).Title(C.upgradedTitle);
    auto body = window.Body();
    _imageItem = ui::Picture(body, "_imageItem").Preserve().Prefer(160, 160).Decor().component();
    _textDetail =
        ui::Text(body, "_textDetail").Rich().Wrap(true).Style(Kit::Text::Label).Prefer(-1, 110).component();
    auto buttons = Kit::ButtonRow(body);
    _buttonShare = Kit::Secondary(buttons, "_buttonShare")
                       .Label(C.share)
                       .OnClick(this, &SubPageRewardUpgradeView::OnShare);
    _buttonClose = Kit::Primary(buttons, "_buttonClose")
                       .Label(CraftingQuestTexts.close)
                       .OnClick(this, &SubPageRewardUpgradeView::OnClose);
    animator = AddRewardOpeningAnimator(*gameObject());
}

// Turns the stored number into the level the player holds: 4 while still for sale means level 3 is
// owned, whereas 8 with nothing left to buy means 8 is owned.
int32_t SubPageRewardUpgradeView::OwnedLevel(const CraftingLevelData& level) {
    return level.IsAllowToBuy ? level.CraftingFurnitureCurrentLevel - 1 : level.CraftingFurnitureCurrentLevel;
}

void SubPageRewardUpgradeView::Bind(const Domain::Environment::CraftingBuyResult& buyResult) {
    // Bind only records that the window should go; Open does the closing once the window is up.
    const auto& level = buyResult.CraftingLevelFurnitureData;
    // A result without its level has nothing to show.
    _closeWhenShown = !level;
    if (!level) return;
    const std::string name =
        level->CraftingData() ? level->CraftingData()->CraftingFurnitureName() : std::string();
    SetLine(_textDetail,
            Utils::Format(C.upgraded, Utils::StringExtension::ToUpper(name), OwnedLevel(*level)));
    if (_imageItem) _imageItem->SetSprite(CraftIcon(*level));
    // Reached only with a level to show, so an empty result neither plays the sound nor starts the
    // animation.
    Play(Sound::CommonSoundType::Caught_A_Fish);
    if (animator) animator->Play(OPEN_REWARD_ANIMATION);
}

// Waits for the base opening to finish before reading the flag, because CloseTop takes whichever
// window is on top and that has to be this one.
engine::Routine SubPageRewardUpgradeView::Open() {
    co_await InstantWindow::Open();
    if (_closeWhenShown) Windows::CloseTop();
}

// Closes before touching the tutorial, so a window that a new tutorial state might open is not the
// one CloseTop removes. Outside both tutorials nothing more happens.
void SubPageRewardUpgradeView::OnClose() {
    Windows::CloseTop();
    auto* tutorial = TutorialController::Instance();
    if (!tutorial) return;
    using Domain::Enums::TutorialState;
    // Step 19 belongs to the basic tutorial: a real upgrade while only the quest tutorial is left sets
    // nothing, or the mayor's lines and the four pots would play again.
    if (TutorialController::DoingQuestTutorial() &&
        tutorial->CurrentTutorialState() == TutorialState::T0_13_FOREST_ShowUpgradeWindow) {
        // The overlay goes up before the request and is not taken down in this method; it remains
        // after the window has closed.
        LoadingShortTransition::StartLoading(true);
        if (auto* socket = SocketHandler::Instance()) socket->RequestChangeQuestTutorialComplete();
    } else if (TutorialController::DoingTutorial()) {
        tutorial->SetCurrentTutorialState(TutorialState::T18_GH_ShowRichmanCompleteUpgrade);
    }
}

// During the basic tutorial the button stays visible but a tap does nothing, which keeps the
// player on the tutorial's path.
void SubPageRewardUpgradeView::OnShare() {
    if (TutorialController::DoingTutorial()) return;
    Social::RewardShare share{::Request_ReferralLink_Source_SHARE_UPGRADE, C.upgradeFile, "", ""};
    share.SubjectAfter = C.upgradeSubject;
    share.TextAfter = C.upgradeText;
    Social::ShareReward(*this, std::move(share));
}

// ---- the payout of a harvest or sale

void SubPageCraftingFurnitureReceiverTokenView::Build() {
    auto window = Kit::Window(*this, 600, 520).Title(C.payoutTitle);
    auto body = window.Body();
    _textDetail =
        ui::Text(body, "_textDetail").Rich().Wrap(true).Style(Kit::Text::Label).Prefer(-1, 150).component();
    auto amounts = ui::Row(body, "Amounts")
                       .Spacing(Kit::Theme::Gap)
                       .Prefer(-1, 50)
                       .Align(engine::ui::TextAnchor::MiddleCenter);
    _textCoin = Kit::CoinLabel(amounts, "_textCoin").component();
    // The label and the number sit under one node, so Bind can hide both with a single call when
    // there are no tokens.
    auto tokens = ui::Row(amounts, "_tokenObjects").Spacing(6).Prefer(160, 50);
    _tokenObjects = tokens.gameObject();
    ui::Text(tokens, "TokenLabel").Value("Tokens").Style(Kit::Text::Caption).Prefer(70, 40);
    _textToken = ui::Text(tokens, "_textToken").Style(Kit::Text::Heading).Bold().Prefer(80, 40).component();
    auto buttons = Kit::ButtonRow(body);
    _buttonClose = Kit::Primary(buttons, "_buttonClose")
                       .Label(CraftingQuestTexts.close)
                       .OnClick(this, &SubPageCraftingFurnitureReceiverTokenView::OnClose);
}

// The arguments arrive as tokens, then coins, but the text takes the coins first. Tokens 0 and
// coins 50 announce only the 50 coins and hide the token row; tokens 2 and coins 50 name both and
// show it. Any token value below 1 counts as none.
void SubPageCraftingFurnitureReceiverTokenView::Bind(int64_t tokenValue, int64_t coinValue) {
    if (tokenValue < 1) {
        SetLine(_textDetail, Utils::Format(C.payoutCoins, coinValue));
        engine::SetShown(_tokenObjects, false);
    } else {
        SetLine(_textDetail, Utils::Format(C.payoutBoth, coinValue, tokenValue));
        engine::SetShown(_tokenObjects, true);
    }
    SetLine(_textToken, Utils::Format(C.amount, tokenValue));
    SetLine(_textCoin, Utils::Format(C.amount, coinValue));
    Play(Sound::CommonSoundType::Coin_Splash_Reward);
}

// Only the basic tutorial moves on from here; the quest tutorial is left as it is. The window
// closes first, for the same reason as in the upgrade result.
void SubPageCraftingFurnitureReceiverTokenView::OnClose() {
    Windows::CloseTop();
    if (!TutorialController::DoingTutorial()) return;
    if (auto* tutorial = TutorialController::Instance())
        tutorial->SetCurrentTutorialState(Domain::Enums::TutorialState::T14_GH_RichManCompleteFert);
}
