#pragma once
// The texts in which the screens show balances, countdowns and names, the chat bubble split, title case,
// and the digests and random texts of the sign-in. Numbers follow the phone's language (Utils::Culture);
// "characters" are UTF-16 units (Utils::Utf16).

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace Utils {

enum class TitleCase { First = 0, All = 1 };

class StringExtension {
public:
    static constexpr char NEW_LINE = '\n';
    static constexpr int NEW_LINE_USER_LENGTH = 35;
    static constexpr int NEW_LINE_OTHER_USER_LENGTH = 25;
    static constexpr int MAX_MESSENGER_USER_LENGTH = 70;
    static constexpr int MAX_MESSENGER_OTHER_USER_LENGTH = 50;
    static constexpr int LIMIT_FOR_USER_NAME_LENGTH = 23;
    static constexpr int LIMIT_FOR_PENDING_USER_NAME_LENGTH = 13;
    static constexpr int LIMIT_FOR_FACEBOOK_USER_NAME_LENGTH = 13;
    static constexpr int LIMIT_FOR_HOME_NAME_LENGTH = 47;
    static constexpr std::string_view NEWLINE_WINDOWS = "\r\n";
    static constexpr std::array<float, 4> SYMBOL_PRICES_VALUE = {1.0f, 1000.0f, 1000000.0f, 1000000000.0f};
    static constexpr std::array<std::string_view, 4> SYMBOL_PRICES = {"", "K", "M", "B"};
    static constexpr std::string_view FORMAT_WITH_HOURS_NOSECONDS_FOR_SHOP = "{0:D2}h:{1:D2}m Left";
    static constexpr std::string_view FORMAT_WITH_MINUTES_FOR_SHOP = "{0}m:{1:D2}s Left";
    static constexpr std::string_view FORMAT_WITH_MINUTES = "{0}m:{1:D2}s";
    // The one fixed culture: title case reads the same on every phone.
    static constexpr std::string_view ci = "en_US";

    // Short balances: 999, 1K, 1.5K, 1.23K, 2.5M; below 1 the value as it is.
    static std::string ToMoneyTypeA(int64_t priceValue);
    static std::string ToMoneyTypeA(int32_t priceValue);
    static std::string ToMoneyTypeA(float priceValue);
    // Every digit, with the thousands separators of the phone's language.
    static std::string ToMoneyTypeB(int64_t priceValue);
    static std::string ToMoneyTypeB(int32_t priceValue);

    // "05h:30m Left" from an hour up (whole days dropped), else "12m:05s Left"; one whole day is "24h:00m
    // Left".
    static std::string ToDateTimeA(float secs);
    // "12m:05s" (hours dropped).
    static std::string ToDateTimeB(float secs);

    static std::string ToShortName(std::string_view username);
    static std::string ToPendingShortName(std::string_view username);
    static std::string ToFacebookShortName(std::string_view username);
    static std::string ToShortHomeDescription(std::string_view homeName);

    // The bubble text of a chat line: cut to 70 (own) or 50 characters, broken once past 35 or 25.
    static std::string ToChatMessengerString(std::string_view messenger, bool isUser);
    // Whether the bubble text stays on one line.
    static bool ToCheckMessengerChatLine(std::string_view messenger, bool isUser);

    static std::string ToTitleCase(std::string_view str);
    static std::string ToTitleCase(std::string_view str, TitleCase tcase);

    // Players' and items' names are any language's: these go by Unicode, not by bytes. Upper and lower case
    // through ICU in the fixed culture ("Größe" upper-cases to "GRÖSSE"); Trim drops Unicode white space
    // at both ends (the ideographic space included); Split cuts at every separator and keeps empty pieces.
    // Bytes that are no UTF-8 are kept as they are.
    static std::string ToUpper(std::string_view text);
    static std::string ToLower(std::string_view text);
    static std::string Trim(std::string_view text);
    static std::vector<std::string> Split(std::string_view text, char separator);

    // `size` letters A to Z (lower-cased when asked) from an ordinary generator; not for secrets.
    static std::string RandomString(int size, bool lowerCase);
    // `length` characters drawn from the pool: `custom`, then digits, a-z, A-F and punctuation as asked.
    // Every draw comes from the system's cryptographic source. An empty pool is an argument error.
    static std::string Nonce(int length, bool useNum, bool useLow, bool useUpp, bool useSpe,
                             std::string_view custom);
    // SHA-256 of the UTF-8 bytes as 64 upper-case hexadecimal digits; empty text gives empty text.
    static std::string Sha256(std::string_view pass);
};

}  // namespace Utils
