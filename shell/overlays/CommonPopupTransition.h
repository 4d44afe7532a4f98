#pragma once
// The description of one numbered message window, found by its number ("PopupId0006"). It lives for the
// run once loaded: the formatter, sound settings, body text and formatted texts an opener sets stay for
// later openings of the same number until changed again.

#include <initializer_list>
#include <memory>
#include <optional>
#include <string>

#include "foundation/CompositeFormat.h"
#include "shell/navigation/PopupTransition.h"
#include "shell/overlays/CommonPopupFormatter.h"
#include "shell/overlays/CommonPopupSoundSettings.h"
#include "shell/overlays/PopupConfigs.h"

class CommonPopupTransition : public PopupTransition {
public:
    explicit CommonPopupTransition(PopupConfigs config = {});

    // The working copy the window shows, made from the stored record on first use.
    PopupConfigs& Config();
    int ID() const { return _runtimeConfig ? _runtimeConfig->Id : _config.Id; }

    const std::shared_ptr<ICommonPopupFormatter>& Formatter() const { return _formatter; }
    // No formatter means the default one.
    void SetFormatter(std::shared_ptr<ICommonPopupFormatter> formatter);
    CommonPopupSoundSettings& SoundSettings() { return _soundSettings; }
    // The body that replaces the formatter's; empty when none.
    const std::string& BodyText() const { return _bodyText; }

    engine::Routine LoadAsync() override;
    engine::Routine LoadImage() override;
    // Binds the working copy to the window's CommonPopup.
    void BindLoadedModels() override;

    // 2 with both button templates, 1 with one, 0 with none.
    int GetButtonNum();
    // The working texts become the stored ones formatted with `replacements`, each time from the stored text.
    void FormatBodyText(std::initializer_list<Utils::FormatArg> replacements);
    void FormatTitleText(std::initializer_list<Utils::FormatArg> replacements);
    // The body override becomes the stored body formatted with `textList`. Formatted once from the stored
    // text: a value with braces in it (a player's name) is never read as a format place.
    void SetBodyText(std::initializer_list<Utils::FormatArg> textList);

protected:
    PopupConfigs _config;
    std::optional<PopupConfigs> _runtimeConfig;
    std::shared_ptr<ICommonPopupFormatter> _formatter;
    CommonPopupSoundSettings _soundSettings;
    std::string _bodyText;
};
