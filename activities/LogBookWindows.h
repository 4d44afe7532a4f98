#pragma once
// The fish and plant log books: every fish and plant the server lists, which of them the owner has caught or
// grown, and one claim per complete rarity group. Three windows form one family: both books behind two tabs,
// the fish book alone, the plant book alone. The books are read from the world controller, and a collected
// reward marks its group there only.

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/routines/Routine.h"
#include "engine/rx/Disposable.h"
#include "engine/rx/Subject.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "net/Domain/Avatar/AvatarItem.h"
#include "net/Domain/CreateAvatar/CreateAvatar.h"
#include "net/Domain/Environment/FurnitureData.h"
#include "net/Domain/Fishing/FishLog.h"
#include "net/Domain/Plants/PlantLog.h"
#include "net/EventCenter.h"
#include "protocol/protocol.pb.h"
#include "shell/navigation/InstantWindow.h"

// One book entry's cell: the name, the picture, the owned background and the new mark.
class BookLogItemCell : public engine::Component {
public:
    engine::Ref<engine::ui::Text> _textName;
    engine::Ref<engine::ui::Image> _imageIcon;
    engine::Ref<engine::GameObject> _ownedBackground, _newMark;
    // The name's colour when owned; an unowned icon keeps the template's tint.
    engine::Color _colorTextHover;
    engine::Color _unownedIconTint;

protected:
    // Builds the cell's parts on its own object.
    void BuildCell();
    void BindFace(const std::string& name, std::shared_ptr<engine::Sprite> icon, bool isOwn, bool isNew);
};

class FishBookLogItemView : public BookLogItemCell {
public:
    // A cell made under `parent`.
    static FishBookLogItemView* Create(engine::GameObject& parent);
    void Bind(const Domain::Fishing::FishLog& fishLog);
};

class PlantBookLogItemView : public BookLogItemCell {
public:
    engine::Ref<engine::GameObject> _countdownGroup;
    engine::Ref<engine::ui::Text> _textTimer;

    static PlantBookLogItemView* Create(engine::GameObject& parent);
    void Bind(const Domain::Plants::PlantLog& plantLog);
    int64_t Remaining() const { return _remaining; }

protected:
    // A cell is bound before its window shows: the ticking starts once it is active.
    void OnEnable() override;

private:
    engine::Routine Countdown();

    int64_t _remaining = 0;
    bool _ticks = false;
    engine::RoutineHandle _countdown;
};

// The parts of one rarity group in a book window.
struct BookLogGroupView {
    engine::Ref<engine::GameObject> groupList, progressGroup, completeBar, claimedMark, fillBarObject;
    engine::Ref<engine::ui::Text> progressText;
    engine::Ref<engine::ui::Image> fillBar, completeBarImage, noticeIcon;
    engine::Ref<engine::ui::Button> claimButton;
    engine::tween::Sequence blinking;
    ::RarityCategory category = ::TRASH;
    bool isPlant = false;
    // Whether a claim may be sent now: complete, unclaimed and the player's own book.
    bool claimable = false;
};

// What the three windows share; the all-book window is the whole of it, the other two keep one book.
class BookLogsWindow : public InstantWindow {
public:
    enum Group { TrashFish, CommonFish, RareFish, CommonPlant, RarePlant, GroupCount };
    enum class Books { Both, Fish, Plant };

    std::array<BookLogGroupView, GroupCount> groups;
    engine::Ref<engine::GameObject> seasonalList;
    engine::Ref<engine::GameObject> fishingList, plantingList;
    engine::Ref<engine::GameObject> greenhouseCheck, fishingCheck;
    engine::Ref<engine::ui::Toggle> greenhouseTab, fishingTab;
    engine::Ref<engine::ui::Button> closeButton;
    // Behind a complete group: claimable, and claimed.
    std::shared_ptr<engine::Sprite> _completeSpriteForTrash, _endSpriteForTrash;

    void UpdateUIForTrashGroup(const std::vector<std::shared_ptr<Domain::Fishing::FishLog>>& logs);
    void UpdateUIForCommonGroup(const std::vector<std::shared_ptr<Domain::Fishing::FishLog>>& logs);
    void UpdateUIForRareGroup(const std::vector<std::shared_ptr<Domain::Fishing::FishLog>>& logs);
    void UpdateUIForPlantCommonGroup(const std::vector<std::shared_ptr<Domain::Plants::PlantLog>>& logs);
    void UpdateUIForPlantRareGroup(const std::vector<std::shared_ptr<Domain::Plants::PlantLog>>& logs);

    // Listens for the answers to its claims (each opens its reward window) and fills the window, once.
    void Bind();

    bool IsBlinking(Group group) const { return groups[group].blinking.IsActive(); }
    ::RarityCategory CurrentCategoryGetReward() const { return _currentCategoryGetReward; }

protected:
    explicit BookLogsWindow(Books books) : _books(books) {}
    void Build() override;
    void OnDestroy() override;
    // Fills the window from the world controller's books.
    void Fill();
    // The answers to a claim: each opens its reward window with the collect subject.
    void OpenItemReward(std::shared_ptr<Domain::Avatar::AvatarItem> avatarItem,
                        std::shared_ptr<Domain::Environment::FurnitureData> furniture);
    void OpenSetReward(Domain::CreateAvatar::CreateAvatarSet set);
    void Collect(::RarityCategory category);

    engine::rx::Subject<::RarityCategory> _subjectForClickCollectReward;
    ::RarityCategory _currentCategoryGetReward = ::COMMON;
    bool isPlantReward = false;

private:
    void BuildGroup(engine::GameObject& list, Group group, const char* title);
    void Claim(Group group);
    // A claim sent and not answered yet: only then does an answer open a reward window here.
    bool AnswerAwaited();
    void UpdateGroup(Group group, size_t total, size_t owned, bool claimed);
    bool ShowsProgress() const;
    Domain::Fishing::FishLogResult* FishBook() const;
    Domain::Plants::PlantLogResult* PlantBook() const;

    Books _books;
    engine::rx::SerialDisposable _collect;
    bool _claimPending = false;
    std::vector<EventCenter::Subscription> _rewardAnswers;
};

class SubPageAllBookLogsView : public BookLogsWindow {
public:
    SubPageAllBookLogsView() : BookLogsWindow(Books::Both) {}
};

class SubPageFishingBookLogsView : public BookLogsWindow {
public:
    SubPageFishingBookLogsView() : BookLogsWindow(Books::Fish) {}
};

class SubPagePlantingBookLogsView : public BookLogsWindow {
public:
    SubPagePlantingBookLogsView() : BookLogsWindow(Books::Plant) {}
};
