#include "world/RemoteConfigController.h"

#include <exception>
#include <utility>

#include "engine/core/Scene.h"
#include "foundation/ClientLinks.h"
#include "foundation/QmDebugger.h"
#include "net/CloudServiceHandler.h"
#include "shell/navigation/PopupController.h"
#include "shell/navigation/TransitionController.h"
#include "startup/StartupSubPageTransitions.h"
#include "world/GameController.h"

using Record = Domain::RemoteSetting::RemoteSetting;

RemoteConfigController::RemoteConfigController() = default;
RemoteConfigController::~RemoteConfigController() {
    _http.reset();  // joins the workers, so nothing is queued after the queue is emptied
    _answers->Clear();
}

void RemoteConfigController::Update() {
    _answers->Drain();
}

void RemoteConfigController::StartToFetchRemoteSetting() {
    CloudServiceHandler::Instance()->WriteCustomLog("StartToFetchRemoteSetting");
    StartRoutine(CheckRemoteSetting());
}

engine::Routine RemoteConfigController::CheckRemoteSetting() {
    if (!_http) _http = std::make_unique<engine::HttpClient>(_answers);
    // No base address configured: an empty address, which the client fails as a connection error.
    const std::string& base = ClientLinks::RemoteSettingsBase;
    engine::HttpRequest request(base.empty() ? std::string() : base + std::string(VERSION_PATH));
    request.headers.emplace_back("Content-Type", "application/json");
    request.timeout = RequestTimeout;
    request.maxBytes = MaxAnswerBytes;
    const engine::HttpHandle handle = _http->Send(std::move(request));
    engine::Wait done = handle.WaitForCompletion();
    co_await std::move(done);

    const engine::HttpResult& result = handle.Result();
    if (result.outcome != engine::HttpOutcome::Success) {
        FetchFailed(result);
        co_return;
    }
    QmDebugger::Log(result.body);
    std::optional<Record> record;
    try {
        record = Record::FromJson(result.body);
        // A size that is no number would fail after the record is half applied, so it is tried now: an
        // unusable answer changes nothing and the listeners hear false instead of waiting for a value
        // that never comes. A version that cannot be compared only means no update is asked for.
        (void)record->ContentSizeMegabytes();
    } catch (const std::exception& e) {
        QmDebugger::LogError(std::string("exFromParseJsonResult : ") + e.what());
        QmDebugger::LogError("Data Parse Exception : " + result.body);
        _subjectLoadSettingComplete.OnNext(false);
        co_return;
    }
    RemoteSettingsUpdated(*record);
}

void RemoteConfigController::FetchFailed(const engine::HttpResult& result) {
    const char* line = "Show CheckRemoteSettingt ConnectionError : ";
    if (result.outcome == engine::HttpOutcome::DataProcessingError)
        line = "Show CheckRemoteSettingt DataProcessingError : ";
    else if (result.outcome == engine::HttpOutcome::ProtocolError)
        line = "Show CheckRemoteSettingt ProtocolError : ";
    QmDebugger::LogError(line + result.error);
    CloudServiceHandler::Instance()->LogCaughtException(result.error);
    _subjectLoadSettingComplete.OnNext(false);
}

std::string RemoteConfigController::ReturnContentBundleCRC() const {
    return _remoteSetting ? _remoteSetting->contentBundleCrc : std::string();
}

void RemoteConfigController::RemoteSettingsUpdated(const Record& remoteSetting) {
    GameController* world = GameController::Instance();
    world->NeedShowUpdatePopup = false;
    _remoteSetting = remoteSetting;
    world->FocusUserToShowUpdatePopup = remoteSetting.ForceClientUpdate();
    world->ServerContentBundleSize = remoteSetting.ContentSizeMegabytes();
    // The download page decides inside this call and reads only the size; the update flag is read later.
    _subjectLoadSettingComplete.OnNext(true);
    if (remoteSetting.IsServer()) {
        world->NeedShowUpdatePopup = true;
        return;
    }
    try {
        world->NeedShowUpdatePopup = remoteSetting.IsNeedUpdate();
    } catch (const std::exception& e) {
        // The player goes on without the update page; one line says why it was not asked for.
        QmDebugger::LogError(std::string("exFromParseJsonResult : ") + e.what() + " (version \"" +
                             remoteSetting.version + "\" cannot be compared; no update asked for)");
    }
}

engine::Routine RemoteConfigController::ShowPopupForUpdateApplication() {
    PopupController* popups = PopupController::Instance();
    if (!popups) co_return;
    auto transition = popups->GetTransition<PageTransitions::SubPage::SubPageUpdateApplicationTransition>();
    if (!transition) {
        QmDebugger::LogError("The update window is not registered");
        co_return;
    }
    engine::Routine closing = popups->CloseToSelectedPageQuickly(transition, true);
    co_await std::move(closing);
    transition->BindData(_remoteSetting.value_or(Record()));
    TransitionController::Instance()->Transition(transition);
}

void RemoteConfigController::ShowPopupForUpdateApplicationAsRoutine() {
    engine::Scene* scene = engine::Scene::Current();
    if (!scene) return;
    scene->dispatcher()->Post([self = engine::Ref<RemoteConfigController>(this)] {
        if (self) self->StartRoutine(self->ShowPopupForUpdateApplication());
    });
}
