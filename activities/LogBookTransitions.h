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
class SubPageAllBookLogsTransition final : public WindowScreen<SubPageAllBookLogsView> {};

class SubPageFishingBookLogsTransition final : public WindowScreen<SubPageFishingBookLogsView> {};

class SubPagePlantingBookLogsTransition final : public WindowScreen<SubPagePlantingBookLogsView> {};

class SubPageLogBookRewardSetTransition final
    : public WindowScreen<SubPageLogBookRewardSetView, engine::rx::Observer<::RarityCategory>,
                          ::RarityCategory, Domain::CreateAvatar::CreateAvatarSet> {};

// One of the item and the furniture is always none, so the view is bound with whatever came.
class SubPageFishingCategoryRewardTransition final
    : public WindowScreen<SubPageFishingCategoryRewardView, engine::rx::Observer<::RarityCategory>,
                          ::RarityCategory, std::shared_ptr<Domain::Avatar::AvatarItem>,
                          std::shared_ptr<Domain::Environment::FurnitureData>> {
protected:
    void Bind(SubPageFishingCategoryRewardView& view) override {
        view.Bind(Datum<0>(), Datum<1>(), Datum<2>(), Datum<3>());
    }
};

class SubPageRewardFurnitureOrAvatarTransition final
    : public OpenerLoadsWindowScreen<SubPageRewardFurnitureOrAvatarView, engine::rx::Observer<uint64_t>,
                                     GiftSewerReward> {};
