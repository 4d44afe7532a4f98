#pragma once
// The update window: an update is due, or the operators have a message while the server is in its message
// state.

#include "engine/routines/Routine.h"
#include "net/Domain/RemoteSetting/RemoteSetting.h"
#include "shell/navigation/Popup.h"

class SubPageUpdateApplicationView : public Popup {
public:
    void Bind(Domain::RemoteSetting::RemoteSetting remoteSetting);
    engine::Routine Open() override;
    engine::Routine Close() override;

private:
    Domain::RemoteSetting::RemoteSetting _remoteSetting;
};
