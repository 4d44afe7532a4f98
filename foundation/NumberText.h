#pragma once
// Numbers as text in the phone's language (Utils::Culture), always with the ordinary digits 0-9: the
// shared ground of the money texts and the composite formatter.

#include <cstdint>
#include <string>

namespace Utils::NumberText {

// Every digit, no separators.
std::string Plain(int64_t value);
// Every digit with the language's thousands separators from 1000 up ("n0").
std::string Grouped(int64_t value);
// The shortest text that reads back as the value, never in exponent form: 12.35, 3, 0.1.
std::string Shortest(double value);
std::string Shortest(float value);

}  // namespace Utils::NumberText
