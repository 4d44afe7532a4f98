#pragma once
// The head-top view of a character: its name, chat bubble, life bar and badge. For now it keeps what it
// was last given; the drawing comes with the character views.

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/rx/Observable.h"
#include "net/Domain/Enums/DomainEnums.h"
#include "net/Domain/UserProfile/UserProfile.h"

namespace Characters {
enum class NPCTYPE : int32_t;
}

class CharacterBubbleController : public engine::Cloneable<CharacterBubbleController> {
public:
    // Shows `user`'s name over `avatarTransform`, and the life bar unless `isDead`.
    void SetUsernameAndAvatar(engine::Transform* avatarTransform, Domain::UserProfile::User user,
                              bool isDead) {
        _avatarTransform = avatarTransform;
        _user = std::move(user);
        _isDead = isDead;
    }

    engine::Transform* AvatarTransform() const { return _avatarTransform.Get(); }
    const std::optional<Domain::UserProfile::User>& User() const { return _user; }
    bool IsDead() const { return _isDead; }

    // An icon over the character that rises and fades.
    void ShowStatusIcon(std::string iconName) { _statusIcons.push_back(std::move(iconName)); }
    // The life bar and number over the character.
    void ShowPlayerHP(int32_t currentHp, int32_t totalHp) { _shownHp.emplace_back(currentHp, totalHp); }

    // The name over the character in the colour of the gender.
    void SetUsernameAndSex(std::string username, bool isMale) {
        _username = std::move(username);
        _isMale = isMale;
    }
    // A line in the speech bubble.
    void ShowMessage(std::string line, bool /*isNPC*/) { _messages.push_back(std::move(line)); }
    // An NPC's quest or fishing icon, turned with the NPC's facing.
    void ShowQuestIcon(Characters::NPCTYPE npcType, uint64_t npcId,
                       engine::rx::Observable<Domain::Enums::AvatarDirection> /*facing*/) {
        _questIcon = std::pair{npcType, npcId};
    }
    void HideQuestIcon() { _questIcon.reset(); }
    // The tutorial's quest icon in a quest-log state (0 New, 1 Ongoing, 2 Reward); 3 hides it.
    void ShowQuestIconTutorial(int32_t questLogState) { _tutorialQuestState = questLogState; }

    const std::string& Username() const { return _username; }
    bool IsMale() const { return _isMale; }
    const std::vector<std::string>& MessagesShown() const { return _messages; }
    const std::optional<std::pair<Characters::NPCTYPE, uint64_t>>& QuestIcon() const { return _questIcon; }
    std::optional<int32_t> TutorialQuestState() const { return _tutorialQuestState; }

    const std::vector<std::string>& StatusIconsShown() const { return _statusIcons; }
    const std::vector<std::pair<int32_t, int32_t>>& HpShown() const { return _shownHp; }

private:
    std::vector<std::string> _statusIcons;
    std::vector<std::pair<int32_t, int32_t>> _shownHp;
    engine::Ref<engine::Transform> _avatarTransform;
    std::optional<Domain::UserProfile::User> _user;
    bool _isDead = false;
    std::string _username;
    bool _isMale = true;
    std::vector<std::string> _messages;
    std::optional<std::pair<Characters::NPCTYPE, uint64_t>> _questIcon;
    std::optional<int32_t> _tutorialQuestState;
};
