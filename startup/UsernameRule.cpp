/*
 * Measures a name by turning its UTF-8 into ICU's UTF-16 string, so the length check and the cut
 * rest on the same count. A name that is too short, too long or refused goes to Ask, which shows a
 * numbered pop-up and closes it once answered. An accepted name goes to the world controller, the
 * profile and the character's label.
 */
#include "startup/UsernameRule.h"

#include <unicode/unistr.h>
#include <unicode/utf16.h>

namespace UsernameRule {

namespace {
icu::UnicodeString Units(std::string_view utf8) {
    return icu::UnicodeString::fromUTF8(icu::StringPiece(utf8.data(), static_cast<int32_t>(utf8.size())));
}
}  // namespace

int Utf16Units(std::string_view utf8) {
    return Units(utf8).length();
}

bool IsAllowedLength(std::string_view utf8) {
    const int units = Utf16Units(utf8);
    return units >= MinUnits && units <= MaxUnits;
}

std::string FirstUnits(std::string_view utf8, int units) {
    const icu::UnicodeString text = Units(utf8);
    // A negative count gives an empty string, and one at or past the end gives the input bytes
    // back unconverted; charAt(units) below is therefore inside the text.
    if (units < 0) units = 0;
    if (units >= text.length()) return std::string(utf8);
    // Half a pair would come out as a replacement mark: keep the whole character out instead.
    if (units > 0 && U16_IS_LEAD(text.charAt(units - 1)) && U16_IS_TRAIL(text.charAt(units))) --units;
    std::string out;
    text.tempSubString(0, units).toUTF8String(out);
    return out;
}

}  // namespace UsernameRule

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "foundation/QmDebugger.h"
#include "shell/navigation/PopupController.h"
#include "shell/navigation/Windows.h"
#include "shell/overlays/LoadingShortTransition.h"
#include "world/GameController.h"

namespace UsernameRule {

namespace {
// The same number RefusalPopup gives for an invalid name.
constexpr int PopupWrongLength = 3;

// Asks pop-up `id`; its answer (ending one overlay level first when asked to) closes it.
void Ask(int id, engine::Object* owner, bool endLoading) {
    auto* popups = PopupController::Instance();
    if (!popups) return;
    popups->ObservableCommonPopupSelectButton(id)
        .Subscribe(
            [endLoading](CommonPopup::SelectType) {
                if (endLoading) LoadingShortTransition::EndLoading();
                Windows::CloseTop();
            },
            [endLoading](std::exception_ptr error) {
                // No pop-up to answer: the overlay must not stay up for good.
                if (endLoading) LoadingShortTransition::EndLoading();
                QmDebugger::LogError(engine::DescribeError(error));
            })
        .AddTo(owner);
}
}  // namespace

int RefusalPopup(Networks::Factory::ErrorType outcome) {
    using Networks::Factory::ErrorType;
    switch (outcome) {
        case ErrorType::NameTaken:
            return 18;
        case ErrorType::NameInvalid:
            return 3;
        case ErrorType::NameProfanity:
            return 20;
        default:
            return 0;
    }
}

void AskWrongLength(engine::Object* owner) {
    // The length is checked before anything is sent, so there is no overlay level to end.
    Ask(PopupWrongLength, owner, false);
}

void AskRefused(Networks::Factory::ErrorType outcome, engine::Object* owner) {
    Ask(RefusalPopup(outcome), owner, true);
}

void ApplyAccepted(const std::string& name) {
    auto* world = GameController::Instance();
    const auto profile = world->CurrentUserProfile;
    // Without a profile the name is stored with the male flag.
    world->SetNameAndGender(name, profile ? profile->IsMale() : true);
    if (profile) profile->UsernameAllowChange().SetValue(false);
    // UpdateUsername is handed no name, so it runs after the new one is stored.
    if (world->UserCharacterController) world->UserCharacterController->UpdateUsername();
}

}  // namespace UsernameRule
