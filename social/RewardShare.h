#pragma once
// Sharing a reward window's screenshot with an invite link: the window's own overlay level and its place in
// the link queue, then, on its own link, the old picture deleted, a fresh capture, a bounded wait for the
// file and the share sheet. A capture that never lands gives up and shares nothing; the window stays usable.

#include <string>

#include "engine/core/Component.h"
#include "protocol/protocol.pb.h"

namespace Social {

struct RewardShare {
    ::Request_ReferralLink_Source Source = ::Request_ReferralLink_Source_CAMERA;
    std::string FileName;  // a bare file name in the data folder
    std::string Subject;   // the link and a blank follow each of these
    std::string Text;
    // What follows the link in place of that blank, for windows whose words come after it.
    std::string SubjectEnd = " ";
    std::string TextEnd = " ";
};

// How long a share waits for its picture, on the unscaled clock; a tunable for tests.
inline double RewardShareCaptureWaitSeconds = 5.0;

// Starts the share for `window`, which runs its wait and whose end drops it.
void ShareReward(engine::Component& window, RewardShare share);

}  // namespace Social
