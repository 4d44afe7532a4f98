/*
 * Collects the client's small shared services: on/off settings, the stored referral, once-a-day
 * announcement marks, clock readings, a pointer test and picture loading by address. Settings,
 * referral and marks live in the settings store, so they are read back from there instead of being
 * held in memory. Picture loading is a routine that goes through the sprite cache first and the
 * network second, and it fills the cache when a download succeeds.
 */
#include "foundation/RuntimeUtils.h"

#include <array>
#include <charconv>
#include <chrono>
#include <cstdio>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Object.h"
#include "engine/graphics/Sprite.h"
#include "engine/graphics/Texture2D.h"
#include "engine/http/Http.h"
#include "engine/storage/SettingsStore.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerInput.h"
#include "foundation/Culture.h"
#include "foundation/QmDebugger.h"
#include "foundation/SpriteCache.h"
#include "foundation/StoredSettings.h"

namespace Utilities {

namespace {

// Set by Awake(), so Instance() gives nullptr before that and again once the object is destroyed.
// If several objects wake, the last one wins.
engine::Ref<RuntimeUtils> g_instance;

void Store(const StoredInt& setting, bool on) {
    setting.Set(on ? 1 : 0);
}

// Today's local date as "ddMMyyyy".
std::string TodayKeyText() {
    // The fields are zero-padded to a fixed width, so day 1 of month 11 ("0111") can't be confused
    // with day 11 of month 1 ("1101").
    const Utils::LocalDateTime today = Utils::Culture::LocalNow();
    char text[32];
    std::snprintf(text, sizeof text, "%02d%02d%04d", today.Day, today.Month, today.Year);
    return text;
}

// Pictures by address share one client; each request completes on the scene current when it was sent.
engine::HttpClient& PictureClient() {
    static engine::HttpClient client;
    return client;
}

// Cancels the download when the routine ends early (its owner was disabled or destroyed).
struct CancelOnExit {
    engine::HttpHandle handle;
    // Also runs after a normal finish, when the request has already completed.
    ~CancelOnExit() { handle.Cancel(); }
};

// Does nothing if the image was destroyed meanwhile. Enabling it here lets an owner keep the image
// disabled until its picture arrives.
void Show(const engine::Ref<engine::ui::Image>& imageObject, std::shared_ptr<engine::Sprite> sprite) {
    if (engine::ui::Image* image = imageObject.Get()) {
        image->SetSprite(std::move(sprite));
        image->SetEnabled(true);
    }
}

}  // namespace

RuntimeUtils* RuntimeUtils::Instance() {
    return g_instance.Get();
}

void RuntimeUtils::Awake() {
    g_instance = this;
}

bool RuntimeUtils::GetMusicStatus() {
    // Any stored number other than 1 reads as off, here and in the two getters below.
    return StoredSettings::MusicStatus.Get() == 1;
}
bool RuntimeUtils::GetSoundStatus() {
    return StoredSettings::SoundStatus.Get() == 1;
}
bool RuntimeUtils::GetFacebookProfilePhotoStatus() {
    return StoredSettings::FacebookProfileStatus.Get() == 1;
}

void RuntimeUtils::SetMusicStatus(bool status) {
    Store(StoredSettings::MusicStatus, status);
}
void RuntimeUtils::SetSoundStatus(bool status) {
    Store(StoredSettings::SoundStatus, status);
}
void RuntimeUtils::SetFacebookProfilePhotoStatus(bool isShow) {
    Store(StoredSettings::FacebookProfileStatus, isShow);
}

void RuntimeUtils::SetReferralLinkUserId(std::string_view referralLinkUserId,
                                         std::string_view referralSource) {
    // Both values are written before the one Save(), so the id and its source are saved together.
    auto& store = engine::SettingsStore::Default();
    store.SetString(StoredSettings::ReferralId.Key, referralLinkUserId);
    store.SetString(StoredSettings::ReferralSource.Key, referralSource);
    store.Save();
}

uint64_t RuntimeUtils::GetReferralLinkUserId() {
    const std::string text = StoredSettings::ReferralId.Get();
    QmDebugger::Log("Get ReferralId : " + text);
    // The text comes from a link anyone can make: anything but plain digits that fit is no referral.
    uint64_t id = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, id);
    // Empty text, a sign or a number too large for 64 bits sets the error. "12a" parses as 12 but
    // stops before the end, so it gives 0 as well. Callers can take 0 as no referral.
    return error == std::errc() && stop == end ? id : 0;
}

Request_ReferralLink_Source RuntimeUtils::GetReferralLinkSource() {
    const std::string text = StoredSettings::ReferralSource.Get();
    QmDebugger::Log("Get Referral Source : " + text);
    return ConvertStringToReferralSourceType(text);
}

