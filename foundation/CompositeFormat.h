#pragma once
// Composite format strings as the game's texts are written: "{0}" the value, "{1:D2}" an integer with at
// least two digits (the sign in front), "{0:n0}" an integer with the thousands separators of the phone's
// language, "{{" and "}}" literal braces. The template is read once, so braces inside a substituted text
// stay as they are. An index with no argument, an unknown format or a stray brace is an argument error
// (std::invalid_argument).
//
//     Utils::Format("PopupId{0:D4}", 7)                 // "PopupId0007"
//     Utils::Format("{0}/{1} Online", online, total)

#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <type_traits>

namespace Utils {

// One value to put into a template; it refers to text it is given, so it lives only as long as the call.
class FormatArg {
public:
    enum class Kind { Signed, Unsigned, Real, Text, Bool };

    template <std::integral I>
    requires(!std::same_as<I, bool> && !std::same_as<I, char>) FormatArg(I value)  // NOLINT
    {
        if constexpr (std::is_signed_v<I>) {
            _kind = Kind::Signed;
            _signed = value;
        } else {
            _kind = Kind::Unsigned;
            _unsigned = value;
        }
    }
    FormatArg(bool value) : _kind(Kind::Bool), _unsigned(value ? 1 : 0) {}       // NOLINT
    FormatArg(double value) : _kind(Kind::Real), _real(value) {}                 // NOLINT
    FormatArg(float value) : _kind(Kind::Real), _real(value), _single(true) {}   // NOLINT
    FormatArg(std::string_view text) : _kind(Kind::Text), _text(text) {}         // NOLINT
    FormatArg(const std::string& text) : _kind(Kind::Text), _text(text) {}       // NOLINT
    FormatArg(const char* text) : _kind(Kind::Text), _text(text ? text : "") {}  // NOLINT
    FormatArg(char c) = delete;  // a character is not a number here; pass text

    // The value written for `format` (the text after the colon; empty for none).
    std::string Write(std::string_view format) const;

private:
    Kind _kind;
    int64_t _signed = 0;
    uint64_t _unsigned = 0;
    double _real = 0;
    bool _single = false;
    std::string_view _text;
};

std::string FormatList(std::string_view format, std::initializer_list<FormatArg> args);

template <class... Args>
std::string Format(std::string_view format, const Args&... args) {
    return FormatList(format, {FormatArg(args)...});
}

}  // namespace Utils
