/*
 * Fills and runs the reward windows that open after a log-book claim or a collected gift. An
 * opener binds a window with an observer and the reward; the bind stores the observer, plays the
 * catch sound and shows the reward. The collect button closes the top window and then sends the
 * stored category or gift id back through that observer, which is how the book window learns which
 * group to mark as claimed. The two item windows share one layout and one fill routine and differ
 * in the key they report and in their share lines, while the set window extends the shop's set
 * window.
 */
#include "activities/LogBookRewardWindows.h"

#include <algorithm>
#include <cctype>
#include <string>
#include <utility>

#include "activities/LogBookTexts.h"
#include "engine/core/GameObject.h"
#include "engine/graphics/AnimatorController.h"
#include "engine/pool/ObjectPool.h"
#include "foundation/CommonSoundType.h"
#include "foundation/SoundPlayer.h"
#include "foundation/StringExtension.h"
#include "shell/SpriteLoader.h"
#include "shell/navigation/Windows.h"
#include "shell/ui/Kit.h"
#include "shell/ui/KitLandscape.h"

namespace {

namespace ui = Kit::ui;
using Kit::Theme;
const auto& R = LogBookTexts.rewards;

void PlayCaughtAFish() {
    if (auto* player = Sound::SoundPlayer::Instance())
        player->PlayCommonSound(Sound::CommonSoundType::Caught_A_Fish);
}

// The windows' one opening state; no clip, so the state holds once played.
constexpr const char* RewardController = R"({"name": "LogBookReward", "layers": [{"name": "Base Layer",
    "default": "Idle", "states": [{"name": "Idle"}, {"name": "OpenRewardWindowCurrency"}]}]})";
// The controller text above names no sprite, so the lookup handed to FromJson can answer null for
// whatever it is asked.
std::shared_ptr<engine::Sprite> NoSprites(std::string_view) {
    return nullptr;
}

}  // namespace

// Adds a new component at each call, so it belongs in a window's build and not in its bind, which
// can run again.
engine::Animator* AddRewardOpeningAnimator(engine::GameObject& root) {
    auto* animator = root.AddComponent<engine::Animator>();
    animator->SetController(engine::AnimatorController::FromJson(RewardController, NoSprites));
    return animator;
}

// ---- the item windows

void LogBookItemRewardWindow::BuildWindow(const char* title) {
    // Sets the refs that Show writes to, so a derived Build has to call this before the first
    // bind.
    auto window = Kit::LandscapeWindow(*this, 600, 520).Title(title);
    auto body = window.Body();
    auto holder = ui::Panel(body, "ImageHolder").Prefer(160, 160);
    _imageHolder = holder.gameObject();
    _imageOfItem = ui::Picture(holder, "ImageOfItem").Anchor(ui::Fill).Preserve().Decor().component();
    _textNameItem =
        ui::Text(body, "TextNameItem").Rich().Style(Kit::Text::Heading).Prefer(-1, 44).component();
    _textDescriptionItem = ui::Text(body, "TextDescriptionItem")
                               .Rich()
                               .Wrap(true)
                               .Style(Kit::Text::Detail)
                               .Prefer(-1, 70)
                               .component();
    auto buttons = Kit::ButtonRow(body);
    _buttonShare = Kit::Secondary(buttons, "ButtonShare")
                       .Label(R.share)
                       .OnClick(this, &LogBookItemRewardWindow::ShareMethod);
    // The lambda goes through the virtual Collect, so the one shared button reports a rarity
    // category in one window and a gift id in the other.
    _buttonComplete =
        Kit::Primary(buttons, "ButtonComplete").Label(R.collect).OnClick(this, [this] { Collect(); });
    animator = AddRewardOpeningAnimator(*gameObject());
}

void LogBookItemRewardWindow::Show(const std::shared_ptr<Domain::Avatar::AvatarItem>& avatarItem,
                                   const std::shared_ptr<Domain::Environment::FurnitureData>& furniture) {
    auto& sprites = SpriteLoader::Instance();
    // With neither reward the texts and the picture stay as they were, yet the sound and the
    // opening still play.
    if (furniture) {
        _textNameItem->SetText(furniture->FurnitureName());
        _textDescriptionItem->SetText(furniture->FurnitureDescription());
        _imageOfItem->SetSprite(
            sprites.LoadFurnitureItem(furniture->ItemType(), furniture->FurnitureThumbnailPath()));
        _imageHolder->SetActive(true);
    } else if (avatarItem) {
        _textNameItem->SetText(avatarItem->ItemName());
        _textDescriptionItem->SetText(avatarItem->StoryDescription());
        _imageOfItem->SetSprite(SpriteLoader::DrawnPart(
            sprites.LoadAvatarItem(avatarItem->ItemType(), avatarItem->ResourceName(), false)));
        _imageHolder->SetActive(true);
    }
    PlayCaughtAFish();
    if (animator) animator->Play(OPEN_REWARD_ANIMATION);
}

