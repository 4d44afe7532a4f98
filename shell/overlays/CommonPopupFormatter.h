#pragma once
// Turns a numbered pop-up's record into the texts its window shows. The default shows the record as it is;
// an opener that wants other texts for one number sets its own formatter on that number's description,
// where it stays for later openings.

#include <string>

#include "shell/overlays/PopupConfigs.h"

class ICommonPopupFormatter {
public:
    virtual ~ICommonPopupFormatter() = default;
    virtual std::string GetTitleText(const PopupConfigs& config) const = 0;
    virtual std::string GetBodyText(const PopupConfigs& config) const = 0;
    virtual std::string GetButtonText1(const PopupButtonConfig& config) const = 0;
    virtual std::string GetButtonText2(const PopupButtonConfig& config) const = 0;
};

// The record's own texts; derive and override the ones to change.
class CommonPopupFormatterBase : public ICommonPopupFormatter {
public:
    std::string GetTitleText(const PopupConfigs& config) const override { return config.TitleText; }
    std::string GetBodyText(const PopupConfigs& config) const override { return config.BodyText; }
    std::string GetButtonText1(const PopupButtonConfig& config) const override { return config.Text; }
    std::string GetButtonText2(const PopupButtonConfig& config) const override { return config.Text; }

protected:
    CommonPopupFormatterBase() = default;
};

class DefaultFormatter : public CommonPopupFormatterBase {};
