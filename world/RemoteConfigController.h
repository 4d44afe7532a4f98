#pragma once
// The remote settings: fetches the operators' version answer over HTTP at every start of the download
// page, keeps the last record, writes the values the rest of the client reads into the world controller,
// and tells its listeners whether a record arrived. It also opens the update window with that record.

#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Dispatcher.h"
#include "engine/http/Http.h"
#include "engine/routines/Routine.h"
#include "engine/rx/Observable.h"
#include "engine/rx/Subject.h"
#include "foundation/SceneSingleton.h"
#include "net/Domain/RemoteSetting/RemoteSetting.h"

class RemoteConfigController : public SceneSingleton<RemoteConfigController> {
public:
    static constexpr std::string_view FullName = "RemoteConfigController";
    // Put after the API base address (ClientLinks::RemoteSettingsBase); the endpoint expects this platform.
    static constexpr std::string_view VERSION_PATH = "version?platform=android";

    // Tunables.
    std::chrono::milliseconds RequestTimeout{15000};
    std::uint64_t MaxAnswerBytes = 1 << 20;

    RemoteConfigController();
    ~RemoteConfigController() override;

    // Starts one fetch; every call is a request of its own, and each reports on the completion observable.
    void StartToFetchRemoteSetting();
    // true: a record was applied; false: the fetch failed or its answer was unusable. Replays nothing.
    engine::rx::Observable<bool> ObservableLoadSettingComplete() const {
        return _subjectLoadSettingComplete.AsObservable();
    }
    // The last record's checksum; empty before the first.
    std::string ReturnContentBundleCRC() const;
    const std::optional<Domain::RemoteSetting::RemoteSetting>& LastRemoteSetting() const {
        return _remoteSetting;
    }

    // Applies a record. Throws std::invalid_argument when its size is no number, after the record and the
    // forced flag are taken and before anyone is told.
    void RemoteSettingsUpdated(const Domain::RemoteSetting::RemoteSetting& remoteSetting);

    // Closes the windows down to (and with) the update window and opens it with the last record.
    engine::Routine ShowPopupForUpdateApplication();
    // The same, started from the scene's dispatcher at the next frame.
    void ShowPopupForUpdateApplicationAsRoutine();

protected:
    void Update() override;

private:
    engine::Routine CheckRemoteSetting();
    // Logs a failed fetch by its kind, reports it and tells the listeners.
    void FetchFailed(const engine::HttpResult& result);

    std::optional<Domain::RemoteSetting::RemoteSetting> _remoteSetting;
    engine::rx::Subject<bool> _subjectLoadSettingComplete;
    // Answers come through a queue of this component's own, emptied when it goes: an answer still
    // queued when the scene ends would otherwise keep its request and the queue alive in a cycle.
    std::shared_ptr<engine::MainThreadDispatcher> _answers = std::make_shared<engine::MainThreadDispatcher>();
    std::unique_ptr<engine::HttpClient> _http;
};
