/*
 * Lays out and fills the invite page and its reward windows, and carries two server round trips:
 * claiming the referral reward and asking for a referral link. Build creates the widgets and
 * stores references to them, and Bind writes values through those references, so Build has to run
 * first. On the invite page a press opens a loading level and sends a request; the answer's
 * listener ends that level and then opens a window, a messenger link or the share sheet. The coin
 * windows share one base for layout and balance. The reward set window shares a captured picture,
 * so its share is a routine that waits for a file.
 */
#include "social/InviteRewardWindows.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <system_error>

#include "engine/core/GameObject.h"
#include "engine/graphics/Animator.h"
#include "engine/graphics/AnimatorController.h"
#include "engine/pool/ObjectPool.h"
#include "engine/tween/Tweens.h"
#include "foundation/CompositeFormat.h"
#include "foundation/Listen.h"
#include "foundation/NodeFactory.h"
#include "foundation/SoundPlayer.h"
#include "foundation/StringExtension.h"
#include "net/EventCenter.h"
#include "net/QMGameEvent.h"
#include "net/SocketHandler.h"
#include "services/Registry.h"
#include "shell/navigation/PopupController.h"
#include "shell/navigation/Windows.h"
#include "shell/overlays/LoadingShortTransition.h"
#include "shell/ui/Kit.h"
#include "shell/ui/KitLandscape.h"
#include "social/ChatSubPageTransitions.h"
#include "social/ChatTexts.h"
#include "social/ReferralLinkQueue.h"
#include "world/GameController.h"
#include "world/hud/CurrencyView.h"

namespace {

namespace ui = Kit::ui;
using Kit::Theme;
using Social::InviteTexts;

// Without a sound player the call does nothing, so the windows still bind and show their rewards
// silently.
void PlaySound(Sound::CommonSoundType type) {
    if (auto* sound = Sound::SoundPlayer::Instance()) sound->PlayCommonSound(type);
}

// The reward window's one state; no clip, so the state holds once played.
constexpr const char* RewardController = R"({"name": "RewardWindow", "layers": [{"name": "Base Layer",
    "default": "Idle", "states": [{"name": "Idle"}, {"name": "OpenRewardWindowCurrency"}]}]})";
// The controller loader takes a sprite lookup. The JSON above names no sprites, so a lookup that
// answers null for any name is enough.
std::shared_ptr<engine::Sprite> NoSprites(std::string_view) {
    return nullptr;
}

}  // namespace

// --- The invite page ---

float SubPageFriendListInviteFacebookView::ProgressFill(int64_t count, int64_t maximum) {
    if (maximum <= 0) return 0;
    // The division runs in double because large 64-bit counts would lose digits as floats before
    // the ratio is taken. 3 of 10 gives 0.3, and 12 of 10 gives 1.2, which is held to 1.
    return std::clamp(static_cast<float>(static_cast<double>(count) / static_cast<double>(maximum)), 0.0f,
                      1.0f);
}

void SubPageFriendListInviteFacebookView::Build() {
    const auto& T = InviteTexts;
    auto window = Kit::LandscapeWindow(*this, 640, 600).Title(T.inviteTitle).Text(T.inviteBody);
    auto body = window.Body();
    auto progress = ui::Panel(body, "Progress").Prefer(560, 40);
    auto track = ui::Panel(progress, "Track").Anchor(ui::Fill).Fill(Theme::GaugeTrack);
    _progressImage = Kit::GaugeBar(track, "ProgressFill").component();
    _progressText = ui::Text(progress, "ProgressText").Anchor(ui::Fill).Style(Kit::Text::Label).component();
    auto claimRow = Kit::ButtonRow(body, "ClaimRow");
    auto claim = Kit::Primary(claimRow, "ButtonClaim")
                     .Label(T.claim)
                     .OnClick(this, &SubPageFriendListInviteFacebookView::OnClaim);
    _buttonClaim = claim.component();
    // The notice is a child of the claim button, so its top right anchor is the button's corner
    // and it moves with the button. Bind decides whether it shows.
    _rewardNotice = ui::Picture(claim, "RewardNotice")
                        .Anchor(ui::TopRight)
                        .Size(22, 22)
                        .Colour(Theme::Warning)
                        .Decor()
                        .component();
    // One pass for each reward text: row 0 gets the plain invite button, row 1 the messenger one.
    // The conditional after the buttons picks the field to assign, so a third entry in the array
    // would overwrite _buttonMessengerInvite.
    for (size_t i = 0; i < _rewardTexts.size(); ++i) {
        auto row = ui::Row(body, "Reward" + std::to_string(i))
                       .Spacing(12)
                       .Align(engine::ui::TextAnchor::MiddleCenter)
                       .Prefer(560, 60);
        auto button = i == 0 ? Kit::Primary(row, "ButtonInvite")
                                   .Label(T.invite)
                                   .OnClick(this, [this] { AskForLink(true); })
                             : Kit::Brand(row, "ButtonMessengerInvite", Theme::Facebook)
                                   .Label(T.messengerInvite)
                                   .OnClick(this, [this] { AskForLink(false); });
        (i == 0 ? _buttonInvite : _buttonMessengerInvite) = button.component();
        _rewardTexts[i] = Kit::CoinLabel(row, "RewardText").component();
        ui::Text(row, "RewardEach")
            .Value(T.rewardEach)
            .Wrap(true)
            .Size(Theme::SmallSize - 4)
            .Colour(Theme::Muted)
            .Prefer(200, 52);
    }
    _buttonClose = Kit::Close(window);
}

