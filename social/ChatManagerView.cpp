/*
 * Runs the chat panel: it sends typed lines and emojis, carries out ## commands, and turns
 * incoming messages into log entries, speech bubbles and short view lines. New log lines wait in
 * _pending until a draw hook measures them together and reloads the list, so they are not in
 * _listMessages before then. A lock based on the times of recent sends disables the input for a
 * countdown. The remaining parts move the panel and camera value with the keyboard and share a
 * snapshot with a referral link.
 */
#include "social/ChatManagerView.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <chrono>
#include <cmath>
#include <filesystem>
#include <optional>
#include <span>
#include <system_error>

#include "characters/CharacterBubbleController.h"
#include "characters/OtherCharacterController.h"
#include "characters/UserCharacterController.h"
#include "engine/core/Math.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/graphics/Animator.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/Screen.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Build.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Scrollbar.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextMeasure.h"
#include "foundation/CompositeFormat.h"
#include "foundation/Culture.h"
#include "foundation/StringExtension.h"
#include "net/EventCenter.h"
#include "net/QMGameEvent.h"
#include "net/SocketHandler.h"
#include "services/Registry.h"
#include "shell/navigation/PageRouter.h"
#include "shell/navigation/PageTransition.h"
#include "shell/navigation/PopupController.h"
#include "shell/navigation/Windows.h"
#include "shell/overlays/LoadingShortTransition.h"
#include "shell/overlays/LoadingToastTransition.h"
#include "social/ChatLine.h"
#include "social/ChatManagerShortView.h"
#include "social/ChatMessageView.h"
#include "social/ChatTexts.h"
#include "social/EmojiIconBoxView.h"
#include "social/FriendUnread.h"
#include "social/LastPrivateSender.h"
#include "social/ReferralLinkQueue.h"
#include "social/SocialSubPageTransitions.h"
#include "tutorial/TutorialController.h"
#include "world/DayNightCycle.h"
#include "world/GameController.h"

namespace {
namespace ui = engine::ui::build;

using Domain::Enums::ChatMessageEnums;
using Social::ChatTexts;

// Digits only, and within 64 bits: "+5", " 5", "5x" and "-1" are no ids.
std::optional<uint64_t> ReadId(std::string_view word) {
    if (word.empty()) return std::nullopt;
    uint64_t value = 0;
    // from_chars stops at the first character it cannot use, so comparing the end is what turns
    // down "5x". A number beyond 64 bits comes back as an error instead.
    auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
    if (error != std::errc() || end != word.data() + word.size()) return std::nullopt;
    return value;
}

// Each blank starts a new word, so two in a row leave an empty one between them: "kick  5" gives
// "kick", "" and "5". Even an empty text gives one word, which is why RunCommand may read words[0]
// without a check.
std::vector<std::string> SplitAtBlanks(const std::string& text) {
    std::vector<std::string> words{""};
    for (char c : text) {
        if (c == ' ')
            words.emplace_back();
        else
            words.back() += c;
    }
    return words;
}

// The search goes on at the place of the cut, so "####join" becomes "join", while "###" leaves one
// "#". The text to remove must not be empty: an empty string is found everywhere and the loop
// would not end.
std::string RemoveAll(std::string text, std::string_view what) {
    for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at))
        text.erase(at, what.size());
    return text;
}

// Despite the name this reads the UTC clock. The spam check uses only the difference between two
// readings, so the time zone has no bearing on it.
int64_t LocalMilliseconds() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(Utils::Culture::UtcNow().time_since_epoch()).count();
}

std::string_view NameColour(bool isYou, bool isMale) {
    if (isYou) return ChatManagerView::COLOR_ME_MESSAGE;
    return isMale ? ChatManagerView::COLOR_MALE_MESSAGE : ChatManagerView::COLOR_FEMALE_MESSAGE;
}

void SetUsable(engine::ui::Selectable* control, bool usable) {
    if (control) control->SetInteractable(usable);
}

// A line that is measured with no measuring text takes one line's height.
constexpr float kFallbackLineHeight = 30;

// Blanks and control characters fail, and so do the bytes of multi-byte UTF-8 characters, whether
// char is signed or not: 0xE3 is either negative or above 0x7f. Such a character might itself be a
// kind of blank, so QueueMessage leaves it to Trim.
constexpr bool IsPrintableAscii(char c) {
    return c > ' ' && c < 0x7f;
}
// ScrollValue is 0 at the newest line. The small margin lets a value that is a hair off 0 still
// count as the end.
constexpr float kScrolledUp = 0.005f;

}  // namespace

void ChatManagerView::Start() {
    EventCenter::AddListener(QMGameEvent::GAME_PRIVATE_MESSAGE_RECEIVER, this,
                             &ChatManagerView::ListenerForPrivateReceiver);
    // One source of scroll events is enough. The list is watched only where there is no scrollbar,
    // the same order of choice as in ScrollValue.
    if (auto* scrollbar = LogScrollbar.Get()) {
        engine::Ref<ChatManagerView> self(this);
        scrollbar->OnValueChanged()
            .Subscribe([self](float) {
                if (self) self->OnScrollbarChanged();
            })
            .AddTo(this);
    } else if (auto* list = ListView.Get()) {
        engine::Ref<ChatManagerView> self(this);
        list->ScrolledAsObservable()
            .Subscribe([self](float) {
                if (self) self->OnScrollbarChanged();
            })
            .AddTo(this);
    }
}

