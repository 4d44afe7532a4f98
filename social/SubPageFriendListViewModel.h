#pragma once
// The model behind the friend windows: the game-friend entries and the social-friend entries in display
// order, one entry view model per entry (made once, never reordered), and the merges of the server's
// friend-list updates. Made fresh from the world controller's lists each time a friend window opens.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/rx/Observer.h"
#include "net/Domain/Friend/UserFriend.h"
#include "social/AllFriendListViewModel.h"

using FriendEntries = std::vector<std::shared_ptr<Domain::Friend::UserFriend>>;

namespace Social {

// The two stable orders of the friend windows. Names compare without case by the current locale's
// collation (Utils::Culture::LocaleId).
struct FriendListOrder {
    // Unread first, then received requests, then online, then by name.
    static void SortFriends(FriendEntries& entries);
    // Real users before the invitation entry, then unread, then online, then by name.
    static void SortFacebookFriends(FriendEntries& entries);
    // Negative, zero or positive as a sorts before, with or after b, case ignored.
    static int CompareNames(const std::string& a, const std::string& b);
};

}  // namespace Social

class ISubPageFriendListViewModel {
public:
    virtual ~ISubPageFriendListViewModel() = default;
    virtual const FriendEntries& AllFriendList() const = 0;
    virtual const FriendEntries& AllFacebookFriendList() const = 0;
    virtual const std::vector<std::shared_ptr<AllFriendListViewModel>>& AllFriendViewModelList() const = 0;
    virtual const std::vector<std::shared_ptr<FacebookFriendListViewModel>>& AllFacebookFriendViewModelList()
        const = 0;
    virtual const engine::rx::Observer<bool>& SubjectForClickFriendList() const = 0;
    virtual std::shared_ptr<FacebookFriendListViewModel> ReturnFacebookAllFriendViewMode(
        const Domain::Friend::UserFriend& entry) const = 0;
    virtual std::shared_ptr<AllFriendListViewModel> ReturnAllFriendViewMode(
        const Domain::Friend::UserFriend& entry) const = 0;
    virtual bool UpdateAllFriend(const FriendEntries& entries) = 0;
    virtual bool UpdateAllFacebookFriend(const FriendEntries& entries) = 0;
    virtual void RemoveFriend(uint64_t userId) = 0;
};

class SubPageFriendListViewModel : public ISubPageFriendListViewModel {
public:
    SubPageFriendListViewModel(engine::rx::Observer<bool> subjectForClickFriendList,
                               const FriendEntries& listFriend, const FriendEntries& listFacebookFriend);

    const FriendEntries& AllFriendList() const override { return _allFriendList; }
    const FriendEntries& AllFacebookFriendList() const override { return _allFacebookFriendList; }
    const std::vector<std::shared_ptr<AllFriendListViewModel>>& AllFriendViewModelList() const override {
        return _allFriendViewModelList;
    }
    const std::vector<std::shared_ptr<FacebookFriendListViewModel>>& AllFacebookFriendViewModelList()
        const override {
        return _allFacebookFriendViewModelList;
    }
    const engine::rx::Observer<bool>& SubjectForClickFriendList() const override {
        return _subjectForClickFriendList;
    }
    std::shared_ptr<FacebookFriendListViewModel> ReturnFacebookAllFriendViewMode(
        const Domain::Friend::UserFriend& entry) const override;
    std::shared_ptr<AllFriendListViewModel> ReturnAllFriendViewMode(
        const Domain::Friend::UserFriend& entry) const override;
    bool UpdateAllFriend(const FriendEntries& entries) override;
    bool UpdateAllFacebookFriend(const FriendEntries& entries) override;
    void RemoveFriend(uint64_t userId) override;

private:
    FriendEntries _allFriendList;
    FriendEntries _allFacebookFriendList;
    std::vector<std::shared_ptr<AllFriendListViewModel>> _allFriendViewModelList;
    std::vector<std::shared_ptr<FacebookFriendListViewModel>> _allFacebookFriendViewModelList;
    engine::rx::Observer<bool> _subjectForClickFriendList;
};
