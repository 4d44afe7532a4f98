#pragma once
// The process-wide choice of the outside services' implementations. Start makes the local one of each
// from the configuration; a service asked for before Start is the local one of an empty configuration
// (nothing configured, nothing kept on disk). Tests start the recording set or install their own.
// Main thread only.

#include <memory>

#include "services/Analytics.h"
#include "services/CloudFileStore.h"
#include "services/Configuration.h"
#include "services/Haptics.h"
#include "services/Identity.h"
#include "services/InviteLinks.h"
#include "services/LinkOpener.h"
#include "services/PushMessaging.h"
#include "services/ScreenCapture.h"
#include "services/ShareSheet.h"
#include "services/SocialGraph.h"
#include "services/SystemDescription.h"
#include "services/WebView.h"

namespace services {

class LocalIdentity;
class LocalPushMessaging;
class LocalCloudFileStore;
class LocalSocialGraph;
class LocalAnalytics;
class LoggingShareSheet;
class RecordingLinkOpener;
class RecordingHaptics;

// The services StartRecording installs, typed, for a test to script and read.
struct RecordingServices {
    LocalIdentity& Identity;
    LocalAnalytics& Analytics;
    LocalPushMessaging& Push;
    LocalCloudFileStore& Store;
    LocalSocialGraph& Social;
    LoggingShareSheet& Share;
    RecordingLinkOpener& Links;
    RecordingHaptics& Haptics;
};

class Registry {
public:
    // Local implementations of every service; the crash reporter writes to the data folder, and the
    // configuration's opened address is handed to the invite links.
    static void Start(const Configuration& config);
    // The same, but addresses, files and vibrations are only recorded, never handed to the desktop.
    static RecordingServices StartRecording(const Configuration& config);
    // Drops every implementation (and what they hold).
    static void Stop();

    static const Configuration& Config();

    static IdentityService& Identity();
    static AnalyticsService& Analytics();
    static PushMessaging& Push();
    static CloudFileStore& Store();
    static InviteLinks& Invites();
    static SystemDescription& System();
    static SocialGraph& Social();
    static LinkOpener& Links();
    static WebView& Web();
    static ShareSheet& Share();
    static ScreenCapture& Capture();
    static services::Haptics& Haptics();

    static void Install(std::unique_ptr<IdentityService> service);
    static void Install(std::unique_ptr<AnalyticsService> service);
    static void Install(std::unique_ptr<PushMessaging> service);
    static void Install(std::unique_ptr<CloudFileStore> service);
    static void Install(std::unique_ptr<SocialGraph> service);
    static void Install(std::unique_ptr<LinkOpener> service);
    static void Install(std::unique_ptr<WebView> service);
    static void Install(std::unique_ptr<ShareSheet> service);
    static void Install(std::unique_ptr<services::Haptics> service);
    static void Install(std::unique_ptr<SystemDescription> service);
};

}  // namespace services
