// The stand-in's starter avatars: when the world file says new players start without an avatar, the login
// tells the client so, `create_avatar_set` offers two male and two female sets, and `create_avatar` wears
// the chosen set and keeps the name (a guest keeps the one the stand-in gave it). A few names are refused
// so the client's refusals can be tried: some taken, one unwanted word, and anything not letters and digits.

#include <algorithm>
#include <array>
#include <cctype>
#include <exception>
#include <string>

#include "tools/localstack/Lobby.h"

namespace localstack {

namespace {

constexpr uint64_t kStarterSetIds = 9500;

Avatar Piece(uint64_t id, Category::CategoryType type, const std::string& name, const std::string& path) {
    Avatar avatar;
    avatar.set_avatar_id(id);
    avatar.set_avatar_name(name);
    avatar.set_avatar_description("A starter " + name + ".");
    avatar.set_avatar_path(path);
    avatar.mutable_category()->set_category_type(type);
    avatar.mutable_category()->set_category_id(static_cast<uint64_t>(type) + 1);
    avatar.mutable_category()->set_category_name(Category_CategoryType_Name(type));
    return avatar;
}

struct StarterSet {
    const char* name;
    User::UserGender gender;
    const char* skin;
    const char* hair;
    const char* top;
    const char* bottom;
};

// Made of the placeholder content's pictures; the skin first, as a worn look keeps it.
constexpr std::array<StarterSet, 4> kSets{{
    {"Meadow", User::MALE, "Default", "Short", "Shirt", "Jeans"},
    {"Harbour", User::MALE, "SkinWhite", "Short", "Shirt", "Shorts-01"},
    {"Orchard", User::FEMALE, "Default", "Short", "Shirt", "Jeans"},
    {"Lantern", User::FEMALE, "SkinWhite", "Short", "Shirt", "Shorts-01"},
}};

SetOfAvatar SetOf(size_t index) {
    const StarterSet& kind = kSets[index];
    const uint64_t id = kStarterSetIds + index * 10;
    SetOfAvatar set;
    set.mutable_set()->set_set_id(id);
    set.mutable_set()->set_set_name(std::string(kind.name) + " set");
    set.mutable_set()->set_set_description("What a new player wears first.");
    set.mutable_set()->set_create_avatar_gender(kind.gender);
    *set.add_avatars() = Piece(id + 1, Category::SKIN, "skin", kind.skin);
    *set.add_avatars() = Piece(id + 2, Category::EYE, "eyes", "Round");
    *set.add_avatars() = Piece(id + 3, Category::HAIR, "hair", kind.hair);
    *set.add_avatars() = Piece(id + 4, Category::TOP, "top", kind.top);
    *set.add_avatars() = Piece(id + 5, Category::BOTTOM, "bottom", kind.bottom);
    *set.add_avatars() = Piece(id + 6, Category::SHOE, "shoes", "Sneaker-01");
    return set;
}

bool LettersAndDigits(const std::string& name) {
    return std::all_of(name.begin(), name.end(),
                       [](char c) { return std::isalnum(static_cast<unsigned char>(c)); });
}

std::string Lower(std::string text) {
    for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

constexpr std::array<const char*, 3> kTakenNames{"taken", "admin", "moderator"};
constexpr const char* kUnwantedWord = "rotten";

}  // namespace

bool Lobby::AvatarCreated(const Account& account) const {
    return !_world.starter.withoutAvatar || !account.looks.empty();
}

void Lobby::CreateAvatarSet(ConnectionId from, Out& out) {
    Response response;
    auto* answer = response.mutable_create_avatar_set();
    for (size_t i = 0; i < kSets.size(); ++i) *answer->add_set_of_avatars() = SetOf(i);
    out.push_back({from, std::move(response)});
}

void Lobby::CreateAvatar(ConnectionId from, Session& session, const Request::CreateAvatar& create, Out& out) {
    Response response;
    auto* answer = response.mutable_create_avatar();
    auto refuse = [&](Error error, const std::string& why) {
        _log("refused an avatar for user " + std::to_string(session.userId) + ": " + why);
        answer->set_success(false);
        answer->set_error(error);
        out.push_back({from, std::move(response)});
    };
    auto found = _players.find(session.userId);
    if (found == _players.end()) return refuse(UNEXPECTED, "not signed in");
    Player& player = found->second;
    if (AvatarCreated(player.account)) return refuse(UNEXPECTED, "it has one already");
    const SetOfAvatar* chosen = nullptr;
    SetOfAvatar set;
    for (size_t i = 0; i < kSets.size() && !chosen; ++i) {
        set = SetOf(i);
        if (set.set().set_id() == create.set_id()) chosen = &set;
    }
    if (!chosen) return refuse(UNEXPECTED, "no starter set " + std::to_string(create.set_id()));

    // A guest sends no name and keeps the one it was given.
    const std::string& name = create.user_name();
    if (!name.empty()) {
        const std::string lower = Lower(name);
        if (!LettersAndDigits(name)) return refuse(NAME_INVALID, "a name not of letters and digits");
        if (lower.find(kUnwantedWord) != std::string::npos) return refuse(NAME_PROFANITY, "an unwanted word");
        if (std::find(kTakenNames.begin(), kTakenNames.end(), lower) != kTakenNames.end() ||
            NameTaken(name, session.userId))
            return refuse(NAME_TAKEN, "the name is taken");
    }

    const Account before = player.account;
    player.account.looks.assign(chosen->avatars().begin(), chosen->avatars().end());
    player.account.gender = chosen->set().create_avatar_gender();
    if (!name.empty()) player.account.name = name;
    try {
        _accounts->Save(player.account);
    } catch (const std::exception& error) {
        player.account = before;
        return refuse(UNEXPECTED, std::string("the accounts cannot be kept (") + error.what() + ")");
    }
    player.user.set_user_name(player.account.name);
    player.user.set_user_gender(player.account.gender);
    player.user.clear_avatars();
    for (const auto& piece : player.account.looks) *player.user.add_avatars() = piece;
    // The wardrobe is made from the look at its first ask; a bag asked for before starts again.
    _wardrobes.erase(player.account.userId);
    _log("user " + std::to_string(session.userId) + " made an avatar: " + player.account.name + " in the " +
         chosen->set().set_name());
    answer->set_success(true);
    answer->set_user_name(player.account.name);
    out.push_back({from, std::move(response)});
}

}  // namespace localstack
