#pragma once
// The windows of travelling and of homes: the navigator's filter and search, the home lists, a home's
// card, buying a home, the home's settings and its rename; the navigator the header opens and its tutorial
// highlights.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/rx/Observer.h"
#include "homes/SubPageHomeCreateWindowView.h"
#include "homes/SubPageHomeInfoView.h"
#include "homes/SubPageHomeInfoViewModel.h"
#include "homes/SubPageHomeListWindowView.h"
#include "homes/SubPageHomeSearchView.h"
#include "homes/SubPageHomeTypeSelectWindowView.h"
#include "homes/SubPageNavigatorSelectView.h"
#include "homes/SubPageSettingHomeView.h"
#include "homes/SubPageSettingHomeViewModel.h"
#include "homes/SubPageTutorialNavigatorHighlightViews.h"
#include "homes/SubPageWorldHomeFilterWindowView.h"
#include "net/Domain/Home/HomeRoom.h"
#include "net/Domain/Home/HomeSetting.h"
#include "shell/navigation/ScreenAssets.h"
#include "shell/navigation/ScreenTransition.h"

// Bound only when a model was handed in; opened without one it shows unbound.
using SettingHomeScreen = ScreenTransition<CommonSubPageTransition, SubPageSettingHomeView,
                                           ScreenLoad::Clears, std::shared_ptr<SubPageSettingHomeViewModel>>;
class SubPageSettingHomeTransition final : public SettingHomeScreen {
public:
    using SettingHomeScreen::Datum;

protected:
    void Bind(SubPageSettingHomeView& view) override {
        if (Datum<0>()) view.Bind(Datum<0>());
    }
};

// The navigator's filter: the categories and the mode index.
using HomeFilter = std::pair<std::vector<Domain::Home::HomeCategoryEnum>, int32_t>;
using HomeFilterScreen = ScreenTransition<CommonSubPageTransition, SubPageWorldHomeFilterWindowView,
                                          ScreenLoad::Clears, HomeFilter, engine::rx::Observer<HomeFilter>>;
class SubPageWorldHomeFilterWindowTransition final : public HomeFilterScreen {
public:
    using HomeFilterScreen::Datum;
};

class SubPageSearchHomeWindowTransition final
    : public ScreenTransition<CommonSubPageTransition, SubPageHomeSearchView, ScreenLoad::Clears> {};

// The own homes, of whoever plays when it opens.
class SubPageHomeListWindowTransition final
    : public ScreenTransition<CommonSubPageTransition, SubPageHomeListWindowView, ScreenLoad::Clears> {
protected:
    void Bind(SubPageHomeListWindowView& view) override;
};

// The other player's id and name.
using OtherUserHomeListScreen = ScreenTransition<CommonSubPageTransition, SubPageOtherUserHomeListWindowView,
                                                 ScreenLoad::Clears, uint64_t, std::string>;
class SubPageOtherUserHomeListWindowTransition final : public OtherUserHomeListScreen {
public:
    using OtherUserHomeListScreen::Datum;

protected:
    void Bind(SubPageOtherUserHomeListWindowView& view) override;
};

class SubPageHomeInfoTransition final
    : public ScreenTransition<CommonSubPageTransition, SubPageHomeInfoView, ScreenLoad::Clears,
                              std::shared_ptr<SubPageHomeInfoViewModel>> {};

class SubPageHomeCreateWindowTransition final
    : public ScreenTransition<CommonSubPageTransition, SubPageHomeCreateWindowView, ScreenLoad::Clears> {};

// The offer being bought, shared with its row so that it carries the colour picked there.
using HomeCreateConfirmScreen =
    ScreenTransition<CommonSubPageTransition, SubPageHomeCreateWindowConfirmView, ScreenLoad::Clears,
                     std::shared_ptr<Domain::Home::HomeCreateResponse>>;
class SubPageHomeCreateWindowConfirmTransition final : public HomeCreateConfirmScreen {
public:
    using HomeCreateConfirmScreen::Datum;

protected:
    void Bind(SubPageHomeCreateWindowConfirmView& view) override { view.Bind(Datum<0>()); }
};

class SubPageHomeTypeSelectWindowTransition final
    : public ScreenTransition<CommonSubPageTransition, SubPageHomeTypeSelectWindowView, ScreenLoad::Clears> {
};

class SubPageChangeHomeNameTransition final
    : public ScreenTransition<CommonSubPageTransition, SubPageSettingHomeChangeNameView, ScreenLoad::Clears> {
};

// Each opening binds a new navigator model for the own user.
class SubPageNavigatorSelectTransition final
    : public ScreenTransition<CommonSubPageTransition, SubPageNavigatorSelectView, ScreenLoad::None> {
protected:
    void Bind(SubPageNavigatorSelectView& view) override;
};

// The navigator's own list with its tutorial pointers: the own home (step 23), the greenhouse (step 116).
class SubPageTutorialNavigatorMyHomeInsideHighlightTransition final
    : public ScreenTransition<CommonSubPageTransition, SubPageTutorialNavigatorMyHomeInsideHighlightView,
                              ScreenLoad::Clears> {};

// Both bind a new navigator model for the own user, read when bound.
class SubPageTutorialNavigatorInsideHighlightTransition final
    : public ScreenTransition<CommonSubPageTransition, SubPageTutorialNavigatorInsideHighlightView,
                              ScreenLoad::Clears> {
protected:
    void Bind(SubPageTutorialNavigatorInsideHighlightView& view) override;
};

class SubPageTutorialNavigatorForestInsideHighlightTransition final
    : public ScreenTransition<CommonSubPageTransition, SubPageTutorialNavigatorForestInsideHighlightView,
                              ScreenLoad::Clears> {
protected:
    void Bind(SubPageTutorialNavigatorForestInsideHighlightView& view) override;
};
