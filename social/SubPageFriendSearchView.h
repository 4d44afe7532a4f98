#pragma once
// Finding players by name: the field searches 0.2 s after the player stops typing, and the answer becomes
// rows, a search row with an add button for a player with a request pending either way and a friend row
// for everyone else, placed three a frame from the object pool.

#include <memory>
#include <string>
#include <vector>

#include "characters/AvatarProfileTopView.h"
#include "engine/core/GameObject.h"
#include "engine/routines/Routine.h"
#include "engine/rx/Disposable.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "foundation/NodeFactory.h"
#include "net/EventCenter.h"
#include "shell/navigation/InstantWindow.h"
#include "social/SubPageFriendListViewModel.h"

// A result row for a player with a request pending either way.
class SearchFriendListItemView : public engine::Cloneable<SearchFriendListItemView> {
public:
    SearchFriendListItemView() = default;
    SearchFriendListItemView(const SearchFriendListItemView& other) : Cloneable(other) {}

    void Bind(std::shared_ptr<Domain::Friend::UserFriend> entry);
    void SentAddFriendRequest();

    engine::Ref<engine::ui::Text> _textName;
    engine::Ref<engine::GameObject> _textPending;
    engine::Ref<engine::ui::Button> _buttonAddFriend;
    engine::Ref<NodeFactory> _nodeFactoryHead;

protected:
    void OnDestroy() override { _add.Dispose(); }

private:
    engine::Ref<AvatarProfileTopView> _avatarProfileTopView;
    engine::rx::Disposable _add;
};

class SubPageFriendSearchView : public InstantWindow {
public:
    static inline float debounceSeconds = 0.2f;
    static constexpr int ROWS_PER_FRAME = 3;

    void Bind();
    engine::Routine Open() override;
    void OnValueChange(const std::string& text);
    engine::Routine DelayOnValueChange();
    void InitUiBySearchResult(const FriendEntries& list);
    engine::Routine RoutineForInitUiBySearchResult(FriendEntries list);

    const std::string& CurrentTextSentRequest() const { return _currentTextSentRequest; }

    engine::Ref<engine::ui::Button> _buttonClose, _buttonSearch;
    engine::Ref<engine::ui::InputField> _inputField;
    engine::Ref<engine::Transform> _content;
    engine::Ref<engine::GameObject> _resultGroup, _loadingGroup, _noResultNotice;

protected:
    void Build() override;
    void OnDestroy() override;

private:
    void ClearRows();

    std::string _currentTextSentRequest;
    engine::RoutineHandle _debounce;
    engine::RoutineHandle _filling;
    std::vector<EventCenter::Subscription> _listeners;
};