Request_ReferralLink_Source RuntimeUtils::ConvertStringToReferralSourceType(
    std::string_view referralSourceString) {
    // Only these seven: the later sources were never sent by links.
    static constexpr std::array<std::pair<std::string_view, Request_ReferralLink_Source>, 7> kNames = {{
        {"INVITE", Request_ReferralLink_Source_INVITE},
        {"FRIEND_LIST_INVITE", Request_ReferralLink_Source_FRIEND_LIST_INVITE},
        {"FRIEND_LIST_MESSENGER", Request_ReferralLink_Source_FRIEND_LIST_MESSENGER},
        {"SHARE_FISH_REEL", Request_ReferralLink_Source_SHARE_FISH_REEL},
        {"SHARE_REWARD_QUEST", Request_ReferralLink_Source_SHARE_REWARD_QUEST},
        {"SHARE_REWARD_INVITE", Request_ReferralLink_Source_SHARE_REWARD_INVITE},
        {"SHARE_REWARD_FISH", Request_ReferralLink_Source_SHARE_REWARD_FISH},
    }};
    // The comparison is exact and case-sensitive; an unknown or empty text falls through to
    // INVITE.
    for (const auto& [name, source] : kNames) {
        if (name == referralSourceString) {
            return source;
        }
    }
    return Request_ReferralLink_Source_INVITE;
}

bool RuntimeUtils::IsPointerOverUiObject() {
    // A pointer event at the current pointer position, cast against every interface element.
    engine::ui::EventSystem* system = engine::ui::EventSystem::current();
    // Without an event system there is nothing to cast against, so the pointer counts as free.
    if (!system) return false;
    engine::ui::PointerEventData eventData;
    eventData.position = engine::ui::Input::mousePosition();
    std::vector<engine::ui::RaycastResult> results;
    system->RaycastAll(eventData, results);
    return !results.empty();
}

int64_t RuntimeUtils::UnixTimeNow() {
    // In milliseconds but with the resolution of whole seconds: the result is a multiple of 1000.
    // Don't use it to measure shorter spans.
    return UnixTimeNowSeconds() * 1000;
}

int64_t RuntimeUtils::UnixTimeNowSeconds() {
    const auto now = Utils::Culture::UtcNow();
    return std::chrono::floor<std::chrono::seconds>(now).time_since_epoch().count();
}

void RuntimeUtils::StoreAnnouncementKey(std::string_view key) {
    auto& store = engine::SettingsStore::Default();
    // The mark is the day itself, so it lapses at local midnight without any clean-up, and each
    // key holds just its latest day.
    store.SetString(key, TodayKeyText());
    store.Save();
}

bool RuntimeUtils::GetAnnouncementKey(std::string_view key) {
    // True means the key has not been stored today; after StoreAnnouncementKey() it turns false
    // until the local date changes.
    return engine::SettingsStore::Default().GetString(key) != TodayKeyText();
}

// The reference and the address are taken by value because the routine is suspended and resumed
// after the caller has returned; a reference to a caller's string could dangle.
engine::Routine RuntimeUtils::LoadTextureByUrl(engine::Ref<engine::ui::Image> imageObject, std::string url) {
    // The wait comes before the cache lookup, so cached pictures are delayed too. An owner
    // disabled during it never sends a request.
    co_await engine::Seconds(0.5);
    if (auto cached = SpriteCache::Instance().Get(url)) {
        Show(imageObject, std::move(cached));
        co_return;
    }

    engine::HttpRequest request(url);
    // The limits bound how long and how much a foreign address may send; they must be set before
    // Send(), which takes the request over.
    request.timeout = urlPictureTimeout;
    request.maxBytes = maxUrlPictureBytes;
    // A named local, so that it lives in the routine's frame across the wait and its destructor
    // runs whichever way the routine ends.
    CancelOnExit download{PictureClient().Send(std::move(request))};
    co_await download.handle.WaitForCompletion();
    const engine::HttpResult& result = download.handle.Result();
    // This and the next two failure exits leave the image as it was and cache nothing, so a later
    // call for the same address tries again.
    if (result.outcome == engine::HttpOutcome::ProtocolError) {
        QmDebugger::LogWarning("Download HTTP Error : " + result.error);
        co_return;
    }
    if (result.outcome != engine::HttpOutcome::Success) {
        QmDebugger::LogWarning("Download NetWork Error : " + result.error);
        co_return;
    }

    std::string error;
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(result.body.data());
    // A successful reply may still hold something other than a PNG, which is found out here. The
    // decoder reads straight from the reply's body, kept alive by the download handle.
    auto texture = engine::Texture2D::DecodePng({bytes, result.body.size()}, url, &error);
    if (!texture) {
        QmDebugger::LogWarning("Download NetWork Error : " + error);
        co_return;
    }
    const engine::Rect whole{0, 0, static_cast<float>(texture->width()),
                             static_cast<float>(texture->height())};
    auto sprite = engine::Sprite::Create(texture, whole, {0, 0}, PPU_GAME, url);
    // Passes a copy of the pointer, since the cache takes the sprite next. If the image has gone
    // by now, the sprite is still cached for later calls.
    Show(imageObject, sprite);
    // The address is moved only here, after its last other use in Create().
    SpriteCache::Instance().Add(std::move(url), std::move(sprite));
}

}  // namespace Utilities