void SubPageFriendListInviteFacebookView::Bind() {
    // Bind can run again on the same page. Subscribing while the list is empty keeps one listener,
    // so one reward answer does not open two reward windows.
    if (_listeners.empty()) {
        _listeners.push_back(Listen(QMGameEvent::GAME_GET_REFERRAL_REWARD, this,
                                    &SubPageFriendListInviteFacebookView::ListenerGetReferralReward));
    }
    auto* world = GameController::Instance();
    const int64_t count = world ? world->UserReferralCount : 0;
    const int64_t maximum = world ? world->ReferralCountMax : 0;
    _progressText->SetText(Utils::Format(InviteTexts.progressFormat, count, maximum));
    _progressImage->SetFillAmount(ProgressFill(count, maximum));
    const std::string reward =
        Utils::Format(VALUE_OF_INVITE_REWARD, world ? world->ReferralRewardForFriend : 0);
    for (const auto& text : _rewardTexts) text->SetText(reward);
    _rewardNotice->gameObject()->SetActive(false);
    // The page goes back to its unclaimable state first: notice hidden, pulse stopped, flag
    // cleared. The early returns below can then leave without undoing what an earlier Bind had
    // switched on.
    _pulse.Kill();
    _claimable = false;
    const bool full = count == maximum;
    _buttonClaim->SetInteractable(full);
    if (!full) return;
    // The reward has already been taken, so the count text gives way to the completed text.
    // Returning here leaves _claimable false and the notice hidden.
    if (world && world->RewardReferralStatue) {
        _progressText->SetText(InviteTexts.completed);
        _progressImage->SetFillAmount(1);
        return;
    }
    _claimable = true;
    _rewardNotice->gameObject()->SetActive(true);
    // One cycle fades the notice out over 0.2 and back in over 0.2. Bind, the reward answer and
    // OnDestroy each kill the sequence, and IsNoticePulsing reports whether it is active.
    _pulse = engine::tween::NewSequence();
    _pulse.Append(engine::tween::Fade(_rewardNotice.Get(), 0, 0.2f))
        .Append(engine::tween::Fade(_rewardNotice.Get(), 1, 0.2f));
    _pulse.SetLoops(-1).SetLink(this);
}

void SubPageFriendListInviteFacebookView::OnDestroy() {
    _pulse.Kill();
    _listeners.clear();
}

void SubPageFriendListInviteFacebookView::OnClaim() {
    // The flag, not the button's interactable state, decides whether a request goes out. Once the
    // reward has arrived the button can still be pressed, but the listener has cleared the flag
    // and the press ends here.
    if (!_claimable) return;
    LoadingShortTransition::StartLoading(true);
    if (auto* socket = SocketHandler::Instance()) socket->SendRequestGetReferralReward();
}