void ChatManagerView::OnDestroy() {
    // WantFrameEnd registers the hook with the scene and nothing else takes it out, so it has to
    // be removed here.
    if (_flushHook) scene()->RemoveDrawHook(_flushHook);
    _flushHook = 0;
    EventCenter::RemoveListener(QMGameEvent::GAME_PRIVATE_MESSAGE_RECEIVER, this,
                                &ChatManagerView::ListenerForPrivateReceiver);
    _controls.Dispose();
    _lockSubscription.Dispose();
    _countdown.Kill();
    _showSequence.Kill();
}

void ChatManagerView::OnApplicationFocus(bool hasFocus) {
    _hasFocus = hasFocus;
}

void ChatManagerView::Bind() {
    // A second pass would subscribe every button again, and one click would then send or open
    // things twice.
    if (_isBind) return;
    _isBind = true;
    if (engine::Screen::height() > 0)
        _ratio = static_cast<float>(engine::Screen::width()) / static_cast<float>(engine::Screen::height());
    _cameraMovingWithChatKeyBroad.SetValueAndForceNotify(CAMERA_DEFAULT_VALUE);

    engine::Ref<ChatManagerView> self(this);
    ui::Bind(ButtonSend, _controls).OnClick(this, &ChatManagerView::OnSendClicked);
    ui::Bind(ButtonEmoji, _controls).OnClick(this, [this] {
        if (EmojiIconBox) EmojiIconBox->ShowHideWindow(false);
    });
    std::vector<std::string> names;
    // The D4 format pads to four digits, giving "Icon0001" to "Icon0040". OnEmojiChosen sends the
    // chosen name between colons, for example ":Icon0007:".
    for (int i = 1; i <= 40; ++i) names.push_back(Utils::Format("Icon{0:D4}", i));
    auto emojis = std::make_shared<EmojiIconBoxViewModel>(std::move(names));
    if (EmojiIconBox) EmojiIconBox->Bind(emojis);
    _controls.Add(emojis->SendEmojiIconObservable().Subscribe([self](const std::string& name) {
        if (self) self->OnEmojiChosen(name);
    }));
    ui::Bind(ButtonScrollDown, _controls).OnClick(this, [this] {
        ButtonScrollDown->gameObject()->SetActive(false);
        if (ListView && !_listMessages.empty())
            ListView->JumpToDataIndex(static_cast<int>(_listMessages.size()) - 1, 1, 1);
    });
    ui::Bind(ButtonPrivateMessage, _controls).OnClick(this, &ChatManagerView::OpenPrivateMessages);
    ui::Bind(ButtonSnapshot, _controls).OnClick(this, &ChatManagerView::TakeSnapshot);
    ui::Bind(ButtonShowShort, _controls).OnClick(this, &ChatManagerView::ShowShort);
    ui::Bind(ButtonShowFull, _controls).OnClick(this, &ChatManagerView::ShowFull);
    if (ListView) ListView->SetDataSource(this);
}

void ChatManagerView::OpenPrivateMessages() {
    auto* world = GameController::Instance();
    if (!world) return;
    Windows::Open<SubPageFriendListTransition>(world->SubjectForOpenFriendList().AsObserver());
}

void ChatManagerView::TakeSnapshot() {
    Social::ReferralLinkQueue::AskFor(this, ::Request_ReferralLink_Source_CAMERA);
}

void ChatManagerView::ShowShort() {
    // A slide that is still running is stopped first, so that ShowShort and ShowFull do not pull
    // the same two transforms in opposite directions.
    _showSequence.Kill();
    _showSequence = engine::tween::NewSequence();
    if (LogBackground) _showSequence.Append(engine::tween::MoveLocalY(LogBackground.Get(), -480, 0.1f));
    if (ShortView) _showSequence.Append(engine::tween::MoveLocalY(ShortView->transform(), 7, 0.1f));
    engine::Ref<ChatManagerView> self(this);
    // The list is switched off only after both moves are done, so its lines stay visible while the
    // log slides away.
    _showSequence.OnComplete([self] {
        if (auto* world = GameController::Instance()) world->IsShortChatLogShowing = true;
        if (self) self->SetLogListShown(false);
    });
    _showSequence.SetLink(this);
}

void ChatManagerView::ShowFull() {
    _showSequence.Kill();
    // The list is switched on before anything moves, so the log already has its lines when it
    // slides in. ShowShort does the reverse at its end.
    SetLogListShown(true);
    _showSequence = engine::tween::NewSequence();
    if (ShortView) _showSequence.Append(engine::tween::MoveLocalY(ShortView->transform(), -480, 0.1f));
    if (LogBackground) _showSequence.Append(engine::tween::MoveLocalY(LogBackground.Get(), 0, 0.1f));
    _showSequence.OnComplete([] {
        if (auto* world = GameController::Instance()) world->IsShortChatLogShowing = false;
    });
    _showSequence.SetLink(this);
}

