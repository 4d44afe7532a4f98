/*
 * Turns a buy answer into its effects on the balances and windows, and tells the caller whether
 * the purchase went through. The paid balance is set to the amount the answer carries rather than
 * reduced by the price here, and without a world a purchase just closes the window.
 */
#include "shop/ShopBuyAnswer.h"

#include "shell/navigation/Windows.h"
#include "shell/ui/Kit.h"
#include "shop/NotEnoughCurrencyNotice.h"
#include "world/GameController.h"

namespace ShopBuyAnswer {

bool Settle(const Domain::Shopping::ShopBuyResult& result, const Spend& spend, int64_t price,
            Shortage shortage) {
    using Networks::Factory::ErrorType;
    auto* world = GameController::Instance();
    switch (result.ErrorType) {
        case ErrorType::None:
            if (world) {
                if (result.IsCash) {
                    world->LogSpendCreditsEvent(spend.name, spend.shopId, spend.kind, spend.amount);
                    world->CashValue.SetValue(result.CurrencyPostBalance);
                } else {
                    world->GoldValue.SetValue(result.CurrencyPostBalance);
                }
            }
            // The confirming window closes before true is returned, so a caller can then open its
            // next window without this call closing that one.
            Windows::CloseTop();
            return true;
        case ErrorType::InsufficientCoin:
            // Without a world the balance counts as 0.
            NotEnoughCurrencyNotice::Show(shortage(price, world ? world->GoldValue.Value() : 0), false);
            break;
        case ErrorType::InsufficientCash:
            NotEnoughCurrencyNotice::Show(shortage(price, world ? world->CashValue.Value() : 0), true);
            break;
        case ErrorType::Expired:
            Kit::ClosingPopup(ExpiredPopup);
            break;
        default:
            break;
    }
    return false;
}

}  // namespace ShopBuyAnswer
