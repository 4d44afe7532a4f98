/*
 * Keeps the two friend lists of a friend window, game friends and social friends, sorted for
 * display, each with a set of row view models beside it. The constructor copies and sorts both
 * lists, then makes the view models from them. Later server updates pass through one shared merge
 * that replaces or adds entries by user id and sorts again, while a removal touches the game
 * friends only. Entries and view models are matched by user id and not by position, because only
 * the entries are ever re-sorted. Names are compared by the current locale's collation, with a
 * case-folded comparison to fall back on.
 */
#include "social/SubPageFriendListViewModel.h"

#include <unicode/coll.h>
#include <unicode/locid.h>
#include <unicode/unistr.h>

#include <algorithm>
#include <functional>
#include <map>
#include <utility>

#include "foundation/Culture.h"

namespace {

// Yields 0 for an entry without a profile. The social sort relies on that 0 to put such entries
// last.
uint64_t IdOf(const Domain::Friend::UserFriend& entry) {
    return entry.FriendProfile ? entry.FriendProfile->UserUniqueId() : 0;
}

const std::string& NameOf(const Domain::Friend::UserFriend& entry) {
    // Static, so that the returned reference still points at a live string after the call when
    // there is no profile.
    static const std::string none;
    return entry.FriendProfile ? entry.FriendProfile->Username() : none;
}

// One collator per locale, at secondary strength so that case is ignored and accents are not.
icu::Collator* CollatorFor(const std::string& localeId) {
    static std::map<std::string, std::unique_ptr<icu::Collator>> collators;
    auto it = collators.find(localeId);
    // A locale that fails to give a collator is stored as null, so creation is tried once per
    // locale and later calls go straight to the fallback. The map owns the collators and never
    // drops one, so the returned pointer stays good.
    if (it == collators.end()) {
        UErrorCode status = U_ZERO_ERROR;
        std::unique_ptr<icu::Collator> made(
            icu::Collator::createInstance(icu::Locale(localeId.c_str()), status));
        if (U_FAILURE(status)) made.reset();
        if (made) made->setStrength(icu::Collator::SECONDARY);
        it = collators.emplace(localeId, std::move(made)).first;
    }
    return it->second.get();
}

// Keys decide in order; a key that holds for a and not for b puts a first.
template <class... Keys>
void StableSortBy(FriendEntries& entries, Keys... keys) {
    std::stable_sort(entries.begin(), entries.end(), [&](const auto& a, const auto& b) {
        // Null entries go behind all real ones. Two nulls compare as equal, which keeps the
        // ordering valid for the sort.
        if (!a || !b) return static_cast<bool>(a) && !b;
        // Each key is a lambda of its own type; wrapping them in std::function lets one loop walk
        // them. The first key on which a and b differ decides, and the name counts only when all
        // of them tie.
        for (const auto& key : {std::function<bool(const Domain::Friend::UserFriend&)>(keys)...}) {
            const bool ka = key(*a), kb = key(*b);
            if (ka != kb) return ka;
        }
        return Social::FriendListOrder::CompareNames(NameOf(*a), NameOf(*b)) < 0;
    });
}

template <class ViewModel>
std::shared_ptr<ViewModel> FindById(const std::vector<std::shared_ptr<ViewModel>>& list, uint64_t id) {
    // A view model without a profile is passed over before its id is read, so it can't be found
    // this way, not even with id 0.
    for (const auto& model : list) {
        if (model && model->UserProfileDisplay().Value() && model->UserId() == id) return model;
    }
    return nullptr;
}

// Slot replaced and view model updated for a known user, entry and view model appended for a new one;
// re-sorted when more than one entry. True when a known entry was updated.
template <class ViewModel, class Sort>
bool Merge(FriendEntries& list, std::vector<std::shared_ptr<ViewModel>>& models, const FriendEntries& updates,
           Sort sort) {
    bool updated = false;
    for (const auto& entry : updates) {
        if (!entry) continue;
        const uint64_t id = IdOf(*entry);
        // Entries without a profile share id 0, so an update of that kind replaces the first such
        // entry and doesn't add a second.
        auto slot =
            std::find_if(list.begin(), list.end(), [id](const auto& e) { return e && IdOf(*e) == id; });
        if (slot != list.end()) {
            *slot = entry;
            if (auto model = FindById(models, id)) model->UpdateUserFriendInfo(entry);
            updated = true;
        } else {
            list.push_back(entry);
            models.push_back(std::make_shared<ViewModel>(entry));
        }
    }
    // One new entry can belong anywhere and an update can change a sort key, so the whole list is
    // sorted again. With user 5 known and updates for 5 and 9, 5 is replaced, 9 is appended and
    // the result is true; with 9 alone it would be false.
    if (list.size() > 1) sort(list);
    return updated;
}

}  // namespace

