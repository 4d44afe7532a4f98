/*
 * Stacks the last chat lines as bubbles and reports their size and their disappearance.
 * SendBubbleMessage queues a line and restarts two routines: HideAfter, which empties the queue
 * once the time is up, and LayOut, which writes the texts, waits for the end of the frame, then
 * measures and places them. Queue index and bubble index match, with the oldest line at 0. Unused
 * bubbles are not deactivated but flattened by a scale of 0 in y.
 */
#include "social/ChatBubbleView.h"

#include <algorithm>
#include <cmath>

#include "engine/assets/ComponentFactory.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Build.h"
#include "engine/ui/Canvas.h"
#include "shell/ui/Kit.h"

namespace {
namespace ui = engine::ui::build;
constexpr float kMessageSize = 14;
constexpr float kNameSize = 12;
constexpr float kTextInset = 6;
}  // namespace

void ChatBubbleView::RegisterTemplateType() {
    engine::ComponentFactory::Register<ChatBubbleView>(TemplateTypeName);
}

// Creates just the parts still missing, so it can be called before each use. A bubble counts as
// missing by its transform alone, and then its image and text are made anew too.
void ChatBubbleView::EnsureParts() {
    const ui::Node root(gameObject());
    // The name plate over the newest bubble's top edge, tinted with the name colour.
    if (!_userImageBackground) {
        auto plate = ui::Picture(root, "UsernameBackground")
                         .Anchor(ui::BottomLeft)
                         .Pivot({0, 0})
                         .Size(DEFAULT_SIZE_FOR_USERNAME_BG, _sizeOfUserBackground.y + 4)
                         .Colour(_usernameColor)
                         .Decor();
        _userImageBackground = plate.component();
        _usernameText = ui::Text(plate, "Username")
                            .Anchor(ui::Fill)
                            .Size(kNameSize)
                            .Colour(Kit::Theme::Backdrop)
                            .Wrap(false)
                            .component();
    }
    for (size_t i = 0; i < MaxLines; ++i) {
        if (_bubbleTransforms[i]) continue;
        auto bubble = ui::Picture(root, "Bubble" + std::to_string(i))
                          .Anchor(ui::BottomLeft)
                          .Pivot({0, 0})
                          .Size(bubbleWidth, SPACING_FOR_MESSAGE_BUBBLE)
                          .Colour(Kit::Theme::Body)
                          .Decor();
        _bubbleTransforms[i] = bubble.rectTransform();
        _bubbleMessageBackground[i] = bubble.component();
        // Players' words: a plain text, never markup. Its height follows its lines.
        _messagesText[i] =
            ui::Text(bubble, "MessageText")
                .Anchor(ui::Fill)
                .Inset(kTextInset, SPACING_FOR_MESSAGE_BUBBLE / 2, kTextInset, SPACING_FOR_MESSAGE_BUBBLE / 2)
                .Size(kMessageSize)
                .Colour(Kit::Theme::Backdrop)
                .Align(engine::ui::TextAnchor::MiddleCenter)
                .Wrap(true)
                .component();
        bubble.gameObject()->transform()->SetLocalScale(_vector3Scale);
    }
}

void ChatBubbleView::SetInitData(std::string username, engine::Color usernameColor) {
    _username = std::move(username);
    // Stored before EnsureParts because a new plate takes its tint from it; the SetColor below
    // covers a plate that already existed.
    _usernameColor = usernameColor;
    gameObject()->SetName("ChatBubbleView_" + _username);
    EnsureParts();
    if (_usernameText) _usernameText->SetText(_username);
    if (_userImageBackground) _userImageBackground->SetColor(_usernameColor);
}

void ChatBubbleView::SendBubbleMessage(std::string message, float time) {
    EnsureParts();
    _queueMessages.push_back(std::move(message));
    while (_queueMessages.size() > MaxLines) _queueMessages.pop_front();
    if (_timerStarted) {
        // _timerStarted stays true after the first line, so _isHideBubble tells whether the old
        // timer is still running. It has to be stopped: with a line at 0 s and another at 3 s,
        // both for 5 s, it would clear the queue at 5 s instead of 8 s.
        if (!_isHideBubble) StopRoutine(_coMessages);
        for (const auto& bubble : _bubbleTransforms)
            if (bubble) bubble->SetLocalScale(_vector3Scale);
    }
    _timerStarted = true;
    _isHideBubble = false;
    _coMessages = StartRoutine(HideAfter(time));
    // A layout still waiting for its end of frame is dropped, so two lines sent in one frame are
    // placed once.
    StopRoutine(_layout);
    _layout = StartRoutine(LayOut());
}

