// The update window on the real window stack and page router: its two modes, what its buttons open, the
// cancel, and how it is drawn.
#include "startup/SubPageUpdateApplicationView.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/backend/sdl/OffscreenRenderer.h"
#include "engine/core/Scene.h"
#include "engine/graphics/Texture2D.h"
#include "engine/ui/Canvas.h"
#include "foundation/ClientLinks.h"
#include "net/EventCenter.h"
#include "screens/SubPages/SubPageRegistrations.h"
#include "services/Registry.h"
#include "services/recording/RecordingLinkOpener.h"
#include "shell/ShellParts.h"
#include "shell/navigation/SceneDirector.h"
#include "startup/StartupSubPageTransitions.h"
#include "tests/support/PixelScene.h"
#include "tests/support/PopupStackScene.h"
#include "world/GameController.h"

namespace {

using Domain::RemoteSetting::RemoteSetting;
using PageTransitions::SubPage::SubPageUpdateApplicationTransition;

// SetUp gives the router this same folder, so a page registered under another one would not be at
// the path the router is set up with.
constexpr std::string_view PageFolder = "Test/UpdatePages";

// A page that loads at once and counts its binds.
class Page : public PageTransition {
public:
    int binds = 0;
    // Clears the loading flag and ends without a wait, so showing such a page never hangs on its
    // own loading.
    engine::Routine LoadAsync() override {
        _loading.SetValue(false);
        co_return;
    }
    engine::Routine LoadImage() override { co_return; }
    // The count tells a page that was made again from one that merely stayed: the cancel test
    // expects it to remain 1 over two rounds.
    void BindLoadedModels() override { ++binds; }
};

// Hands back the very object it registers, so a test can compare it with the router's current page
// and read its binds. The registration outlives the test's objects, so each name registered in
// SetUp needs its Unregister in TearDown.
std::shared_ptr<Page> RegisterPage(std::string_view name) {
    auto page = std::make_shared<Page>();
    ApplyScreenAsset(*page, std::string(name),
                     {engine::Template(std::string(name), [](engine::GameObject&) {}), -2});
    engine::Resources::Register(TransitionLoader::PathOf(PageFolder, name), page);
    return page;
}

// The state comes first here, but the constructor takes the force flag before it.
// Setting("SERVER", "1") passes "1" second and "SERVER" third; all are strings, so the compiler
// would not notice a swap.
RemoteSetting Setting(std::string state, std::string forceUpdate, std::string serverMsg = {}) {
    return RemoteSetting("2.0.0", std::move(forceUpdate), std::move(state), std::move(serverMsg), "12.5",
                         "crc");
}

class UpdatePageTest : public ::testing::Test {
protected:
    // Order matters: the registry runs before its link recorder is taken, and both pages and the
    // startup windows are registered before the router is made and the first frame runs.
    void SetUp() override {
        EventCenter::ResetForTests();
        SceneDirector::NoNeedRestartGame = true;
        // Points into the running registry, so it may be used only until TearDown stops it.
        links = &services::Registry::StartRecording({}).Links;
        ClientLinks::StorePage = "https://store.example/app";
        ClientLinks::GroupPage = "https://group.example/invite";
        download = RegisterPage(PageRouter::DownloadPage);
        login = RegisterPage(PageRouter::LoginPage);
        PageTransitions::SubPage::RegisterStartupSubPages(testsupport::PopupStackScene::Folder);

        scene.CreateObject("GameController")->AddComponent<GameController>();
        router = AddPageRouter(scene, {stack.shortAsset, {}, std::string(PageFolder)});
        Frames(1);
    }
    // What SetUp changed is static and would leak into the next test, so the links, the restart
    // flag, the two page registrations, the registry and the events are all put back here.
    void TearDown() override {
        ClientLinks::StorePage.clear();
        ClientLinks::GroupPage.clear();
        SceneDirector::NoNeedRestartGame = false;
        engine::Resources::Unregister(TransitionLoader::PathOf(PageFolder, PageRouter::DownloadPage));
        engine::Resources::Unregister(TransitionLoader::PathOf(PageFolder, PageRouter::LoginPage));
        services::Registry::Stop();
        EventCenter::ResetForTests();
    }

    // A frame is 0.05 s, so the 4 frames used after opening or clicking are 0.2 s and the 80 after
    // a cancel are 4 s.
    void Frames(int n) {
        for (int i = 0; i < n; ++i) scene.Step(0.05f);
    }
    void ShowPage(const std::shared_ptr<Page>& page) {
        auto handle = router->StartRoutine(router->Transition(page, false));
        // Ends as soon as the transition is done, and after 100 frames (5 s) at the latest, so a
        // stuck page fails the assertion below instead of hanging the run.
        for (int i = 0; i < 100 && handle.IsRunning(); ++i) Frames(1);
        ASSERT_EQ(router->CurrentPageTransition(), page);
    }
    // Opens the window as the remote-settings routine does, bound with `setting`.
    SubPageUpdateApplicationView* Open(RemoteSetting setting) {
        // The setting is bound before the window opens, since the texts and buttons the tests read
        // depend on it.
        auto transition = popups->GetTransition<SubPageUpdateApplicationTransition>();
        transition->BindData(std::move(setting));
        popups->StartRoutine(popups->Open(transition));
        Frames(4);
        // Anything but exactly one window counts as failure, so a window left from an earlier case
        // also gives null. Callers must close theirs before opening again, and check the result
        // themselves, because ASSERT macros work only in functions returning void.
        if (popups->PopupList().size() != 1) return nullptr;
        auto* instance = popups->PopupList().back().PopupTransition->PageInstance();
        return instance ? instance->GetComponent<SubPageUpdateApplicationView>() : nullptr;
    }

