#pragma once
// Every stored setting of the client, declared once: its key, its type and its default. Reads and writes
// go to the process-wide store (engine::SettingsStore::Default); every write is saved at once.

#include <array>
#include <string>
#include <string_view>
#include <variant>

namespace Utilities {

enum class StoredType { Int, Float, Text };

struct StoredInt {
    std::string_view Key;
    int Default;

    int Get() const { return GetOr(Default); }
    int GetOr(int fallback) const;
    void Set(int value) const;
    bool Has() const;
    void Delete() const;
};

struct StoredFloat {
    std::string_view Key;
    float Default;

    float Get() const { return GetOr(Default); }
    float GetOr(float fallback) const;
    void Set(float value) const;
    bool Has() const;
    void Delete() const;
};

struct StoredText {
    std::string_view Key;
    std::string_view Default;

    std::string Get() const { return GetOr(Default); }
    std::string GetOr(std::string_view fallback) const;
    void Set(std::string_view value) const;
    bool Has() const;
    void Delete() const;
};

// One row of the table, for code that walks every setting (a reset, a check that keys are unique).
struct StoredSettingInfo {
    std::string_view Key;
    StoredType Type;
    std::variant<int, float, std::string_view> Default;

    constexpr StoredSettingInfo(StoredInt s) : Key(s.Key), Type(StoredType::Int), Default(s.Default) {}
    constexpr StoredSettingInfo(StoredFloat s) : Key(s.Key), Type(StoredType::Float), Default(s.Default) {}
    constexpr StoredSettingInfo(StoredText s) : Key(s.Key), Type(StoredType::Text), Default(s.Default) {}
};

namespace StoredSettings {

// Sign-in and the player (world controller).
inline constexpr StoredText LoginUsername{"LoginUsername", ""};
inline constexpr StoredInt LoginIsMale{"LoginIsMale", 1};    // 1 male, 0 female
inline constexpr StoredInt IsLogined{"IsLoginedV0.2.1", 0};  // 1 once a login succeeded
inline constexpr StoredText FCM{"FCM", ""};                  // push token; never logged
// Content download.
inline constexpr StoredText CRC{"CRC", ""};                   // checksum of the cached content
inline constexpr StoredText Urls{"Urls", ""};                 // the bundle index as JSON
inline constexpr StoredFloat BundleSize{"BundleSize", 0.0f};  // megabytes
// Consent.
inline constexpr StoredInt ResultGdpr{"result_gdpr", 0};
inline constexpr StoredInt ResultGdprSdk{"result_gdpr_sdk", 0};
// Preferences: switches are on only when the stored value is 1.
inline constexpr StoredInt MusicStatus{"MusicStatus", 1};
inline constexpr StoredInt SoundStatus{"SoundStatus", 1};
inline constexpr StoredInt FacebookProfileStatus{"FacebookProfileStatus", 1};
// Camera zoom. The camera reads ZoomValues with its own default (2.35 on screens wider than 2:1).
inline constexpr StoredInt ZoomIndexes{"ZoomIndexes", 0};
inline constexpr StoredFloat ZoomValues{"ZoomValues", 2.0f};
// Tutorial and one-time hints.
inline constexpr StoredInt TutorialBasicState{"TutorialBasicState", 1};
inline constexpr StoredInt FirstTimeMysteryPlant{"FirstTimeMysteryPlant", 0};
inline constexpr StoredInt ShowedForeground{"ShowedForeground", 0};
// The referral an opened link carried.
inline constexpr StoredText ReferralId{"ReferralId", "0"};         // decimal user id
inline constexpr StoredText ReferralSource{"ReferralSource", ""};  // a Request.ReferralLink.Source name

// Besides these, per-day announcement keys of the caller's choosing hold a local date as "ddMMyyyy".
inline constexpr std::array<StoredSettingInfo, 19> All = {
    LoginUsername,
    LoginIsMale,
    IsLogined,
    FCM,
    CRC,
    Urls,
    BundleSize,
    ResultGdpr,
    ResultGdprSdk,
    MusicStatus,
    SoundStatus,
    FacebookProfileStatus,
    ZoomIndexes,
    ZoomValues,
    TutorialBasicState,
    FirstTimeMysteryPlant,
    ShowedForeground,
    ReferralId,
    ReferralSource,
};

}  // namespace StoredSettings

}  // namespace Utilities
