/*
 * Fills a grid with pooled world banners and keeps each one in step with its view model.
 * BannerTemplate builds a banner's widgets once, and Bind then writes name, online count, dates
 * and picture, so a reused banner must have everything reset there. The count arrives through a
 * subscription that is replaced on each Bind and ended in OnDestroy. A click goes to the view
 * model, or during the tutorial straight to a room join chosen by the tutorial's state.
 */
#include "homes/WorldBannerItemListView.h"

#include <array>
#include <ctime>

#include "engine/pool/ObjectPool.h"
#include "net/SocketHandler.h"
#include "shell/SpriteLoader.h"
#include "shell/navigation/Windows.h"
#include "shell/ui/Kit.h"
#include "tutorial/TutorialController.h"
#include "world/GameController.h"

namespace {

namespace ui = Kit::ui;
using Domain::Enums::TutorialState;

}  // namespace

engine::GameObject* WorldBannerItemListView::BuildBannerGrid(engine::GameObject& group) {
    return ui::Grid(ui::Wrap(group), "BannerContent")
        .Anchor(ui::Fill)
        .Cell(300, 150)
        .Spacing(16, 16)
        .Columns(3)
        .gameObject();
}

void WorldBannerItemListView::FillBannerGrid(engine::GameObject& grid, bool isTutorial) {
    // The old banners go back to the pool first, or a refill would add a second set after them.
    engine::pool::DespawnChildren(grid.transform());
    auto* world = GameController::Instance();
    if (!world) return;
    for (const auto& banner : world->ListWorldViewModels) {
        if (!banner) continue;
        auto* object = engine::pool::Spawn(BannerTemplate(), grid.transform(), engine::Vector3{0, 0, 0});
        if (auto* view = object ? object->GetComponent<WorldBannerItemListView>() : nullptr)
            view->Bind(banner, isTutorial);
    }
}

const engine::Template& WorldBannerItemListView::BannerTemplate() {
    // Built on first use and shared by all later spawns. The name flag is set here alone, so a
    // view made another way keeps its own object name in Bind.
    static const engine::Template banner(std::string(NamePrefix), [](engine::GameObject& root) {
        auto* view = root.AddComponent<WorldBannerItemListView>();
        view->_isNamedAfterRoom = true;
        view->BuildBanner(root);
    });
    return banner;
}

void WorldBannerItemListView::BuildBanner(engine::GameObject& root) {
    auto banner = ui::Wrap(root).Size(300, 150);
    auto button = ui::Button(banner, "BannerButton")
                      .Anchor(ui::Fill)
                      .Face(Kit::Theme::Secondary)
                      .OnClick(this, &WorldBannerItemListView::OnClickBanner);
    _bannerButton = button;
    _bannerImage =
        ui::Picture(button, "BannerImage").Anchor(ui::Fill).Inset(4).Preserve().Decor().component();
    // The name on a plate along the picture's foot.
    auto plate = ui::Panel(button, "NamePlate").Anchor(ui::Fill).Inset(4, 108, 4, 4).Fill(Kit::Theme::Veil);
    _nameText = ui::Text(plate, "NameText").Anchor(ui::Fill).Style(Kit::Text::SmallLabel).component();
    auto count =
        ui::Panel(button, "CountGroup").Anchor(ui::TopRight).Size(72, 30).At(-6, -6).Fill(Kit::Theme::Veil);
    _countGroup = count.gameObject();
    _countText = ui::Text(count, "CountText")
                     .Anchor(ui::Fill)
                     .Size(Kit::Theme::SmallSize)
                     .Colour(Kit::Theme::Coin)
                     .component();
    auto time =
        ui::Panel(button, "TimeGroup").Anchor(ui::TopLeft).Size(150, 30).At(6, -6).Fill(Kit::Theme::Veil);
    _timeGroup = time.gameObject();
    _timeText = ui::Text(time, "TimeText").Anchor(ui::Fill).Style(Kit::Text::CellHeading).component();
}