    // Must stay the first member: scene and popups below are initialised from it, and members are
    // initialised in the order of their declaration.
    testsupport::PopupStackScene stack;
    engine::Scene& scene = stack.scene;
    PopupController* popups = stack.controller;
    services::RecordingLinkOpener* links = nullptr;
    PageRouter* router = nullptr;
    std::shared_ptr<Page> download, login;
};

TEST_F(UpdatePageTest, TheModesShowTheirTextsAndButtonsAndTheMainButtonOpensItsPage) {
    struct Case {
        RemoteSetting setting;
        std::string label;
        std::string description;
        bool cancel;
        std::string opens;
    };
    const std::string update = SubPageUpdateApplicationView::UPDATE_VERSION_TEXT;
    // The cancel shows only when the state is not "SERVER" and the flag is not "1"; the second row
    // has flag "0" and still hides it. Server messages are upper-cased beyond ASCII, so "straße"
    // becomes "STRASSE", and tags are kept as text. The link addresses are copied here, after
    // SetUp has filled them.
    const std::vector<Case> cases = {
        {Setting("SERVER", "1", "servers are down, back at 10:30!"), "Open Discord",
         "SERVERS ARE DOWN, BACK AT 10:30!", false, ClientLinks::GroupPage},
        {Setting("SERVER", "0", "Wartung für straße <b>2</b>"), "Open Discord",
         "WARTUNG FÜR STRASSE <B>2</B>", false, ClientLinks::GroupPage},
        {Setting("", "0"), "UPDATE", update, true, ClientLinks::StorePage},
        {Setting("", "1"), "UPDATE", update, false, ClientLinks::StorePage},
        {Setting("server", "0", "ignored"), "UPDATE", update, true,
         ClientLinks::StorePage},                                               // "SERVER" exactly
        {Setting("", "true"), "UPDATE", update, true, ClientLinks::StorePage},  // forced is "1" only
    };
    ShowPage(login);
    for (const Case& c : cases) {
        const std::string what = c.setting.state + "/" + c.setting.forceUpdate;
        auto* view = Open(c.setting);
        ASSERT_NE(view, nullptr) << what;
        EXPECT_EQ(view->_textOnButtonUpdate->text(), c.label) << what;
        EXPECT_EQ(view->_textDescription->text(), c.description) << what;
        EXPECT_TRUE(view->_buttonUpdate->gameObject()->activeInHierarchy()) << what;
        EXPECT_EQ(view->_buttonCancel->gameObject()->activeInHierarchy(), c.cancel) << what;

        // The recorder keeps the addresses of all cases, so only those added from here on belong
        // to this one. The third case, for example, starts at 4, after two clicks in each of the
        // two before it.
        const size_t before = links->Addresses().size();
        view->_buttonUpdate->Click();
        // The second click shows that the button still works after the first; both must be
        // recorded, in order.
        view->_buttonUpdate->Click();
        Frames(4);
        const std::vector<std::string> opened(links->Addresses().begin() + static_cast<long>(before),
                                              links->Addresses().end());
        EXPECT_EQ(opened, (std::vector<std::string>{c.opens, c.opens})) << what;
        EXPECT_EQ(popups->PopupList().size(), 1u) << what << ": the main button never closes the window";
        // A hidden cancel takes no click either.
        if (!c.cancel) view->_buttonCancel->Click();
        // Gives a wrongly accepted click 0.2 s to close the window before the count is read.
        Frames(4);
        EXPECT_EQ(popups->PopupList().size(), 1u) << what;

        // Without this the next Open would find two windows and return null.
        popups->CloseAllImmediately();
        Frames(2);
    }

    // Without a configured store page the button opens nothing.
    ClientLinks::StorePage.clear();
    // The window is opened after the address was cleared. The count is compared with the one
    // before the click, since the table's twelve openings are already recorded.
    auto* view = Open(Setting("", "1"));
    ASSERT_NE(view, nullptr);
    const size_t before = links->Addresses().size();
    view->_buttonUpdate->Click();
    EXPECT_EQ(links->Addresses().size(), before);
}

TEST_F(UpdatePageTest, CancelClosesTheWindowAndAsksForTheTitlePageNotForced) {
    // Both rounds use the same steps, so the page shown beforehand is the only thing that differs
    // between them.
    auto cancel = [&] {
        auto* view = Open(Setting("", "0"));
        ASSERT_NE(view, nullptr);
        view->_buttonCancel->Click();
        // Long enough for the window to close and, in the first round, for the router to change
        // pages too.
        Frames(80);
        EXPECT_TRUE(popups->PopupList().empty());
        EXPECT_EQ(router->CurrentPageTransition(), login);
    };
    // From the download page the cancel leads on to the title page.
    ShowPage(download);
    cancel();
    // The title page had not been shown before, so this one bind comes from the cancel.
    EXPECT_EQ(login->binds, 1);
    // On the title page it only closes the window: the page is not made again.
    cancel();
    // A second transition to the same page would have raised this to 2.
    EXPECT_EQ(login->binds, 1);
    EXPECT_TRUE(links->Addresses().empty());
}

// Drawn on an upright phone screen in both modes: the panel in the middle, the description inked in its
// upper part, the shown buttons with their labels below it, and nothing where the hidden cancel would be.
// QM_RENDER_DUMP=<folder> keeps the pictures.
TEST_F(UpdatePageTest, TheWindowDrawsItsPanelDescriptionAndButtons) {
    constexpr int kWidth = 720, kHeight = 1280;
    testsupport::AddPixelCamera(scene, kWidth, kHeight);
    ShowPage(login);
    for (const auto& [name, setting] :
         {std::pair{"update", Setting("", "0")},
          std::pair{"server", Setting("SERVER", "1", "maintenance until 12:00")}}) {
        auto* view = Open(setting);
        ASSERT_NE(view, nullptr) << name;
        // Brings the layout up to date first, so the corners measured below fit the picture.
        engine::ui::Canvas::ForceUpdateCanvases();
        engine::sdl::OffscreenRenderer offscreen(kWidth, kHeight);
        offscreen.Render(scene);
        auto frame = offscreen.Capture();
        // With the variable unset no file is written; otherwise each mode gets its own file name.
        if (const char* dir = std::getenv("QM_RENDER_DUMP"))
            engine::sdl::WritePngFile(*frame, std::string(dir) + "/update-window-" + name + ".png");

        // Counts the bright pixels in a transform's rectangle, from its lower-left corner (0) up
        // to, but not including, its upper-right (2). World positions serve directly as pixel
        // positions, which holds only with the camera added above.
        auto inked = [&](const engine::Transform* transform) {
            const auto corners = static_cast<const engine::RectTransform*>(transform)->GetWorldCorners();
            int count = 0;
            for (int y = static_cast<int>(corners[0].y); y < static_cast<int>(corners[2].y); ++y) {
                for (int x = static_cast<int>(corners[0].x); x < static_cast<int>(corners[2].x); ++x) {
                    const auto c = testsupport::PixelAt(*frame, x, y);
                    // All three channels must exceed 200, so the dark panel behind the text adds
                    // nothing.
                    count += c.r > 200 && c.g > 200 && c.b > 200 ? 1 : 0;
                }
            }
            return count;
        };
        // The panel is the description's parent. Its expected box is 600 by 560, centred on the
        // screen: 60 is left free on both sides of 720, and 360 below and above in 1280.
        const auto* description = view->_textDescription->rectTransform();
        const auto corners =
            static_cast<const engine::RectTransform*>(description->parent())->GetWorldCorners();
        EXPECT_EQ(corners[0].x, 60) << name;
        EXPECT_EQ(corners[2].x, 660) << name;
        EXPECT_EQ(corners[0].y, 360) << name;
        EXPECT_EQ(corners[2].y, 920) << name;
        // The panel's own colour inside its lower-left corner.
        const auto fill = testsupport::PixelAt(*frame, 70, 370);
        EXPECT_LT(fill.r, 60) << name;
        EXPECT_LT(fill.b, 80) << name;
        EXPECT_GT(inked(description), 500) << name;
        const auto* update =
            static_cast<const engine::RectTransform*>(view->_buttonUpdate->transform()->parent());
        // World y grows upwards, so this asks that the description's lower edge lie above the
        // upper edge of the button's parent.
        EXPECT_GT(description->GetWorldCorners()[0].y, update->GetWorldCorners()[2].y) << name;
        EXPECT_GT(inked(view->_textOnButtonUpdate->transform()), 150) << name;
        // The cancel's face at its middle: the secondary grey when shown, the panel's colour when hidden.
        const auto* cancel =
            static_cast<const engine::RectTransform*>(view->_buttonCancel->transform()->parent());
        // The sample is taken ten pixels in from the left edge, at half the height.
        const auto middle = cancel->GetWorldCorners();
        const auto face = testsupport::PixelAt(*frame, static_cast<int>(middle[0].x) + 10,
                                               static_cast<int>((middle[0].y + middle[2].y) / 2));
        // Compares two truths, so it checks both modes: red above 70 if and only if the cancel is
        // active. The panel's red is below 60, which keeps the two cases apart.
        EXPECT_EQ(face.r > 70, view->_buttonCancel->gameObject()->activeSelf())
            << name << ": " << int(face.r);
        popups->CloseAllImmediately();
        Frames(2);
    }
}

}  // namespace
