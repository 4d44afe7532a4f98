/*
 * Converts bait purchase answers and the fish log book into domain results, throwing when a record
 * they depend on is absent.
 */
#include "net/Factory/FishingFactory.h"

#include <algorithm>

#include "net/Factory/ConversionError.h"
#include "net/Factory/ErrorFactory.h"

using Networks::Factory::ErrorFactory;
using Networks::Factory::ErrorType;
using Networks::Factory::Require;

FishingBuyBaitResult FishingFactory::ToFishingBuyBaitResult(const Response& response) {
    Require(response.has_fish_bait_buy(), "Response.fish_bait_buy");
    const auto& answer = response.fish_bait_buy();
    FishingBuyBaitResult result;
    // The cast check below compares the wire error and not this converted one: CHANGE_USER_NAME
    // becomes None here too, and would then demand a cast.
    result.Error = ErrorFactory::ConvertToErrorType(answer.error());
    result.CurrencyValue = answer.currency_post_balance();
    result.IsCash = answer.currency_type() == ::CASH;
    // The header bar takes the cast of every purchase made; a refusal may come without one.
    if (answer.error() == ::NONE) Require(answer.has_fish_cast(), "Response.FishBaitBuy.fish_cast");
    // Without this test a refusal would copy a default cast out of the unset field.
    if (answer.has_fish_cast()) result.FishCast = answer.fish_cast();
    return result;
}

std::shared_ptr<Domain::Fishing::FishLogResult> FishingFactory::ToFishLogsResult(const Response& response) {
    Require(response.has_log_book(), "Response.log_book");
    const auto& book = response.log_book();
    std::vector<std::shared_ptr<Domain::Fishing::FishLog>> logs;
    logs.reserve(static_cast<size_t>(book.fishes_size()));
    for (const ::Fish& fish : book.fishes())
        logs.push_back(std::make_shared<Domain::Fishing::FishLog>(fish, false));
    // Scans the reward list anew for each category, so order and duplicates do not matter. The
    // lambda holds `book` by reference and is used only while the response is alive.
    const auto claimed = [&book](::RarityCategory category) {
        return std::find(book.fish_rewards().begin(), book.fish_rewards().end(), category) !=
               book.fish_rewards().end();
    };
    return std::make_shared<Domain::Fishing::FishLogResult>(std::move(logs), book.user_id(), claimed(::TRASH),
                                                            claimed(::COMMON), claimed(::RARE));
}
