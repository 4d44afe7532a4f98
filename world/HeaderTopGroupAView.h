#pragma once
// The strip of controls over every world page. This holds the tutorial-done flags that the login sets and
// other parts read, and the quest log the quest button is drawn from; the controls, the quest and fishing
// buttons and the zoom come with the header's view.

#include <memory>
#include <optional>
#include <string_view>

#include "engine/core/Component.h"
#include "net/Domain/Combat/CombatModels.h"
#include "net/Factory/EnumRoomType.h"
#include "protocol/protocol.pb.h"

class HeaderTopGroupAView : public engine::Component {
public:
    // The basic tutorial is done.
    bool IsDoneRequestTutorial() const { return _isDoneRequestTutorial; }
    // Always equal to IsDoneRequestTutorial.
    bool IsDoneBasicTutorial() const { return _isDoneBasicTutorial; }
    bool IsDoneQuestTutorial() const { return _isDoneQuestTutorial; }

    // Keeps the basic flag as both the basic and the request flag and the quest flag; the fish flag is not
    // kept.
    void SetCurrentTutorialLog(bool isDoneBasicTutorial, bool isDoneQuestTutorial, bool isDoneFishTutorial);

    // Binds the header's controls to the world controller; called on every page change.
    virtual void Bind() {}
    // The header as a fresh start shows it.
    virtual void ResetViews() {}
    // Keeps the player's current quest log (none without a quest); the quest button is drawn from it.
    virtual void ListenerQuestLogUpdate(std::shared_ptr<QuestLogModel> questLog) {
        _questLog = std::move(questLog);
    }
    const std::shared_ptr<QuestLogModel>& CurrentQuestLog() const { return _questLog; }
    // Keeps the player's fishing cast (none while not fishing); the fishing button is drawn from it.
    virtual void ListenerFishCastLogUpdate(std::optional<::FishCast> fishCast) {
        _fishCast = std::move(fishCast);
    }
    const std::optional<::FishCast>& CurrentFishCast() const { return _fishCast; }
    // Hides the house-edit and favourite buttons.
    virtual void SetMenuToDefault() {}
    // The room's own buttons and the furniture-home zoom; kept until the header's view draws them.
    virtual void JoinEnv(Networks::Factory::EnumRoomType roomType, bool isOwn, bool isHomeInFurniture) {
        LastJoin = Join{roomType, isOwn, isHomeInFurniture};
    }
    // Shows or hides the header's controls.
    virtual void UpdateUIHeader(bool isShow) { IsControlsShown = isShow; }
    struct Join {
        Networks::Factory::EnumRoomType RoomType;
        bool IsOwn;
        bool IsHomeInFurniture;
    };
    std::optional<Join> LastJoin;
    bool IsControlsShown = true;

private:
    bool _isDoneRequestTutorial = false;
    bool _isDoneBasicTutorial = false;
    bool _isDoneQuestTutorial = false;
    std::shared_ptr<QuestLogModel> _questLog;
    std::optional<::FishCast> _fishCast;
};
