// What the stand-in answers for the tutorials: each step the client reports is logged and kept as the
// player's last step, a finished tutorial is kept with the player and answered (the basic one with a coin
// reward), and while the basic tutorial runs the greenhouse's first pot is empty, for the tutorial's first
// seed.

#include <algorithm>
#include <climits>
#include <string>

#include "tools/localstack/Lobby.h"

namespace localstack {

namespace {
// What finishing the basic tutorial pays.
constexpr int32_t kBasicTutorialCoins = 500;
// Longest step name logged.
constexpr size_t kMaxStepNameBytes = 80;
}  // namespace

bool Lobby::BasicTutorialDone(const Player& player) const {
    return _world.starter.tutorialDone || _world.starter.basicTutorialDone || player.basicTutorialDone;
}

bool Lobby::QuestTutorialDone(const Player& player) const {
    return _world.starter.tutorialDone || player.questTutorialDone;
}

uint64_t Lobby::TutorialPainting(const Player& player) const {
    return BasicTutorialDone(player) ? 0 : _world.starter.tutorialPainting;
}

void Lobby::Analytics(const Session& session, const Request::Analytics& analytics) {
    const bool quest = analytics.analytics_type() == Request::Analytics::TUTORIAL_QUEST;
    std::string name = analytics.analytics_item_name().substr(0, kMaxStepNameBytes);
    for (char& c : name)
        if (c < ' ' || c > '~') c = '?';
    _log("user " + std::to_string(session.userId) + (quest ? " quest" : " basic") + " tutorial step " +
         std::to_string(analytics.analytics_item_id()) + " " + name);
    // The last step reported is kept with the player, beside the done flags.
    Player& player = _players.at(session.userId);
    const auto step = static_cast<int32_t>(std::min<uint64_t>(analytics.analytics_item_id(), INT32_MAX));
    (quest ? player.questTutorialStep : player.basicTutorialStep) = step;
}

void Lobby::TutorialComplete(ConnectionId from, Session& session, const Request::TutorialComplete& done,
                             Out& out) {
    Player& player = _players.at(session.userId);
    int32_t reward = 0;
    if (done.type_case() == Request::TutorialComplete::kBasic && done.basic() && !BasicTutorialDone(player)) {
        player.account.coin += kBasicTutorialCoins;
        try {
            _accounts->Save(player.account);
        } catch (const std::exception& error) {
            player.account.coin -= kBasicTutorialCoins;
            _log("kept back the tutorial reward of user " + std::to_string(session.userId) +
                 ": the accounts cannot be kept (" + error.what() + ")");
            return;
        }
        reward = kBasicTutorialCoins;
        player.basicTutorialDone = true;
    } else if (done.type_case() == Request::TutorialComplete::kQuest && done.quest()) {
        // The quest tutorial comes after the basic one: finishing it finishes both.
        player.basicTutorialDone = true;
        player.questTutorialDone = true;
    } else if (done.type_case() == Request::TutorialComplete::kFish) {
        _log("user " + std::to_string(session.userId) + " finished the fishing tutorial, which is not kept");
    }
    _log("user " + std::to_string(session.userId) + " tutorials: basic " +
         (BasicTutorialDone(player) ? "done" : "running") + ", quest " +
         (QuestTutorialDone(player) ? "done" : "running"));
    Response response;
    auto* answer = response.mutable_tutorial_complete();
    answer->set_user_tutorial_basic(BasicTutorialDone(player));
    answer->set_user_tutorial_quest(QuestTutorialDone(player));
    answer->set_user_tutorial_fish(_world.starter.tutorialDone);
    answer->set_coin_amount(reward);
    answer->set_user_coin(player.account.coin);
    out.push_back({from, std::move(response)});
}

void Lobby::TutorialPot(const Player& owner, Pot& pot) const {
    if (BasicTutorialDone(owner) || pot.pot_index() != 0) return;
    pot.clear_plant();
    pot.set_pot_minute_left(0);
    pot.set_pot_water(0);
    pot.set_pot_pest(0);
    pot.set_grow_level(0);
}

}  // namespace localstack
