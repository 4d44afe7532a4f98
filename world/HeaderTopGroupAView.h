#pragma once
// The strip of controls over every world page: the gold and cash tabs, the menu, navigator, zoom, house-edit
// and favourite buttons, and the left column the quest, fishing and free-coin buttons slide into. It also
// keeps what other parts read through it: the current quest log and fish cast, the tutorial-done flags and
// the camera zoom. There is one, made with the shell scene; its widgets are wired in there, and every one of
// them may be missing (tests make a bare header), so each use checks.

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/graphics/Animator.h"
#include "engine/graphics/Camera.h"
#include "engine/rx/Disposable.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "net/Domain/Combat/CombatModels.h"
#include "net/Domain/Enums/DomainEnums.h"
#include "net/Domain/Fishing/FishingBuyBaitResult.h"
#include "net/Domain/IdleCoin/IdleCoinReward.h"
#include "net/Domain/Tutorial/TutorialCompleteModel.h"
#include "net/EventCenter.h"
#include "net/Factory/EnumRoomType.h"
#include "protocol/protocol.pb.h"

class ChatManagerView;
class CurrencyView;
class CurrencyViewFillAndClickView;
class FisingReelBehaviour;
class NodeFactory;

class HeaderTopGroupAView : public engine::Component {
public:
    static constexpr std::string_view QUEST_ANIMATION_NEW = "QuestButtonNew";
    static constexpr std::string_view QUEST_ANIMATION_NORMAL = "QuestButtonNormal";
    static constexpr std::string_view QUEST_ANIMATION_PLAY = "QuestButtonPlay";
    static constexpr std::string_view KEY_FOR_ZOOM_INDEX = "ZoomIndexes";
    static constexpr std::string_view KEY_FOR_ZOOM_VALUE = "ZoomValues";
    // The forest's first monster room.
    static constexpr uint64_t THE_FOREST_ENV_MOB_LV_1_UNIQUE_ID = 11;

    // ---- Set with the scene; never written here.
    engine::Ref<engine::ui::Button> _buttonMenu;
    engine::Ref<engine::ui::Button> _buttonNavigator;
    engine::Ref<engine::ui::Button> _buttonHouseEdit;
    engine::Ref<engine::ui::Button> _buttonZoomView;
    engine::Ref<engine::ui::Button> _buttonFavourite;
    engine::Ref<engine::ui::Button> _buttonQuest;
    engine::Ref<engine::ui::Button> _buttonFishing;
    engine::Ref<engine::ui::Button> _buttonTutorial;
    engine::Ref<engine::ui::Button> _buttonFreeReward;
    engine::Ref<engine::ui::Button> _buttonClickFreeCoin;
    engine::Ref<engine::ui::Image> _imageButtonFavourite;
    std::shared_ptr<engine::Sprite> _spriteFavouriteSelect;
    std::shared_ptr<engine::Sprite> _spriteFavouriteUnSelect;
    engine::Ref<engine::ui::Text> _textFavouriteCount;
    std::shared_ptr<engine::Sprite> _buttonQuestStatusNew;
    std::shared_ptr<engine::Sprite> _buttonQuestStatusOngoing;
    std::shared_ptr<engine::Sprite> _buttonQuestStatusComplete;
    std::shared_ptr<engine::Sprite> _buttonFishingStatusNew;
    std::shared_ptr<engine::Sprite> _buttonFishingStatusOngoing;
    engine::Ref<engine::Animator> _buttonQuestAnimator;
    engine::Ref<engine::Animator> _buttonFishingAnimator;
    engine::Ref<NodeFactory> _goldTabNodeFactory;
    engine::Ref<NodeFactory> _cashTabNodeFactory;
    // Falls back to the world controller's chat panel when the scene set none.
    engine::Ref<::ChatManagerView> _chatManagerView;
    engine::Ref<::FisingReelBehaviour> _fisingReelBehaviour;
    engine::Ref<engine::PixelPerfectCamera> _cameraPixelPerfect;
    engine::Ref<engine::GameObject> _cameraEnvironment;
    // Replaces the stored tutorial step when not NONE; for trying a step by hand.
    Domain::Enums::TutorialState _tutorialBeginStepTest = Domain::Enums::TutorialState::NONE;

    // ---- Read by others.
    const std::array<engine::Vector3, 5>& PositionButtons() const { return _positionButtons; }
    engine::Vector3 HideButtonPosition() const { return _hideButtonPosition; }
    ::FisingReelBehaviour* FishingReelBehaviour() const { return _fisingReelBehaviour.Get(); }
    // The last fish cast received; an empty cast (id 0, NEW) before the first.
    const ::FishCast& CurrentFishCast() const { return _currentFishCast; }
    // The last quest log received; none before the first.
    const std::shared_ptr<QuestLogModel>& CurrentQuestLog() const { return _currentQuest; }
    // The basic tutorial is done.
    bool IsDoneRequestTutorial() const { return _isDoneRequestTutorial; }
    // Always equal to IsDoneRequestTutorial.
    bool IsDoneBasicTutorial() const { return _isDoneBasicTutorial; }
    bool IsDoneQuestTutorial() const { return _isDoneQuestTutorial; }
    // The left column's buttons, top first.
    const std::vector<engine::Ref<engine::GameObject>>& LeftMenuQueue() const { return _leftMenuQueue; }

