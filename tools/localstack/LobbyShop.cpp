#include "tools/localstack/LobbyShop.h"

#include <algorithm>
#include <chrono>
#include <climits>
#include <exception>
#include <initializer_list>
#include <string>

#include "tools/localstack/Lobby.h"

namespace localstack {

namespace {

constexpr uint64_t kSetIds = 9000;
constexpr uint64_t kItemIds = 9100;

// The wire category of an avatar collection: its id is the collection number, its type one less.
void SetCategory(Avatar& avatar, uint64_t collection) {
    avatar.mutable_category()->set_category_id(collection);
    avatar.mutable_category()->set_category_type(static_cast<Category::CategoryType>(collection - 1));
}

// The placeholder content's picture names, by collection (1 the skins to 10 the weapons). Each offer has
// a name of its own, none a starter piece's: the client tells two items apart by slot and name alone, so a
// bought top named as the starter's shirt would be worn and taken off together with it.
const char* const kPaths[11][3] = {
    {},
    {"Tan", "Olive", "Cocoa"},
    {"Almond", "Sleepy", "Starry"},
    {"Long", "Curly", "Spiky"},
    {"Sweater", "Hoodie", "Vest"},
    {"Chinos", "Cargo", "Kilt"},
    {"Boot-02", "Sandal-03", "Loafer-04"},
    {"Cap", "Bonnet", "Beret"},
    {"Glasses", "Monocle", "Scarf"},
    {"Feather", "Bat", "Fairy"},
    {"Sword", "Axe", "Wand"},
};

// Each set's own top and bottom.
const char* const kSetTops[3] = {"Tunic", "Sailor", "Robe"};
const char* const kSetBottoms[3] = {"Breeches", "Shorts-01", "Slacks"};

Avatar Piece(uint64_t id, uint64_t collection, const std::string& name, const std::string& path) {
    Avatar avatar;
    avatar.set_avatar_id(id);
    avatar.set_avatar_name(name);
    avatar.set_avatar_description("A " + name + " from the stand-in's shop.");
    avatar.set_avatar_path(path);
    SetCategory(avatar, collection);
    return avatar;
}

int64_t StartedAt() {
    static const int64_t started =
        std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch())
            .count();
    return started;
}

}  // namespace

void AddAvatarOffers(uint64_t category, int64_t nowSeconds, Response::ShopList& shops) {
    const int64_t started = StartedAt();
    if (category == 0) {
        const char* names[] = {"Woodland set", "Harbour set", "Lantern set"};
        for (uint64_t i = 0; i < 3; ++i) {
            auto* shop = shops.add_shops();
            shop->set_shop_id(kSetIds + i);
            shop->set_shop_currency_type(COIN);
            shop->set_shop_currency_amount(300 + static_cast<int32_t>(i) * 100);
            shop->set_shop_new(i == 0);
            auto* set = shop->mutable_set_of_avatar();
            set->mutable_set()->set_set_id(i + 1);
            set->mutable_set()->set_set_name(names[i]);
            set->mutable_set()->set_set_description("Everything to wear at once.");
            *set->add_avatars() = Piece(kSetIds + 10 * (i + 1), 4, "Top", kSetTops[i]);
            *set->add_avatars() = Piece(kSetIds + 10 * (i + 1) + 1, 5, "Bottom", kSetBottoms[i]);
            if (i == 0) {
                // A hat that resets the head, and a skin of its own.
                Avatar hat = Piece(kSetIds + 10 * (i + 1) + 2, 7, "Cowl", "Cowl");
                hat.set_avatar_hat_reset_skin(true);
                *set->add_avatars() = hat;
                Avatar skin = Piece(kSetIds + 10 * (i + 1) + 3, 1, "Pale skin", "SkinWhite");
                skin.mutable_category()->set_category_type(Category::SKIN);
                *set->add_avatars() = skin;
            }
        }
        return;
    }
    if (category > 10) return;
    for (uint64_t i = 0; i < 3; ++i) {
        auto* shop = shops.add_shops();
        shop->set_shop_id(kItemIds + category * 10 + i);
        // One in cash; in the hats, one ending in 36 hours and one soon after the stand-in started.
        shop->set_shop_currency_type(i == 2 ? CASH : COIN);
        shop->set_shop_currency_amount(i == 2 ? 5 : 80 + static_cast<int32_t>(i) * 40);
        shop->set_shop_new(i == 0);
        if (category == 7 && i == 0) shop->mutable_shop_end_date_time()->set_seconds(nowSeconds + 36 * 3600);
        if (category == 7 && i == 1)
            shop->mutable_shop_end_date_time()->set_seconds(started + EndingOfferSeconds);
        // Shown by its picture's name, less a shoe's number.
        const std::string path = kPaths[category][i];
        Avatar piece = Piece(kItemIds + category * 100 + i, category, path.substr(0, path.find('-')), path);
        if (category == 1) piece.mutable_category()->set_category_type(Category::SKIN);
        // The hood resets the head; the second weapon is drawn behind the wings.
        if (category == 7 && i == 1) piece.set_avatar_hat_reset_skin(true);
        if (category == 10 && i == 1) piece.set_avatar_weapon_behind_wing(true);
        *shop->mutable_avatar() = piece;
    }
}