void SubPageFriendListInviteFacebookView::AskForLink(bool normal) {
    LoadingShortTransition::StartLoading(true);
    // The answer may come after the page is destroyed, so the callback holds a Ref and tests it
    // instead of keeping a bare this. The branch is written to _isNormalReferralLink when the
    // answer arrives, not at the press: with an invite press and a messenger press both waiting,
    // each callback brings its own value.
    engine::Ref<SubPageFriendListInviteFacebookView> self(this);
    // The answer to this press reaches this page alone, with the branch the press chose.
    Social::ReferralLinkQueue::Enter(self, [self, normal](const std::string& link) {
        if (!self) return;
        self->_isNormalReferralLink = normal;
        self->ListenerGetReferralLink(link);
    });
    // Sent after the page has entered the queue, so that an answer finds its entry already
    // waiting.
    if (auto* socket = SocketHandler::Instance())
        socket->SendRequestGetReferralLink(normal ? Request_ReferralLink_Source_FRIEND_LIST_INVITE
                                                  : Request_ReferralLink_Source_FRIEND_LIST_MESSENGER);
}

void SubPageFriendListInviteFacebookView::ListenerGetReferralLink(std::string link) {
    LoadingShortTransition::EndLoading();
    if (!_isNormalReferralLink) {
        // The services build the deep link with its query percent-encoded.
        services::Registry::Links().Open(services::Registry::Social().MessengerShareLink(link));
        return;
    }
    // The link is put in front of both the subject and the text. The last field, which the reward
    // set's share fills with a picture path, stays empty here.
    services::Registry::Share().Share(
        {Social::ApplicationDisplayName, link + InviteTexts.shareSubject, link + InviteTexts.shareText, {}});
}

void SubPageFriendListInviteFacebookView::ListenerGetReferralReward(
    Domain::CreateAvatar::CreateAvatarSet set) {
    LoadingShortTransition::EndLoading();
    // The claim is closed locally as soon as the reward arrives. Setting the flag on the world
    // controller makes a later Bind take the completed branch without asking the server.
    _claimable = false;
    _pulse.Kill();
    if (auto* world = GameController::Instance()) world->RewardReferralStatue = true;
    Windows::Open<SubPageFriendListReferralRewardSetTransition>(std::move(set));
}

// --- The coin windows ---

void CoinRewardWindowBase::BuildCoinWindow(const char* title, bool withDetail) {
    // The detail text needs 80 units more height, 460 against 380. Without it _detailText stays
    // unset, so a window built that way must not write to it.
    auto window = Kit::LandscapeWindow(*this, 600, withDetail ? 460 : 380).Title(title);
    auto body = window.Body();
    auto tab = ui::Panel(body, "CoinTab").Prefer(520, 36);
    _coinTabFactory = tab.gameObject()->AddComponent<NodeFactory>();
    // The template runs when the factory makes its instance, after this method may have returned.
    // It therefore works from the root it is given and captures nothing.
    _coinTabFactory->_template = engine::Template("CoinTab", [](engine::GameObject& root) {
        auto row = ui::Wrap(root).Anchor(ui::Fill);
        auto amount = Kit::CoinLabel(
            ui::Row(row, "Row").Anchor(ui::Fill).Align(engine::ui::TextAnchor::MiddleRight), "Balance");
        root.AddComponent<CurrencyView>()->_currencyText = amount.component();
    });
    _amountText = ui::Text(body, "AmountText").Style(Kit::Text::Prize).Prefer(520, 70).component();
    if (withDetail)
        _detailText =
            ui::Text(body, "DetailText").Style(Kit::Text::Detail).Wrap(true).Prefer(520, 90).component();
    auto buttons = Kit::ButtonRow(body);
    Kit::Primary(buttons, "ButtonOk").Label(InviteTexts.ok).OnClick(this, [] { Windows::CloseTop(); });
    _buttonClose = Kit::Close(window);
}

// Goes through the factory to reach the view and answers null when the factory, its instance or
// the component is missing. Callers have to test the result.
CurrencyView* CoinRewardWindowBase::CoinTab() {
    auto* node = _coinTabFactory ? _coinTabFactory->Instance() : nullptr;
    return node ? node->GetComponent<CurrencyView>() : nullptr;
}