engine::Routine ChatBubbleView::HideAfter(float time) {
    co_await engine::Seconds(time);
    _queueMessages.clear();
    _hideMessageBubbleSubject.OnNext(engine::rx::Unit{});
    _isHideBubble = true;
}

engine::Routine ChatBubbleView::LayOut() {
    for (size_t i = 0; i < MaxLines; ++i) {
        if (_messagesText[i]) _messagesText[i]->SetText(i < _queueMessages.size() ? _queueMessages[i] : "");
    }
    co_await engine::EndOfFrame();
    engine::ui::Canvas::ForceUpdateCanvases();
    const float nameWidth = _usernameText ? std::ceil(_usernameText->preferredWidth()) : 0;
    // A name 30 wide gives 30 + 12 = 42 and is raised to 48; one 50 wide gives 62.
    _sizeOfUserBackground = {std::max(nameWidth + PADDING_FOR_USERNAME_BUBBLE, DEFAULT_SIZE_FOR_USERNAME_BG),
                             _sizeOfUserBackground.y};
    if (_userImageBackground)
        _userImageBackground->rectTransform()->sizeDelta = {_sizeOfUserBackground.x,
                                                            _sizeOfUserBackground.y + 4};
    // Newest at the bottom, each older one above it, overlapping its neighbour by the spacing.
    float sum = 0;
    for (size_t k = _queueMessages.size(); k-- > 0;) {
        auto* text = _messagesText[k].Get();
        auto* bubble = _bubbleTransforms[k].Get();
        if (!text || !bubble) continue;
        const float h = std::ceil(text->preferredHeight());
        bubble->sizeDelta = {bubbleWidth, h + SPACING_FOR_MESSAGE_BUBBLE};
        bubble->SetLocalScale({1, 1, 1});
        bubble->anchoredPosition = {0, sum};
        // Two lines of height 17 with spacing 8.1: each bubble is 33 high and advances sum by
        // 24.9, so they sit at 0 and 24.9 and sum ends at 49.8. The top edge is sum + 8.1 = 57.9,
        // the plate goes to 55.9 and the reported height is 66.
        sum += h + SPACING_FOR_MESSAGE_BUBBLE - _spacingValue;
    }
    for (size_t k = _queueMessages.size(); k < MaxLines; ++k)
        if (_bubbleTransforms[k]) _bubbleTransforms[k]->SetLocalScale(_vector3Scale);
    // The plate sits on the top bubble's upper edge.
    if (_userImageBackground)
        _userImageBackground->rectTransform()->anchoredPosition = {4, sum + _spacingValue - 2};
    _sizeOfChatBubbleVIew = {bubbleWidth, sum + 2 * _spacingValue};
    _sizeOfChatBubbleSubject.OnNext(_sizeOfChatBubbleVIew);
}

void ChatBubbleView::FocusToHideBubbleMessage() {
    _isHideBubble = true;
    _queueMessages.clear();
    // Stops the layout as well as the timer, so a pending placement cannot unfold a bubble and the
    // timer cannot report a second hide.
    StopAllRoutines();
    _hideMessageBubbleSubject.OnNext(engine::rx::Unit{});
}

// Takes effect only while lines are queued, so it has to follow SendBubbleMessage; a sprite given
// earlier is not remembered. A different object with the same non-empty name counts as the same
// sprite.
void ChatBubbleView::SetSprite(std::shared_ptr<engine::Sprite> sprite) {
    // Unnamed sprites (built in code) are told apart by identity.
    if (_queueMessages.empty() || !sprite || sprite == _sprite ||
        (!sprite->Name().empty() && sprite->Name() == _currentSpriteName))
        return;
    _currentSpriteName = sprite->Name();
    _sprite = sprite;
    for (const auto& background : _bubbleMessageBackground)
        if (background) background->SetSprite(sprite);
}
