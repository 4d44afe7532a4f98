/*
 * Builds and runs the window for one collected gift. Build creates the widgets and stores the text
 * and button in the view, Bind supplies the reward and the observer, Open shows the window and
 * Close reports and hides it. The button only asks the popup controller to close, so the report
 * has a single place, in Close.
 */
#include "screens/SubPages/RewardGiftWindowView.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "foundation/QmDebugger.h"
#include "shell/UiRect.h"
#include "shell/navigation/PopupController.h"

namespace {

engine::GameObject* Centred(engine::GameObject& parent, const char* name, engine::Vector2 size,
                            engine::Vector2 position) {
    engine::GameObject* o = parent.scene()->CreateObject(name, parent.transform());
    engine::RectTransform* rect = o->MakeRect();
    // With anchors and pivot at the middle, a position is the offset between the two centres: the
    // title at 120 with height 60 spans 90 to 150, inside the panel's half height of 180.
    rect->anchorMin = rect->anchorMax = rect->pivot = {0.5f, 0.5f};
    rect->sizeDelta = size;
    rect->anchoredPosition = position;
    return o;
}

engine::ui::Text* Line(engine::GameObject& o, float size) {
    auto* text = o.AddComponent<engine::ui::Text>();
    text->SetFontSize(size);
    text->SetColor(engine::Color::White());
    text->SetAlignment(engine::ui::TextAnchor::MiddleCenter);
    // Item names come from the server; shown as written.
    text->SetSupportRichText(false);
    // The button's label is as large as the button, so the text stays out of hit testing and
    // leaves taps to the image beneath.
    text->raycastTarget = false;
    return text;
}

}  // namespace

void RewardGiftWindowView::Build(engine::GameObject& root) {
    auto* canvas = UiRect::UprightCanvas(root);
    auto* view = root.AddComponent<RewardGiftWindowView>();
    view->SetPopupCanvas(canvas);

    engine::GameObject* panel = Centred(root, "Panel", {560, 360}, {0, 0});
    panel->AddComponent<engine::ui::Image>()->SetColor({0.13f, 0.16f, 0.22f});
    Line(*Centred(*panel, "Title", {500, 60}, {0, 120}), 32)->SetText("You found a gift!");
    view->_rewardText = Line(*Centred(*panel, "RewardText", {500, 120}, {0, 10}), 28);
    engine::GameObject* button = Centred(*panel, "CollectButton", {240, 76}, {0, -120});
    button->AddComponent<engine::ui::Image>()->SetColor({0.22f, 0.56f, 0.36f});
    view->_collectButton = button->AddComponent<engine::ui::Button>();
    engine::GameObject* label = Centred(*button, "Label", {240, 76}, {0, 0});
    Line(*label, 28)->SetText("Collect");
}

std::string RewardGiftWindowView::RewardLine(const GiftSewerReward& reward) {
    if (reward.IsCoinReward()) {
        // A ready-made text wins over the number; without one, a CoinReward of 50 reads "+50 cash"
        // or "+50 coins".
        if (!reward.TextCoinReward.empty()) return reward.TextCoinReward;
        return "+" + std::to_string(reward.CoinReward) + (reward.IsCashReward ? " cash" : " coins");
    }
    // An avatar item is preferred to furniture, and a reward with neither gives an empty line.
    if (reward.AvatarItem) return reward.AvatarItem->ItemName();
    if (reward.FurnitureData) return reward.FurnitureData->FurnitureName();
    return {};
}

void RewardGiftWindowView::Awake() {
    // Hidden until the window stack shows it.
    gameObject()->SetActive(false);
}

void RewardGiftWindowView::Bind(engine::rx::Observer<uint64_t> collectSubject, GiftSewerReward giftReward) {
    _collectSubject = std::move(collectSubject);
    _giftReward = std::move(giftReward);
    _isBound = true;
    // Binding again re-arms the report, so a reused view also reports its new gift.
    _isReported = false;
    if (_rewardText) _rewardText->SetText(RewardLine(_giftReward));
}

engine::Routine RewardGiftWindowView::Open() {
    gameObject()->SetActive(true);
    if (_collectButton) {
        // The subscription is tied to this view, and the controller is looked up at the click
        // because there may be none by then.
        _collectButton->OnClickAsObservable()
            .Subscribe([](const auto&) {
                if (auto* popups = PopupController::Instance()) popups->CloseStartAsRoutine();
            })
            .AddTo(this);
    }
    co_return;
}

engine::Routine RewardGiftWindowView::Close() {
    if (_isBound && !_isReported) {
        // Set before the observer runs, so a repeated or nested Close cannot report the same gift
        // twice, even if OnNext throws.
        _isReported = true;
        try {
            _collectSubject.OnNext(_giftReward.UniqueID);
        } catch (const std::exception& e) {
            // The page that asked may be gone; the window still closes.
            QmDebugger::Log(e.what());
        }
    }
    // The observer has just run outside code, so the object is checked again before it is hidden.
    if (auto* self = gameObject(); self && self->IsAlive()) self->SetActive(false);
    co_return;
}
