// The friend lists kept while the scene lives, fed only by the server's friend answers, and the social
// network's purchase record.

#include "net/Domain/Enums/EnumNames.h"
#include "net/EventCenter.h"
#include "net/QMGameEvent.h"
#include "services/Registry.h"
#include "shell/overlays/LoadingShortTransition.h"
#include "shell/ui/Kit.h"
#include "social/ChatManagerView.h"
#include "social/PendingFriendRequests.h"
#include "world/GameController.h"

namespace {

using FriendList = std::vector<std::shared_ptr<Domain::Friend::UserFriend>>;

// An entry without a profile counts as id 0, so two entries that both lack a profile match each
// other as the same friend.
uint64_t FriendId(const Domain::Friend::UserFriend& entry) {
    return entry.FriendProfile ? entry.FriendProfile->UserUniqueId() : 0;
}

// An update names a friend by user id: a known one takes the new values, a new one goes last.
void MergeFriends(FriendList& list, const FriendList& updates) {
    // Looks through the whole list for each update. With ids {5, 7} in the list and {7, 9} in the
    // updates, 7 is changed in its place and 9 is appended, giving {5, 7, 9}. An appended friend
    // is found by later updates of the same batch, so naming 9 twice still adds one entry.
    for (const auto& update : updates) {
        if (!update) continue;
        // Shares ownership of the list's own entry, so the change below reaches the object in the
        // list and whoever else holds it.
        std::shared_ptr<Domain::Friend::UserFriend> known;
        for (const auto& entry : list) {
            if (entry && FriendId(*entry) == FriendId(*update)) {
                known = entry;
                break;
            }
        }
        if (known) {
            known->UpdateNewValue(*update);
        } else {
            // The update object itself joins the list, not a copy of it.
            list.push_back(update);
        }
    }
}

}  // namespace

// Builds a fresh placeholder friend that stands as the last row when the Facebook list is filled.
// Both ListenerFacebookFriendList and ListenerFbCoinBatch add one, because each of them throws
// away the old list together with its old placeholder.
std::shared_ptr<Domain::Friend::UserFriend> GameController::InviteFriendEntry() const {
    auto combat = std::make_shared<::CombatDataModel>(10, 10, nullptr, nullptr, nullptr, nullptr, nullptr);
    auto profile = std::make_shared<Domain::UserProfile::UserProfile>(
        0, "Invite Friends", false, Domain::Enums::UserPermission::Normal, false, "", "", false, 0, 0, 0, 0,
        std::move(combat));
    // The look is the least an avatar is given here: one head skin from the default resource and
    // one hair item called NoneHair.
    Domain::Avatar::Avatar avatar;
    avatar.AvatarSkin = std::make_shared<Domain::Avatar::AvatarSkin>(
        0, Domain::Enums::SkinType::Head, DefaultResourceSkin, "", "Story Description", 1, false);
    avatar.AvatarItems.push_back(std::make_shared<Domain::Avatar::AvatarItem>(
        0, Domain::Enums::ItemType::Hair, "", "NoneHair", 1, true, "Story Description", true, "", false,
        false, false));
    // Profile and avatar are moved into the entry, so neither local may be used after this.
    return std::make_shared<Domain::Friend::UserFriend>(std::move(profile), std::move(avatar),
                                                        "Invite Friends", true, false, false, false, 0, 0, 0);
}

// Works the marker out from the whole list instead of switching it on per event, so it also goes
// dark once the last unread friend or inbound request is gone. It has to run after each change to
// UserFriendList, as the three listeners for that list do.
void GameController::UpdateFriendNotification() {
    bool show = false;
    for (const auto& entry : UserFriendList) {
        if (entry && (entry->IsUnRead.Value() || entry->IsInboundFriendRequest)) show = true;
    }
    // With no chat view or no marker the result is dropped, not kept; the next call after they
    // exist sets the marker.
    if (ChatManagerView && ChatManagerView->NotificationForPm)
        ChatManagerView->NotificationForPm->SetActive(show);
}

// A full answer replaces the list, so friends it does not name disappear. An empty answer empties
// the list and clears the marker.
void GameController::ListenerFriendList(FriendList friends) {
    UserFriendList = std::move(friends);
    UpdateFriendNotification();
}

