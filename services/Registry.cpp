/*
 * Every service lives in one static set of slots, next to the configuration it is made from. A
 * getter builds its service on first use and returns the same object afterwards, unless Install or
 * StartRecording has filled the slot before. Start and Stop empty all the slots, so an
 * implementation has to be installed after Start to be used. A reference from a getter lasts until
 * its slot is replaced or emptied.
 */
#include "services/Registry.h"

#include "services/CrashReporter.h"
#include "services/local/BrowserWebView.h"
#include "services/local/LocalAnalytics.h"
#include "services/local/LocalCloudFileStore.h"
#include "services/local/LocalIdentity.h"
#include "services/local/LocalPushMessaging.h"
#include "services/local/LocalSocialGraph.h"
#include "services/local/LoggingShareSheet.h"
#include "services/local/SdlHaptics.h"
#include "services/local/SystemLinkOpener.h"
#include "services/recording/RecordingHaptics.h"
#include "services/recording/RecordingLinkOpener.h"

namespace services {

namespace {

// A null pointer means not made yet. The configuration sits here too, so that one assignment
// resets everything.
struct Slots {
    Configuration config;
    std::unique_ptr<IdentityService> identity;
    std::unique_ptr<AnalyticsService> analytics;
    std::unique_ptr<PushMessaging> push;
    std::unique_ptr<CloudFileStore> store;
    std::unique_ptr<InviteLinks> invites;
    std::unique_ptr<SystemDescription> system;
    std::unique_ptr<SocialGraph> social;
    std::unique_ptr<LinkOpener> links;
    std::unique_ptr<WebView> web;
    std::unique_ptr<ShareSheet> share;
    std::unique_ptr<ScreenCapture> capture;
    std::unique_ptr<Haptics> haptics;
};

Slots& Current() {
    // Built on the first call, which lets a getter work before Start, with a default
    // configuration.
    static Slots slots;
    return slots;
}

// The service in `slot`, made by `make` from the configuration the first time it is asked for.
template <class T, class Make>
T& Get(std::unique_ptr<T>& slot, Make make) {
    // The configuration is read at this moment, not when Start ran. A filled slot never calls
    // `make`.
    if (!slot) slot = make(Current().config);
    return *slot;
}

template <class Local, class T>
Local& Put(std::unique_ptr<T>& slot, std::unique_ptr<Local> service) {
    // The typed reference is taken before the move leaves `service` null. The object itself does
    // not move, so the reference stays good while the slot owns it.
    Local& typed = *service;
    slot = std::move(service);
    return typed;
}

}  // namespace

// Builds no service except the invite links, and those only when an address was opened; the others
// wait for their getters.
void Registry::Start(const Configuration& config) {
    Stop();
    Current().config = config;
    // The crash reporter is not one of the slots, so Stop leaves its folder as it was set here.
    CrashReporter::Instance().SetDataFolder(config.DataFolder);
    if (!config.OpenUrl.empty()) Invites().Receive(config.OpenUrl);
}

// Start runs first because it empties the slots, which would destroy anything put there earlier.
// Invites, system, web and capture are not filled here and are made as after a plain Start. The
// returned references end with the next Start or Stop, or with an Install into the same slot.
RecordingServices Registry::StartRecording(const Configuration& config) {
    Start(config);
    Slots& s = Current();
    return RecordingServices{
        Put(s.identity, std::make_unique<LocalIdentity>(config)),
        Put(s.analytics, std::make_unique<LocalAnalytics>(config.DataFolder)),
        Put(s.push, std::make_unique<LocalPushMessaging>(config)),
        Put(s.store, std::make_unique<LocalCloudFileStore>(config)),
        Put(s.social, std::make_unique<LocalSocialGraph>(config)),
        Put(s.share, std::make_unique<LoggingShareSheet>(config.DataFolder)),
        Put(s.links, std::make_unique<RecordingLinkOpener>()),
        Put(s.haptics, std::make_unique<RecordingHaptics>()),
    };
}

void Registry::Stop() {
    // Assigns field by field in order: the configuration is reset first, then each service is
    // destroyed. Screen captures still waiting for a frame are lost with their service.
    Current() = Slots{};
}

const Configuration& Registry::Config() {
    return Current().config;
}

IdentityService& Registry::Identity() {
    return Get(Current().identity, [](const Configuration& c) { return std::make_unique<LocalIdentity>(c); });
}
AnalyticsService& Registry::Analytics() {
    return Get(Current().analytics,
               [](const Configuration& c) { return std::make_unique<LocalAnalytics>(c.DataFolder); });
}
PushMessaging& Registry::Push() {
    return Get(Current().push,
               [](const Configuration& c) { return std::make_unique<LocalPushMessaging>(c); });
}
CloudFileStore& Registry::Store() {
    return Get(Current().store,
               [](const Configuration& c) { return std::make_unique<LocalCloudFileStore>(c); });
}
// Has no matching Install, so this slot only ever holds an InviteLinks made here.
InviteLinks& Registry::Invites() {
    return Get(Current().invites, [](const Configuration&) { return std::make_unique<InviteLinks>(); });
}
SystemDescription& Registry::System() {
    return Get(Current().system, [](const Configuration&) { return std::make_unique<SystemDescription>(); });
}
SocialGraph& Registry::Social() {
    return Get(Current().social,
               [](const Configuration& c) { return std::make_unique<LocalSocialGraph>(c); });
}
// After StartRecording the slot already holds the recording opener, so the system one is not made.
LinkOpener& Registry::Links() {
    return Get(Current().links, [](const Configuration& c) { return std::make_unique<SystemLinkOpener>(c); });
}
WebView& Registry::Web() {
    return Get(Current().web, [](const Configuration&) { return std::make_unique<BrowserWebView>(); });
}
ShareSheet& Registry::Share() {
    return Get(Current().share,
               [](const Configuration& c) { return std::make_unique<LoggingShareSheet>(c.DataFolder); });
}
ScreenCapture& Registry::Capture() {
    return Get(Current().capture,
               [](const Configuration& c) { return std::make_unique<ScreenCapture>(c.DataFolder); });
}
Haptics& Registry::Haptics() {
    return Get(Current().haptics, [](const Configuration&) { return std::make_unique<SdlHaptics>(); });
}

// Destroys the service held before. Installing null empties the slot, and the next Identity call
// makes the local one again; the other overloads work the same way.
void Registry::Install(std::unique_ptr<IdentityService> service) {
    Current().identity = std::move(service);
}
void Registry::Install(std::unique_ptr<AnalyticsService> service) {
    Current().analytics = std::move(service);
}
void Registry::Install(std::unique_ptr<PushMessaging> service) {
    Current().push = std::move(service);
}
void Registry::Install(std::unique_ptr<CloudFileStore> service) {
    Current().store = std::move(service);
}
void Registry::Install(std::unique_ptr<SocialGraph> service) {
    Current().social = std::move(service);
}
void Registry::Install(std::unique_ptr<LinkOpener> service) {
    Current().links = std::move(service);
}
void Registry::Install(std::unique_ptr<WebView> service) {
    Current().web = std::move(service);
}
void Registry::Install(std::unique_ptr<ShareSheet> service) {
    Current().share = std::move(service);
}
// The qualified name is needed: parameters are looked up in the class first, where Haptics is the
// getter and not the type.
void Registry::Install(std::unique_ptr<services::Haptics> service) {
    Current().haptics = std::move(service);
}
void Registry::Install(std::unique_ptr<SystemDescription> service) {
    Current().system = std::move(service);
}

}  // namespace services