std::optional<AvatarOfferTerms> FindAvatarOffer(uint64_t shopId, int64_t nowSeconds) {
    for (uint64_t category = 0; category <= 10; ++category) {
        Response::ShopList shops;
        AddAvatarOffers(category, nowSeconds, shops);
        for (const auto& shop : shops.shops()) {
            if (shop.shop_id() != shopId) continue;
            AvatarOfferTerms terms{shop.shop_currency_type(), shop.shop_currency_amount(), 0, {}};
            if (shop.has_shop_end_date_time()) terms.endSeconds = shop.shop_end_date_time().seconds();
            if (shop.has_set_of_avatar()) {
                terms.pieces.assign(shop.set_of_avatar().avatars().begin(),
                                    shop.set_of_avatar().avatars().end());
            } else if (shop.has_avatar()) {
                terms.pieces.push_back(shop.avatar());
            }
            return terms;
        }
    }
    return std::nullopt;
}

void AddNewCategories(Response::ShopNewCategory& news) {
    for (const uint64_t category : std::initializer_list<uint64_t>{4, 7, 18}) news.add_category_ids(category);
}

void Lobby::ShopNewCategory(ConnectionId from, Out& out) {
    Response response;
    AddNewCategories(*response.mutable_shop_new_category());
    out.push_back({from, std::move(response)});
}

bool Lobby::ShopBuyAvatar(ConnectionId from, Session& session, const Request::ShopBuy& buy, Out& out) {
    const int64_t now =
        std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch())
            .count();
    const auto terms = FindAvatarOffer(buy.shop_id(), now);
    if (!terms) return false;
    Response response;
    auto* answer = response.mutable_shop_buy();
    Player& player = _players.at(session.userId);
    const int64_t quantity = std::min<int64_t>(buy.transact_qty(), 99);
    int32_t& purse = terms->currency == CASH ? player.account.cash : player.account.coin;
    const int64_t price = int64_t{terms->amount} * quantity;
    answer->set_shop_currency_type(terms->currency);
    if (quantity < 1) {
        // Nothing is bought by a count below one, as the client reads any other refusal.
        _log("refused an avatar purchase of " + std::to_string(buy.transact_qty()) + " by user " +
             std::to_string(session.userId));
        answer->set_error(UNEXPECTED);
    } else if (terms->endSeconds != 0 && terms->endSeconds <= now) {
        answer->set_error(EXPIRED);
    } else if (price > purse) {
        answer->set_error(terms->currency == CASH ? INSUFFICIENT_CASH : INSUFFICIENT_COIN);
    } else {
        const int32_t before = purse;
        purse -= static_cast<int32_t>(price);
        try {
            _accounts->Save(player.account);
            answer->set_success(true);
        } catch (const std::exception& error) {
            // A purchase the book did not keep would come back after a restart: it did not happen.
            purse = before;
            _log("refused an avatar purchase of user " + std::to_string(session.userId) +
                 ": the accounts cannot be kept (" + error.what() + ")");
            answer->set_error(UNEXPECTED);
        }
    }
    answer->set_currency_post_balance(purse);
    if (answer->success()) {
        // Bought pieces land in the wardrobe; what trashing one pays is a tenth of its price, at least 1.
        auto& wardrobe = Wardrobe(player);
        for (const auto& piece : terms->pieces) {
            auto [held, added] = wardrobe.try_emplace(piece.avatar_id());
            if (added) held->second = {piece, 0, std::max(1, terms->amount / 10), true};
            held->second.qty =
                static_cast<int32_t>(std::min<int64_t>(held->second.qty + quantity, INT32_MAX));
        }
    }
    out.push_back({from, std::move(response)});
    return true;
}

void Lobby::ShopBuyAndKeep(ConnectionId from, Session& session, const Request::ShopBuy& buy, Out& out) {
    if (ShopBuyAvatar(from, session, buy, out)) return;
    const size_t before = out.size();
    ShopBuy(from, session, buy, out);
    if (out.size() != before + 1 || !out.back().response.shop_buy().success()) return;
    auto entry = std::ranges::find_if(_world.shop, [&](const ShopEntry& e) { return e.id == buy.shop_id(); });
    if (entry == _world.shop.end()) return;
    Player& player = _players.at(session.userId);
    // The bag is made at its first ask; made now, so the bought pieces add to it rather than replace it.
    if (!player.furnitureBagFilled) {
        Request ask;
        ask.mutable_bag_list()->set_asset_type(FURNI);
        Out unsent;
        FurnitureBag(from, session, ask, unsent);
    }
    int32_t& held = player.furnitureBag[entry->furniId];
    held = static_cast<int32_t>(
        std::min<int64_t>(int64_t{held} + std::clamp<int64_t>(buy.transact_qty(), 1, 99), INT32_MAX));
}

}  // namespace localstack
