/*
 * Exercises LocalCloudFileStore by stepping a scene: a test asks for a download address as a task,
 * steps frames until the task completes, then reads the address, the fault or the cancellation.
 * The fixture supplies the scene and a configuration with a store address, and the tests build
 * their stores from it. An outcome or a delay is scripted before the lookup it is meant for, and
 * the store's list of lookups shows how often it was asked.
 */
#include <string>
#include <vector>

#include "engine/routines/Task.h"
#include "services/local/LocalCloudFileStore.h"
#include "tests/services/ServiceTest.h"

using services::LocalCloudFileStore;
using services::OutcomeKind;

namespace {

class CloudFileStoreTest : public servicetest::ServiceTest {
protected:
    CloudFileStoreTest() { config.ContentStore = "http://127.0.0.1:8000/content/"; }

    // Steps frames until the task completes; gives how many it took, or -1 after `limit`.
    int FramesUntilDone(const engine::Task<std::string>& task, int limit = 200) {
        // A frame is stepped before the task is looked at, so 1 is the smallest answer, even for a
        // task already complete. The default limit allows 20 seconds of scene time.
        for (int frame = 1; frame <= limit; ++frame) {
            scene.Step(0.1f);
            if (task.IsCompleted()) return frame;
        }
        return -1;
    }
};

std::string ErrorOf(const engine::Task<std::string>& task) {
    try {
        // Result throws what the task failed with; a task that succeeded falls through to the
        // empty string.
        task.Result();
    } catch (const std::exception& e) {
        return e.what();
    }
    return {};
}

}  // namespace

TEST_F(CloudFileStoreTest, AStorePathBecomesTheStoreAddressWithEachSegmentEncoded) {
    LocalCloudFileStore store(config);
    struct Case {
        const char* path;
        const char* address;
    };
    // Slashes stay separators while a space, &, # and ? within a segment are percent-encoded:
    // "room 1" becomes "room%201". A missing leading slash changes nothing, and the doubled slash
    // in "/Linux//fx.v2" leaves no empty segment.
    for (const Case& c : std::vector<Case>{
             {"/Linux/Linux", "http://127.0.0.1:8000/content/Linux/Linux"},
             {"/Linux/ui/icons", "http://127.0.0.1:8000/content/Linux/ui/icons"},
             {"Linux/room 1/a&b#c?d", "http://127.0.0.1:8000/content/Linux/room%201/a%26b%23c%3Fd"},
             {"/Linux//fx.v2", "http://127.0.0.1:8000/content/Linux/fx.v2"},
         }) {
        auto task = store.GetDownloadUrl(c.path);
        // FramesUntilDone would give 1 for a task finished inside the call too, so that case has
        // to be ruled out before stepping.
        EXPECT_FALSE(task.IsCompleted()) << "completed inside the call";
        EXPECT_EQ(FramesUntilDone(task), 1) << c.path;
        EXPECT_EQ(task.Result(), c.address);
    }
    EXPECT_EQ(store.Lookups().size(), 4u);
}

TEST_F(CloudFileStoreTest, ScriptedLookupsFailAreCancelledOrCompleteLate) {
    struct Row {
        const char* name;
        LocalCloudFileStore::Lookup lookup;
        int frames;  // to completion, at 0.1 s a frame
        bool failed;
        bool cancelled;
    };
    const std::vector<Row> rows = {
        {"plain", {}, 1, false, false},
        {"failed", {OutcomeKind::Failed, 1, 0, "store is down"}, 1, true, false},
        {"cancelled by the store", {OutcomeKind::Cancelled}, 1, false, true},
        {"five frames late", {OutcomeKind::Succeeded, 5}, 5, false, false},
        {"one second late", {OutcomeKind::Succeeded, 1, 1.0}, 10, false, false},
        {"failed after three frames", {OutcomeKind::Failed, 3}, 3, true, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        LocalCloudFileStore store(config);
        store.ScriptNext(row.lookup);
        auto task = store.GetDownloadUrl("/Linux/ui/icons");
        EXPECT_EQ(FramesUntilDone(task), row.frames);
        // A cancelled task counts as faulted too, so only IsCanceled tells a cancellation from a
        // failure.
        EXPECT_EQ(task.IsFaulted(), row.failed || row.cancelled);
        EXPECT_EQ(task.IsCanceled(), row.cancelled);
        if (row.failed) {
            EXPECT_EQ(ErrorOf(task), row.lookup.Message);
        }

        // The switch was for the next lookup only: a retry goes through.
        auto retry = store.GetDownloadUrl("/Linux/ui/icons");
        EXPECT_EQ(FramesUntilDone(retry), 1);
        EXPECT_FALSE(retry.IsFaulted());
    }
}

TEST_F(CloudFileStoreTest, TheCallersTokenCancelsAWaitingLookup) {
    LocalCloudFileStore store(config);
    store.ScriptNext({OutcomeKind::Succeeded, 10});
    engine::CancellationTokenSource cancel;
    auto task = store.GetDownloadUrl("/Linux/ui/icons", cancel.Token());
    scene.Step(0.1f);
    scene.Step(0.1f);
    cancel.Cancel();
    // The script asks for ten frames; cancelling after two ends the wait by the third.
    EXPECT_EQ(FramesUntilDone(task), 1);
    EXPECT_TRUE(task.IsCanceled());
}

TEST_F(CloudFileStoreTest, WithNoStoreAddressEveryLookupFails) {
    config.ContentStore.clear();
    LocalCloudFileStore store(config);
    auto task = store.GetDownloadUrl("/Linux/Linux");
    EXPECT_EQ(FramesUntilDone(task), 1);
    EXPECT_TRUE(task.IsFaulted());
    EXPECT_FALSE(task.IsCanceled());
    EXPECT_NE(ErrorOf(task).find("not configured"), std::string::npos);
}

// The retry road of the bundle manager: a failed lookup is asked again at once, until one succeeds.
TEST_F(CloudFileStoreTest, ARetryAtOnceAfterEachFailureAsksOnceAFrame) {
    LocalCloudFileStore store(config);
    store.ScriptNext({OutcomeKind::Failed}, 3);
    std::string address;
    // A named lambda: the coroutine reads its captures through it for as long as it runs.
    auto retryUntilFound = [&]() -> engine::Task<> {
        for (;;) {
            auto lookup = store.GetDownloadUrl("/Linux/ui/icons");
            try {
                address = co_await lookup;
                co_return;
            } catch (const services::ServiceError&) {
            }
        }
    };
    auto road = retryUntilFound();
    for (int frame = 1; frame <= 3; ++frame) {
        scene.Step(0.1f);
        // After frame n there are n + 1 lookups: the first, plus one for each failure, asked in
        // the frame that delivered it. Frame 3 makes it 4, and that fourth lookup, past the three
        // scripted failures, succeeds in frame 4.
        EXPECT_EQ(store.Lookups().size(), static_cast<size_t>(frame + 1));
    }
    scene.Step(0.1f);
    EXPECT_TRUE(road.IsCompleted());
    EXPECT_EQ(address, "http://127.0.0.1:8000/content/Linux/ui/icons");
}
