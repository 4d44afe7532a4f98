/*
 * Turns a link answer into a screenshot share. ShareReward queues the request; its answer deletes
 * the previous picture, ends the loading overlay and starts CaptureAndShare as a routine on the
 * window, which waits for the new file and passes it to the share service.
 */
#include "social/RewardShare.h"

#include <filesystem>
#include <system_error>
#include <utility>

#include "services/Registry.h"
#include "shell/overlays/LoadingShortTransition.h"
#include "social/ChatTexts.h"
#include "social/ReferralLinkQueue.h"

namespace Social {

namespace {

// Both parameters are taken by value because the routine outlives the answer that starts it; a
// reference to the link would dangle after the first wait.
engine::Routine CaptureAndShare(RewardShare share, std::string link) {
    auto& capture = services::Registry::Capture();
    const auto path = capture.PathOf(share.FileName);
    bool captured = capture.Capture(share.FileName);
    if (captured) {
        co_await WaitForCapture(path, RewardShareCaptureWaitSeconds);
        std::error_code error;
        // The wait also ends on timeout, so only this second look tells whether there is a picture
        // to share.
        captured = std::filesystem::exists(path, error);
    }
    if (!captured) co_return;
    services::Registry::Share().Share({ApplicationDisplayName, share.Subject + link + share.SubjectAfter,
                                       share.Text + link + share.TextAfter, path});
}

}  // namespace

void ShareReward(engine::Component& window, RewardShare share) {
    engine::Ref<engine::Component> self(&window);
    const auto source = share.Source;
    ReferralLinkQueue::Ask(self, source, [self, share = std::move(share)](const std::string& link) {
        // The old picture goes first, so the sheet never gets it for the new one.
        std::error_code ignored;
        // A leftover file would also satisfy the wait at its first look. Having no old file is
        // fine, as the error is ignored.
        std::filesystem::remove(services::Registry::Capture().PathOf(share.FileName), ignored);
        LoadingShortTransition::EndLoading();
        if (self) self->StartRoutine(CaptureAndShare(share, link));
    });
}

}  // namespace Social