// The file name and the lines come from the derived window, asked for at the click.
void LogBookItemRewardWindow::ShareMethod() {
    Social::ShareReward(*this, ShareOf());
}

void SubPageFishingCategoryRewardView::Build() {
    BuildWindow(R.itemTitle);
}

void SubPageFishingCategoryRewardView::Bind(
    engine::rx::Observer<::RarityCategory> collecetSubject, ::RarityCategory fishCategory,
    std::shared_ptr<Domain::Avatar::AvatarItem> avatarItem,
    std::shared_ptr<Domain::Environment::FurnitureData> furnitureData) {
    // A second bind reports to the new opener only.
    _collectSubject = std::move(collecetSubject);
    _category = fishCategory;
    Show(avatarItem, furnitureData);
}

// Closing comes first because CloseTop takes whatever window is on top. If the opener were told
// first and opened another window in reply, that one would be closed and this one would stay.
void SubPageFishingCategoryRewardView::Collect() {
    Windows::CloseTop();
    if (_collectSubject) _collectSubject->OnNext(_category);
}

Social::RewardShare SubPageFishingCategoryRewardView::ShareOf() const {
    Social::RewardShare share{::Request_ReferralLink_Source_SHARE_REWARD_FISH, R.fishFile, R.fishSubject,
                              R.fishText};
    // No words follow the link in the body; the fish line stands wholly before it.
    share.TextAfter = "";
    return share;
}

void SubPageRewardFurnitureOrAvatarView::Build() {
    BuildWindow(R.giftTitle);
}

void SubPageRewardFurnitureOrAvatarView::Bind(engine::rx::Observer<uint64_t> collectSubject,
                                              GiftSewerReward giftReward) {
    _collectSubject = std::move(collectSubject);
    // The gift's own id is the key Collect sends back, so the opener can tell which gift was
    // taken.
    _giftId = giftReward.UniqueID;
    Show(giftReward.AvatarItem, giftReward.FurnitureData);
}

void SubPageRewardFurnitureOrAvatarView::Collect() {
    Windows::CloseTop();
    if (_collectSubject) _collectSubject->OnNext(_giftId);
}

Social::RewardShare SubPageRewardFurnitureOrAvatarView::ShareOf() const {
    // The link leads both lines here.
    Social::RewardShare share{::Request_ReferralLink_Source_SHARE_REWARD_FISH, R.giftFile, "", ""};
    // With both leading strings empty, the subject is the link followed by giftSubjectAfter and
    // the body is the link followed by giftTextAfter. Each of those begins with a space that parts
    // it from the link.
    share.SubjectAfter = R.giftSubjectAfter;
    share.TextAfter = R.giftTextAfter;
    return share;
}

// ---- the set window

void SubPageLogBookRewardSetView::Build() {
    // BuildSetWindow supplies the window itself; only the button row and the opening animator are
    // added here.
    auto buttons = Kit::ButtonRow(BuildSetWindow(R.setTitle, 580).Body());
    _shareButton = Kit::Secondary(buttons, "ButtonShare")
                       .Label(R.share)
                       .OnClick(this, &SubPageLogBookRewardSetView::ShareMethod);
    _closeButton = Kit::Primary(buttons, "ButtonComplete")
                       .Label(R.collect)
                       .OnClick(this, &SubPageLogBookRewardSetView::Collect);
    animator = AddRewardOpeningAnimator(*gameObject());
}

void SubPageLogBookRewardSetView::Bind(engine::rx::Observer<::RarityCategory> collectSubject,
                                       ::RarityCategory rewardCategory,
                                       Domain::CreateAvatar::CreateAvatarSet createAvatarSet) {
    _collectSubject = std::move(collectSubject);
    _rewardCategory = rewardCategory;
    PlayCaughtAFish();
    InitClickEvent();
    ShowSet(std::move(createAvatarSet));
}

// The buttons are bound once when the window is built; they read the observer of the latest bind.
void SubPageLogBookRewardSetView::InitClickEvent() {}

// Reports the category given at the bind, since the set itself does not go back to the opener.
void SubPageLogBookRewardSetView::Collect() {
    Windows::CloseTop();
    if (_collectSubject) _collectSubject->OnNext(_rewardCategory);
}

// The link source is the invite one here, where both item windows use the fish one.
void SubPageLogBookRewardSetView::ShareMethod() {
    // Subject and text are the same line here.
    Social::ShareReward(
        *this, {::Request_ReferralLink_Source_SHARE_REWARD_INVITE, R.setFile, R.setSubject, R.setSubject});
}
