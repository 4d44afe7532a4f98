#pragma once
// The friend list window: accepted friends, received requests and the friends from the player's social
// network in three tabs, kept current from the server's pushes while it is open, with the counts, the
// social-account link, the day's coin gifts in one batch, and the ways to the search and the invite page.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/routines/Routine.h"
#include "engine/rx/Disposable.h"
#include "engine/ui/Build.h"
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

// The social-network half of the two friend windows, built and answered alike in both: the count line, the
// prompt to link the account, the day's coin row, and the short wait before the profile's address is read.
struct FacebookTab {
    using LinkResult = std::tuple<int32_t, std::string, std::string>;

    struct Line {
        engine::GameObject* group;
        engine::ui::Text* text;
    };
    struct LinkPrompt {
        engine::GameObject* group;
        engine::ui::Text* prompt;
        engine::ui::Button* button;
    };
    struct CoinRow {
        engine::GameObject* group;
        engine::ui::Text* dailyCoins;
        engine::ui::Button* collectAndSend;
    };
    static Line CountLine(engine::ui::build::Node body);
    // Hidden until the profile says the account is not linked; its button starts the link on `owner`.
    static LinkPrompt BuildLinkPrompt(engine::ui::build::Node lists, engine::Component* owner);
    static CoinRow BuildCoinRow(engine::ui::build::Node body, const char* name, engine::Component* owner);

    static void Link(engine::Component& owner);
    static void TakeLinkResult(const LinkResult& result);
    static void SendCoinBatch();
    // A gift's answer: the purse and each entry's actions follow it; false when the gift failed.
    static bool TakeCoinReceipt(const ::Response_FbCoinRecv& answer, const FriendEntries& entries);
    // Whether the player's profile is linked to the social account.
    static bool IsLinked();
    // An update of the social friends: the count follows it, and a list that had rows keeps its place.
    static void TakeList(ISubPageFriendListViewModel& viewModel, const FriendEntries& list,
                         engine::ui::Text& count, engine::ui::ListView& rows);
    // The cell of social entry `dataIndex`; `onlyWindow` for the window that shows these friends alone.
    static engine::ui::ListCellView* Cell(engine::ui::ListView& list, ISubPageFriendListViewModel& viewModel,
                                          int dataIndex, bool onlyWindow);

    // Puts a short loading level up for `seconds`, then runs `changed` on each social address the profile
    // takes, now and later. EndWait drops the level if the window goes first; Stop ends the watch too.
    engine::Routine Wait(float seconds, std::function<void()> changed);
    void EndWait();
    // Hands `list` the player's social friends on each update the world controller hears, and `batch` each
    // coin batch's answer, until Stop.
    void Listen(std::function<void(const FriendEntries&)> list,
                std::function<void(const Domain::Friend::FacebookFriendCoinBatch&)> batch);
    // Listen, to `window`'s UpdateFacebookFriendList and ListenerFbCoinBatch while it lives.
    template <class Window>
    void ListenFor(Window* window) {
        engine::Ref<Window> self(window);
        Listen(
            [self](const FriendEntries& list) {
                if (self) self->UpdateFacebookFriendList(list);
            },
            [self](const Domain::Friend::FacebookFriendCoinBatch& batch) {
                if (self) self->ListenerFbCoinBatch(batch);
            });
    }
    void Stop();

private:
    bool _levelUp = false;
    engine::rx::Disposable _address, _list, _batch;
};

// The opening and closing both friend windows go through alike: the view model hears the list open and
// close, the social tab's wait and watch end with the window, and so do the listeners it held while open.
class FriendWindow : public InstantWindow, public engine::ui::IListViewDataSource {
public:
    engine::Routine Close() override;
    const std::shared_ptr<ISubPageFriendListViewModel>& ViewModel() const { return _viewModel; }

protected:
    // Takes the view model and tells it the list is shown; false, and nothing told, without one.
    bool TakeViewModel(std::shared_ptr<ISubPageFriendListViewModel> viewModel);
    // Makes this window `list`'s source; recycled cells start from the origin, wherever their last row was.
    void Serve(engine::ui::ListView& list);
    void OnDisable() override;
    void OnDestroy() override;

    std::shared_ptr<ISubPageFriendListViewModel> _viewModel;
    FacebookTab _facebookTab;
    std::vector<EventCenter::Subscription> _listeners;

private:
    std::vector<engine::rx::Disposable> _cellResets;
};

}  // namespace Social

class SubPageFriendListView : public Social::FriendWindow {
public:
    static constexpr const char* IS_ALL_FRIEND_STRING = Social::FriendTexts.onlineCount;
    static constexpr float HEIGHT_OF_ITEM_FRIEND = 60.0f;
    // The social-only list lays its rows at this height too.
    static constexpr float HEIGHT_OF_ITEM_FACEBOOK_FRIEND = 57.0f;
    static inline float facebookDelaySeconds = 0.4f;

    void Bind(std::shared_ptr<ISubPageFriendListViewModel> viewModel);
    engine::Routine Open() override;

    int GetNumberOfCells(engine::ui::ListView& list) override;
    float GetCellViewSize(engine::ui::ListView& list, int dataIndex) override;
    engine::ui::ListCellView* GetCellView(engine::ui::ListView& list, int dataIndex, int cellIndex) override;

    void SelectAllFriend();
    void SelectReceivedRequest();
    void SelectFacebookFriend();
    void ShowGuildWarning();
    void ListenerGameSettingLinkResult(const std::tuple<int32_t, std::string, std::string>& result);
    void UpdateTextAndButtonOnBottomOfFacebookTab();
    void UpdateFacebookFriendList(const FriendEntries& list);
    void ListenerFbCoinBatch(const Domain::Friend::FacebookFriendCoinBatch& batch);
    void ListenerFbCoinRecv(const ::Response_FbCoinRecv& answer);
    void ListenerUpdateFriendList(const FriendEntries& list);
    void ListenerRemoveFriendList(uint64_t userId);

    FriendListSelectType CurrentFriendType() const { return _currentFriendType; }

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

private:
    // A tab of game friends: its list and check mark and the game's bottom row; the count line shows for
    // all friends only, and the social tab's parts are hidden.
    void ShowGameTab(FriendListSelectType type);
    void ShowChecks(FriendListSelectType type);
    void ShowAcceptedCount();
    void OnFacebookUrl();
    void AfterGameFriendChange();

    FriendListSelectType _currentFriendType = FriendListSelectType::None;
};
