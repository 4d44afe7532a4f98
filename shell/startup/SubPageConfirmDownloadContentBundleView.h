#pragma once
// The window that asks before the extra content is downloaded: the size still to fetch and one button to
// go on; the download page waits for it to close.

#include <string>
#include <string_view>

#include "engine/routines/Routine.h"
#include "engine/rx/Disposable.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "shell/navigation/Popup.h"

class SubPageConfirmDownloadContentBundleView : public Popup {
public:
    static constexpr std::string_view TEXT_SIZE_FORMAT =
        "A total of {0}MB additional resources will need to be downloaded for the game to proceed";

    // Template fields; the window builds them itself when its template gave none.
    engine::Ref<engine::ui::Button> _buttonContinues;
    engine::Ref<engine::ui::Text> _textSizeDownload;

    void Bind();
    engine::Routine Open() override;
    engine::Routine Close() override;

    // The sentence for a size in megabytes, in its shortest form (12.35, 3).
    static std::string SizeSentence(double megabytes);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void BuildView();

    engine::rx::SerialDisposable _continueClicks;
};
