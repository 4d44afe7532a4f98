#include "social/ChatBubbleView.h"

#include "engine/assets/ComponentFactory.h"
#include "engine/tween/Tweens.h"

namespace {
constexpr float BubbleWidth = 160;
constexpr float LineHeight = 18;
constexpr float BubblePadding = 12;
}  // namespace

void ChatBubbleView::RegisterTemplateType() { engine::ComponentFactory::Register<ChatBubbleView>(TemplateTypeName); }

void ChatBubbleView::SetInitData(std::string username, engine::Color usernameColor) {
    _username = std::move(username);
    _usernameColor = usernameColor;
}

void ChatBubbleView::SendBubbleMessage(std::string message, float timeDisplay) {
    _lines.push_back(std::move(message));
    while (_lines.size() > MaxLines) _lines.pop_front();
    _size.OnNext({BubbleWidth, BubblePadding + LineHeight * static_cast<float>(_lines.size())});
    _pendingHide.Kill();
    _pendingHide = engine::tween::DelayedCall(timeDisplay, [this] { FocusToHideBubbleMessage(); }).SetLink(this);
}

void ChatBubbleView::FocusToHideBubbleMessage() {
    _pendingHide.Kill();
    _lines.clear();
    _hide.OnNext(engine::rx::Unit{});
}
