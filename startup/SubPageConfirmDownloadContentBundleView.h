#pragma once
// The window that asks before the extra content is downloaded: the size still to fetch and one button to
// go on; the download page waits for it to close.

#include <string>
#include <string_view>

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "shell/navigation/InstantWindow.h"
#include "startup/StartupTexts.h"

class SubPageConfirmDownloadContentBundleView : public InstantWindow {
public:
    static constexpr std::string_view TEXT_SIZE_FORMAT = StartupTexts.download.sizeFormat;

    engine::Ref<engine::ui::Button> _buttonContinues;
    engine::Ref<engine::ui::Text> _textSizeDownload;

    void Bind();

    // The sentence for a size in megabytes, in its shortest form (12.35, 3).
    static std::string SizeSentence(double megabytes);

protected:
    void Build() override;
};
