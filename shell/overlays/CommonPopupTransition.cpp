/*
 * Keeps a stored PopupConfigs beside a working copy and binds the copy to the window. Openers
 * change the copy or the override text first; BindLoadedModels then passes both on with the
 * formatter and the sound settings.
 */
#include "shell/overlays/CommonPopupTransition.h"

#include "shell/overlays/CommonPopup.h"

CommonPopupTransition::CommonPopupTransition(PopupConfigs config)
    : _config(std::move(config)), _formatter(std::make_shared<DefaultFormatter>()) {}

PopupConfigs& CommonPopupTransition::Config() {
    if (!_runtimeConfig) _runtimeConfig = _config.Clone();
    return *_runtimeConfig;
}

void CommonPopupTransition::SetFormatter(std::shared_ptr<ICommonPopupFormatter> formatter) {
    _formatter = formatter ? std::move(formatter) : std::make_shared<DefaultFormatter>();
}

engine::Routine CommonPopupTransition::LoadAsync() {
    // There is nothing to fetch, as the constructor took the record, so loading ends at once.
    _loading.SetValue(false);
    co_return;
}

engine::Routine CommonPopupTransition::LoadImage() {
    co_return;
}

void CommonPopupTransition::BindLoadedModels() {
    GetPopupInstance<CommonPopup>()->BindConfig(Config(), *_formatter, _soundSettings, _bodyText);
}

int CommonPopupTransition::GetButtonNum() {
    const PopupConfigs& config = Config();
    return (config.Button1.ButtonTemplate ? 1 : 0) + (config.Button2.ButtonTemplate ? 1 : 0);
}

void CommonPopupTransition::FormatBodyText(std::initializer_list<Utils::FormatArg> replacements) {
    // Reads _config and not the working copy, whose format places are already filled after the
    // first call.
    Config().BodyText = Utils::FormatList(_config.BodyText, replacements);
}

void CommonPopupTransition::FormatTitleText(std::initializer_list<Utils::FormatArg> replacements) {
    Config().TitleText = Utils::FormatList(_config.TitleText, replacements);
}

void CommonPopupTransition::SetBodyText(std::initializer_list<Utils::FormatArg> textList) {
    // Leaves the working copy alone; BindConfig is given this text separately.
    _bodyText = Utils::FormatList(_config.BodyText, textList);
}
