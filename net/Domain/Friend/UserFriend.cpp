/*
 * Works out which coin-gift action a friend entry offers, from the friend's id, the two gift
 * times, the waiting coins and the current time. The constructor and UpdateNewValue store their
 * inputs first and then publish the result of ReturnAction. The passing of time alone does not
 * change the published action, so it has to be refreshed when a day or a 24-hour wait ends.
 */
#include "net/Domain/Friend/UserFriend.h"

#include <chrono>
#include <utility>

#include "foundation/Culture.h"
#include "world/GameController.h"

namespace Domain::Friend {

namespace {

// Falls back to the UTC clock while there is no world controller, so entries can be built before
// one exists.
std::chrono::system_clock::time_point Now() {
    const GameController* world = GameController::Instance();
    return world ? world->CurentDateTime() : Utils::Culture::UtcNow();
}

// Whole days since 1970-01-01 UTC, rounded down, for any count of seconds.
int64_t DayOf(int64_t unixSeconds) {
    constexpr int64_t kDay = 86400;
    // Plain division would round negative times towards zero and put them in day 0. Here 86399
    // gives 0, -1 gives -1 and -86401 gives -2; adding 1 before negating keeps the smallest
    // int64_t from overflowing.
    return unixSeconds >= 0 ? unixSeconds / kDay : -((-(unixSeconds + 1)) / kDay) - 1;
}

int64_t Seconds(std::chrono::system_clock::time_point at) {
    return std::chrono::floor<std::chrono::seconds>(at.time_since_epoch()).count();
}

}  // namespace

UserFriend::UserFriend(std::shared_ptr<Domain::UserProfile::UserProfile> friendProfile,
                       Domain::Avatar::Avatar avatar, std::string userFacebookName, bool isOnline,
                       bool isInboundFriendRequest, bool isOutboundFriendRequest, bool isUnRead,
                       int64_t facebookRecvTimeSeconds, int64_t facebookSendTimeSeconds,
                       int32_t facebookCoinAmount)
    : FriendProfile(std::move(friendProfile)),
      Avatar(std::move(avatar)),
      UserFacebookName(std::move(userFacebookName)),
      IsOnline(isOnline),
      IsUnRead(isUnRead),
      IsInboundFriendRequest(isInboundFriendRequest),
      IsOutboundFriendRequest(isOutboundFriendRequest),
      AvatarViewModel(std::make_shared<::AvatarViewModel>(Avatar.AvatarItems, Avatar.AvatarSkin)),
      FacebookCoinAmount(facebookCoinAmount),
      FacebookRecvTimeSeconds(facebookRecvTimeSeconds),
      FacebookSendTimeSeconds(facebookSendTimeSeconds),
      FacebookFriendActionEnumValue(FacebookFriendActionEnum::INVITE) {
    // INVITE above is only a starting value; the rules read the members, so they run once all of
    // them are set.
    FacebookFriendActionEnumValue.SetValue(ReturnAction());
}

bool UserFriend::CanSendCoin() const {
    if (FriendId() == 0) return false;
    // A send time of 0 counts as no gift sent yet.
    if (FacebookSendTimeSeconds == 0) return true;
    // Fractional hours in floating point: server times of any size neither overflow nor wrap.
    const auto nowMs =
        std::chrono::duration_cast<std::chrono::milliseconds>(Now().time_since_epoch()).count();
    const double hours =
        (static_cast<double>(nowMs) / 1000.0 - static_cast<double>(FacebookSendTimeSeconds)) / 3600.0;
    // A rolling wait, not a calendar day: 86400 seconds after the last gift gives 24.0 and allows
    // sending, one second less does not. A send time ahead of the clock gives negative hours and
    // refuses.
    return hours >= 24.0;
}

bool UserFriend::IsCollectedGift() const {
    // Compares calendar days, so a gift collected at 23:59 UTC no longer counts two minutes later.
    // A receive time of 0 falls on day 0 and so does not match today.
    return DayOf(FacebookRecvTimeSeconds) == DayOf(Seconds(Now()));
}

bool UserFriend::CanRecvCoin() const {
    if (FriendId() == 0 || FacebookCoinAmount < 1) return false;
    const GameController* world = GameController::Instance();
    // Without the controller the daily limit cannot be checked, so nothing is offered for
    // collection.
    if (!world) return false;
    return world->CurrentFBFriendCollectedGift() < world->FbCoinRecvDailyLimit;
}

FacebookFriendActionEnum UserFriend::ReturnAction() const {
    const bool collected = IsCollectedGift();
    const bool canRecv = CanRecvCoin();
    const bool canSend = CanSendCoin();
    if (FriendId() == 0) return FacebookFriendActionEnum::INVITE;
    // Tested before canRecv, so an entry already collected today never shows COLLECT, even with
    // coins waiting.
    if (collected) return canSend ? FacebookFriendActionEnum::GIFTBACK : FacebookFriendActionEnum::SENT;
    if (canRecv) return FacebookFriendActionEnum::COLLECT;
    return canSend ? FacebookFriendActionEnum::SEND : FacebookFriendActionEnum::SENT;
}

void UserFriend::UpdateNewValue(const UserFriend& newer) {
    FriendProfile = newer.FriendProfile;
    Avatar = newer.Avatar;
    IsOnline.SetValue(newer.IsOnline.Value());
    IsUnRead.SetValue(newer.IsUnRead.Value());
    IsInboundFriendRequest = newer.IsInboundFriendRequest;
    IsOutboundFriendRequest = newer.IsOutboundFriendRequest;
    AvatarViewModel = newer.AvatarViewModel;
    FacebookRecvTimeSeconds = newer.FacebookRecvTimeSeconds;
    FacebookSendTimeSeconds = newer.FacebookSendTimeSeconds;
    FacebookCoinAmount = newer.FacebookCoinAmount;
    // Worked out again from the fields just copied, so it must stay last; the newer entry's own
    // action may date from an earlier moment.
    FacebookFriendActionEnumValue.SetValue(ReturnAction());
}

}  // namespace Domain::Friend