void ChatManagerView::SetLogListShown(bool shown) {
    // Only a list that moves out of sight with the log: the log's buttons stay where they are.
    auto* list = ListView.Get();
    if (!list || !LogBackground || list->gameObject() == gameObject() ||
        !list->transform()->IsChildOf(LogBackground.Get()))
        return;
    list->gameObject()->SetActive(shown);
}

// --- Sending ---

void ChatManagerView::OnSendClicked() {
    if (!MessageInput) return;
    std::string text = MessageInput->text();
    if (text.empty()) return;
    // A line that starts with "##" is a command, except during the tutorial, when it is sent as
    // ordinary chat. Commands neither wait for the spam lock nor count towards it. An ordinary
    // line refused by the lock stays in the field.
    if (text.rfind("##", 0) != 0 || TutorialController::DoingTutorial()) {
        if (isSpammingLock.Value()) return;
        // The lock was tested before this call, so the message that sets it off still goes out and
        // the next one is stopped. Nothing is added to the log here: the player's own line is
        // logged when it arrives in ListenerOfUserChat.
        AddMessageTimestampAndCheckSpam();
        if (auto* socket = SocketHandler::Instance()) socket->SendChatMessage(text);
        MessageInput->SetText("");
        return;
    }
    RunCommand(text);
}

void ChatManagerView::OnEmojiChosen(const std::string& resourceName) {
    if (isSpammingLock.Value()) return;
    AddMessageTimestampAndCheckSpam();
    if (auto* socket = SocketHandler::Instance()) socket->SendChatMessage(":" + resourceName + ":");
}

void ChatManagerView::RunCommand(const std::string& typed) {
    // Lower case throughout, so commands match however they are typed. The kick command lowers the
    // players' names in the same way before comparing.
    const std::string text = Utils::StringExtension::ToLower(typed);
    if (text == "##whattimeisit?") {
        // A negative time counts as 0. For 45000 seconds, h is 12 and m is (45000 - 43200) / 60 =
        // 30.
        const double t = std::max(0.0f, DayNightCycle::timeOfDay);
        const auto h = static_cast<int64_t>(std::floor(t / 3600));
        const auto m = static_cast<int64_t>(std::floor((t - 3600.0 * static_cast<double>(h)) / 60));
        if (auto* toasts = LoadingToastTransition::Instance())
            toasts->Show(Utils::Format(ChatTexts.gameTime, h, m));
        return;
    }
    // "##join home 42" becomes the words "join", "home" and "42". Every "##" is taken out, not
    // just the leading one.
    const auto words = SplitAtBlanks(RemoveAll(text, "##"));
    auto* socket = SocketHandler::Instance();
    const std::string& command = words[0];
    if (command == "hide") {
        ClosingSteps();
    } else if (command == "join") {
        // The count is checked before words[2] is read, and it covers words[1] below as well.
        // Without a readable id the command stops here, so the typed text stays in the field.
        auto id = words.size() >= 3 ? ReadId(words[2]) : std::nullopt;
        if (!id) return;
        if (socket && words[1] == "home") socket->JoinRoomTypeHome(*id);
        if (socket && words[1] == "env") socket->JoinRoomTypeEnv(*id, false, ::STOP);
        ClosingSteps();
    } else if (command == "kick") {
        if (words.size() < 2) return;
        // A word that reads as a number is taken as an id and is not looked up as a name.
        // Otherwise the first other player whose lower-case name equals the word is the target.
        std::optional<uint64_t> target = ReadId(words[1]);
        if (!target) {
            if (auto* world = GameController::Instance()) {
                for (const auto& [id, profile] : world->OtherCharactersUserProfile) {
                    if (profile && Utils::StringExtension::ToLower(profile->Username()) == words[1]) {
                        target = id;
                        break;
                    }
                }
            }
        }
        if (target && socket) socket->RequestKickUserFromHome(*target);
        ClosingSteps();
    }
}

void ChatManagerView::ClosingSteps() {
    if (!MessageInput) return;
    // The field is emptied before the edit is ended with KeyboardDone. ChatKeyboardBridge may send
    // on that reason, and OnSendClicked returns at once on an empty field, so the command does not
    // run a second time.
    MessageInput->SetText("");
    ShowShort();
    MessageInput->DeactivateInputField(engine::ui::EndEditReason::KeyboardDone);
}

void ChatManagerView::AddMessageTimestampAndCheckSpam() {
    if (isSpammingLock.Value()) return;
    _messageTimestamps.push_back(LocalMilliseconds());
    // Nothing is compared until there is one time more than the limit; then the oldest is dropped.
    // Were the limit 5, the sixth send would drop the first and measure from the second to the
    // sixth, so the window spans the newest five sends. The list never grows past the limit
    // between calls.
    if (_messageTimestamps.size() > static_cast<size_t>(TOTAL_MESSAGE_WILL_LOCK_SPAMMING)) {
        _messageTimestamps.erase(_messageTimestamps.begin());
        if (_messageTimestamps.back() - _messageTimestamps.front() < MMSECONDS_FOR_MESSAGES_FOR_LOCK)
            isSpammingLock.SetValue(true);
    }
}

