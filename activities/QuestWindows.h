#pragma once
// The quest windows: the quest sheet with its loot and progress, the help for a quest not started, the
// notice that the forest tutorial comes first, and the three reward windows that finish the quest on the
// server and lead to the next one. The server keeps the one quest log; the windows show it and ask for its
// next state.

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/graphics/Animator.h"
#include "engine/rx/Disposable.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Build.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/NodeFactory.h"
#include "net/Domain/Combat/CombatModels.h"
#include "net/EventCenter.h"
#include "protocol/protocol.pb.h"
#include "shell/navigation/InstantWindow.h"

// One loot of the quest: how many are collected of how many, tinted black until the first.
class QuestLootItemView : public engine::Component {
public:
    engine::Ref<engine::GameObject> _cellGroup, _completeMark, _tick;
    engine::Ref<engine::ui::Image> _imageLoot;
    engine::Ref<engine::ui::Text> _textCount;

    // None empties the cell.
    void Bind(const ::Loot* loot);
};

// A row of loot cells, filled from one index of the quest's loots on.
class QuestLootItemRowView : public engine::Component {
public:
    std::vector<engine::Ref<QuestLootItemView>> rowCellViews;
    void SetData(const std::vector<::Loot>& loots, size_t first);
};

class SubPageQuestDetailView : public InstantWindow {
public:
    engine::Ref<engine::ui::Text> _textDetail, _textProgress;
    engine::Ref<engine::ui::Image> _imageMob, _imageFillOngoing, _imageNotification;
    engine::Ref<engine::GameObject> _ongoingBar, _completeBar;
    engine::Ref<engine::ui::Button> _buttonGetReward, _buttonGoNow, _buttonQuestion, _buttonClose;
    engine::Ref<QuestLootItemRowView> _lootRow;

    void Bind(const std::shared_ptr<QuestLogModel>& questLogModel);
    void UpdateView();
    // The monster's icon name: the path up to its first underscore.
    static std::string MobIconName(const std::string& mobPath);
    // Collected over needed, 1 when nothing is needed.
    static double Ratio(const ::Quest& quest);
    bool Blinking() const { return _blink.IsActive(); }

protected:
    void Build() override;
    void OnDestroy() override;

private:
    void OnClaim();
    void OnGoNow();

    std::shared_ptr<const ::QuestLog> _questLog;
    std::vector<::Loot> _listLoot;
    engine::tween::Tween _blink;
};

class SubPageQuestHelpView : public InstantWindow {
public:
    engine::Ref<engine::ui::Button> _buttonGoNow, _buttonClose;
    void Bind(const std::shared_ptr<QuestLogModel>& questLogModel);

protected:
    void Build() override;

private:
    void OnGoNow();
    std::shared_ptr<const ::QuestLog> _questLog;
};

class SubPageQuestNeedDoTutorialView : public InstantWindow {
public:
    engine::Ref<engine::ui::Button> _buttonGoNow, _buttonClose;
    void Bind() {}

protected:
    void Build() override;
};

// What the three reward windows share: the END request, the answer that leads on, and the dismiss.
class QuestRewardWindow : public InstantWindow {
public:
    engine::Ref<engine::ui::Text> _textDetail;
    engine::Ref<engine::ui::Button> _buttonClose;

    void ListenerQuestLogUpdate(const QuestLogModel& model);
    const std::shared_ptr<const ::QuestLog>& NewQuestLog() const { return _newQuestLogModel; }

protected:
    // The detail, the amount under it and the next button, at the end of `body`; returns the amount.
    engine::Ref<engine::ui::Text> BuildReward(engine::ui::build::ColumnNode body, const char* detail,
                                              float detailHeight, std::string amountName,
                                              const engine::ui::build::TextStyle& amountStyle);
    void Listen();
    // Sends END, unless `skip` (the forest tutorial's own windows).
    void Finish(bool skip);
    void Dismiss();
    virtual void ShowDismiss() { engine::SetShown(_buttonClose, true); }
    void OnDestroy() override;
    // The token and coin windows: closing in the forest tutorial moves its step on.
    bool _tutorialDismiss = false;

private:
    std::shared_ptr<const ::QuestLog> _newQuestLogModel;
    std::vector<EventCenter::Subscription> _listeners;
};

class SubPageQuestRewardTokenView : public QuestRewardWindow {
public:
    engine::Ref<engine::ui::Text> _textToken;
    void Bind(int64_t tokenValue);

protected:
    void Build() override;
};

class SubPageQuestCompleteCoinView : public QuestRewardWindow {
public:
    engine::Ref<engine::ui::Text> _textCoinReward;
    engine::Ref<NodeFactory> _goldTabNodeFactory;
    void Bind(int32_t questRewardCoin);

protected:
    void Build() override;
    void OnDestroy() override;

private:
    engine::rx::SerialDisposable _gold;
};

class SubPageQuestCompleteAvatarRewardView : public QuestRewardWindow {
public:
    engine::Ref<engine::ui::Text> _textName;
    engine::Ref<engine::ui::Image> _imageItem;
    engine::Ref<engine::ui::Button> _buttonComplete, _buttonShare;
    engine::Ref<engine::Animator> animator;
    void Bind(const std::shared_ptr<QuestLogModel>& questLogModel);

protected:
    void Build() override;
    void ShowDismiss() override {
        if (_buttonComplete) _buttonComplete->SetInteractable(true);
    }

private:
    void OnShare();
};