// Can run many times on the same object. A null view model ends the old subscription and leaves
// the widgets as they were.
void WorldBannerItemListView::Bind(std::shared_ptr<WorldBannerItemListViewModel> viewModel, bool isTutorial) {
    _viewModel = std::move(viewModel);
    _isTutorial = isTutorial;
    // Dropped before the null test, so the previous world's count cannot go on writing into this
    // banner.
    _countSubscription.Set(engine::rx::Disposable{});
    if (!_viewModel) return;
    const auto& world = _viewModel->World;
    if (_isNamedAfterRoom) gameObject()->SetName(NameFor(world.UniqueID));
    _nameText->SetText(world.WorldName);

    // The callback holds a checked reference instead of this, since a count may arrive after the
    // view is gone.
    engine::Ref<WorldBannerItemListView> self(this);
    _countSubscription.Set(_viewModel->OnlineUserCount.Subscribe([self](const int32_t& count) {
        if (self) self->_countText->SetText(std::to_string(count));
    }));
    _countGroup->SetActive(!world.IsHideOnlineUser);

    // The dates need a feature house with both ends set. The other branch clears the text, because
    // a pooled banner may still carry another world's dates.
    if (world.IsFeatureHouse && world.StartDate && world.EndDate) {
        _timeGroup->SetActive(true);
        _timeText->SetText(ShortDate(*world.StartDate) + " - " + ShortDate(*world.EndDate));
    } else {
        _timeGroup->SetActive(false);
        _timeText->SetText("");
    }

    auto& sprites = SpriteLoader::Instance();
    // A feature house tries its thumbnail first; the banner sprite serves all other worlds and a
    // missing thumbnail.
    std::shared_ptr<engine::Sprite> picture;
    if (world.IsFeatureHouse) picture = sprites.LoadHomeListCreateThumbnail(world.BannerResourceString);
    // The greenhouse's banner is built in rather than in the thumbnails' bundle.
    if (!picture) picture = sprites.LoadBannerSprite(world.BannerResourceString);
    _bannerImage->SetSprite(picture);
    // Without a picture the image is switched off, so it does not draw as an empty block.
    _bannerImage->SetEnabled(static_cast<bool>(picture));
}

// The date as "MMM d" (for example "Dec 18"), in UTC.
std::string WorldBannerItemListView::ShortDate(const google::protobuf::Timestamp& date) {
    static constexpr std::array<const char*, 12> Months = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                           "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    // Whole seconds are enough for a day, so the nanoseconds are dropped. 2678400 seconds is 31
    // days after the epoch and gives "Feb 1".
    const std::time_t seconds = static_cast<std::time_t>(date.seconds());
    std::tm utc{};
    // gmtime_r fails when the year does not fit; the date is then an empty string.
    if (!gmtime_r(&seconds, &utc)) return {};
    return std::string(Months[static_cast<size_t>(utc.tm_mon) % Months.size()]) + " " +
           std::to_string(utc.tm_mday);
}

void WorldBannerItemListView::OnClickBanner() {
    if (!_viewModel) return;
    if (_isTutorial) {
        OnClickTutorialBanner();
    } else {
        _viewModel->OnClickBanner();
    }
}

void WorldBannerItemListView::OnClickTutorialBanner() {
    // The window closes even if no join follows, as in a state that the switch does not list.
    Windows::CloseTop();
    auto* tutorial = TutorialController::Instance();
    auto* socket = SocketHandler::Instance();
    if (!tutorial || !socket) return;
    switch (tutorial->CurrentTutorialState()) {
        case TutorialState::T22_GH_NavigatorHome:
            socket->JoinRoomTypeHome(Domain::Enums::TutorialEnv::HOME_EVN);
            break;
        case TutorialState::T0_16_FOREST_NavigatorGreenHouse:
            socket->JoinRoomTypeHome(Domain::Enums::TutorialEnv::GREENHOUSE_ENV);
            break;
        default:
            break;
    }
}

void WorldBannerItemListView::OnDestroy() {
    _countSubscription.Dispose();
}
