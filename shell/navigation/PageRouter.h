#pragma once
// The one full page on screen (download, title, landing, or a world room or home) and the change from one
// to the next: overlays up, old view down, the new page loads itself over physics steps, its view is made
// and bound, the own avatar and the play camera are wired, overlays down. It also restarts the game from
// the download page, opens the title page after the download, and turns a short overlay that stays up too
// long into common pop-up 6. Pages are children of the router; windows over them belong to the pop-up
// stack and survive a page change.
//
//     router->DoTransition<PageTransitions::GameWorldShopPageTransition>(false);

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Object.h"
#include "engine/routines/Routine.h"
#include "engine/rx/Disposable.h"
#include "engine/rx/ReactiveProperty.h"
#include "foundation/SceneSingleton.h"
#include "shell/navigation/PageTransition.h"
#include "shell/navigation/ScreenAssets.h"
#include "shell/navigation/TransitionLoader.h"
#include "shell/overlays/LoadingLongTransition.h"
#include "shell/overlays/LoadingShortTransition.h"
#include "world/RegionCamera.h"

class PageRouter : public SceneSingleton<PageRouter> {
public:
    static constexpr std::string_view FullName = "PageRouter";
    static constexpr double TIME_FOR_WAITING_SHOW_ERROR = 300.0;
    // The common pop-up of a watchdog that fired, and the error raised when a page change fails.
    static constexpr int32_t LOADING_ERROR_POPUP_ID = 6;

    // The world pages, in the order the router lists them.
    static const std::vector<std::string_view>& WorldPageNames();
    static constexpr std::string_view DownloadPage = "DownloadPageTransition";
    static constexpr std::string_view LoginPage = "GameUILoginPageTransition";

    // Set in the scene before the router wakes.
    std::vector<std::shared_ptr<LoadingLongTransition>> _loadingLongs;
    std::shared_ptr<LoadingShortTransition> _loadingShort;
    engine::Ref<::RegionCamera> _regionCamera;
    std::string _pageTransitionResourcePath = std::string(ScreenFolders::Pages);

    const std::vector<std::shared_ptr<LoadingLongTransition>>& LoadingLongs() const { return _loadingLongs; }
    const std::shared_ptr<LoadingShortTransition>& LoadingShort() const { return _loadingShort; }
    ::RegionCamera* RegionCamera() const { return _regionCamera.Get(); }
    const std::shared_ptr<PageTransition>& CurrentPageTransition() const { return _currentPageTransition; }
    // The page the latest page change asked for, whichever router or component runs it.
    static const std::shared_ptr<PageTransition>& NextPageTransition() { return _nextPageTransition; }
    const engine::rx::ReactiveProperty<bool>& IsTransiting() const { return _isTransiting; }
    // True for the second after a page change, so the navigator ignores taps meanwhile.
    bool IsBlockingNavigator() const { return _isBlockingNavigator; }
    const TransitionCache& Transitions() const { return _transitions; }

    // The page change; the caller runs it where it likes and it ends with the change. A change that fails
    // takes both overlays down, clears the transiting and navigator flags and raises GAME_ERROR 6.
    engine::Routine Transition(std::shared_ptr<PageTransition> pageTransition, bool isForce);

    template <class T>
    void DoTransition(bool isForce) {
        StartTransition(GetTransition<T>(), isForce);
    }
    // The description of class T from the cache or the page folder; a loaded one joins the cache.
    template <class T>
    std::shared_ptr<T> GetTransition() {
        return TransitionLoader::GetPageTransition<T>(&_transitions, _pageTransitionResourcePath);
    }
    // The description registered under `name` in the page folder, cached the same way.
    std::shared_ptr<PageTransition> GetTransition(std::string_view name);
    void DoTransition(std::string_view name, bool isForce);

    // The first cached description with this asset name (exact), or this page id.
    std::shared_ptr<PageTransition> GetPageTransition(std::string_view pageTransitionString) const;
    std::shared_ptr<PageTransition> GetPageTransition(int64_t pageId) const;

    // Back to the download page after an error: world views reset, overlays and windows gone, socket
    // closed.
    void RestartGame();
    void TransitionToTitlePage();
    // Stops every page change and the watchdog running on the router; a next page still loading is put
    // up as it is.
    void StopTransition();
    void DestroyCurrentInstance();
    void ClearCurrentPage();

    void StartRoutineForCheckShortLoading();
    void StopRoutineForCheckBecauseLoadingClosed();

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void StartTransition(std::shared_ptr<PageTransition> pageTransition, bool isForce);
    engine::Routine TransitionRoutine(std::shared_ptr<PageTransition> pageTransition, bool isForce);
    engine::Routine DelayedLoadASync(std::shared_ptr<PageTransition> page);
    void ConnectOwnAvatar(engine::GameObject& view);
    void EndPageChangeAfterError();
    void RestartGameCore();
    engine::Routine RoutineForCheckLoadingError();

    TransitionCache _transitions;
    std::shared_ptr<PageTransition> _currentPageTransition;
    static inline std::shared_ptr<PageTransition> _nextPageTransition;
    engine::rx::ReactiveProperty<bool> _isTransiting{false};
    engine::RoutineHandle _routineForShowError;
    bool _isBlockingNavigator = false;
    engine::rx::SerialDisposable _watchdogQuestion;
};
