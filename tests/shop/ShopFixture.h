#pragma once
// The shop pages in the windows' world, with the numbered pop-ups.

#include <nlohmann/json.hpp>

#include <functional>
#include <memory>
#include <vector>

#include "net/QMGameEvent.h"
#include "net/SocketConnect.h"
#include "net/SocketHandler.h"
#include "screens/SubPages/SubPageRegistrations.h"
#include "services/JsonLinesLog.h"
#include "services/local/LocalSocialGraph.h"
#include "shell/overlays/CommonPopupTable.h"
#include "shell/overlays/CommonPopupTransition.h"
#include "shop/ShopSubPageTransitions.h"
#include "tests/foundation/TempFolder.h"
#include "tests/support/FrameClock.h"
#include "tests/support/PopupStackScene.h"
#include "tests/support/ScriptedGameServer.h"
#include "tests/support/WindowsWorld.h"
#include "world/GameController.h"

namespace testsupport {

// A buy's answer as the server sends it: the balance after it, in cash or coins.
inline Response BuyAnswer(bool success, ::Error error, int32_t balance, bool cash) {
    Response response;
    auto* buy = response.mutable_shop_buy();
    buy->set_success(success);
    buy->set_error(error);
    buy->set_currency_post_balance(balance);
    buy->set_shop_currency_type(cash ? ::CASH : ::COIN);
    return response;
}

class ShopFixture : public WindowsWorldFixture {
protected:
    void RegisterWindows() override {
        RegisterCommonPopups(Folder);
        RegisterShopSubPages(Folder);
    }
    // A screen's row: the screen with its data bound, whether its load step clears the loading flag, and
    // the view model its view must then show.
    struct ScreenRow {
        std::shared_ptr<CommonSubPageTransition> screen;
        bool clears;
        std::function<const void*(engine::GameObject&)> bound;
        const void* expected;
    };
    template <class Screen, class View, class Datum>
    ScreenRow RowOf(const Datum& datum, bool clears = false) {
        auto screen = controller->GetTransition<Screen>();
        if (screen) screen->BindData(datum);
        return {screen, clears,
                [](engine::GameObject& w) -> const void* {
                    auto* view = w.GetComponent<View>();
                    EXPECT_NE(view, nullptr);
                    return view ? view->ViewModel().get() : nullptr;
                },
                datum.get()};
    }
    // Loads, instantiates, binds and destroys each row's screen as the window stack does.
    void ExpectRowsLoadAndBind(const std::vector<ScreenRow>& rows) {
        for (const auto& row : rows) {
            ASSERT_NE(row.screen, nullptr);
            SCOPED_TRACE(row.screen->AssetName());
            row.screen->BeginLoading();
            controller->StartRoutine(row.screen->LoadAsync());
            EXPECT_EQ(row.screen->IsLoading(), !row.clears);
            row.screen->InstantiatePage(controller->transform());
            row.screen->BindLoadedModels();
            EXPECT_EQ(row.bound(*row.screen->PageInstance()), row.expected);
            row.screen->DestroyPageInstance();
            Frames(1);
        }
    }

    // What the client sent until it went quiet: each list asked for by the name `list` gives it, the news
    // as "news", anything else as "other".
    std::vector<std::string> ShopRequestsSent(
        const std::function<std::string(const Request::ShopList&)>& list) {
        std::vector<std::string> sent;
        while (auto request = Next(std::chrono::milliseconds(200))) {
            if (request->has_shop_list()) {
                sent.push_back(list(request->shop_list()));
            } else if (request->has_shop_new_category()) {
                sent.push_back("news");
            } else {
                sent.push_back("other");
            }
        }
        return sent;
    }
    std::vector<nlohmann::json> SocialEvents() const {
        return services::JsonLinesLog::Read(data.Path() / services::LocalSocialGraph::EventsFile);
    }
};

}  // namespace testsupport
