#pragma once
// The landing page, shown while no room is joined or after a failed join: the player's figure standing
// with its name over it, the gifts of the login answer to claim, and a word on how to go on. The camera
// slides aside, the chat hides and the header shows while it is up.

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <utility>

#include "characters/AvatarViewModel.h"
#include "characters/NPCCharacterController.h"
#include "characters/UserCharacterController.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/rx/Disposable.h"
#include "engine/rx/Subject.h"
#include "engine/ui/Text.h"
#include "net/Domain/Gift/GiftSewers.h"
#include "net/EventCenter.h"
#include "net/Factory/ErrorType.h"
#include "world/page/IGameWorldHomePageViewModel.h"

class GameWorldLostPageView : public engine::Component {
public:
    // Where the page's camera goes, and how fast.
    static constexpr float CameraSlideLocalX = 1.45f;
    static constexpr float CameraSlideSeconds = 0.2f;

    // The page's parts; built with the page when no template set them.
    engine::Ref<Characters::NPCCharacterController> NpcCharacterController;
    engine::Ref<::UserCharacterController> UserCharacterController;
    engine::Ref<engine::Transform> ItemTransform;
    engine::Ref<engine::ui::Text> HintText;

    // Called once after the page is made. `errorType` is the screen description's to show; the page
    // itself does not use it.
    void Bind(std::shared_ptr<IGameWorldHomePageViewModel> subPageViewModel,
              Networks::Factory::ErrorType errorType);
    // Places every gift of the world controller's list that has a template, keyed by gift id.
    void ShowGiftsWhenLogin();
    void ListenerGameGiftSewerReward(const GiftSewerReward& giftSewerReward);
    void ListenerGameSettingChangeUsernameResult(
        const std::pair<Networks::Factory::ErrorType, std::string>& result);
    // The standing figure takes the model's items and skin.
    void UpdateCharacterMoving(const IAvatarViewModel& model);

    const std::shared_ptr<IGameWorldHomePageViewModel>& ViewModel() const { return _viewModel; }
    Networks::Factory::ErrorType BoundErrorType() const { return _errorType; }
    // The placed gift objects by id; an entry stays after its object is gone.
    const std::map<uint64_t, engine::Ref<engine::GameObject>>& DictionaryGifts() const {
        return _dictionaryGifts;
    }
    // The reward windows report the collected gift's id here.
    const engine::rx::Subject<uint64_t>& CollectRewardSubject() const { return _collectRewardSubject; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void BuildPage();
    // The look the page follows: the page view model's, or the world controller's before a world page
    // made one.
    std::shared_ptr<IAvatarViewModel> AvatarViewModelOf(const IGameWorldHomePageViewModel* viewModel) const;
    void ShowPlayerOnStandingCharacter(const IAvatarViewModel& model);
    void OpenRewardWindow(const GiftSewerReward& reward);

    std::shared_ptr<IGameWorldHomePageViewModel> _viewModel;
    Networks::Factory::ErrorType _errorType = Networks::Factory::ErrorType::None;
    std::map<uint64_t, engine::Ref<engine::GameObject>> _dictionaryGifts;
    engine::rx::Subject<uint64_t> _collectRewardSubject;
    engine::rx::CompositeDisposable _subscriptions;
    EventCenter::Subscription _giftListener;
    EventCenter::Subscription _usernameListener;
};
