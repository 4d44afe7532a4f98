/*
 * Gathers the strings as default member values of a plain struct and exposes them through one
 * constant object. Texts with {0} and {1} are formats whose numbers the caller fills in, and color
 * tags are rich text markup that the text view has to interpret.
 */
#pragma once
// Every text the friend windows show, in one table.

namespace Social {

struct FriendTextTable {
    // The friend list and the social-only list.
    const char* onlineCount = "{0}/{1} Online";
    const char* facebookCount = "{0} Friends";
    const char* dailyCoins = "DAILY COINS COLLECTED <color=#ffd012>{0}/{1}</color>";
    // The adjacent literals join into one string, so the space that ends the first line is what
    // separates "Facebook" from "friends!".
    const char* linkPrompt =
        "Login with Facebook to get up to <color=#FFE017>{0}</color> free coins daily from your Facebook "
        "friends!";
    const char* friendsTitle = "Friends";
    const char* facebookTitle = "Facebook Friends";
    const char* tabFriends = "Friends";
    const char* tabRequests = "Requests";
    const char* tabFacebook = "Facebook";
    const char* tabGuild = "Guild";
    const char* noFriend = "No friends yet. Find players by name and add them!";
    const char* addFriend = "Add Friend";
    const char* invite = "Invite";
    const char* link = "Login with Facebook";
    const char* collectAndSend = "Collect & Send All";
    // The cells.
    const char* online = "Online";
    const char* offline = "Offline";
    const char* chat = "Chat";
    const char* accept = "Accept";
    const char* reject = "Reject";
    const char* profile = "Profile";
    const char* actionInvite = "INVITE";
    const char* stateInvite = "Get Free Coins!";
    const char* actionSent = "SEND";
    const char* actionSend = "SEND";
    const char* stateGift = "Gift {0} free coins";
    const char* actionCollect = "COLLECT";
    const char* stateCollect = "Sent you {0} coins";
    const char* actionGiftBack = "GIFT BACK";
    // The search.
    const char* searchTitle = "Find Friends";
    const char* searchHint = "Player name";
    const char* search = "Search";
    const char* noResult = "No player found";
    const char* searching = "Searching...";
    const char* pending = "Request sent";
    const char* add = "Add";
    // The profile.
    const char* profileTitle = "Profile";
    // The tag closes before the slash, so 12 of 50 shows a coloured 12 and a plain /50. In
    // dailyCoins both numbers sit inside the tag.
    const char* questPoint = "<color=#FF62F2>{0}</color>/{1}";
    const char* fishingPoint = "<color=#20E7FF>{0}</color>/{1}";
    const char* plantingPoint = "<color=#FBE529>{0}</color>/{1}";
    const char* quests = "Quests";
    const char* fishing = "Fishing";
    const char* planting = "Planting";
    const char* vip = "VIP";
    const char* remove = "Remove";
    const char* myShop = "Shop";
    const char* visitHome = "Homes";
    const char* kick = "Kick";
    const char* loading = "Loading...";
    const char* ellipsis = "...";
    // The confirmations and the bonus.
    const char* addConfirm = "Send a friend request to";
    const char* removeConfirm = "Remove from your friends?";
    const char* yes = "Yes";
    const char* no = "No";
    const char* bonusTitle = "Facebook linked!";
    const char* bonusText = "Your link bonus:";
    // The plus sign is part of the format, so the amount goes in unsigned: 500 gives "+500".
    const char* bonusAmount = "+{0}";
    const char* ok = "OK";
};
// Being inline, it is one object across all the sources that include it. Being constexpr, it lets
// other headers build their own constexpr pointers from its members, as the cells do.
inline constexpr FriendTextTable FriendTexts{};

}  // namespace Social
