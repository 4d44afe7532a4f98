#pragma once
// The update window: an update is due (the store link, and a cancel unless the update is forced), or the
// operators have a message while the server is in its message state (the group page, and no way on). Its
// widgets are built when it is made; no button closes it but the cancel.

#include <string>
#include <string_view>

#include "engine/core/Object.h"
#include "engine/rx/Disposable.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "net/Domain/RemoteSetting/RemoteSetting.h"
#include "shell/navigation/InstantWindow.h"
#include "startup/StartupTexts.h"

class SubPageUpdateApplicationView : public InstantWindow {
public:
    static constexpr const char* UPDATE_VERSION_TEXT = StartupTexts.update.newVersion;
    static constexpr const char* UPDATE_BUTTON_TEXT = StartupTexts.update.update;
    static constexpr const char* SERVER_BUTTON_TEXT = StartupTexts.update.server;
    static constexpr const char* CANCEL_BUTTON_TEXT = StartupTexts.update.cancel;

    engine::Ref<engine::ui::Button> _buttonUpdate;
    engine::Ref<engine::ui::Button> _buttonCancel;
    engine::Ref<engine::ui::Text> _textDescription;
    engine::Ref<engine::ui::Text> _textOnButtonUpdate;

    void Bind(Domain::RemoteSetting::RemoteSetting remoteSetting);

    const Domain::RemoteSetting::RemoteSetting& BoundRemoteSetting() const { return _remoteSetting; }

protected:
    void Build() override;
    void OnDestroy() override;

private:
    Domain::RemoteSetting::RemoteSetting _remoteSetting;
    engine::rx::CompositeDisposable _clicks;
};
