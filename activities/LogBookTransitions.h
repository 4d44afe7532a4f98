#pragma once
// The log-book screens: the three books, which the connection layer queues by name once it has stored the
// books in the world controller, the two reward windows a claim answer opens, and the item window a
// collected gift opens.

#include <memory>
#include <string_view>

#include "activities/LogBookRewardWindows.h"
#include "activities/LogBookWindows.h"
#include "engine/rx/Observer.h"
#include "net/Domain/Gift/GiftSewers.h"
#include "protocol/protocol.pb.h"
#include "shell/navigation/ScreenAssets.h"
#include "shell/navigation/ScreenTransition.h"

// The books take nothing: the windows read them from the world controller.
class SubPageAllBookLogsTransition final
    : public ScreenTransition<CommonSubPageTransition, SubPageAllBookLogsView, ScreenLoad::Clears> {};

class SubPageFishingBookLogsTransition final
    : public ScreenTransition<CommonSubPageTransition, SubPageFishingBookLogsView, ScreenLoad::Clears> {};

class SubPagePlantingBookLogsTransition final
    : public ScreenTransition<CommonSubPageTransition, SubPagePlantingBookLogsView, ScreenLoad::Clears> {};

class SubPageLogBookRewardSetTransition final
    : public ScreenTransition<CommonSubPageTransition, SubPageLogBookRewardSetView, ScreenLoad::Clears,
                              engine::rx::Observer<::RarityCategory>, ::RarityCategory,
                              Domain::CreateAvatar::CreateAvatarSet> {};

// One of the item and the furniture is always none, so the view is bound with whatever came.
class SubPageFishingCategoryRewardTransition final
    : public ScreenTransition<CommonSubPageTransition, SubPageFishingCategoryRewardView, ScreenLoad::Clears,
                              engine::rx::Observer<::RarityCategory>, ::RarityCategory,
                              std::shared_ptr<Domain::Avatar::AvatarItem>,
                              std::shared_ptr<Domain::Environment::FurnitureData>> {
protected:
    void Bind(SubPageFishingCategoryRewardView& view) override {
        view.Bind(Datum<0>(), Datum<1>(), Datum<2>(), Datum<3>());
    }
};

class SubPageRewardFurnitureOrAvatarTransition final
    : public ScreenTransition<CommonSubPageTransition, SubPageRewardFurnitureOrAvatarView, ScreenLoad::None,
                              engine::rx::Observer<uint64_t>, GiftSewerReward> {
public:
    using ScreenTransition::Datum;
};
