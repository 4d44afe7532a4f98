#pragma once
// The friend list window: accepted friends, received requests and the friends from the player's social
// network in three tabs, kept current from the server's pushes while it is open, with the counts, the
// social-account link, the day's coin gifts in one batch, and the ways to the search and the invite page.

#include <cstdint>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/routines/Routine.h"
#include "engine/rx/Disposable.h"
#include "engine/ui/Button.h"
#include "engine/ui/ListView.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "net/Domain/Friend/UserFriend.h"
#include "net/EventCenter.h"
#include "protocol/protocol.pb.h"
#include "shell/navigation/InstantWindow.h"
#include "social/FriendTexts.h"
#include "social/SubPageFriendListViewModel.h"

enum class FriendListSelectType {
    None = 0,
    AllFriend = 1,
    ReceivedRequest = 2,
    FacebookFriend = 3,
    GuildFriend = 4
};

namespace Social {

// The counts, filters and texts the two friend windows share.
struct FriendListFigures {
    static FriendEntries Accepted(const FriendEntries& entries);
    static FriendEntries Received(const FriendEntries& entries);
    static int OnlineCount(const FriendEntries& entries);
    static bool AnyCoinToTrade(const FriendEntries& entries);
    // The link prompt, with the daily limit times one gift's coins, in 64 bits.
    static std::string LinkPrompt();
    static std::string DailyCoins();
    // The social entries less the invitation entry.
    static std::string FacebookCount(const FriendEntries& entries);
};

}  // namespace Social

class SubPageFriendListView : public InstantWindow, public engine::ui::IListViewDataSource {
public:
    static constexpr const char* IS_ALL_FRIEND_STRING = Social::FriendTexts.onlineCount;
    static constexpr const char* IS_FACEBOOK_FRIEND_STRING = Social::FriendTexts.facebookCount;
    static constexpr const char* COLLECT_FB_COIN_TIME_STRING = Social::FriendTexts.dailyCoins;
    static constexpr const char* COLLECT_FB_COIN_FOR_STILL_NOT_CONNECT = Social::FriendTexts.linkPrompt;
    static constexpr float HEIGHT_OF_ITEM_FRIEND = 60.0f;
    static constexpr float HEIGHT_OF_ITEM_FACEBOOK_FRIEND = 57.0f;
    static inline float facebookDelaySeconds = 0.4f;

    void Bind(std::shared_ptr<ISubPageFriendListViewModel> viewModel);
    engine::Routine Open() override;
    engine::Routine Close() override;

    int GetNumberOfCells(engine::ui::ListView& list) override;
    float GetCellViewSize(engine::ui::ListView& list, int dataIndex) override;
    engine::ui::ListCellView* GetCellView(engine::ui::ListView& list, int dataIndex, int cellIndex) override;

    void SelectAllFriend();
    void SelectReceivedRequest();
    void SelectFacebookFriend();
    void ShowGuildWarning();
    engine::Routine UpdateFacebookAfterClick();
    void LinkAccountToFacebook();
    void ListenerGameSettingLinkResult(const std::tuple<int32_t, std::string, std::string>& result);
    void UpdateTextAndButtonOnBottomOfFacebookTab();
    void UpdateFacebookFriendList(const FriendEntries& list);
    void ListenerFbCoinBatch(const Domain::Friend::FacebookFriendCoinBatch& batch);
    void ListenerFbCoinRecv(const ::Response_FbCoinRecv& answer);
    void ListenerUpdateFriendList(const FriendEntries& list);
    void ListenerRemoveFriendList(uint64_t userId);

    FriendListSelectType CurrentFriendType() const { return _currentFriendType; }
    const std::shared_ptr<ISubPageFriendListViewModel>& ViewModel() const { return _viewModel; }

    engine::Ref<engine::ui::Button> _buttonClose;
    engine::Ref<engine::ui::Button> _buttonAllFriend, _buttonReceivedRequest, _buttonFacebookFriend,
        _buttonGuild;
    engine::Ref<engine::GameObject> _checkAllFriend, _checkReceivedRequest, _checkFacebookFriend;
    engine::Ref<engine::GameObject> _badgeFacebook;
    engine::Ref<engine::GameObject> _groupCount;
    engine::Ref<engine::ui::Text> _textCount;
    engine::Ref<engine::ui::ScrollRect> _scrollRect;
    engine::Ref<engine::GameObject> _groupAllFriend, _groupReceivedRequest, _groupFacebookFriend;
    engine::Ref<engine::ui::ListView> _listAllFriend, _listReceivedRequest, _listFacebookFriend;
    engine::Ref<engine::GameObject> _groupLink;
    engine::Ref<engine::ui::Text> _textLinkPrompt;
    engine::Ref<engine::ui::Button> _buttonLink;
    engine::Ref<engine::GameObject> _noFriendNotice;
    engine::Ref<engine::GameObject> _groupBottomGame;
    engine::Ref<engine::ui::Button> _buttonAddFriend, _buttonInvite;
    engine::Ref<engine::GameObject> _groupBottomFacebook;
    engine::Ref<engine::ui::Button> _buttonCollectAndSend;
    engine::Ref<engine::ui::Text> _textDailyCoins;

protected:
    void Build() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void EndDelayLevel();
    bool _delayLevelOpen = false;  // the short wait's loading level is up
    void ShowLists(bool all, bool request, bool facebook);
    void ShowChecks(FriendListSelectType type);
    void ShowAcceptedCount();
    void OnFacebookUrl();
    void AfterGameFriendChange();
    void CollectAndSend();

    std::shared_ptr<ISubPageFriendListViewModel> _viewModel;
    FriendListSelectType _currentFriendType = FriendListSelectType::None;
    engine::rx::Disposable _facebookUrl, _facebookNotice, _coinBatchNotice;
    std::vector<engine::rx::Disposable> _cellResets;
    std::vector<EventCenter::Subscription> _listeners;
};