namespace Social {

int FriendListOrder::CompareNames(const std::string& a, const std::string& b) {
    if (auto* collator = CollatorFor(Utils::Culture::LocaleId())) {
        UErrorCode status = U_ZERO_ERROR;
        const auto result =
            collator->compare(icu::UnicodeString::fromUTF8(a), icu::UnicodeString::fromUTF8(b), status);
        if (U_SUCCESS(status)) return static_cast<int>(result);
    }
    // Without a collator, plain case-folded bytes keep the order stable.
    icu::UnicodeString fa = icu::UnicodeString::fromUTF8(a), fb = icu::UnicodeString::fromUTF8(b);
    // Also reached when the comparison itself fails. Accented letters then go by code unit, so "é"
    // (U+00E9) sorts after "z" (U+007A).
    return fa.caseCompare(fb, U_FOLD_CASE_DEFAULT);
}

// An offline request from "Zoe" goes before an online friend "Adam" when both are read: the unread
// key ties and the request key decides before online or name is looked at.
void FriendListOrder::SortFriends(FriendEntries& entries) {
    StableSortBy(
        entries, [](const Domain::Friend::UserFriend& e) { return e.IsUnRead.Value(); },
        [](const Domain::Friend::UserFriend& e) { return e.IsInboundFriendRequest; },
        [](const Domain::Friend::UserFriend& e) { return e.IsOnline.Value(); });
}

// The id key comes first, so an entry without a profile stays below the real users even when it is
// unread.
void FriendListOrder::SortFacebookFriends(FriendEntries& entries) {
    StableSortBy(
        entries, [](const Domain::Friend::UserFriend& e) { return IdOf(e) != 0; },
        [](const Domain::Friend::UserFriend& e) { return e.IsUnRead.Value(); },
        [](const Domain::Friend::UserFriend& e) { return e.IsOnline.Value(); });
}

}  // namespace Social

SubPageFriendListViewModel::SubPageFriendListViewModel(engine::rx::Observer<bool> subjectForClickFriendList,
                                                       const FriendEntries& listFriend,
                                                       const FriendEntries& listFacebookFriend)
    : _allFriendList(listFriend),
      _allFacebookFriendList(listFacebookFriend),
      _subjectForClickFriendList(std::move(subjectForClickFriendList)) {
    // The vectors are copies that share their entries with the caller, so sorting here leaves the
    // caller's order alone.
    Social::FriendListOrder::SortFriends(_allFriendList);
    Social::FriendListOrder::SortFacebookFriends(_allFacebookFriendList);
    // Null entries get no view model, so there can be fewer view models than entries.
    for (const auto& entry : _allFriendList)
        if (entry) _allFriendViewModelList.push_back(std::make_shared<AllFriendListViewModel>(entry));
    for (const auto& entry : _allFacebookFriendList)
        if (entry)
            _allFacebookFriendViewModelList.push_back(std::make_shared<FacebookFriendListViewModel>(entry));
}

std::shared_ptr<FacebookFriendListViewModel> SubPageFriendListViewModel::ReturnFacebookAllFriendViewMode(
    const Domain::Friend::UserFriend& entry) const {
    return FindById(_allFacebookFriendViewModelList, IdOf(entry));
}

std::shared_ptr<AllFriendListViewModel> SubPageFriendListViewModel::ReturnAllFriendViewMode(
    const Domain::Friend::UserFriend& entry) const {
    return FindById(_allFriendViewModelList, IdOf(entry));
}

bool SubPageFriendListViewModel::UpdateAllFriend(const FriendEntries& entries) {
    return Merge(_allFriendList, _allFriendViewModelList, entries, &Social::FriendListOrder::SortFriends);
}

bool SubPageFriendListViewModel::UpdateAllFacebookFriend(const FriendEntries& entries) {
    return Merge(_allFacebookFriendList, _allFacebookFriendViewModelList, entries,
                 &Social::FriendListOrder::SortFacebookFriends);
}

// Entry and view model are looked up separately, since their positions can differ. An unknown id
// changes nothing, and erasing keeps the order, so no new sort is needed. The social list is left
// as it is.
void SubPageFriendListViewModel::RemoveFriend(uint64_t userId) {
    auto entry = std::find_if(_allFriendList.begin(), _allFriendList.end(),
                              [userId](const auto& e) { return e && IdOf(*e) == userId; });
    if (entry != _allFriendList.end()) _allFriendList.erase(entry);
    auto model = std::find_if(
        _allFriendViewModelList.begin(), _allFriendViewModelList.end(),
        [userId](const auto& m) { return m && m->UserProfileDisplay().Value() && m->UserId() == userId; });
    if (model != _allFriendViewModelList.end()) _allFriendViewModelList.erase(model);
}
