#pragma once
// The speech bubble over a character's head: keeps the speaker's name, shows the newest three lines as
// written, reports its size with each line and reports itself hidden a set time after the last line.

#include <deque>
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/graphics/Sprite.h"
#include "engine/rx/Subject.h"
#include "engine/rx/Unit.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Text.h"

class ChatBubbleView : public engine::Cloneable<ChatBubbleView> {
public:
    static constexpr const char* TemplateTypeName = "ChatBubbleView";
    static constexpr size_t MaxLines = 3;
    static void RegisterTemplateType();

    ChatBubbleView() = default;
    // A copy has its own streams and no pending hide.
    ChatBubbleView(const ChatBubbleView& other)
        : Cloneable(other), _username(other._username), _usernameColor(other._usernameColor) {}

    void SetInitData(std::string username, engine::Color usernameColor);
    // Adds a line (the oldest goes beyond three) and reports hidden `timeDisplay` seconds after it.
    void SendBubbleMessage(std::string message, float timeDisplay);
    void SetSprite(std::shared_ptr<engine::Sprite> sprite) { _sprite = std::move(sprite); }
    // Hides at once: the lines go and the hide is reported.
    void FocusToHideBubbleMessage();

    engine::rx::Observable<engine::rx::Unit> HideObservable() const { return _hide; }
    // The bubble's size in canvas units after each line.
    engine::rx::Observable<engine::Vector2> SizeObservable() const { return _size; }

    const std::string& Username() const { return _username; }
    const engine::Color& UsernameColor() const { return _usernameColor; }
    const std::deque<std::string>& Lines() const { return _lines; }
    const std::shared_ptr<engine::Sprite>& Sprite() const { return _sprite; }

protected:
    void OnDestroy() override { _pendingHide.Kill(); }

private:
    void ShowLines();

    engine::Ref<engine::ui::Text> _messagesText;
    std::string _username;
    engine::Color _usernameColor = engine::Color::White();
    std::deque<std::string> _lines;
    std::shared_ptr<engine::Sprite> _sprite;
    engine::tween::Tween _pendingHide;
    engine::rx::Subject<engine::rx::Unit> _hide;
    engine::rx::Subject<engine::Vector2> _size;
};
