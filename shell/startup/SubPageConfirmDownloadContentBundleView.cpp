/*
 * Tells the player how many megabytes are still to be fetched and offers a single button to go on.
 * BuildView makes the canvas, panel, text and button once, whether Awake or Bind reaches it first;
 * Bind then connects the button and writes the size. The button only asks the pop-up stack to
 * close the window, and no result is sent from here.
 */
#include "shell/startup/SubPageConfirmDownloadContentBundleView.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "foundation/CompositeFormat.h"
#include "shell/navigation/ButtonController.h"
#include "shell/navigation/PopupController.h"
#include "shell/startup/DownloadLayout.h"
#include "world/GameController.h"

namespace {

using engine::Color;
using namespace DownloadLayout;

const Color kPanel{0.13f, 0.16f, 0.22f};
const Color kBody{0.94f, 0.94f, 0.96f};
const Color kContinue{0.22f, 0.56f, 0.36f};

}  // namespace

void SubPageConfirmDownloadContentBundleView::Awake() {
    BuildView();
}

void SubPageConfirmDownloadContentBundleView::OnDestroy() {
    // Ends the click subscription with the window, since it is held in a field rather than tied to
    // the component.
    _continueClicks.Dispose();
}

void SubPageConfirmDownloadContentBundleView::BuildView() {
    // The canvas doubles as the "already built" mark: Awake and Bind both call this, and a second
    // pass would add a second panel and button. It is set below, so later calls return here.
    if (_popupCanvas) return;
    engine::GameObject& root = *gameObject();
    auto* canvas = ReferenceCanvas(root);
    canvas->SetOverrideSorting(true);
    SetPopupCanvas(canvas);

    engine::GameObject* panel =
        Place(root, "Panel", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {600, 400}, {0, 0});
    panel->AddComponent<engine::ui::Image>()->SetColor(kPanel);
    // 40 from each side, 60 below the top, 130 above the bottom.
    _textSizeDownload = Label(
        *Place(*panel, "TextSizeDownload", {0, 0}, {1, 1}, {0.5f, 0.5f}, {-80, -190}, {0, 35}), 28, kBody);

    engine::GameObject* button = FromBottom(*panel, "ButtonContinues", {280, 76}, 34);
    button->AddComponent<engine::ui::Image>()->SetColor(kContinue);
    _buttonContinues = button->AddComponent<engine::ui::Button>();
    button->AddComponent<ButtonController>()->_soundType = Sound::CommonSoundType::Se_Common_0001;
    Label(*Place(*button, "Label", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}), 28, Color::White())
        ->SetText("Continue");
}

std::string SubPageConfirmDownloadContentBundleView::SizeSentence(double megabytes) {
    return Utils::Format(TEXT_SIZE_FORMAT, megabytes);
}

void SubPageConfirmDownloadContentBundleView::Bind() {
    // Makes sure the button and text used below exist, even if Awake has not run yet.
    BuildView();
    // Setting a new subscription disposes the previous one, so binding again still leaves one
    // close per tap.
    _continueClicks.Set(_buttonContinues->OnClickAsObservable().Subscribe([](const auto&) {
        if (auto* popups = PopupController::Instance()) popups->CloseStartAsRoutine();
    }));
    // The size is read once, at binding; the sentence does not follow later changes in the amount
    // left.
    _textSizeDownload->SetText(SizeSentence(GameController::Instance()->NeedDownloadAssetSize()));
}

engine::Routine SubPageConfirmDownloadContentBundleView::Open() {
    gameObject()->SetActive(true);
    co_return;
}

engine::Routine SubPageConfirmDownloadContentBundleView::Close() {
    // The object may already be destroyed when the close runs, so it is checked before it is
    // hidden.
    if (auto* self = gameObject(); self && self->IsAlive()) self->SetActive(false);
    co_return;
}
