#pragma once
// The player's own profile: name, balances, the quest, fishing and planting points against the game's
// totals, the full-body avatar, the VIP mark, the social and game-services links, a one-time name change
// (only once an account is linked) and the way to the settings page.

#include <cstdint>
#include <memory>
#include <string>
#include <tuple>
#include <utility>

#include "account/AccountTexts.h"
#include "characters/AvatarProfileFullView.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/routines/Routine.h"
#include "engine/ui/Button.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "foundation/NodeFactory.h"
#include "net/EventCenter.h"
#include "net/Factory/ErrorType.h"
#include "shell/navigation/InstantWindow.h"
#include "startup/SubPageChangeUsernameViewModel.h"

class SubPageMyProfileView : public InstantWindow {
public:
    static constexpr const char* QUEST_POINT_STRING_FORMAT = AccountTexts.myProfile.questPointFormat;
    static constexpr const char* FISHING_POINT_STRING_FORMAT = AccountTexts.myProfile.fishingPointFormat;
    static constexpr const char* PLANTING_POINT_STRING_FORMAT = AccountTexts.myProfile.plantingPointFormat;
    // Longer names show their first units and an ellipsis.
    static constexpr int NAME_SHOWN_WHOLE_UNITS = 24;
    static constexpr int NAME_CUT_UNITS = 21;

    const engine::Vector2 _avatarGroupSizeWithoutSubPhoto{200, 73};
    const engine::Vector2 _avatarGroupSizeWithSubPhoto{200, 80};

    engine::Ref<engine::ui::Text> _textUsername;
    engine::Ref<engine::ui::Text> _coinPointText;
    engine::Ref<engine::ui::Text> _cashPointText;
    engine::Ref<engine::ui::Text> _questPoint;
    engine::Ref<engine::ui::Text> _fishingPoint;
    engine::Ref<engine::ui::Text> _plantingPoint;
    engine::Ref<engine::ui::Text> _textFacebookLinkBonus;
    engine::Ref<engine::ui::Button> _buttonFacebookLink;
    engine::Ref<engine::GameObject> _iconGFacebookLink;
    engine::Ref<engine::ui::Text> _textFacebookLink;
    engine::Ref<engine::GameObject> _bonusFacebookLinkObject;
    engine::Ref<engine::ui::Button> _buttonGoogleAppleLink;
    engine::Ref<engine::ui::Text> _textGoogleAppleLink;
    engine::Ref<engine::GameObject> _iconGoogleAppleLink;
    engine::Ref<engine::GameObject> _iconGameCenterLink;
    engine::Ref<engine::GameObject> _vipMarkObject;
    engine::Ref<engine::GameObject> _groupAcitonWithUsername;
    engine::Ref<engine::GameObject> _groupChangeUsername;
    engine::Ref<engine::GameObject> _groupEditUsername;
    engine::Ref<engine::ui::Button> _buttonEditName;
    engine::Ref<engine::ui::Text> _textUsernameOfButton;
    engine::Ref<engine::ui::Text> _textNoteUsername;
    engine::Ref<engine::ui::Button> _buttonYes;
    engine::Ref<engine::ui::Button> _buttonNo;
    engine::Ref<engine::ui::InputField> _usernameInputField;
    engine::Ref<NodeFactory> _avatarFullViewNode;
    engine::Ref<engine::RectTransform> _rectTransformOfAvatarGroup;
    engine::Ref<engine::ui::VerticalLayoutGroup> _mainUIRectTransform;
    engine::Ref<engine::ui::Button> _buttonClose;
    engine::Ref<engine::ui::Button> _buttonGameSetting;

    void Bind(std::shared_ptr<ISubPageChangeUsernameViewModel> viewModel);
    // The link and name-change answers are heard only while the page is open.
    engine::Routine Open() override;
    engine::Routine Close() override;
    void ListenerGameSettingLinkResult(const std::tuple<int32_t, std::string, std::string>& result);
    void ListenerGameSettingChangeUsernameResult(
        const std::pair<Networks::Factory::ErrorType, std::string>& result);
    void FacebookConnected(int64_t goldResult);
    void UpdateChangeUsernameGroup();
    // Lays the page out again at the end of the frame, after its parts were shown or hidden.
    engine::Routine UpdateCanvas();

    // The name as the page shows it: over 24 units, the first 21 and "...", never half a surrogate pair.
    static std::string ShownName(const std::string& username);
    // A greyed button takes no taps and looks used.
    static bool IsGreyed(const engine::ui::Button& button) { return !button.interactable(); }

    const std::shared_ptr<ISubPageChangeUsernameViewModel>& ViewModel() const { return _viewModel; }
    AvatarProfileFullView* AvatarFullView() const { return _avatarFullView.Get(); }

protected:
    void Build() override;

private:
    void OnGameSetting();
    void OnFacebookLink();
    void OnGoogleAppleLink();
    void OnEditName();
    void OnNo();
    void OnYes();
    void ShowFacebookLinked();
    void ShowGoogleLinked(bool linked);
    void ApplyAvatarGroupSize(bool withSubPhoto);
    void RefreshLayout();

    std::shared_ptr<ISubPageChangeUsernameViewModel> _viewModel;
    engine::Ref<AvatarProfileFullView> _avatarFullView;
    // The edit, yes and no buttons act only while a linked account allows the change.
    bool _nameButtonsBound = false;
    EventCenter::Subscription _linkListener;
    EventCenter::Subscription _usernameListener;
};