// A partial answer: friends it does not name stay as they are. This listener and
// ListenerForAddFriendResult draw on the same pending requests, so whichever answer finds one
// waiting closes a loading level.
void GameController::ListenerUpdateFriendList(FriendList friends) {
    // Unread marks travel as updates too; only an answer to our own add request ends a level.
    if (Social::PendingFriendRequests::TakeOne()) LoadingShortTransition::EndLoading();
    MergeFriends(UserFriendList, friends);
    UpdateFriendNotification();
}

// Removes the first entry with this id. An unknown id leaves the list alone, and the marker is
// worked out again either way.
void GameController::ListenerRemoveFriendList(uint64_t userFriendId) {
    for (auto it = UserFriendList.begin(); it != UserFriendList.end(); ++it) {
        if (*it && FriendId(**it) == userFriendId) {
            // Erasing invalidates the iterator, so the loop must be left at once.
            UserFriendList.erase(it);
            break;
        }
    }
    UpdateFriendNotification();
}

// The subject fires last, when the list is complete with its invite row, so a subscriber that
// reads the list does not see it half filled.
void GameController::ListenerFacebookFriendList(FriendList friends) {
    UserFacebookFriendList = std::move(friends);
    UserFacebookFriendList.push_back(InviteFriendEntry());
    UpdateFacebookFriendListSubject.OnNext();
}

// Merges into the existing list, so the invite row needs no rebuilding here. Subscribers are told
// even when the update was empty.
void GameController::ListenerUpdateFacebookFriendList(FriendList friends) {
    MergeFriends(UserFacebookFriendList, friends);
    UpdateFacebookFriendListSubject.OnNext();
}

// Rebuilds the list from the batch instead of merging it. Subscribers get the batch itself through
// its own subject, after the list is ready; the plain list subject does not fire here.
void GameController::ListenerFbCoinBatch(Domain::Friend::FacebookFriendCoinBatch batch) {
    UserFacebookFriendList.clear();
    for (const auto& entry : batch.ListUserUpdate) UserFacebookFriendList.push_back(entry);
    UserFacebookFriendList.push_back(InviteFriendEntry());
    FacebookFriendCoinBatchSubject.OnNext(batch);
}

// A pending request is taken whether the add succeeded or not, since either answer ends the wait.
// The number in the pair is not read.
void GameController::ListenerForAddFriendResult(std::pair<bool, int64_t> result) {
    if (Social::PendingFriendRequests::TakeOne()) LoadingShortTransition::EndLoading();
    if (!result.first) Kit::ClosingPopup(23);
}

// The total is sent as a float, which holds whole numbers exactly up to 16,777,216; a total of
// 16,777,217 would go out as 16,777,216. The item type is sent by name, not by number. The event
// and parameter names are Facebook's predefined ones and must stay as spelled.
void GameController::LogSpendCreditsEvent(const std::string& itemName, uint64_t itemId,
                                          Domain::Enums::ItemObjectType itemObjectType, double totalValue) {
    services::Registry::Social().LogAppEvent("fb_mobile_spent_credits", static_cast<float>(totalValue),
                                             {{"fb_description", itemName},
                                              {"fb_content_id", static_cast<int64_t>(itemId)},
                                              {"fb_content_type", Domain::Enums::EnumName(itemObjectType)}});
}

