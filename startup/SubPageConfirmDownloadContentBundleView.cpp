/*
 * Tells the player the size of the coming download above a single button that closes the window.
 * Build creates the text empty and Bind fills it, so Build has to run first.
 */
#include "startup/SubPageConfirmDownloadContentBundleView.h"

#include "foundation/CompositeFormat.h"
#include "shell/navigation/Windows.h"
#include "shell/ui/Kit.h"
#include "world/GameController.h"

// The sentence over the one button: the player can only go on.
void SubPageConfirmDownloadContentBundleView::Build() {
    const auto& T = StartupTexts.download;
    auto window = Kit::Window(*this, 600, 400);
    _textSizeDownload =
        Kit::ui::Text(window.Body(), "TextSizeDownload").Style(Kit::Text::Body).Wrap(true).Flexible(1, 1);
    auto buttons = Kit::ButtonRow(window.Body());
    _buttonContinues = Kit::Primary(buttons, "ButtonContinues")
                           .Size(280, Kit::Theme::ButtonSize.y)
                           .Label(T.continues)
                           .OnClick(this, [] { Windows::CloseTop(); });
}

std::string SubPageConfirmDownloadContentBundleView::SizeSentence(double megabytes) {
    return Utils::Format(TEXT_SIZE_FORMAT, megabytes);
}

void SubPageConfirmDownloadContentBundleView::Bind() {
    // The size is read once, at binding; a later change does not reach the sentence. The world
    // controller must already exist, as it is used unchecked.
    _textSizeDownload->SetText(SizeSentence(GameController::Instance()->NeedDownloadAssetSize()));
}
