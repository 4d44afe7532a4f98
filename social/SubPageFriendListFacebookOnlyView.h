/*
 * Lets one window act both as the data source of its list and as the receiver of link and coin
 * answers. Bind supplies the view model, Open registers the listeners, and the list then asks the
 * cell methods for its rows. The node references are filled by Build and have to be set before
 * Bind uses them.
 */
#pragma once
// The friends from the player's social network on their own, opened among the windows shown when the game
// starts: the same daily coin actions as the friend list's social tab, without tabs, the invitation cell
// asking for the messenger link itself.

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
#include "net/EventCenter.h"
#include "protocol/protocol.pb.h"
#include "shell/navigation/InstantWindow.h"
#include "social/FriendTexts.h"
#include "social/SubPageFriendListView.h"
#include "social/SubPageFriendListViewModel.h"

class SubPageFriendListFacebookOnlyView : public Social::FriendWindow {
public:
    // Length of the wait before the link state is first read. It is static and not const, so a
    // change affects every instance of the window.
    static inline float facebookDelaySeconds = 0.1f;

    void Bind(std::shared_ptr<ISubPageFriendListViewModel> viewModel);
    engine::Routine Open() override;

    int GetNumberOfCells(engine::ui::ListView& list) override;
    float GetCellViewSize(engine::ui::ListView& list, int dataIndex) override;
    // Gives null when there is no view model or dataIndex is out of range; cellIndex is not used.
    engine::ui::ListCellView* GetCellView(engine::ui::ListView& list, int dataIndex, int cellIndex) override;

    void ListenerGameSettingLinkResult(const std::tuple<int32_t, std::string, std::string>& result);
    // Has to run again after a change to the entries or to the coins collected today, since it
    // keeps no link to either.
    void UpdateTextAndButtonOnBottomOfFacebookTab();
    void UpdateFacebookFriendList(const FriendEntries& list);
    void ListenerFbCoinBatch(const Domain::Friend::FacebookFriendCoinBatch& batch);
    void ListenerFbCoinRecv(const ::Response_FbCoinRecv& answer);

    engine::Ref<engine::ui::Button> _buttonClose;
    engine::Ref<engine::GameObject> _groupCount;
    engine::Ref<engine::ui::Text> _textCount;
    engine::Ref<engine::GameObject> _groupLink;
    engine::Ref<engine::ui::Text> _textLinkPrompt;
    engine::Ref<engine::ui::Button> _buttonLink;
    engine::Ref<engine::GameObject> _groupBottom;
    engine::Ref<engine::ui::Button> _buttonCollectAndSend;
    engine::Ref<engine::ui::Text> _textDailyCoins;
    engine::Ref<engine::ui::ScrollRect> _scrollRect;
    engine::Ref<engine::GameObject> _groupList;
    // Sits inside _groupList, and it is that group which is switched on and off.
    engine::Ref<engine::ui::ListView> _list;

protected:
    void Build() override;

private:
    void WaitForAddress();
    void OnFacebookUrl();

    // Set by Bind when the window is not yet active, and used up by the next Open.
    bool _updateOnOpen = false;
};
