#pragma once
// The speech bubble over a character's head: a name plate and up to three stacked message bubbles, the
// newest at the bottom, that vanish together a set time after the last line. It reports its size after
// each layout, so the head-top display can fit its overlap box and keep neighbours' bubbles apart.

#include <array>
#include <deque>
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/graphics/Sprite.h"
#include "engine/routines/Routine.h"
#include "engine/rx/Subject.h"
#include "engine/rx/Unit.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

class ChatBubbleView : public engine::Cloneable<ChatBubbleView> {
public:
    static constexpr const char* TemplateTypeName = "ChatBubbleView";
    static constexpr size_t MaxLines = 3;
    static constexpr float PADDING_FOR_USERNAME_BUBBLE = 12;
    static constexpr float SPACING_FOR_MESSAGE_BUBBLE = 16;
    static constexpr float DEFAULT_SIZE_FOR_USERNAME_BG = 48;
    static constexpr float DEFAULT_SIZE_FOR_BUBBLE = 55;
    static void RegisterTemplateType();

    ChatBubbleView() = default;
    // A copy has its own streams, parts and no pending hide.
    ChatBubbleView(const ChatBubbleView& other)
        : Cloneable(other),
          _spacingValue(other._spacingValue),
          bubbleWidth(other.bubbleWidth),
          _username(other._username),
          _usernameColor(other._usernameColor) {}

    // Scene-set parts; made in code on first use when missing.
    engine::Ref<engine::ui::Text> _usernameText;
    engine::Ref<engine::ui::Image> _userImageBackground;
    std::array<engine::Ref<engine::ui::Text>, MaxLines> _messagesText;
    std::array<engine::Ref<engine::RectTransform>, MaxLines> _bubbleTransforms;
    std::array<engine::Ref<engine::ui::Image>, MaxLines> _bubbleMessageBackground;
    // How much neighbouring bubbles overlap.
    float _spacingValue = 8.1f;
    // The drawn width of a bubble. The template's bubbles are DEFAULT_SIZE_FOR_BUBBLE wide at its scale;
    // our head-top canvas draws text at its real size, where that width holds too few letters.
    float bubbleWidth = 150;

    void SetInitData(std::string username, engine::Color usernameColor);
    // Adds a line (the oldest goes beyond three) and hides everything `time` seconds after it.
    void SendBubbleMessage(std::string message, float time);
    void SetSprite(std::shared_ptr<engine::Sprite> sprite);
    // Hides at once: the lines go and the hide is reported.
    void FocusToHideBubbleMessage();

    engine::rx::Observable<engine::rx::Unit> HideMessageBubbleObservable() const {
        return _hideMessageBubbleSubject;
    }
    // The bubble's size in canvas units after each layout.
    engine::rx::Observable<engine::Vector2> SizeOfChatBubbleObservable() const {
        return _sizeOfChatBubbleSubject;
    }
    engine::rx::Observable<engine::rx::Unit> HideObservable() const { return HideMessageBubbleObservable(); }
    engine::rx::Observable<engine::Vector2> SizeObservable() const { return SizeOfChatBubbleObservable(); }

    const std::string& Username() const { return _username; }
    const engine::Color& UsernameColor() const { return _usernameColor; }
    const std::deque<std::string>& Lines() const { return _queueMessages; }
    const std::shared_ptr<engine::Sprite>& Sprite() const { return _sprite; }
    engine::Vector2 Size() const { return _sizeOfChatBubbleVIew; }
    engine::Vector2 UsernameBackgroundSize() const { return _sizeOfUserBackground; }
    bool IsHidden() const { return _isHideBubble; }

protected:
    void OnDestroy() override { StopAllRoutines(); }

private:
    void EnsureParts();
    engine::Routine HideAfter(float time);
    engine::Routine LayOut();

    std::string _username;
    engine::Color _usernameColor = engine::Color::White();
    std::deque<std::string> _queueMessages;
    engine::RoutineHandle _coMessages;
    engine::RoutineHandle _layout;
    bool _timerStarted = false;
    engine::rx::Subject<engine::rx::Unit> _hideMessageBubbleSubject;
    engine::rx::Subject<engine::Vector2> _sizeOfChatBubbleSubject;
    engine::Vector3 _vector3Scale{1, 0, 1};
    engine::Vector2 _sizeOfUserBackground{0, 12};
    engine::Vector2 _sizeOfChatBubbleVIew{0, 0};
    bool _isHideBubble = false;
    std::string _currentSpriteName;
    std::shared_ptr<engine::Sprite> _sprite;
};