void ChatManagerView::AddEventsOfSpamming() {
    engine::Ref<ChatManagerView> self(this);
    // The countdown that ends the lock starts in OnLockChanged. Without this subscription the lock
    // would still stop sends, but nothing here would lift it again.
    _lockSubscription.Set(isSpammingLock.Subscribe([self](bool locked) {
        if (self) self->OnLockChanged(locked);
    }));
}

void ChatManagerView::OnLockChanged(bool locked) {
    // A countdown from an earlier lock would go on writing the hint and disabling the controls, so
    // it is stopped whichever way the flag changed.
    _countdown.Kill();
    if (!locked) {
        if (MessageInputHint) MessageInputHint->SetText(ChatTexts.placeholder);
        SetControlsUsable(true);
        return;
    }
    SetControlsUsable(false);
    // Fills in the hint at once rather than waiting for the countdown's first step.
    UpdateSecondForInputHint(TOTAL_SECONDS_FOR_LOCK_SPAMMING);
    engine::Ref<ChatManagerView> self(this);
    _countdown = engine::tween::To(TOTAL_SECONDS_FOR_LOCK_SPAMMING, 0, TOTAL_SECONDS_FOR_LOCK_SPAMMING,
                                   [self](float value) {
                                       if (self) self->UpdateSecondForInputHint(value);
                                   });
    // The value runs from the total to 0 in that same number of seconds, so with a linear ease it
    // is the time left. Another curve would make the hint count unevenly.
    _countdown.SetEase(engine::tween::Ease::Linear).SetLink(this).OnComplete([self] {
        if (!self) return;
        if (self->MessageInputHint) self->MessageInputHint->SetText(ChatTexts.placeholder);
        // The old times go before the flag drops. Otherwise the first send after the lock would be
        // measured together with those that caused it.
        self->_messageTimestamps.clear();
        // The flag's own handler makes the controls usable again.
        self->isSpammingLock.SetValue(false);
        self->SetControlsUsable(true);
    });
}

void ChatManagerView::UpdateSecondForInputHint(float seconds) {
    // Halves go to the even neighbour, so 14.5 shows 14.
    const auto shown = static_cast<int64_t>(std::nearbyint(seconds));
    if (MessageInputHint) MessageInputHint->SetText(Utils::Format(ChatTexts.spamLocked, shown));
    // Repeated at each step, so if something else makes the controls usable during the lock, the
    // next step disables them again.
    SetControlsUsable(false);
}

void ChatManagerView::SetControlsUsable(bool usable) {
    SetUsable(ButtonSend.Get(), usable);
    SetUsable(ButtonEmoji.Get(), usable);
    if (auto* input = MessageInput.Get()) {
        input->SetInteractable(usable);
        input->readOnly = !usable;
    }
}

// --- Receiving ---

void ChatManagerView::ListenerOfUserChat(const Domain::Chat::ChatMessage& message) {
    // A message that arrives while the application is out of focus is dropped for the log, the
    // short view and the bubbles alike, and is not made up for later.
    if (!_hasFocus) return;
    const bool emoji = message.IsEmojiRequest();
    // A lone ":" (or "::") names no icon: nothing over the head, nothing in the log.
    if (emoji && message.EmojiResourceId().empty()) return;
    // The short view gets the raw line now and may get its finished markup further down, so no
    // other line may be queued there in between. WantFrameEnd is called here because the log may
    // turn the same line down, and the short view still has to be rebuilt.
    if (!emoji && ShortView) {
        ShortView->UpdateMessageForShortView(message);
        WantFrameEnd();
    }
    auto* world = GameController::Instance();
    if (!world || !world->CurrentUserProfile) return;
    const auto& me = *world->CurrentUserProfile;
    if (message.UserUniqueId == me.UserUniqueId()) {
        auto* own = world->UserCharacterController.Get();
        if (!own) return;
        auto* bubble = own->CharacterBubbleController.Get();
        if (emoji) {
            if (bubble) bubble->ShowIcon(message.EmojiResourceId());
            return;
        }
        const std::string* written =
            QueueMessage(message.MessageString, false, static_cast<int>(me.UserPermission()), false,
                         me.IsMale(), me.Username());
        // The string lies inside _pending, where a later line may move it, so it must be used at
        // once. The short view copies it.
        if (written && ShortView)
            ShortView->TakeNewestLineAsWritten(NameColour(true, me.IsMale()), ChatTexts.you, *written);
        if (bubble) bubble->ShowMessage(message.MessageString, false);
        return;
    }
    // This check has to come before the two lookups below, because at throws on an id the map does
    // not hold.
    if (!world->CheckUserExistOrNot(message.UserUniqueId)) return;
    auto* other = world->OtherCharactersController.at(message.UserUniqueId).Get();
    const auto& profile = world->OtherCharactersUserProfile.at(message.UserUniqueId);
    auto* bubble = other ? other->CharacterBubbleController.Get() : nullptr;
    if (emoji) {
        if (bubble) bubble->ShowIcon(message.EmojiResourceId());
        return;
    }
    if (bubble) bubble->ShowMessage(message.MessageString, false);
    const std::string* written =
        QueueMessage(message.MessageString, true, static_cast<int>(profile->UserPermission()), false,
                     profile->IsMale(), profile->Username());
    if (written && ShortView)
        ShortView->TakeNewestLineAsWritten(NameColour(false, profile->IsMale()), profile->Username(),
                                           *written);
}

