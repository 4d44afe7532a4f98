#pragma once
// The stand-in's avatar shop: a few sets and a few offers in each avatar collection, made in code so every
// tab of the client's shop has something to show. Furniture offers come from the world file.

#include <cstdint>
#include <optional>
#include <vector>

#include "protocol/protocol.pb.h"

namespace localstack {

// The avatar offers of `category` (0 the sets, else the collection number) appended to `shops`.
// `nowSeconds` dates the offers that end: one in 36 hours, one EndingOfferSeconds after the stand-in started.
void AddAvatarOffers(uint64_t category, int64_t nowSeconds, Response::ShopList& shops);

// How long the offer that ends soon is sold after the stand-in starts (--ending-offer-s).
inline int64_t EndingOfferSeconds = 20;

// What an avatar offer costs and when it stops being sold (0: never).
struct AvatarOfferTerms {
    CurrencyType currency = COIN;
    int32_t amount = 0;
    int64_t endSeconds = 0;
    std::vector<Avatar> pieces;  // what one buys: the set's pieces or the one piece
};
// The avatar offer of that shop id, none when it is not one of them.
std::optional<AvatarOfferTerms> FindAvatarOffer(uint64_t shopId, int64_t nowSeconds);

// The collections with new offers: tops, hats and seating.
void AddNewCategories(Response::ShopNewCategory& news);

}  // namespace localstack
