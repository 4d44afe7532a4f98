#pragma once
// The world chat panel, one for the whole run: sends the player's lines behind the spam lock and the hidden
// "##" commands, shows every line of the room over its speaker and in the log, marks senders of private
// messages unread, shares a snapshot with an invite link, and follows the phone's keyboard.
//
// Its widgets are made by BuildChatPanel (social/ChatPanel.h); every part is optional, so a bare panel
// (as the other subsystems' tests add) still keeps the log and the lock.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/routines/Routine.h"
#include "engine/rx/Disposable.h"
#include "engine/rx/ReactiveProperty.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/ListView.h"
#include "net/Domain/Chat/ChatMessages.h"
#include "net/Domain/Enums/DomainEnums.h"
#include "social/ChatLine.h"
#include "social/ChatMessageView.h"

namespace engine {
class Animator;
class RectTransform;
}  // namespace engine
namespace engine::ui {
class Canvas;
class Graphic;
class LineMeasure;
class Image;
class InputField;
class Scrollbar;
class Text;
}  // namespace engine::ui

class ChatManagerShortView;
class GameController;
class EmojiIconBoxView;

// One line of the log: its kind, the finished line and its height at the log width.
struct ChatLogEntry {
    Domain::Enums::ChatMessageEnums Kind = Domain::Enums::ChatMessageEnums::NONE;
    std::string Text;
    float Height = 0;
};

class ChatManagerView : public engine::Component, public ChatLogRows<ChatLogEntry> {
public:
    static constexpr int TOTAL_MESSAGE_WILL_LOCK_SPAMMING = 3;
    static constexpr int64_t MMSECONDS_FOR_MESSAGES_FOR_LOCK = 1000;
    static constexpr float TOTAL_SECONDS_FOR_LOCK_SPAMMING = 15;
    static constexpr float PADDING_FOR_CHAT_MESSAGE_ITEM = 20.0f;
    static constexpr float CANVAS_HEIGHT_SETTING = 480.0f;
    static constexpr std::string_view MESSAGE_FORMAT = "<color={0}>{1}</color>: {2}";
    static constexpr std::string_view MOD_ADMIN_MESSAGE_FORMAT =
        "<color={0}>{1}</color> <color={2}>({3})</color>: {4}";
    static constexpr std::string_view COLOR_ME_MESSAGE = "#24B13F";
    static constexpr std::string_view COLOR_MALE_MESSAGE = "#25CEFF";
    static constexpr std::string_view COLOR_FEMALE_MESSAGE = "#FF87A9";
    static constexpr std::string_view COLOR_MOD_MESSAGE = "#FFA500";
    static constexpr std::string_view COLOR_ADMIN_MESSAGE = "#FF0000";
    static constexpr float CAMERA_DEFAULT_VALUE = 0.4f;
    // The characters the input takes; code points.
    static constexpr int MESSAGE_CHARACTER_LIMIT = 200;
    static constexpr std::string_view SNAPSHOT_FILE = "Snapshot.png";

    // Scene-set parts, all optional (BuildChatPanel sets them).
    engine::Ref<engine::ui::InputField> MessageInput;
    engine::Ref<engine::ui::Text> MessageInputHint;
    engine::Ref<engine::ui::Button> ButtonSend;
    engine::Ref<engine::ui::Button> ButtonEmoji;
    engine::Ref<engine::ui::Button> ButtonScrollDown;
    engine::Ref<engine::ui::Button> ButtonExpand;
    engine::Ref<engine::ui::Graphic> ButtonExpandImage;
    // The dot on the friend button: some friend has an unread message or asks to be a friend.
    engine::Ref<engine::GameObject> NotificationForPm;
    // The private-message and snapshot buttons, which the header shows and hides with its own controls.
    engine::Ref<engine::ui::Button> ButtonPrivateMessage;
    engine::Ref<engine::ui::Button> ButtonSnapshot;
    engine::Ref<engine::ui::Button> ButtonShowFull;
    engine::Ref<engine::ui::Button> ButtonShowShort;
    engine::Ref<::EmojiIconBoxView> EmojiIconBox;
    engine::Ref<::ChatManagerShortView> ShortView;
    engine::Ref<engine::ui::ListView> ListView;
    // Builds a log cell (a ChatMessageView); without it the list gets no cells.
    engine::Template CellTemplate;
    engine::Ref<engine::ui::Scrollbar> LogScrollbar;
    // Lines are measured on these (rich text for player lines, plain for system lines).
    engine::Ref<engine::ui::Text> MeasureUserText;
    engine::Ref<engine::ui::Text> MeasureSystemText;
    engine::Ref<engine::RectTransform> LogBackground;
    engine::Ref<engine::RectTransform> ListContent;
    engine::Ref<engine::RectTransform> PanelContent;
    engine::Ref<engine::Animator> TopUiAnimator;

    // Locked until the content is ready (the world controller opens it); true while the spam lock runs.
    engine::rx::ReactiveProperty<bool> isSpammingLock{true};

    // Binds the panel's controls; the world controller calls it on every page change, it acts once.
    virtual void Bind();
    // Makes the lock flag drive the controls; called when the content download completes.
    virtual void AddEventsOfSpamming();
    // Records a send and locks when this send and the two before it lie within one second.
    void AddMessageTimestampAndCheckSpam();

