/*
 * Checks whom LocalIdentity holds as signed in, which token it gives and how its answers arrive. A
 * sign-in sets the current user at once, but its continuation, like the StateChanged notice, waits
 * for the next scene step, so the tests call, step and only then read the answer. The user is kept
 * in the data folder, so a second LocalIdentity built from the same configuration stands for the
 * next run. The tests change the configuration before they build the object that is to see it.
 */
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "services/local/LocalIdentity.h"
#include "tests/services/ServiceTest.h"

using services::Credential;
using services::IdentityCall;
using services::IdentityProvider;
using services::IdentityUser;
using services::LocalIdentity;
using services::OutcomeKind;
using servicetest::Answer;

namespace {

class IdentityTest : public servicetest::ServiceTest {
protected:
    // Has to run before the LocalIdentity under test is constructed from config.
    void WithDevelopmentIdentity() {
        config.IdentityUser = "dev-player";
        config.IdentityToken = "dev-token";
    }
};

// What one call ended with, whatever its value type.
struct Ending {
    int calls = 0;
    bool onMainThread = false;
    // Starts as Succeeded, so on its own it does not prove that an answer came; read it together
    // with calls.
    OutcomeKind kind = OutcomeKind::Succeeded;

    template <class T>
    services::Continuation<T> Catch() {
        // The continuation holds a pointer to this Ending, which therefore has to stay in place
        // until the answer has been delivered.
        return [this](const services::Outcome<T>& o) {
            ++calls;
            onMainThread = engine::IsMainThread();
            kind = o.Kind();
        };
    }
};

// A plain function of the shape Row::before takes, so it can stand in the table and be chained by
// then. The empty continuation drops the answer; the guest is signed in all the same.
void SignInAsGuest(LocalIdentity& identity) {
    identity.SignInAnonymously({});
}

}  // namespace