// Registers the friend, pot, seed, fertilizer and crafting handlers together. A handler added here
// needs its matching line in RemoveCharacterAndSocialListeners.
void GameController::AddCharacterAndSocialListeners() {
    EventCenter::AddListener(QMGameEvent::GAME_ALL_FRIEND_LIST, this, &GameController::ListenerFriendList);
    EventCenter::AddListener(QMGameEvent::GAME_UPDATE_ALL_FRIEND_LIST, this,
                             &GameController::ListenerUpdateFriendList);
    EventCenter::AddListener(QMGameEvent::GAME_ALL_FACEBOOK_FRIEND_LIST, this,
                             &GameController::ListenerFacebookFriendList);
    EventCenter::AddListener(QMGameEvent::GAME_UPDATE_ALL_FACEBOOK_FRIEND_LIST, this,
                             &GameController::ListenerUpdateFacebookFriendList);
    EventCenter::AddListener(QMGameEvent::GAME_RECV_BATCH_FB_COIN_RESULT, this,
                             &GameController::ListenerFbCoinBatch);
    EventCenter::AddListener(QMGameEvent::GAME_REMOVE_FRIEND_RESULT, this,
                             &GameController::ListenerRemoveFriendList);
    EventCenter::AddListener(QMGameEvent::GAME_ADD_FRIEND_RESULT, this,
                             &GameController::ListenerForAddFriendResult);
    EventCenter::AddListener(QMGameEvent::POTS_ADD_RESPONSE, this, &GameController::ListenerForPotAdd);
    EventCenter::AddListener(QMGameEvent::POTS_UPDATE_RESPONSE, this, &GameController::ListenerForPotUpdate);
    EventCenter::AddListener(QMGameEvent::POT_REMOVE_RESPONSE, this, &GameController::ListenerForPotRemove);
    EventCenter::AddListener(QMGameEvent::USER_COUNT_FERTILIZER_RESPONSE, this,
                             &GameController::ListenerUserCountFertilizer);
    EventCenter::AddListener(QMGameEvent::BUY_SEED_RESULT, this, &GameController::ListenerForBuySeed);
    EventCenter::AddListener(QMGameEvent::POT_HARVEST_RESPONSE, this, &GameController::ListenerForPotHarvest);
    EventCenter::AddListener(QMGameEvent::CRAFTING_LEVEL_PLANTS_FURNITURE, this,
                             &GameController::ListenerCraftingDataLevelPlantResult);
    EventCenter::AddListener(QMGameEvent::CRAFTING_LOG_FURNITURE, this,
                             &GameController::ListenerCraftingDataLogResult);
}

// Undoes AddCharacterAndSocialListeners pair by pair, in the same order; each line must name the
// same event and method that was registered.
void GameController::RemoveCharacterAndSocialListeners() {
    EventCenter::RemoveListener(QMGameEvent::GAME_ALL_FRIEND_LIST, this, &GameController::ListenerFriendList);
    EventCenter::RemoveListener(QMGameEvent::GAME_UPDATE_ALL_FRIEND_LIST, this,
                                &GameController::ListenerUpdateFriendList);
    EventCenter::RemoveListener(QMGameEvent::GAME_ALL_FACEBOOK_FRIEND_LIST, this,
                                &GameController::ListenerFacebookFriendList);
    EventCenter::RemoveListener(QMGameEvent::GAME_UPDATE_ALL_FACEBOOK_FRIEND_LIST, this,
                                &GameController::ListenerUpdateFacebookFriendList);
    EventCenter::RemoveListener(QMGameEvent::GAME_RECV_BATCH_FB_COIN_RESULT, this,
                                &GameController::ListenerFbCoinBatch);
    EventCenter::RemoveListener(QMGameEvent::GAME_REMOVE_FRIEND_RESULT, this,
                                &GameController::ListenerRemoveFriendList);
    EventCenter::RemoveListener(QMGameEvent::GAME_ADD_FRIEND_RESULT, this,
                                &GameController::ListenerForAddFriendResult);
    EventCenter::RemoveListener(QMGameEvent::POTS_ADD_RESPONSE, this, &GameController::ListenerForPotAdd);
    EventCenter::RemoveListener(QMGameEvent::POTS_UPDATE_RESPONSE, this,
                                &GameController::ListenerForPotUpdate);
    EventCenter::RemoveListener(QMGameEvent::POT_REMOVE_RESPONSE, this,
                                &GameController::ListenerForPotRemove);
    EventCenter::RemoveListener(QMGameEvent::USER_COUNT_FERTILIZER_RESPONSE, this,
                                &GameController::ListenerUserCountFertilizer);
    EventCenter::RemoveListener(QMGameEvent::BUY_SEED_RESULT, this, &GameController::ListenerForBuySeed);
    EventCenter::RemoveListener(QMGameEvent::POT_HARVEST_RESPONSE, this,
                                &GameController::ListenerForPotHarvest);
    EventCenter::RemoveListener(QMGameEvent::CRAFTING_LEVEL_PLANTS_FURNITURE, this,
                                &GameController::ListenerCraftingDataLevelPlantResult);
    EventCenter::RemoveListener(QMGameEvent::CRAFTING_LOG_FURNITURE, this,
                                &GameController::ListenerCraftingDataLogResult);
}
