#pragma once
// The shop pages in the windows' world, with the numbered pop-ups.

#include <nlohmann/json.hpp>

#include <vector>

#include "net/QMGameEvent.h"
#include "screens/SubPages/ShopSubPageTransitions.h"
#include "services/JsonLinesLog.h"
#include "services/local/LocalSocialGraph.h"
#include "shell/overlays/CommonPopupTable.h"
#include "tests/support/WindowsWorld.h"

namespace testsupport {

class ShopFixture : public WindowsWorldFixture {
protected:
    void RegisterWindows() override {
        RegisterCommonPopups(Folder);
        RegisterShopSubPages(Folder);
    }
    std::vector<nlohmann::json> SocialEvents() const {
        return services::JsonLinesLog::Read(data.Path() / services::LocalSocialGraph::EventsFile);
    }
};

}  // namespace testsupport
