#pragma once
// The window that asks before the extra content is downloaded; the download page waits for it to close.

#include "engine/routines/Routine.h"
#include "shell/navigation/Popup.h"

class SubPageConfirmDownloadContentBundleView : public Popup {
public:
    void Bind();
    engine::Routine Open() override;
    engine::Routine Close() override;
};