    // The send button and a chosen emoji.
    void OnSendClicked();
    void OnEmojiChosen(const std::string& resourceName);

    // A world-chat line from the server.
    virtual void ListenerOfUserChat(const Domain::Chat::ChatMessage& message);
    void AddMessageToList(std::string_view message, bool isOther, int userPermission, bool isNpc, bool isMale,
                          std::string_view username);
    // Trims the text and, when anything is left, adds it as a system line.
    void AddSystemMessageToList(std::string_view text);
    void ClearChatLog();
    // Measures the lines that arrived since the last call, appends them in order to Messages() (the log as
    // measured) and updates the list and the short view once; the frame's end runs it.
    void FlushPendingLines();
    size_t PendingLineCount() const { return _pending.size(); }

    void ListenerForPrivateReceiver(Domain::Chat::FriendChatMessage message);
    void ListenerGetReferralLink(std::string link);

    // The phone's keyboard.
    void UpdateKeyboardHeight(int keyboardHeight);
    virtual void ResetKeyboardHeight();
    void UpdateMessageInputPosition();
    void UpdateOriginalMessageInputPosition();
    void RestoreOriginalMessageInputPosition();
    void SetChatContentSize(float height, float changeHeight);
    // The camera's vertical offset: 0.4 less the keyboard's world height while the chat keyboard shows.
    engine::rx::Observable<float> CameraMovingWithChatKeyBroadSubjectObservable() const {
        return _cameraMovingWithChatKeyBroad.AsObservable();
    }
    engine::ui::Canvas* Canvas();
    float KeyboardHeight() const { return _keyboardHeight; }

    // The log width: a canvas 480 high at the screen's shape, less the padding.
    float LogWidth() const { return CANVAS_HEIGHT_SETTING * _ratio - PADDING_FOR_CHAT_MESSAGE_ITEM; }
    bool HasFocus() const { return _hasFocus; }
    bool IsBound() const { return _isBind; }
    const std::vector<int64_t>& MessageTimestamps() const { return _messageTimestamps; }

    // The share waits this long for the captured file; unscaled seconds.
    float CaptureWaitSeconds = 5.0f;

    // The log only grows (a clear empties the list too), and each line's height is measured once as it
    // arrives, so a reload measures only the new lines.
    bool EarlierCellsChanged(engine::ui::ListView&) override { return false; }

protected:
    void Start() override;
    void OnDestroy() override;
    void OnApplicationFocus(bool hasFocus) override;
    ChatMessageView* FillCell(engine::ui::ListView& list, const ChatLogEntry& entry) override;

private:
    void RunCommand(const std::string& text);
    void ClosingSteps();
    void ShowShort();
    void ShowFull();
    // The log's list is switched off while the log is collapsed below the screen, so that lines coming then
    // lay out no cells until it is shown.
    void SetLogListShown(bool shown);
    void SetControlsUsable(bool usable);
    void UpdateSecondForInputHint(float seconds);
    void OnLockChanged(bool locked);
    // The panel back in its place and the header shown, as when no keyboard covers the screen.
    void LayOutWithoutKeyboard(GameController* world);
    // A line waiting for the frame's end to be measured: its entry (no height yet), whether it is laid out
    // as rich text, and whether another player said it (which may leave a reader's scroll position alone).
    struct PendingLine {
        ChatLogEntry entry;
        bool rich = false;
        bool isOther = false;
        // Where a player line's shown characters lie in its text, so that measuring it need not read the
        // tags it was just written with.
        Social::ShownPieces shown;
    };
    void Queue(PendingLine line);
    // AddMessageToList's work; the queued line's text when it is the plain player line written from the
    // message exactly as it came (no badge, nothing trimmed), which the short view can take as it is.
    const std::string* QueueMessage(std::string_view message, bool isOther, int userPermission, bool isNpc,
                                    bool isMale, std::string_view username);
    void WantFrameEnd();
    void InitUIsAfterAddNewMessage(bool needScrollDown);
    void OnScrollbarChanged();
    // The measuring text of the line's kind, readied for it; none when the panel has no such text.
    engine::ui::Text* MeasuringText(const PendingLine& line);
    static float Measure(const engine::ui::LineMeasure& measure, const PendingLine& line);
    float ScrollValue() const;
    engine::Routine ScrollButtonRoutine();
    engine::Routine ShareSnapshot(std::string link);
    void OpenPrivateMessages();
    void TakeSnapshot();

    std::vector<PendingLine> _pending;
    int _flushHook = 0;
    std::vector<int64_t> _messageTimestamps;
    bool _hasFocus = true;
    bool _isBind = false;
    float _ratio = 1;
    float _keyboardHeight = 0;
    engine::Vector2 _originalInputPosition{};
    engine::Ref<engine::ui::Canvas> _canvas;
    engine::rx::ReactiveProperty<float> _cameraMovingWithChatKeyBroad{CAMERA_DEFAULT_VALUE};
    engine::tween::Sequence _showSequence;
    engine::tween::Tween _countdown;
    engine::RoutineHandle _scrollButtonRoutine;
    engine::rx::SerialDisposable _lockSubscription;
    engine::rx::CompositeDisposable _controls;
};
