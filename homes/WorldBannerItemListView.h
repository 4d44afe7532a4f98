#pragma once
// One banner of the navigator's world tab (and of the tutorial's highlight windows): the world's picture,
// its name, how many players are there and, for a featured house, the days it is featured. Banners come
// from the object pool and are bound again each time the world tab is shown.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/rx/Disposable.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "homes/WorldBannerItemListViewModel.h"

namespace google::protobuf {
class Timestamp;
}

class WorldBannerItemListView : public engine::Component {
public:
    engine::Ref<engine::ui::Button> _bannerButton;
    engine::Ref<engine::ui::Image> _bannerImage;
    engine::Ref<engine::ui::Text> _nameText;
    engine::Ref<engine::GameObject> _countGroup;
    engine::Ref<engine::ui::Text> _countText;
    engine::Ref<engine::GameObject> _timeGroup;
    engine::Ref<engine::ui::Text> _timeText;

    // The pool's template of a banner. A banner made from it is named after the room it shows once bound,
    // WorldBanner<room id> (WorldBanner1 for the park), so that a play file can tap any one of them.
    static const engine::Template& BannerTemplate();
    // The grid in `group` the world's banners are taken into from the pool, three to a row; returns it.
    static engine::GameObject* BuildBannerGrid(engine::GameObject& group);
    // Fills that grid with a banner for each of the world's worlds, the earlier ones back to the pool first.
    static void FillBannerGrid(engine::GameObject& grid, bool isTutorial);
    static constexpr std::string_view NamePrefix = "WorldBanner";
    static std::string NameFor(uint64_t roomId) { return std::string(NamePrefix) + std::to_string(roomId); }
    // Builds the banner's widgets under `root` (its template does).
    void BuildBanner(engine::GameObject& root);

    // With isTutorial a tap closes the highlight window and joins what the tutorial step leads to.
    void Bind(std::shared_ptr<WorldBannerItemListViewModel> viewModel, bool isTutorial);
    const std::shared_ptr<WorldBannerItemListViewModel>& ViewModel() const { return _viewModel; }

    // "Dec 5": a date as the banners show it, in UTC.
    static std::string ShortDate(const google::protobuf::Timestamp& date);
    // The tutorial's banner tap: closes the top window, then joins the own home at step 23 or the
    // greenhouse at step 116; nothing more at any other step.
    static void OnClickTutorialBanner();

protected:
    void OnDestroy() override;

private:
    void OnClickBanner();

    std::shared_ptr<WorldBannerItemListViewModel> _viewModel;
    bool _isTutorial = false;
    bool _isNamedAfterRoom = false;  // made from the template, not a banner placed in a window
    engine::rx::SerialDisposable _countSubscription;
};