void CoinRewardWindowBase::ShowAmount(int64_t amount) {
    _buttonClose->gameObject()->SetActive(true);
    engine::Ref<CoinRewardWindowBase> self(this);
    auto* world = GameController::Instance();
    if (world && world->CurrencyViewModel) {
        // Setting the serial disposable drops the previous subscription, so binding the window
        // twice still leaves one follower of the balance. The tab is looked up at each change, not
        // stored.
        _balance.Set(world->CurrencyViewModel->ChangeGoldAsObservable().Subscribe([self](int64_t coins) {
            if (!self) return;
            if (auto* tab = self->CoinTab()) tab->SetCurrency(coins);
        }));
    }
    PlaySound(Sound::CommonSoundType::Coin_Splash_Reward);
    _amountText->SetText("+" + Utils::StringExtension::ToMoneyTypeB(amount));
}

void SubPageFriendListAcceptingCoinRewardView::Build() {
    BuildCoinWindow(InviteTexts.coinTitle, true);
}

void SubPageFriendListAcceptingCoinRewardView::Bind(int32_t acceptingCoinReward) {
    ShowAmount(acceptingCoinReward);
    _detailText->SetText(Utils::Format(
        FORMAT_STRING_COIN, Utils::StringExtension::ToMoneyTypeB(static_cast<int64_t>(acceptingCoinReward))));
}

void SubPageFriendListCoinBatchRewardView::Build() {
    BuildCoinWindow(InviteTexts.coinBatchTitle, false);
}

void SubPageFriendListCoinBatchRewardView::Bind(const Domain::Friend::FacebookFriendCoinBatch& batch) {
    ShowAmount(batch.FBBatchTotalCoin);
}

// --- The referral reward set ---

void SubPageFriendListReferralRewardSetView::Build() {
    const auto& T = InviteTexts;
    auto window = BuildSetWindow(T.rewardSetTitle, 620);
    auto buttons = Kit::ButtonRow(window.Body());
    _buttonShare = Kit::Primary(buttons, "ButtonShare")
                       .Label(T.share)
                       .OnClick(this, &SubPageFriendListReferralRewardSetView::OnShare);
    // This close button ends the whole popup stack through the popup controller, unlike the coin
    // windows' OK button, which closes the top window alone.
    _buttonClose = Kit::Close(window, this, [] {
        if (auto* popups = PopupController::Instance()) popups->CloseAllStartAsRoutine();
    });
    animator = gameObject()->AddComponent<engine::Animator>();
    animator->SetController(engine::AnimatorController::FromJson(RewardController, NoSprites));
}

void SubPageFriendListReferralRewardSetView::Bind(Domain::CreateAvatar::CreateAvatarSet set) {
    PlaySound(Sound::CommonSoundType::Caught_A_Fish);
    InitClickEvent();
    ShowSet(std::move(set));
}

void SubPageFriendListReferralRewardSetView::InitClickEvent() {}

void SubPageFriendListReferralRewardSetView::OnShare() {
    Social::ReferralLinkQueue::AskFor(this, Request_ReferralLink_Source_SHARE_REWARD_INVITE);
}

void SubPageFriendListReferralRewardSetView::ListenerGetReferralLink(std::string link) {
    auto& capture = services::Registry::Capture();
    std::error_code ignored;
    // A picture left from an earlier share has the same name and would satisfy the existence check
    // in ShareMethod at once, so it is removed before the new capture. The error code overload
    // keeps a missing file from throwing.
    std::filesystem::remove(capture.PathOf(std::string(SHARE_FILE)), ignored);
    LoadingShortTransition::EndLoading();
    StartRoutine(ShareMethod(std::move(link)));
}

// The link is taken by value because the routine suspends while it waits; a reference could
// outlive the caller's string.
engine::Routine SubPageFriendListReferralRewardSetView::ShareMethod(std::string link) {
    auto& capture = services::Registry::Capture();
    const auto path = capture.PathOf(std::string(SHARE_FILE));
    bool captured = capture.Capture(std::string(SHARE_FILE));
    // A capture that never lands gives up rather than waiting for ever.
    if (captured) {
        co_await Social::WaitForCapture(path, CaptureWaitSeconds);
        std::error_code error;
        // The wait can end by running out of time, so the file itself decides whether there is
        // something to share. When the capture was refused or no file appeared, the routine ends
        // without opening the share sheet.
        captured = std::filesystem::exists(path, error);
    }
    if (!captured) co_return;
    const std::string text = InviteTexts.rewardShare + link + " ";
    services::Registry::Share().Share({Social::ApplicationDisplayName, text, text, path});
}
