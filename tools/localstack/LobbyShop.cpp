#include "tools/localstack/LobbyShop.h"

#include <chrono>
#include <string>

namespace localstack {

namespace {

constexpr uint64_t kSetIds = 9000;
constexpr uint64_t kItemIds = 9100;

// The wire category of an avatar collection: its id is the collection number, its type one less.
void SetCategory(Avatar& avatar, uint64_t collection) {
    avatar.mutable_category()->set_category_id(collection);
    avatar.mutable_category()->set_category_type(static_cast<Category::CategoryType>(collection - 1));
}

Avatar Piece(uint64_t id, uint64_t collection, const std::string& name) {
    Avatar avatar;
    avatar.set_avatar_id(id);
    avatar.set_avatar_name(name);
    avatar.set_avatar_description("A " + name + " from the stand-in's shop.");
    avatar.set_avatar_path(name);
    SetCategory(avatar, collection);
    return avatar;
}

int64_t StartedAt() {
    static const int64_t started =
        std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch()).count();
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
            *set->add_avatars() = Piece(kSetIds + 10 * (i + 1), 4, "Top");
            *set->add_avatars() = Piece(kSetIds + 10 * (i + 1) + 1, 5, "Bottom");
            if (i == 0) {
                // A hat that resets the head, and a skin of its own.
                Avatar hat = Piece(kSetIds + 10 * (i + 1) + 2, 7, "Hood");
                hat.set_avatar_hat_reset_skin(true);
                *set->add_avatars() = hat;
                Avatar skin = Piece(kSetIds + 10 * (i + 1) + 3, 1, "Pale skin");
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
        // One in cash; in the hats, one ending in 36 hours and one 20 s after the stand-in started.
        shop->set_shop_currency_type(i == 2 ? CASH : COIN);
        shop->set_shop_currency_amount(i == 2 ? 5 : 80 + static_cast<int32_t>(i) * 40);
        shop->set_shop_new(i == 0);
        if (category == 7 && i == 0) shop->mutable_shop_end_date_time()->set_seconds(nowSeconds + 36 * 3600);
        if (category == 7 && i == 1) shop->mutable_shop_end_date_time()->set_seconds(started + 20);
        Avatar piece = Piece(kItemIds + category * 100 + i, category, "Piece " + std::to_string(i + 1));
        if (category == 1) piece.mutable_category()->set_category_type(Category::SKIN);
        *shop->mutable_avatar() = piece;
    }
}

}  // namespace localstack
