/*
 * Drives the title page through the fixture's scene: clicks its buttons, steps frames, and reads
 * back what the click left behind. A sign-in click takes a lock on the page (IsLogin) and opens
 * one level, and most tests follow these two until the outcome, the server's answer or the
 * player's answer releases them. Stored settings, scripted outcomes and subscriptions are put in
 * place before the step that reads them, because part of the work happens inside the bind or the
 * click, before a frame passes. Where an outcome takes an unknown number of frames, the scene is
 * stepped until it shows.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "net/QMGameEvent.h"
#include "net/SocketConnect.h"
#include "net/SocketHandler.h"
#include "services/CrashReporter.h"
#include "services/recording/RecordingLinkOpener.h"
#include "startup/SubPageGDPRView.h"
#include "startup/SubPageGuestLoginView.h"
#include "tests/support/LoopbackHttpServer.h"
#include "tests/title/TitleFixture.h"

namespace {

namespace Stored = Utilities::StoredSettings;
using services::IdentityCall;
using services::OutcomeKind;

// Walks the first start in order: blocked buttons, the two link pages, the agreement, then a
// second page that finds the agreement stored. The order matters, since the last part rests on the
// flags that the Yes click wrote.
TEST_F(TitleFixture, ConsentGateHoldsTheServicesUntilYes) {
    // Both addresses are set before the links are clicked; the recorder then shows which were
    // asked for and in which order.
    ClientLinks::PrivacyPolicyPage = "https://quillmoor.invalid/privacy_policy.html";
    ClientLinks::TermsPage = "https://quillmoor.invalid/terms_and_conditions.html";
    auto* page = MakePage();
    Frames(10);

    // The window is over the page, the sign-in buttons under it, and they do nothing yet.
    auto* consent = Window<SubPageGDPRView>();
    ASSERT_NE(consent, nullptr);
    EXPECT_TRUE(page->_buttonGoogleLogin->gameObject()->activeSelf());
    EXPECT_TRUE(page->_buttonGuestLogin->gameObject()->activeSelf());
    EXPECT_FALSE(page->_buttonTapToStart->gameObject()->activeSelf());
    // The clicks are made on the buttons themselves, not at a screen point, so it is not the
    // window lying on top that has to stop them.
    page->_buttonGoogleLogin->Click();
    page->_buttonGuestLogin->Click();
    Frames(5);
    EXPECT_FALSE(page->IsLogin());
    EXPECT_EQ(Window<SubPageGuestLoginView>(), nullptr);
    EXPECT_FALSE(cloud->ServicesInitialized());
    EXPECT_EQ(Levels(), 0);

    consent->_buttonPolicy->Click();
    consent->_buttonConditions->Click();
    EXPECT_EQ(recording->Links.Addresses(),
              (std::vector<std::string>{ClientLinks::PrivacyPolicyPage, ClientLinks::TermsPage}));
    // Having looked at both pages counts as no agreement: the flag stays 0 until Yes.
    EXPECT_EQ(Stored::ResultGdprSdk.Get(), 0);

    consent->_buttonYes->Click();
    // No frame passes between the click and these two checks, so the click itself has to store
    // both flags. The services come up later, which is why they are waited for.
    EXPECT_EQ(Stored::ResultGdpr.Get(), 1);
    EXPECT_EQ(Stored::ResultGdprSdk.Get(), 1);
    ASSERT_TRUE(testsupport::StepUntil(scene, [&] { return cloud->ServicesInitialized(); }));
    Frames(10);
    EXPECT_EQ(Window<SubPageGDPRView>(), nullptr);
    EXPECT_TRUE(page->ResultFromServices());
    EXPECT_EQ(Levels(), 0) << "the consent road opens no level, so it ends none";

    // The next title page finds the consent: no window, one level until the services report.
    engine::Object::Destroy(page->gameObject());
    // A frame passes here so that the old page's destruction and the new page's set-up do not
    // share one.
    Frames(1);
    MakePage();
    // Read straight after the page is made, before a frame runs: with consent stored the page
    // opens its level at once, and the ten frames below let the services report and close it.
    EXPECT_EQ(Levels(), 1);
    Frames(10);
    EXPECT_EQ(Window<SubPageGDPRView>(), nullptr);
    EXPECT_EQ(Levels(), 0);
}

// A consent page button that opens nothing says which page was asked for and why, in one line each.
TEST_F(TitleFixture, ConsentPageButtonsThatOpenNothingSaySo) {
    MakePage();
    Frames(10);
    auto* consent = Window<SubPageGDPRView>();
    ASSERT_NE(consent, nullptr);
    // Cleared once the page is up, because the whole log is compared below and lines from the
    // start-up would break the match.
    services::CrashReporter::Instance().Clear();
    consent->_buttonPolicy->Click();
    consent->_buttonConditions->Click();
    Frames(2);
    EXPECT_TRUE(recording->Links.Addresses().empty());
    EXPECT_EQ(services::CrashReporter::Instance().Lines(),
              (std::vector<std::string>{
                  "The privacy policy page was not opened: no address is configured (--privacy-policy)",
                  "The terms page was not opened: no address is configured (--terms)"}));

    services::CrashReporter::Instance().Clear();
    // Now an address is configured, but with a scheme that is not opened. The line must then name
    // that address instead of saying that none is configured.
    ClientLinks::TermsPage = "gopher://quillmoor.invalid/terms_and_conditions.html";
    consent->_buttonConditions->Click();
    Frames(2);
    const auto lines = services::CrashReporter::Instance().Lines();
    ASSERT_EQ(lines.size(), 1u);
    // Searching backwards from position 0 can match at index 0 and nowhere else, so this tests
    // that the line starts with the text; the reason that follows is left open.
    EXPECT_EQ(lines[0].rfind("The terms page " + ClientLinks::TermsPage + " was not opened", 0), 0u)
        << lines[0];
}

// The login flag, the name and the update flag are all stored before the page is made, since the
// first checks run with no frame stepped after the bind.
TEST_F(TitleFixture, ReturningPlayerGetsTheWelcomeAndTheUpdateCheck) {
    GiveConsent();
    Stored::IsLogined.Set(1);
    world->SetNameAndGender("Wren", false);
    world->NeedShowUpdatePopup = true;
    int updateChecks = 0;
    // The update pop-up is replaced by a counter through the set-up callback. It has to be in
    // place before the page binds, or the first of the two calls would be missed.
    auto* page =
        MakePage([&](GameUILoginPageView& p) { p.ShowPopupForUpdateApplication = [&] { ++updateChecks; }; });
    EXPECT_EQ(updateChecks, 1) << "at the bind";
    EXPECT_TRUE(page->_buttonTapToStart->gameObject()->activeSelf());
    EXPECT_TRUE(page->_txtWelcomeGroup->activeSelf());
    EXPECT_EQ(page->_txtUsername->text(), world->CurrentUserProfile->Username());
    // The false passed to SetNameAndGender is what selects the female colour here.
    EXPECT_EQ(page->_txtUsername->color(), page->_colorFemale);
    // The list holds the addresses of the page's button members, hence the double dereference in
    // the loop.
    for (auto* button : {&page->_buttonGoogleLogin, &page->_buttonFacebookLogin, &page->_buttonGuestLogin,
                         &page->_buttonAppleSignIn, &page->_buttonGameCenterLogin})
        EXPECT_FALSE((*button)->gameObject()->activeSelf());
    ASSERT_TRUE(testsupport::StepUntil(scene, [&] { return cloud->ServicesInitialized(); }));
    Frames(2);
    EXPECT_EQ(updateChecks, 2) << "again when the services report";
}

// A cancelled or failed sign-in: the world controller shows its pop-up, the lock and the level go, and
// the next tap signs in.
TEST_F(TitleFixture, FailedSignInLeavesTheButtonsWorkingAndNoLevel) {
    // Pairs the way the identity call ends with the pop-up it must raise: a cancel gives 16, a
    // failure 17.
    struct Case {
        OutcomeKind ending;
        int popup;
    } cases[] = {{OutcomeKind::Cancelled, 16}, {OutcomeKind::Failed, 17}};
    GiveConsent();
    // One page serves both cases, so a lock or level left over from the cancelled sign-in would
    // show up in the failed one.
    auto* page = ReadyPage();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.popup);
        // The ending is scripted before the click because the click starts the sign-in. It holds
        // for one sign-in: the taps after the loop script nothing and get through.
        recording->Identity.ScriptNext(IdentityCall::SignIn, c.ending);
        page->_buttonGoogleLogin->Click();
        EXPECT_TRUE(page->IsLogin());
        // Lock and level are taken inside the click, before any frame has run; that is what makes
        // a second tap harmless.
        EXPECT_EQ(Levels(), 1);
        Frames(10);
        EXPECT_FALSE(page->IsLogin());
        EXPECT_EQ(Levels(), 0);
        EXPECT_EQ(page->OpenSignInLevels(), 0);
        EXPECT_EQ(Shown(c.popup), 1);
        // Leaves no pop-up over the page for the next case.
        controller->CloseAllImmediately();
    }

    // Two quick taps: one sign-in, one level; it reaches the connection layer.
    page->_buttonGoogleLogin->Click();
    // No frame lies between the taps, so the second one meets the lock taken by the first. The
    // level stays at 1 afterwards, since no login answer arrives in this test.
    page->_buttonGoogleLogin->Click();
    Frames(10);
    EXPECT_EQ(connects.size(), 1u);
    EXPECT_EQ(Levels(), 1);
    EXPECT_TRUE(page->IsLogin());
}

class TitleWithoutIdentityTest : public TitleFixture {
protected:
    // Set in the constructor because gtest runs SetUp after it; a value set in the test body would
    // come too late for anything SetUp builds.
    TitleWithoutIdentityTest() { developmentIdentity = false; }
};

// Without a development identity a provider's sign-in fails, not cancels: pop-up 17, the buttons free
// again, and the client's log says what is missing and how to give it. A guest needs none.
TEST_F(TitleWithoutIdentityTest, AProviderSignInFailsAndSaysHowToConfigureAnIdentity) {
    GiveConsent();
    auto* page = ReadyPage();
    for (auto* button : {&page->_buttonFacebookLogin, &page->_buttonGoogleLogin}) {
        SCOPED_TRACE((*button)->gameObject()->Name());
        // Cleared for each provider, so that the count of one line below belongs to this click
        // alone.
        services::CrashReporter::Instance().Clear();
        (*button)->Click();
        EXPECT_TRUE(page->IsLogin());
        ASSERT_TRUE(testsupport::StepUntil(scene, [&] { return Shown(17) == 1; }));
        // A few more frames after pop-up 17, to give a wrong pop-up 16 or a second log line the
        // chance to appear.
        Frames(5);
        EXPECT_EQ(Shown(16), 0);
        EXPECT_FALSE(page->IsLogin());
        EXPECT_EQ(Levels(), 0);
        const auto lines = services::CrashReporter::Instance().Lines();
        ASSERT_EQ(lines.size(), 1u) << "one line";
        // Looks for the four pieces a reader of the log needs, not the full sentence, so the
        // wording around them may change.
        for (const char* said : {"No development identity is configured", "--identity-user",
                                 "development-identity.json", "README"})
            EXPECT_NE(lines[0].find(said), std::string::npos) << lines[0];
        controller->CloseAllImmediately();
    }
    // Neither provider got as far as connecting, so the one connection awaited below is the
    // guest's.
    EXPECT_TRUE(connects.empty());

    page->_buttonGuestLogin->Click();
    Frames(5);
    ASSERT_NE(Window<SubPageGuestLoginView>(), nullptr);
    Window<SubPageGuestLoginView>()->_buttonYes->Click();
    ASSERT_TRUE(testsupport::StepUntil(scene, [&] { return connects.size() == 1; }));
}

// Takes both answers to the warning on one page: No must leave the page as it was, so that the
// same button can open the warning again and Yes can go through.
TEST_F(TitleFixture, GuestSignInGoesThroughItsWarning) {
    GiveConsent();
    auto* page = ReadyPage();
    page->_buttonGuestLogin->Click();
    Frames(5);
    auto* warning = Window<SubPageGuestLoginView>();
    ASSERT_NE(warning, nullptr);
    warning->_buttonNo->Click();
    Frames(10);
    EXPECT_EQ(Window<SubPageGuestLoginView>(), nullptr);
    EXPECT_FALSE(page->IsLogin());

    page->_buttonGuestLogin->Click();
    Frames(5);
    // Looked up again, because the window behind the old pointer was closed by No.
    warning = Window<SubPageGuestLoginView>();
    ASSERT_NE(warning, nullptr);
    warning->_buttonYes->Click();
    Frames(10);
    EXPECT_EQ(Window<SubPageGuestLoginView>(), nullptr);
    EXPECT_TRUE(page->IsLogin());
    EXPECT_EQ(connects.size(), 1u);
    EXPECT_EQ(Levels(), 1);

    // A new player's starter-avatar list ends the level a second later.
    EventCenter::Broadcast(QMGameEvent::GAME_GET_CREATEAVATAR_SET,
                           std::vector<Domain::CreateAvatar::CreateAvatarSet>{});
    // Checked right after the broadcast: the handler frees the lock at once, while the level is
    // let go on a delay.
    EXPECT_FALSE(page->IsLogin());
    // Twenty steps of 0.02 s make 0.4 s, short of the delay, so the level is still open. The forty
    // after them bring the total to 1.2 s, past the one second.
    for (int i = 0; i < 20; ++i) scene.Step(0.02f);
    EXPECT_EQ(Levels(), 1);
    for (int i = 0; i < 40; ++i) scene.Step(0.02f);
    EXPECT_EQ(Levels(), 0);
}

// A refused login shows its pop-up through the login handling; its answer gives the buttons back.
TEST_F(TitleFixture, RefusedLoginEndsTheLockAndTheLevelOnceAnswered) {
    // One flag is set per case: a ban raises pop-up 4, a lock raises 5.
    struct Case {
        bool ban, lock;
        int popup;
    } cases[] = {{true, false, 4}, {false, true, 5}};
    GiveConsent();
    // Called for its effect, not its result: the handler has to exist before the broadcast below,
    // which is what the pop-up comes from.
    SocketHandler::Instance();
    auto* page = ReadyPage();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.popup);
        page->_buttonGoogleLogin->Click();
        Frames(5);
        ASSERT_TRUE(page->IsLogin());
        Domain::Login::Login refused;
        refused.IsBan = c.ban;
        refused.IsLock = c.lock;
        // The refusal is broadcast as an event in place of a server's answer, so no connection is
        // needed.
        EventCenter::Broadcast(QMGameEvent::GAME_USER_LOGIN, refused);
        Frames(10);
        // An ASSERT, because Answer below needs the pop-up to be there.
        ASSERT_EQ(Shown(c.popup), 1);
        EXPECT_TRUE(page->IsLogin()) << "held until the player answers";
        EXPECT_EQ(page->OpenSignInLevels(), 1);

        Answer(c.popup);
        Frames(10);
        EXPECT_EQ(Shown(c.popup), 0);
        EXPECT_FALSE(page->IsLogin());
        EXPECT_EQ(page->OpenSignInLevels(), 0);
        EXPECT_EQ(Levels(), 0);
    }
}

// HOST_ADDRESS is static and outlives the test, so it is saved here and put back on the last line.
// The checks in between are EXPECTs, which let a failing test still reach that line.
TEST_F(TitleFixture, TypedAddressTakesEffectOnlyWhenAllowed) {
    ServerAddressPolicy::AnyAddress() = false;
    const std::string builtIn = SocketConnect::HOST_ADDRESS;
    SocketConnect::HOST_ADDRESS = "10.20.30.40";
    // The first three rows are names of this machine and pass as typed; the fourth passes because
    // it equals the built-in host set above. The sixth merely begins like a loopback address, so a
    // comparison of prefixes would wrongly let it in.
    struct Case {
        const char* typed;
        const char* socketIp;
    } cases[] = {{"127.0.0.1", "127.0.0.1"},
                 {"localhost", "localhost"},
                 {"::1", "::1"},
                 {"10.20.30.40", "10.20.30.40"},
                 {"203.0.113.9", ""},
                 {"127.0.0.1.evil.example", ""},
                 {"", ""}};
    auto* page = MakePage();
    EXPECT_EQ(world->SocketIp, "") << "a new page starts from the field's own text";
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        page->_ipInput->SetText("198.51.100.1");  // something else first, so each case is a change
        page->_ipInput->SetText(c.typed);
        // A refused entry leaves SocketIp empty; it does not keep the address accepted before it.
        EXPECT_EQ(world->SocketIp, c.socketIp);
    }
    // The address below is the one refused in the fifth row, so the policy is the one thing that
    // differs.
    ServerAddressPolicy::AnyAddress() = true;
    page->_ipInput->SetText("203.0.113.9");
    EXPECT_EQ(world->SocketIp, "203.0.113.9") << "a development build takes any address";
    SocketConnect::HOST_ADDRESS = builtIn;
}

// The times are chosen to leave one explanation: the page answers after 5 s, the check gives up
// after 150 ms, and the wait ends at 3 s. An error seen within the wait therefore comes from the
// timeout, not from a late answer.
TEST_F(TitleFixture, TapToStartWhenTheProbeTimesOutRaisesNoInternet) {
    GiveConsent();
    Stored::IsLogined.Set(1);
    testsupport::LoopbackHttpServer probe;
    probe.SetFile("/probe", "ok", "text/plain");
    probe.SetBehaviour("/probe", testsupport::LoopbackHttpServer::Behaviour::Slow(std::chrono::seconds(5)));
    // The callback holds this list by reference, so it is declared before the token and destroyed
    // after it.
    std::vector<int> errors;
    auto token =
        EventCenter::Subscribe<int>(QMGameEvent::GAME_ERROR, [&](const int& id) { errors.push_back(id); });
    auto* page = ReadyPage();
    cloud->InternetProbeUrl = probe.Url("/probe");
    cloud->InternetCheckTimeout = std::chrono::milliseconds(150);

    page->_buttonTapToStart->Click();
    page->_buttonTapToStart->Click();
    Frames(2);
    EXPECT_EQ(Levels(), 1) << "the second tap gave back the level it opened";
    ASSERT_TRUE(testsupport::StepUntil(
        scene, [&] { return !errors.empty(); }, std::chrono::seconds(3)));
    EXPECT_EQ(errors, std::vector<int>{7});
    // One request and one error 7 for two taps: the second tap did not start a check of its own.
    EXPECT_EQ(probe.RequestCount("/probe"), 1);
}

// The stored flag says the player has logged in, yet the identity service has no user. The probe
// answers here, so the tap passes the internet check and stops at the missing user with pop-up 21.
TEST_F(TitleFixture, TapToStartWithoutAnIdentityUserShowsTheSignInFace) {
    GiveConsent();
    Stored::IsLogined.Set(1);
    testsupport::LoopbackHttpServer probe;
    probe.SetFile("/probe", "ok", "text/plain");
    auto* page = ReadyPage();
    cloud->InternetProbeUrl = probe.Url("/probe");
    // The precondition of the whole test; with a user restored the tap would take the road to the
    // server.
    ASSERT_FALSE(cloud->User());

    page->_buttonTapToStart->Click();
    ASSERT_TRUE(testsupport::StepUntil(scene, [&] { return Shown(21) == 1; }));
    EXPECT_FALSE(page->IsLogin());
    Frames(5);
    Answer(21);
    // The page changes its face after the answer, not within it, so the scene is given time before
    // the buttons are compared.
    Frames(80);
    EXPECT_EQ(Shown(21), 0);
    EXPECT_TRUE(page->_buttonGoogleLogin->gameObject()->activeSelf());
    EXPECT_FALSE(page->_buttonTapToStart->gameObject()->activeSelf());
    EXPECT_EQ(Levels(), 0);
    EXPECT_TRUE(connects.empty());
}

}  // namespace
