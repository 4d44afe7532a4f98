#pragma once
// The client's global constants, Unix-time readings, the tap-over-interface test, and the preferences and
// referral kept in the stored settings. Every write is saved at once.

#include <chrono>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/routines/Routine.h"
#include "protocol/protocol.pb.h"

namespace engine::ui {
class Image;
}

namespace Utilities {

class RuntimeUtils : public engine::Component {
public:
    // Pixels per world unit: server pixels divided by this are world units.
    static constexpr float PPU_GAME = 100.0f;
    // Seconds per frame of the client's frame animations.
    static constexpr float TIME_FOR_ONE_FRAME = 0.04f;

    // The scene's component, set when it wakes; never searched for or made. Empty before that and once it
    // is destroyed. The operations below keep no state of the component, so they are static and need it
    // not to exist.
    static RuntimeUtils* Instance();

    // A switch is on only when its stored value is 1 (absent: on).
    static bool GetMusicStatus();
    static bool GetSoundStatus();
    static bool GetFacebookProfilePhotoStatus();
    static void SetMusicStatus(bool status);
    static void SetSoundStatus(bool status);
    static void SetFacebookProfilePhotoStatus(bool isShow);

    // The referral an opened link carried: the inviting player's id and a Request.ReferralLink.Source name.
    static void SetReferralLinkUserId(std::string_view referralLinkUserId, std::string_view referralSource);
    // 0 when nothing is stored or the stored text is no unsigned 64-bit decimal number.
    static uint64_t GetReferralLinkUserId();
    static Request_ReferralLink_Source GetReferralLinkSource();
    // Exact, case-sensitive names INVITE to SHARE_REWARD_FISH; anything else is INVITE.
    static Request_ReferralLink_Source ConvertStringToReferralSourceType(
        std::string_view referralSourceString);

    // Whether the pointer is over an interface element, so the world ignores the tap.
    static bool IsPointerOverUiObject();

    // Whole seconds since 1970-01-01 00:00:00 UTC times 1,000 (the last three digits are always 000).
    static int64_t UnixTimeNow();
    static int64_t UnixTimeNowSeconds();

    // Once-a-day announcements: the key holds the local date ("ddMMyyyy") it was last shown on.
    static void StoreAnnouncementKey(std::string_view key);
    // True when the announcement has not been shown yet today.
    static bool GetAnnouncementKey(std::string_view key);

    // Shows the PNG picture at `url` in `imageObject` after half a second: from the sprite cache when it
    // holds the address, else downloaded, made a sprite of the whole picture (pivot at its lower-left,
    // 100 pixels per unit) and cached. Only http and https addresses are fetched, and a body over
    // maxUrlPictureBytes or a picture over Texture2D::maxPixels is refused as a bundle's would be; any
    // failure leaves the image as it was. Start it on a component; stopping it stops the download.
    static engine::Routine LoadTextureByUrl(engine::Ref<engine::ui::Image> imageObject, std::string url);
    static inline std::uint64_t maxUrlPictureBytes = 8ull << 20;
    static inline std::chrono::milliseconds urlPictureTimeout{15000};

protected:
    void Awake() override;
};

}  // namespace Utilities