void ChatManagerView::AddMessageToList(std::string_view message, bool isOther, int userPermission, bool isNpc,
                                       bool isMale, std::string_view username) {
    QueueMessage(message, isOther, userPermission, isNpc, isMale, username);
}

const std::string* ChatManagerView::QueueMessage(std::string_view message, bool isOther, int userPermission,
                                                 bool isNpc, bool isMale, std::string_view username) {
    // A line that starts and ends in a printable ASCII character has nothing to trim: most lines, which
    // then need no copy for it.
    std::string trimmed;
    std::string_view text = message;
    const bool asWritten = !text.empty() && IsPrintableAscii(text.front()) && IsPrintableAscii(text.back());
    if (!asWritten) {
        trimmed = Utils::StringExtension::Trim(message);
        text = trimmed;
    }
    if (text.empty()) return nullptr;
    const bool isYou = !isOther;
    Social::ShownPieces shown;
    ChatLogEntry entry;
    // An NPC's text gets no name, colour or no-parse tags. It is queued as not rich, so it is
    // measured as plain text with the same measuring text as the system lines.
    if (isNpc) {
        entry.Kind = ChatMessageEnums::NPC;
        entry.Text = text;
    } else {
        // Names and lines are the players' own: shown as written, never as markup.
        const std::string_view name = isYou ? std::string_view(ChatTexts.you) : std::string_view(username);
        const std::string_view colour = NameColour(isYou, isMale);
        entry.Kind = ChatMessageEnums::USER;
        switch (userPermission) {
            // The plain form is the one whose shown characters are recorded in shown. The two
            // badge forms leave it empty, so Measure has to work from their whole text.
            case 0:
                shown = Social::AppendPlayerLine(entry.Text, colour, name, text);
                break;
            case 1:
                entry.Text = Utils::Format(MOD_ADMIN_MESSAGE_FORMAT, colour,
                                           engine::ui::RichText::NoParse(name), COLOR_MOD_MESSAGE,
                                           ChatTexts.moderatorBadge, engine::ui::RichText::NoParse(text));
                break;
            case 2:
                entry.Text = Utils::Format(MOD_ADMIN_MESSAGE_FORMAT, colour,
                                           engine::ui::RichText::NoParse(name), COLOR_ADMIN_MESSAGE,
                                           ChatTexts.adminBadge, engine::ui::RichText::NoParse(text));
                break;
            // Any other permission keeps the line out of the log, while ListenerOfUserChat still
            // shows the bubble.
            default:
                return nullptr;
        }
    }
    Queue({std::move(entry), !isNpc, isOther, shown});
    // The pointer is given only where the short view would write the very same line: a player's
    // line, without a badge and with nothing trimmed. In the other cases the short view writes its
    // own from the raw message.
    return asWritten && !isNpc && userPermission == 0 ? &_pending.back().entry.Text : nullptr;
}

// The line is queued with isOther false, so like the player's own lines it asks for the log to
// scroll to its end.
void ChatManagerView::AddSystemMessageToList(std::string_view text) {
    std::string line = Utils::StringExtension::Trim(text);
    if (line.empty()) return;
    // Room and home names are players' words too: system lines are shown literally.
    Queue({{ChatMessageEnums::SYSTEM, std::move(line), 0}, false, false, {}});
}

Social::ShownPieces Social::AppendPlayerLine(std::string& out, std::string_view colour, std::string_view name,
                                             std::string_view said) {
    // Written straight into the line: every line of the room takes this path.
    constexpr std::string_view open = "<color=", close = "</color>: ", noParseOpen = "<noparse>",
                               noParseClose = "</noparse>";
    // The last 40 covers the two no-parse spans, which take 9 + 10 characters each, 38 together. A
    // name or words that have to be cut may need more, and the string then grows by itself.
    out.reserve(out.size() + open.size() + colour.size() + 1 + name.size() + close.size() + said.size() + 40);
    out += open;
    out += colour;
    out += '>';
    // A piece written whole is its no-parse span and nothing more; one holding the closer was cut in parts.
    const auto appendLiteral = [&out, noParseOpen, noParseClose](std::string_view text) {
        const size_t before = out.size();
        engine::ui::RichText::AppendNoParse(out, text);
        return out.size() - before == noParseOpen.size() + text.size() + noParseClose.size();
    };
    // With an empty out, the colour "#FFF", the name "Al" and the words "hi", the opening takes 7
    // + 4 + 1 = 12 characters, so the name starts at 12 + 9 = 21. Its span ends at 33, the ": "
    // lies at 33 + 10 - 2 = 41, and the words start at 43 + 9 = 52.
    const size_t nameAt = out.size() + noParseOpen.size();
    const bool nameWhole = appendLiteral(name);
    // ": " follows the colour's closer.
    const size_t separatorAt = out.size() + close.size() - 2;
    out += close;
    const size_t saidAt = out.size() + noParseOpen.size();
    const bool saidWhole = appendLiteral(said);
    ShownPieces shown;
    // The offsets are kept in 32 bits. A line too long for that, or one with a cut piece, returns
    // a count of 0, which sends Measure to the whole text.
    if (!nameWhole || !saidWhole || out.size() > UINT32_MAX) return shown;
    const auto piece = [](size_t at, size_t size) {
        return ShownPieces::Piece{static_cast<uint32_t>(at), static_cast<uint32_t>(size)};
    };
    shown.pieces = {piece(nameAt, name.size()), piece(separatorAt, 2), piece(saidAt, said.size())};
    shown.count = 3;
    return shown;
}