    // The zoom as it stands.
    int CameraZoomIndex() const { return _cameraZoomIndex; }
    float CameraZoomValue() const { return _cameraZoomValue; }
    float DefaultZoomValue() const { return _defaultZoomValue; }
    int DefaultRatio() const { return _defaultRatio; }
    bool IsRequestingReward() const { return _isRequestingReward; }
    CurrencyViewFillAndClickView* GoldView() const;
    CurrencyView* CashView() const;

    HeaderTopGroupAView();
    ~HeaderTopGroupAView() override;

    // Binds the tabs and the buttons and restores the stored zoom; on every world page change.
    virtual void Bind();
    // The per-room buttons and, inside furniture, the forced zoom; from the world page's first furnishing.
    virtual void JoinEnv(Networks::Factory::EnumRoomType roomType, bool isOwn, bool isHomeInFurniture);
    // Shows (or hides) the controls; showing also redraws the fishing and quest buttons.
    virtual void UpdateUIHeader(bool isShow);
    // Keeps the tutorial flags (the fish flag is not kept), takes the stored step as the tutorial's resume
    // point and shows or hides the controls by the basic flag.
    void SetCurrentTutorialLog(bool isDoneBasicTutorial, bool isDoneQuestTutorial, bool isDoneFishTutorial);
    virtual void ListenerQuestLogUpdate(std::shared_ptr<QuestLogModel> questLog);
    // None counts as the empty cast.
    virtual void ListenerFishCastLogUpdate(std::optional<::FishCast> fishCast);
    // Hides the house-edit and favourite buttons; on every join answer.
    virtual void SetMenuToDefault();
    // The header as a fresh start shows it; on the game's restart.
    virtual void ResetViews();
    void HideButtonTutorial();
    void HideButtonQuest();
    // The gold tab's place: the flying coins read it as screen pixels, which the header's screen-space
    // canvas makes world positions.
    engine::Vector3 GetGoldTabWorldPosition() const;

    // The left column, by the buttons' object names.
    void ShowLeftMenuButton(engine::ui::Button* button);
    void HideLeftMenuButton(engine::ui::Button* button);

    // The event handlers, registered from start to destruction.
    void ListenerTutorialStateUpdate(const Domain::Tutorial::TutorialCompleteModel& model);
    void ListenerIdleCoinStart(int32_t seconds);
    void ListenerIdleCoinEnd();
    void ListenerIdleCoinReward(const Domain::IdleCoin::IdleCoinReward& reward);
    void ListenerHomeFavouriteResult(const std::pair<int32_t, bool>& result);
    void ListenerFishingBuyBaitResult(const FishingBuyBaitResult& result);

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void ApplyZoom(float value);
    void OnClickZoom();
    // Steps the zoom by 0.05 until the rounded-up ratio reaches the default's plus `next`, or falls back to
    // the default outside (0, 10).
    void SearchZoom(int current, int next, bool save);
    void SaveZoom() const;
    float ScreenDefaultZoom() const;

    void OnClickMenu();
    void OnClickNavigator();
    void OnClickHouseEdit();
    void OnClickFavourite();
    void OnClickQuest();
    void OnClickFishing();
    void OnClickFreeCoin();
    static void SetSprite(engine::ui::Button* button, const std::shared_ptr<engine::Sprite>& sprite);
    static void PlayState(engine::Animator* animator, std::string_view state);
    ::ChatManagerView* Chat() const;
    // The current home's settings; none outside a home or before they arrived.
    bool IsOwnHomeSetting(bool& isOwn) const;

    const std::array<engine::Vector3, 5> _positionButtons{
        {{-25, -29, 0}, {-25, -74, 0}, {-25, -119, 0}, {-25, -164, 0}, {-25, -204, 0}}};
    const engine::Vector3 _hideButtonPosition{-25, -1000, 0};
    const std::array<int, 4> _cameraZoomRatioSteps{{0, 1, 2, -1}};
    const float _ratioForSmallScreenDevice = 2.0f;
    const float _ratioForBigScreenDevice = 2.35f;
    const float _cameraSizeDefault = 2.4f;
    const float _cameraEnvironmentZDefault = 4.6f;

    std::vector<engine::Ref<engine::GameObject>> _leftMenuQueue;
    std::shared_ptr<QuestLogModel> _currentQuest;
    ::FishCast _currentFishCast;
    bool _isDoneRequestTutorial = false;
    bool _isDoneBasicTutorial = false;
    bool _isDoneQuestTutorial = false;
    bool _isRequestingReward = false;
    float _screenRatio = 0;
    float _defaultZoomValue = 2.0f;
    int _defaultRatio = 0;
    int _cameraZoomIndex = 0;
    float _cameraZoomValue = 2.0f;
    bool _isOwnInHome = false;
    bool _isHomeInFurniture = false;
    engine::Ref<CurrencyViewFillAndClickView> _goldView;
    engine::Ref<CurrencyView> _cashView;

    // One per bound control; binding again replaces it.
    engine::rx::SerialDisposable _goldSubscription, _cashSubscription, _zoomSubscription,
        _navigatorSubscription, _tutorialSubscription, _questSubscription, _fishingSubscription,
        _menuSubscription, _houseEditSubscription, _favouriteSubscription, _freeCoinSubscription,
        _closeGirlSubscription;
    std::vector<EventCenter::Subscription> _listeners;
};
