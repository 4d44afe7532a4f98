#include "world/GameController.h"

#include "engine/core/GameObject.h"
#include "foundation/Culture.h"

std::chrono::system_clock::time_point GameController::CurentDateTime() const {
    // The offset comes from the server's clock; held within two centuries so the sum stays in the clock's
    // range whatever the server sent.
    constexpr int64_t kLimit = int64_t{200} * 365 * 24 * 60 * 60;
    const int64_t offset = ServerTimeDifference < -kLimit
                               ? -kLimit
                               : (ServerTimeDifference > kLimit ? kLimit : ServerTimeDifference);
    return Utils::Culture::UtcNow() + std::chrono::seconds(offset);
}

int32_t GameController::CurrentFBFriendCollectedGift() const {
    int32_t collected = 0;
    for (const auto& entry : UserFacebookFriendList) {
        if (entry && entry->IsCollectedGift()) ++collected;
    }
    return collected;
}

void GameController::Bind() {}

void GameController::ResetViews() {}

void GameController::ResetCanvasOrder() {
    _currentCanvasOrder = 100;
    IsDragging = false;
    IsClickToSprite = false;
}

void GameController::DownloadComplete() {
    if (HeaderTopGroupAView) HeaderTopGroupAView->gameObject()->SetActive(true);
    IsDownloadAssetComplete = true;
}