engine::ui::Text* ChatManagerView::MeasuringText(const PendingLine& line) {
    engine::ui::Text* measure = line.rich ? MeasureUserText.Get() : MeasureSystemText.Get();
    if (!measure) return nullptr;
    // The width must be the one FillCell hands to the cell. With another width the lines would
    // break elsewhere and the stored height would not fit the cell.
    if (auto* rect = measure->rectTransform()) rect->sizeDelta = {LogWidth(), rect->sizeDelta.y};
    measure->SetSupportRichText(line.rich);
    return measure;
}

float ChatManagerView::Measure(const engine::ui::LineMeasure& measure, const PendingLine& line) {
    // The measuring text keeps its own text: a line is measured as it would lay out there, most of them
    // without laying their characters out at all, and a player's line without reading its tags.
    const std::string& text = line.entry.Text;
    float height = 0;
    if (line.shown.count > 0) {
        std::array<std::string_view, 3> pieces;
        for (size_t i = 0; i < line.shown.count; ++i)
            pieces[i] = std::string_view(text).substr(line.shown.pieces[i].at, line.shown.pieces[i].size);
        height =
            measure.PreferredHeight(text, std::span<const std::string_view>(pieces.data(), line.shown.count));
    } else {
        height = measure.PreferredHeight(text);
    }
    // The height is rounded up before 8 is added, and one line's height is the least: 41.2 gives
    // 42 + 8 = 50, while 20 gives 28 and is raised to 30.
    return std::max(kFallbackLineHeight, std::ceil(height) + 8);
}

void ChatManagerView::Queue(PendingLine line) {
    _pending.push_back(std::move(line));
    WantFrameEnd();
}

void ChatManagerView::WantFrameEnd() {
    // The hook is added for the first line and then kept. When nothing new has come in,
    // ShowQueuedLines and FlushPendingLines both return early.
    if (_flushHook) return;
    // Lines measure at the frame's end, so a burst of them lays out and reloads the list once.
    engine::Ref<ChatManagerView> self(this);
    _flushHook = scene()->AddDrawHook([self] {
        if (self) self->FlushPendingLines();
    });
}

void ChatManagerView::FlushPendingLines() {
    // Runs before the check for pending lines, since the short view can hold a new line that the
    // log did not take.
    if (ShortView) ShortView->ShowQueuedLines();
    if (_pending.empty()) return;
    std::vector<PendingLine> lines;
    // The queue is taken over whole, so a line that arrives during the work below goes into
    // _pending for a later run and does not disturb the vector being read.
    lines.swap(_pending);
    // As if each line had been added on its own: the first line of the log reloads the list at its top;
    // a line scrolls to the end when it is the player's own or the reader is at the end, and once one has,
    // the reader is at the end for every line after it.
    // Each measuring text is read once for the burst: nothing between its lines changes its settings, its
    // rectangle or its canvas's scale.
    std::optional<engine::ui::LineMeasure> userMeasure, systemMeasure;
    auto measure = [&](const PendingLine& line) {
        // Rich and plain lines have different measuring texts, so each kind keeps a measure of its
        // own, made when the first line of that kind comes up.
        auto& kept = line.rich ? userMeasure : systemMeasure;
        if (!kept) {
            engine::ui::Text* text = MeasuringText(line);
            if (!text) return kFallbackLineHeight;
            kept.emplace(*text);
        }
        return Measure(*kept, line);
    };
    size_t next = 0;
    // The first line goes in alone because InitUIsAfterAddNewMessage knows the start of a log by a
    // size of 1. Were the whole burst added first, that case would be missed.
    if (_listMessages.empty()) {
        lines[0].entry.Height = measure(lines[0]);
        _listMessages.push_back(std::move(lines[0].entry));
        InitUIsAfterAddNewMessage(true);
        next = 1;
    }
    if (next < lines.size()) {
        // The reader's place is taken before the list is reloaded with the new lines. For a reader
        // who has scrolled up, a burst of other, own, other still ends in one jump to the last
        // line, because of the own line in the middle.
        bool needScrollDown = !(ScrollValue() > kScrolledUp);
        for (size_t i = next; i < lines.size(); ++i) {
            PendingLine& line = lines[i];
            needScrollDown = needScrollDown || !line.isOther;
            line.entry.Height = measure(line);
            _listMessages.push_back(std::move(line.entry));
        }
        InitUIsAfterAddNewMessage(needScrollDown);
    }
    // The queue keeps its room for the next frame's lines, unless one came in meanwhile.
    lines.clear();
    if (_pending.empty()) _pending.swap(lines);
}

