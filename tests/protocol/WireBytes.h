/*
 * Bytes skips whitespace and joins digits in pairs, throwing when a digit is left over, while Hex
 * prints upper-case pairs with single spaces between them.
 */
#pragma once
// Hex text to bytes and back, so wire vectors read as they are written on paper ("08 01 4A 00").

#include <cctype>
#include <cstdio>
#include <stdexcept>
#include <string>
#include <string_view>

namespace wire_test {

inline std::string Bytes(std::string_view hex) {
    std::string out;
    // -1 means no first digit is waiting: for "4A" this holds 4, then 4 * 16 + 10 pushes 74.
    int high = -1;
    for (char c : hex) {
        if (std::isspace(static_cast<unsigned char>(c))) continue;
        const int digit = std::isdigit(static_cast<unsigned char>(c)) ? c - '0' : std::toupper(c) - 'A' + 10;
        if (digit < 0 || digit > 15) throw std::invalid_argument("not hex: " + std::string(hex));
        if (high < 0) {
            high = digit;
        } else {
            out.push_back(static_cast<char>(high * 16 + digit));
            high = -1;
        }
    }
    if (high >= 0) throw std::invalid_argument("odd hex: " + std::string(hex));
    return out;
}

inline std::string Hex(std::string_view bytes) {
    std::string out;
    char buffer[4];
    // Unsigned, so byte FF prints as two digits instead of a sign-extended value.
    for (unsigned char b : bytes) {
        std::snprintf(buffer, sizeof buffer, "%02X", b);
        if (!out.empty()) out.push_back(' ');
        out += buffer;
    }
    return out;
}

}  // namespace wire_test
