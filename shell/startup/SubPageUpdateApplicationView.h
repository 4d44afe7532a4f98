#pragma once
// The update window: an update is due (the store link, and a cancel unless the update is forced), or the
// operators have a message while the server is in its message state (the group page, and no way on). Its
// widgets are built when it is made; no button closes it but the cancel.

#include <string>
#include <string_view>

#include "engine/core/Object.h"
#include "engine/routines/Routine.h"
#include "engine/rx/Disposable.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "net/Domain/RemoteSetting/RemoteSetting.h"
#include "shell/navigation/Popup.h"

class SubPageUpdateApplicationView : public Popup {
public:
    static constexpr const char* UPDATE_VERSION_TEXT =
        "NEW VERSION FOUND. UPDATE NOW TO GET THE LATEST UPDATE!";
    static constexpr const char* UPDATE_BUTTON_TEXT = "UPDATE";
    static constexpr const char* SERVER_BUTTON_TEXT = "Open Discord";
    static constexpr const char* CANCEL_BUTTON_TEXT = "CANCEL";

    engine::Ref<engine::ui::Button> _buttonUpdate;
    engine::Ref<engine::ui::Button> _buttonCancel;
    engine::Ref<engine::ui::Text> _textDescription;
    engine::Ref<engine::ui::Text> _textOnButtonUpdate;

    void Bind(Domain::RemoteSetting::RemoteSetting remoteSetting);
    engine::Routine Open() override;
    engine::Routine Close() override;

    const Domain::RemoteSetting::RemoteSetting& BoundRemoteSetting() const { return _remoteSetting; }

protected:
    // Builds the window and hides it until the pop-up stack shows it.
    void Awake() override;
    void OnDestroy() override;

private:
    void Build();

    Domain::RemoteSetting::RemoteSetting _remoteSetting;
    engine::rx::CompositeDisposable _clicks;
};
