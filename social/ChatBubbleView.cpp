#include "social/ChatBubbleView.h"

#include "engine/assets/ComponentFactory.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Build.h"
#include "engine/ui/Text.h"
#include "shell/ui/Kit.h"

namespace {
constexpr float BubbleWidth = 160;
constexpr float LineHeight = 18;
constexpr float BubblePadding = 12;
}  // namespace

void ChatBubbleView::RegisterTemplateType() {
    engine::ComponentFactory::Register<ChatBubbleView>(TemplateTypeName);
}

void ChatBubbleView::SetInitData(std::string username, engine::Color usernameColor) {
    _username = std::move(username);
    _usernameColor = usernameColor;
    gameObject()->SetName("ChatBubbleView_" + _username);
}

void ChatBubbleView::ShowLines() {
    if (!_messagesText) {
        namespace ui = engine::ui::build;
        // Players' words: a plain text, never markup.
        _messagesText = ui::Text(*gameObject(), "Messages")
                            .Anchor(ui::Fill)
                            .Inset(6, 4, 6, 4)
                            .Size(14)
                            .Colour(Kit::Theme::Body)
                            .Align(engine::ui::TextAnchor::MiddleLeft)
                            .Wrap(true)
                            .component();
    }
    std::string shown;
    for (const auto& line : _lines) shown += (shown.empty() ? "" : "\n") + line;
    _messagesText->SetText(std::move(shown));
}

void ChatBubbleView::SendBubbleMessage(std::string message, float timeDisplay) {
    _lines.push_back(std::move(message));
    while (_lines.size() > MaxLines) _lines.pop_front();
    ShowLines();
    _size.OnNext({BubbleWidth, BubblePadding + LineHeight * static_cast<float>(_lines.size())});
    _pendingHide.Kill();
    _pendingHide =
        engine::tween::DelayedCall(timeDisplay, [this] { FocusToHideBubbleMessage(); }).SetLink(this);
}

void ChatBubbleView::FocusToHideBubbleMessage() {
    _pendingHide.Kill();
    _lines.clear();
    _hide.OnNext(engine::rx::Unit{});
}
