// The greenhouse pots as the server reports them.

#include <string>

#include "foundation/QmDebugger.h"
#include "net/QMGameEvent.h"
#include "world/GameController.h"

bool GameController::StorePot(int32_t index, std::shared_ptr<::PotModel> pot, std::string_view event) {
    // The slots are the pot positions of the greenhouse, rebuilt at every join; an index from the server
    // outside them names no pot we show.
    if (index < 0 || static_cast<size_t>(index) >= ListPotModels.size()) {
        QmDebugger::LogError(std::string(event) + ": pot index " + std::to_string(index) +
                             " is outside the " + std::to_string(ListPotModels.size()) +
                             " pot slots; ignored");
        return false;
    }
    ListPotModels[static_cast<size_t>(index)] = std::move(pot);
    return true;
}

void GameController::ListenerForPotAdd(std::vector<std::shared_ptr<::PotModel>> pots) {
    for (auto& pot : pots) {
        if (pot) StorePot(pot->UniqueIDOfPot, pot, QMGameEvent::POTS_ADD_RESPONSE);
    }
}

void GameController::ListenerForPotUpdate(std::vector<std::shared_ptr<::PotModel>> pots) {
    for (auto& pot : pots) {
        if (pot) StorePot(pot->UniqueIDOfPot, pot, QMGameEvent::POTS_UPDATE_RESPONSE);
    }
}

void GameController::ListenerForPotRemove(int32_t potIndexReset) {
    StorePot(potIndexReset, std::make_shared<::PotModel>(potIndexReset), QMGameEvent::POT_REMOVE_RESPONSE);
}
