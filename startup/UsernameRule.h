#pragma once
// What the phone checks of a new name before the server sees it, its length only, counted in 16-bit text
// units as the server counts it, and what the client does with the server's answer. Whether a name is
// taken, invalid or offensive is the server's to say.

#include <string>
#include <string_view>

#include "net/Factory/ErrorType.h"

namespace engine {
class Object;
}

namespace UsernameRule {

inline constexpr int MinUnits = 3;
inline constexpr int MaxUnits = 20;

// The name's length in 16-bit units (a character outside the basic plane counts 2).
int Utf16Units(std::string_view utf8);
// 3 to 20 units; an empty name is too short.
bool IsAllowedLength(std::string_view utf8);
// The first `units` 16-bit units of the name, one fewer when the cut would split a surrogate pair.
std::string FirstUnits(std::string_view utf8, int units);

// The numbered pop-up that explains a refused name: taken 18, invalid 3, offensive 20, anything else 0.
int RefusalPopup(Networks::Factory::ErrorType outcome);
// Pop-up 3 for a name of the wrong length; its answer closes it. The question ends with `owner`.
void AskWrongLength(engine::Object* owner);
// The refusal's pop-up; its answer ends the request's overlay level and closes the pop-up. The window
// that asked stays as it was.
void AskRefused(Networks::Factory::ErrorType outcome, engine::Object* owner);
// An accepted name everywhere on the client: stored with the current gender, on the profile, which no
// longer allows a change, and over the own character.
void ApplyAccepted(const std::string& name);

}  // namespace UsernameRule
