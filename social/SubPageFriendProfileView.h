#pragma once
// Another player's profile (or the player's own): the avatar or social photo, the name, the VIP mark, the
// quest, fishing and planting progress, and the buttons to add or remove them, chat, visit their homes and,
// for the owner of the home the player stands in, kick them out.

#include <memory>
#include <string>
#include <vector>

#include "characters/AvatarProfileFullView.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/routines/Routine.h"
#include "engine/rx/Disposable.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/NodeFactory.h"
#include "net/Domain/Friend/UserFriend.h"
#include "net/EventCenter.h"
#include "shell/navigation/InstantWindow.h"
#include "social/FriendTexts.h"
#include "social/SubPageFriendListViewModel.h"
#include "social/SubPageFriendProfileViewModel.h"

class SubPageFriendProfileView : public InstantWindow {
public:
    static constexpr engine::Vector2 SIZE_DELTA_WITHOUT_KICK_BUTTON{70, 40.5f};
    static constexpr engine::Vector2 SIZE_DELTA_WITH_KICK_BUTTON{120, 40.5f};
    static constexpr const char* QUEST_POINT_STRING_FORMAT = Social::FriendTexts.questPoint;
    static constexpr const char* FISHING_POINT_STRING_FORMAT = Social::FriendTexts.fishingPoint;
    static constexpr const char* PLANTING_POINT_STRING_FORMAT = Social::FriendTexts.plantingPoint;
    static constexpr int NAME_SHOWN_WHOLE = 24;
    static constexpr int NAME_CUT = 21;

    void Bind(std::shared_ptr<ISubPageFriendProfileViewModel> viewModel);
    engine::Routine Open() override;
    engine::Routine LoadUrltoUi(std::string url);
    engine::Routine UpdateCanvas();
    void ListenerUpdateFriendList(const FriendEntries& list);
    void ListenerRemoveFriendList(uint64_t userId);
    // The name as shown: longer than 24 characters, its first 21 and "...".
    static std::string ShownName(const std::string& username);

    const std::shared_ptr<ISubPageFriendProfileViewModel>& ViewModel() const { return _viewModel; }

    engine::Ref<engine::ui::Button> _buttonClose, _buttonChat, _buttonAdd, _buttonRemove, _buttonMyShop,
        _buttonVisitHome, _buttonKick;
    engine::Ref<engine::ui::Text> _textQuestPoint, _textFishingPoint, _textPlantingPoint, _textName;
    engine::Ref<engine::GameObject> _vipMark, _loadingGroup;
    engine::Ref<engine::RectTransform> _groupFriendButtons;
    engine::Ref<engine::GameObject> _groupFacebookPhoto;
    engine::Ref<engine::ui::Image> _imageFacebookPhoto;
    engine::Ref<NodeFactory> _nodeFactoryAvatarFull;

protected:
    void Build() override;
    void OnDestroy() override;

private:
    void ShowAdd(bool interactable);
    void ShowRemove();

    std::shared_ptr<ISubPageFriendProfileViewModel> _viewModel;
    engine::rx::Disposable _add, _remove, _chat, _vip;
    std::vector<EventCenter::Subscription> _listeners;
    // Set by Bind, started when the window opens.
    std::string _photoUrl;
    bool _refreshLayout = false;
};
