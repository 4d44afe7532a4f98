#pragma once
// A server message that lacks a record its conversion needs. Converters throw it instead of trusting a
// default; the dispatch loop logs the message and drops it with the bytes behind it.

#include <stdexcept>
#include <string>
#include <string_view>

namespace Networks::Factory {

class ConversionError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Throws ConversionError naming the missing record unless it is present.
inline void Require(bool present, std::string_view record) {
    if (!present) throw ConversionError(std::string(record) + " is missing");
}

}  // namespace Networks::Factory