TEST_F(IdentityTest, EveryOutcomeOfEveryCallReachesItsContinuationOnTheMainThreadAFrameLater) {
    struct Row {
        const char* name;
        bool developmentIdentity;
        // Prepares the identity, with a scene step of its own before the call under test.
        std::function<void(LocalIdentity&)> before;
        std::function<void(LocalIdentity&, Ending&)> call;
        OutcomeKind expected;
    };
    auto signIn = [](LocalIdentity& id, Ending& e) { id.SignInAnonymously(e.Catch<IdentityUser>()); };
    auto apple = [](LocalIdentity& id, Ending& e) {
        id.SignInWithProvider(IdentityProvider::Apple, {"email", "name"}, e.Catch<IdentityUser>());
    };
    // Builds the call for a given secret. The secret is captured by value because the row runs
    // long after this lambda has returned.
    auto facebook = [](std::string secret) {
        return [secret](LocalIdentity& id, Ending& e) {
            id.SignInWithCredential({IdentityProvider::Facebook, secret}, e.Catch<IdentityUser>());
        };
    };
    auto token = [](LocalIdentity& id, Ending& e) { id.GetIdToken(true, e.Catch<std::string>()); };
    auto link = [](LocalIdentity& id, Ending& e) {
        id.LinkWithCredential({IdentityProvider::GooglePlayGames, "code"}, e.Catch<IdentityUser>());
    };
    auto gameServices = [](LocalIdentity& id, Ending& e) {
        id.AuthenticateGameServices(e.Catch<Credential>());
    };
    auto reload = [](LocalIdentity& id, Ending& e) { id.ReloadUser(e.Catch<IdentityUser>()); };
    auto dependencies = [](LocalIdentity& id, Ending& e) {
        id.CheckAndFixDependencies(e.Catch<services::DependencyStatus>());
    };
    // A scripted outcome belongs to one kind of call: scripting IdToken leaves a guest sign-in
    // made beforehand untouched.
    auto script = [](IdentityCall call, OutcomeKind kind) {
        return [call, kind](LocalIdentity& id) { id.ScriptNext(call, kind); };
    };
    // Joins two preparations into one, run in the order given and with no scene step between them.
    auto then = [](auto first, auto second) {
        return [first, second](LocalIdentity& id) {
            first(id);
            second(id);
        };
    };
    // Rows without preparation need a real callable here, since calling an empty std::function
    // throws.
    auto nothing = [](LocalIdentity&) {};

    // Apple sign-in and game services need the development identity and fail without it, while
    // guest sign-in works without. Token and reload also need a signed-in user, so they appear
    // both after SignInAsGuest and signed out.
    const std::vector<Row> rows = {
        {"guest sign-in", false, nothing, signIn, OutcomeKind::Succeeded},
        {"guest sign-in cancelled", false, script(IdentityCall::SignIn, OutcomeKind::Cancelled), signIn,
         OutcomeKind::Cancelled},
        {"guest sign-in failed", false, script(IdentityCall::SignIn, OutcomeKind::Failed), signIn,
         OutcomeKind::Failed},
        {"Apple sign-in", true, nothing, apple, OutcomeKind::Succeeded},
        {"Apple sign-in cancelled", true, script(IdentityCall::SignIn, OutcomeKind::Cancelled), apple,
         OutcomeKind::Cancelled},
        {"Apple sign-in without a development identity", false, nothing, apple, OutcomeKind::Failed},
        {"social credential sign-in", true, nothing, facebook("access"), OutcomeKind::Succeeded},
        {"empty credential", true, nothing, facebook(""), OutcomeKind::Failed},
        {"token", false, SignInAsGuest, token, OutcomeKind::Succeeded},
        {"token cancelled", false, then(SignInAsGuest, script(IdentityCall::IdToken, OutcomeKind::Cancelled)),
         token, OutcomeKind::Cancelled},
        {"token failed", false, then(SignInAsGuest, script(IdentityCall::IdToken, OutcomeKind::Failed)),
         token, OutcomeKind::Failed},
        {"token while signed out", false, nothing, token, OutcomeKind::Failed},
        {"link", false, SignInAsGuest, link, OutcomeKind::Succeeded},
        {"link cancelled", false, then(SignInAsGuest, script(IdentityCall::Link, OutcomeKind::Cancelled)),
         link, OutcomeKind::Cancelled},
        {"link of a linked provider", false,
         then(SignInAsGuest,
              [](LocalIdentity& id) {
                  // This first link takes the provider, so the row's own link finds it already
                  // linked and fails.
                  id.LinkWithCredential({IdentityProvider::GooglePlayGames, "code"}, {});
              }),
         link, OutcomeKind::Failed},
        {"game services", true, nothing, gameServices, OutcomeKind::Succeeded},
        {"game services without a development identity", false, nothing, gameServices, OutcomeKind::Failed},
        {"reload", false, SignInAsGuest, reload, OutcomeKind::Succeeded},
        {"reload while signed out", false, nothing, reload, OutcomeKind::Failed},
        {"dependencies", false, nothing, dependencies, OutcomeKind::Succeeded},
        {"dependencies failed", false, script(IdentityCall::Dependencies, OutcomeKind::Failed), dependencies,
         OutcomeKind::Failed},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        // Clears everything, DataFolder included, so no setting of the previous row carries over.
        // The signed-out rows rely on starting with no user.
        servicetest::ServiceTest::config = {};
        if (row.developmentIdentity) WithDevelopmentIdentity();
        LocalIdentity identity(config);
        row.before(identity);
        // Delivers whatever the preparation left waiting, so that the next step answers only the
        // call under test.
        scene.Step(0.016f);
        Ending ending;
        row.call(identity, ending);
        EXPECT_EQ(ending.calls, 0) << "answered inside the call";
        scene.Step(0.016f);
        EXPECT_EQ(ending.calls, 1);
        EXPECT_TRUE(ending.onMainThread);
        EXPECT_EQ(ending.kind, row.expected);
    }
}

TEST_F(IdentityTest, AGuestIsOnePlayerPerDataFolderAndIsRestoredOnTheNextRun) {
    std::string firstId;
    {
        // Each run has its own scope: the object is gone before the next one is built, so the user
        // it restores can only have come from the data folder.
        LocalIdentity identity(config);
        EXPECT_FALSE(identity.CurrentUser());
        Answer<IdentityUser> user;
        identity.SignInAnonymously(user.Catch());
        scene.Step(0.016f);
        ASSERT_TRUE(user.outcome->IsSucceeded());
        firstId = user.outcome->Value().UserId;
        EXPECT_TRUE(user.outcome->Value().IsAnonymous);
        EXPECT_EQ(firstId.size(), 32u);
    }
    {
        LocalIdentity nextRun(config);
        ASSERT_TRUE(nextRun.CurrentUser());
        EXPECT_EQ(nextRun.CurrentUser()->UserId, firstId);
        // Signing out drops the current user but not the folder's guest id, which the next
        // anonymous sign-in takes up again.
        nextRun.SignOut();
        Answer<IdentityUser> again;
        nextRun.SignInAnonymously(again.Catch());
        scene.Step(0.016f);
        EXPECT_EQ(again.outcome->Value().UserId, firstId) << "signing out does not make a new guest";
    }
    {
        // The sign-in above left a user in the folder again. This run signs it out, and the check
        // below shows that the sign-out is kept as well.
        LocalIdentity signedOut(config);
        signedOut.SignOut();
    }
    EXPECT_FALSE(LocalIdentity(config).CurrentUser());

    testing_support::TempFolder otherFolder;
    services::Configuration other;
    other.DataFolder = otherFolder.Path();
    LocalIdentity otherClient(other);
    Answer<IdentityUser> otherUser;
    otherClient.SignInAnonymously(otherUser.Catch());
    scene.Step(0.016f);
    EXPECT_NE(otherUser.outcome->Value().UserId, firstId);
}