void ChatManagerView::InitUIsAfterAddNewMessage(bool needScrollDown) {
    auto* list = ListView.Get();
    if (!list) return;
    if (_listMessages.size() == 1) {
        // A list that is being scrolled keeps its position even when a jump is wanted, so the log
        // is not pulled away from the reader in mid-scroll.
        list->ReloadData();
    } else if (needScrollDown && !list->isScrolling()) {
        list->ReloadDataAndJumpToDataIndex(static_cast<int>(_listMessages.size()) - 1, 1, 1);
    } else {
        list->ReloadDataKeepingPosition();
    }
}

void ChatManagerView::ClearChatLog() {
    _listMessages.clear();
    // Waiting lines are dropped as well, or they would turn up in the cleared log at the frame's
    // end. The short view keeps its lines.
    _pending.clear();
    if (ListView) ListView->ClearAll();
}

// Gives 0 at the newest line and grows towards the oldest. The list's own position runs the other
// way and is turned round: 0.75 becomes 0.25. With nothing to scroll the result is 0, which counts
// as being at the end.
float ChatManagerView::ScrollValue() const {
    if (auto* scrollbar = LogScrollbar.Get()) return scrollbar->value();
    if (auto* list = ListView.Get(); list && list->scrollSize() > 0)
        return 1 - list->normalizedScrollPosition();
    return 0;
}

void ChatManagerView::OnScrollbarChanged() {
    if (!ButtonScrollDown) return;
    if (_listMessages.size() < 4) {
        ButtonScrollDown->gameObject()->SetActive(false);
        return;
    }
    // Every scroll change starts the wait anew, so the button is updated only once the log has
    // been still for 0.4 seconds. The position is read after the wait, not at the time of the
    // change.
    StopRoutine(_scrollButtonRoutine);
    _scrollButtonRoutine = StartRoutine(ScrollButtonRoutine());
}

engine::Routine ChatManagerView::ScrollButtonRoutine() {
    co_await engine::Seconds(0.4);
    if (ButtonScrollDown) ButtonScrollDown->gameObject()->SetActive(ScrollValue() > kScrolledUp);
}

ChatMessageView* ChatManagerView::FillCell(engine::ui::ListView& list, const ChatLogEntry& entry) {
    auto* cell = ChatMessageView::CellFor(list, CellTemplate, ChatMessageView::IdentifierOf(entry.Kind));
    if (cell) cell->SetText(entry, LogWidth());
    return cell;
}

// --- Private messages and shares ---

void ChatManagerView::ListenerForPrivateReceiver(Domain::Chat::FriendChatMessage message) {
    auto* world = GameController::Instance();
    if (!world) return;
    // The player's own message must not mark a friend as unread or make the player the last
    // private sender.
    if (world->CurrentUserProfile && message.FromUser == world->CurrentUserProfile->UserUniqueId()) return;
    Social::LastPrivateSender::Note(message.FromUser);
    Social::MarkFriendUnread(message.FromUser, true);
}

void ChatManagerView::ListenerGetReferralLink(std::string link) {
    // The snapshot's own level ends with its answer; with a window open nothing is shared.
    LoadingShortTransition::EndLoading();
    if (auto* popups = PopupController::Instance(); popups && popups->CurrentPopupTransition()) return;
    auto* world = GameController::Instance();
    // Set here and taken back in ShareSnapshot after the capture. Any new way out of that routine
    // has to take it back too.
    if (world && world->UserCharacterController) world->UserCharacterController->LostFocus = true;
    std::error_code ignored;
    // ShareSnapshot takes the file's existence as the sign that the capture has landed, so an
    // older snapshot must be gone first. A failed removal, such as when there is no file yet, is
    // ignored.
    std::filesystem::remove(services::Registry::Capture().PathOf(SNAPSHOT_FILE), ignored);
    StartRoutine(ShareSnapshot(std::move(link)));
}

engine::Routine ChatManagerView::ShareSnapshot(std::string link) {
    auto* world = GameController::Instance();
    if (world) {
        // The views are hidden before the wait so that they are out of the picture when it is
        // taken. They come back below whether or not the capture worked.
        world->SetStatusOfChatView(false, true);
        world->SetStatusOfTopView(false);
    }
    co_await engine::RealSeconds(0.4);
    auto& capture = services::Registry::Capture();
    const auto path = capture.PathOf(SNAPSHOT_FILE);
    bool captured = capture.Capture(std::string(SNAPSHOT_FILE));
    // A capture that never lands gives up, so taps on the world are not dead for the rest of the run.
    if (captured) {
        co_await Social::WaitForCapture(path, CaptureWaitSeconds);
        std::error_code error;
        // The wait can also end by running out of time, so the file itself decides whether there
        // is something to share.
        captured = std::filesystem::exists(path, error);
    }
    if (captured) {
        const std::string text = ChatTexts.snapshotShare + link + " ";
        services::Registry::Share().Share({Social::ApplicationDisplayName, text, text, path});
    }
    // Fetched again, because the world may have been replaced or removed during the waits.
    world = GameController::Instance();
    if (world) {
        if (world->UserCharacterController) world->UserCharacterController->LostFocus = false;
        world->SetStatusOfChatView(true, true);
        world->SetStatusOfTopView(true);
    }
    co_await engine::RealSeconds(0.2);
}

