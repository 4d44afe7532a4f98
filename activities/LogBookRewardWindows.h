#pragma once
// What a complete log-book group or a gift gives: an avatar item or a piece of furniture, or a whole avatar
// set. The reward is already granted when the window opens; collecting closes it and tells the opener, and
// each can share a screenshot with an invite link.

#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>

#include "engine/core/Object.h"
#include "engine/graphics/Animator.h"
#include "engine/routines/Routine.h"
#include "engine/rx/Observer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "net/Domain/Avatar/AvatarItem.h"
#include "net/Domain/CreateAvatar/CreateAvatar.h"
#include "net/Domain/Environment/FurnitureData.h"
#include "net/Domain/Gift/GiftSewers.h"
#include "protocol/protocol.pb.h"
#include "shell/navigation/InstantWindow.h"
#include "shop/SetRewardWindow.h"
#include "social/RewardShare.h"

// The state every reward window plays once it is filled.
inline constexpr std::string_view OPEN_REWARD_ANIMATION = "OpenRewardWindowCurrency";
// A reward window's animator on `root`, holding that one opening state.
engine::Animator* AddRewardOpeningAnimator(engine::GameObject& root);

// An avatar item or a furniture piece with its name, story and picture; furniture wins when both come.
class LogBookItemRewardWindow : public InstantWindow {
public:
    engine::Ref<engine::ui::Button> _buttonComplete, _buttonShare;
    engine::Ref<engine::ui::Text> _textNameItem, _textDescriptionItem;
    engine::Ref<engine::ui::Image> _imageOfItem;
    engine::Ref<engine::GameObject> _imageHolder;
    engine::Ref<engine::Animator> animator;

protected:
    void BuildWindow(const char* title);
    // Fills the window from the reward, sounds and plays the opening.
    void Show(const std::shared_ptr<Domain::Avatar::AvatarItem>& avatarItem,
              const std::shared_ptr<Domain::Environment::FurnitureData>& furniture);
    // Closes the top window, then tells the opener.
    virtual void Collect() = 0;
    virtual Social::RewardShare ShareOf() const = 0;

private:
    void ShareMethod();
};

class SubPageFishingCategoryRewardView : public LogBookItemRewardWindow {
public:
    void Bind(engine::rx::Observer<::RarityCategory> collecetSubject, ::RarityCategory fishCategory,
              std::shared_ptr<Domain::Avatar::AvatarItem> avatarItem,
              std::shared_ptr<Domain::Environment::FurnitureData> furnitureData);

protected:
    void Build() override;
    void Collect() override;
    Social::RewardShare ShareOf() const override;

private:
    std::optional<engine::rx::Observer<::RarityCategory>> _collectSubject;
    ::RarityCategory _category = ::TRASH;
};

class SubPageRewardFurnitureOrAvatarView : public LogBookItemRewardWindow {
public:
    void Bind(engine::rx::Observer<uint64_t> collectSubject, GiftSewerReward giftReward);

protected:
    void Build() override;
    void Collect() override;
    Social::RewardShare ShareOf() const override;

private:
    std::optional<engine::rx::Observer<uint64_t>> _collectSubject;
    uint64_t _giftId = 0;
};

// A whole avatar set; collecting closes it and tells the opener which category it rewarded.
class SubPageLogBookRewardSetView : public SetRewardWindow {
public:
    engine::Ref<engine::ui::Button> _closeButton, _shareButton;

    void Bind(engine::rx::Observer<::RarityCategory> collectSubject, ::RarityCategory rewardCategory,
              Domain::CreateAvatar::CreateAvatarSet createAvatarSet);
    void InitClickEvent();

protected:
    void Build() override;

private:
    void Collect();
    void ShareMethod();

    std::optional<engine::rx::Observer<::RarityCategory>> _collectSubject;
    ::RarityCategory _rewardCategory = ::TRASH;
};