TEST_F(IdentityTest, TokensComeFromTheDevelopmentIdentityOrTheGuestId) {
    // Gives the token, or "failed: " and the message, as one string, so that an unexpected failure
    // is readable in the comparison.
    auto tokenOf = [&](LocalIdentity& identity) {
        Answer<std::string> token;
        identity.GetIdToken(true, token.Catch());
        scene.Step(0.016f);
        return token.outcome->IsSucceeded() ? token.outcome->Value() : "failed: " + token.outcome->Message();
    };

    WithDevelopmentIdentity();
    LocalIdentity configured(config);
    configured.SignInWithProvider(IdentityProvider::Apple, {}, {});
    EXPECT_EQ(tokenOf(configured), "dev-token");
    // The development settings are still in place, but the guest is now the current user, and the
    // token follows the user.
    configured.SignInAnonymously({});
    EXPECT_EQ(tokenOf(configured), "guest:" + configured.CurrentUser()->UserId);
    EXPECT_EQ(configured.TokensIssued(), 2);

    // Without settings the development identity comes from the data folder, a token being optional.
    config.IdentityUser.clear();
    // The temporary stream closes at the end of this statement, so the file is complete before the
    // next LocalIdentity is built.
    std::ofstream(folder.Path() / LocalIdentity::DevelopmentIdentityFile) << R"({"user": "from-file"})";
    LocalIdentity fromFile(config);
    fromFile.SignInWithCredential({IdentityProvider::Facebook, "access"}, {});
    EXPECT_EQ(fromFile.CurrentUser()->UserId, "from-file");
    // IdentityToken is still set in config, yet it is not used for a user from the file: without a
    // token there, the token is "dev:" and the user's name.
    EXPECT_EQ(tokenOf(fromFile), "dev:from-file");

    // A user kept from a run with another development identity gets no token of this one.
    config.IdentityUser = "someone-else";
    LocalIdentity changed(config);
    EXPECT_EQ(changed.CurrentUser()->UserId, "from-file");
    // rfind with position 0 can match only at the start, so a result of 0 means the text begins
    // with "failed: ".
    EXPECT_EQ(tokenOf(changed).rfind("failed: ", 0), 0u);
}

TEST_F(IdentityTest, LinkingKeepsTheUserAndItsProvidersAcrossRuns) {
    LocalIdentity identity(config);
    identity.SignInAnonymously({});
    std::string guestId = identity.CurrentUser()->UserId;
    Answer<IdentityUser> linked;
    identity.LinkWithCredential({IdentityProvider::Facebook, "access"}, linked.Catch());
    scene.Step(0.016f);
    ASSERT_TRUE(linked.outcome->IsSucceeded());
    // Same id as the guest, no longer anonymous, with the linked provider listed.
    IdentityUser expected{guestId, false, {IdentityProvider::Facebook}};
    EXPECT_EQ(linked.outcome->Value(), expected);
    // The first object is still alive here, so the link was written to the folder when it was made
    // and not on destruction.
    EXPECT_EQ(LocalIdentity(config).CurrentUser(), expected);
}

TEST_F(IdentityTest, StateChangesOnlyWhenTheUserChanges) {
    WithDevelopmentIdentity();
    LocalIdentity identity(config);
    int changes = 0;
    bool onMainThread = false;
    identity.StateChanged().Subscribe([&] {
        ++changes;
        onMainThread = engine::IsMainThread();
    });
    identity.SignInWithProvider(IdentityProvider::Apple, {}, {});
    // Neither subscribing nor the sign-in itself calls the subscriber; the notice comes with the
    // next step.
    EXPECT_EQ(changes, 0);
    scene.Step(0.016f);
    EXPECT_EQ(changes, 1);
    EXPECT_TRUE(onMainThread);

    // Apple and Facebook both lead to the one development user, so there is nothing to report, and
    // linking a provider to that user is no change of user either.
    identity.SignInWithCredential({IdentityProvider::Facebook, "access"}, {});  // the same user
    identity.LinkWithCredential({IdentityProvider::GooglePlayGames, "code"}, {});
    scene.Step(0.016f);
    EXPECT_EQ(changes, 1);

    // Two sign-outs in one frame report a single change, taking the count from 1 to 2.
    identity.SignOut();
    identity.SignOut();
    scene.Step(0.016f);
    EXPECT_EQ(changes, 2);
    EXPECT_EQ(identity.Calls().back(), "SignOut");
}