// --- Keyboard ---

engine::ui::Canvas* ChatManagerView::Canvas() {
    if (!_canvas) _canvas = gameObject()->GetComponentInParent<engine::ui::Canvas>();
    return _canvas.Get();
}

void ChatManagerView::UpdateKeyboardHeight(int keyboardHeight) {
    _keyboardHeight = static_cast<float>(keyboardHeight);
    auto* world = GameController::Instance();
    // The height is published before the checks below, so it is also known where the panel does
    // not move, such as in edit mode.
    if (world) world->KeyBoardHeight.SetValue(_keyboardHeight);
    auto* router = PageRouter::Instance();
    const auto& page = router ? router->CurrentPageTransition() : nullptr;
    if (!page || page->PageId() < 0 || (world && world->IsEditMode())) return;
    auto* camera = engine::Camera::Main(*scene());
    if (!camera) return;
    // The difference of two screen points turns the height into world units, and the camera's own
    // position drops out: if the keyboard's top maps to y = 4 and the screen's bottom to y = 1, kh
    // is 3.
    const float kh =
        camera->ScreenToWorldPoint({0, _keyboardHeight, 0}).y - camera->ScreenToWorldPoint({0, 0, 0}).y;
    // Only a keyboard opened for the message field lifts the panel. If that field is not focused,
    // whatever the height, the layout goes back to the one without a keyboard.
    if (MessageInput && MessageInput->isFocused()) {
        if (world) world->IsKeyShowing = true;
        SetUsable(ButtonExpand.Get(), false);
        if (ButtonExpandImage) ButtonExpandImage->SetEnabled(false);
        if (ButtonShowShort) ButtonShowShort->gameObject()->SetActive(false);
        UpdateMessageInputPosition();
        _cameraMovingWithChatKeyBroad.SetValueAndForceNotify(CAMERA_DEFAULT_VALUE - kh);
        if (TopUiAnimator) TopUiAnimator->Play("HideTopUI");
        return;
    }
    LayOutWithoutKeyboard(world);
}

// Unlike UpdateKeyboardHeight(0), this asks for no page, edit mode or camera, so the layout is put
// back even where that call would return early.
void ChatManagerView::ResetKeyboardHeight() {
    _keyboardHeight = 0;
    auto* world = GameController::Instance();
    if (world) world->KeyBoardHeight.SetValue(0.0f);
    LayOutWithoutKeyboard(world);
}

void ChatManagerView::LayOutWithoutKeyboard(GameController* world) {
    SetUsable(ButtonExpand.Get(), true);
    if (ButtonExpandImage) ButtonExpandImage->SetEnabled(true);
    if (ButtonShowShort) ButtonShowShort->gameObject()->SetActive(true);
    _cameraMovingWithChatKeyBroad.SetValueAndForceNotify(CAMERA_DEFAULT_VALUE);
    if (PanelContent) PanelContent->anchoredPosition = {0, 0};
    if (world) world->IsKeyShowing = false;
    if (TopUiAnimator) TopUiAnimator->Play("ShowTopUI");
}

void ChatManagerView::UpdateMessageInputPosition() {
    if (!PanelContent || !MessageInput || !MessageInput->simulateMobile) return;
    auto* canvas = Canvas();
    // The keyboard's height is in screen pixels and the panel's position in canvas units, so 600
    // pixels at a scale of 2 lift it by 300. Without a canvas, or with a scale of 0, the factor is
    // 1 and nothing is divided by zero.
    const float scale = canvas && canvas->scaleFactor() > 0 ? canvas->scaleFactor() : 1;
    PanelContent->anchoredPosition = {0, _keyboardHeight / scale};
}

// Saves the position of the field itself, not of the panel, which LayOutWithoutKeyboard returns to
// 0. It must run before RestoreOriginalMessageInputPosition, which writes back whatever was saved
// last.
void ChatManagerView::UpdateOriginalMessageInputPosition() {
    if (MessageInput)
        if (auto* rect = dynamic_cast<engine::RectTransform*>(MessageInput->transform()))
            _originalInputPosition = rect->anchoredPosition;
}

void ChatManagerView::RestoreOriginalMessageInputPosition() {
    if (MessageInput)
        if (auto* rect = dynamic_cast<engine::RectTransform*>(MessageInput->transform()))
            rect->anchoredPosition = _originalInputPosition;
}

void ChatManagerView::SetChatContentSize(float height, float changeHeight) {
    if (ListContent) ListContent->sizeDelta = {ListContent->sizeDelta.x, height};
    if (LogBackground) LogBackground->sizeDelta = {LogBackground->sizeDelta.x, height + 50};
    if (ListContent) ListContent->anchoredPosition = {0, -5};
    // Shifting by the change in height moves the view along with the content: from position 200, a
    // growth of 40 leads to 240, and a negative change moves it back.
    if (ListView) ListView->SetScrollPosition(ListView->scrollPosition() + changeHeight);
}
