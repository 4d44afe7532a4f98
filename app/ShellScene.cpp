#include "app/ShellScene.h"

#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>

#include "characters/FisingReelBehaviour.h"
#include "engine/core/GameObject.h"
#include "engine/graphics/Animator.h"
#include "engine/graphics/AnimatorController.h"
#include "foundation/NodeFactory.h"
#include "net/SocketConnect.h"
#include "net/SocketHandler.h"
#include "shell/SoundLoaders.h"
#include "shell/ui/Kit.h"
#include "social/ChatManagerView.h"
#include "social/ChatPanel.h"
#include "world/HeaderTopGroupAView.h"
#include "world/RemoteConfigController.h"
#include "world/WorldTexts.h"
#include "world/effects/CombatEffectController.h"
#include "world/effects/SceneEffects.h"
#include "world/hud/CurrencyView.h"

namespace {

using Kit::Theme;
namespace ui = engine::ui::build;

// An animator that knows these states only, so the header's and the tab's looks can be told apart.
std::shared_ptr<const engine::AnimatorController> States(std::initializer_list<std::string_view> names) {
    auto controller = std::make_shared<engine::AnimatorController>();
    engine::AnimatorLayer layer;
    layer.name = "Base Layer";
    for (std::string_view name : names) {
        engine::AnimatorState state;
        state.name = std::string(name);
        state.nameHash = engine::AnimatorController::StringToHash(name);
        state.fullPathHash = engine::AnimatorController::StringToHash(layer.name + "." + state.name);
        layer.states.push_back(std::move(state));
    }
    controller->layers.push_back(std::move(layer));
    return controller;
}

engine::Animator* AddStates(engine::GameObject& object, std::initializer_list<std::string_view> names) {
    auto* animator = object.AddComponent<engine::Animator>();
    animator->SetController(States(names));
    return animator;
}

// A balance tab: a face, an icon and the amount; the gold tab also has its fill and countdown under it.
template <class View>
engine::Template TabTemplate(std::string name, engine::Color icon, bool withFill) {
    return engine::Template(std::move(name), [icon, withFill](engine::GameObject& root) {
        auto tab = ui::Wrap(root).Anchor(ui::Fill).Fill(Theme::Panel);
        auto* view = root.AddComponent<View>();
        if constexpr (!std::is_same_v<View, CurrencyViewFillAndClickView>) {
            (void)withFill;  // only the gold tab has a fill
        } else {
            if (withFill) {
                view->_fillImageGold = Kit::GaugeBar(tab, "FillGold");
                view->_currencyTimer = ui::Text(tab, "TimerText")
                                           .Anchor(ui::BottomStretch)
                                           .Height(20)
                                           .At(0, -12)
                                           .Style(Kit::Text::Detail);
                view->_animator = AddStates(root, {CurrencyViewFillAndClickView::GOLD_TAB_IDLE,
                                                   CurrencyViewFillAndClickView::GOLD_TAB_PLAY});
            }
        }
        auto row = ui::Row(tab, "Amount")
                       .Anchor(ui::Fill)
                       .Pad(10, 4, 10, 4)
                       .Spacing(8)
                       .Align(engine::ui::TextAnchor::MiddleLeft);
        view->_currencyIconTransform =
            ui::Picture(row, "Icon").Size(32, 32).Colour(icon).Decor().gameObject();
        view->_currencyText = ui::Text(row, "CurrencyText")
                                  .Style(Kit::Text::Body)
                                  .Align(engine::ui::TextAnchor::MiddleLeft)
                                  .Prefer(120, 40);
    });
}

ui::ButtonNode HeaderButton(ui::Node parent, std::string name, const char* label) {
    return Kit::Secondary(parent, std::move(name)).Label(label).Size(96, 44);
}

// The reeling mini-game under the balances, hidden until a catch starts, and the boat's fishing items,
// which the own avatar hides when it takes its place in a room.
void BuildFishingReel(HeaderTopGroupAView& header, ui::Node top) {
    auto* reel = top.gameObject()->AddComponent<FisingReelBehaviour>();
    auto items =
        ui::Panel(top, "FishingItemGroup").Anchor(ui::BottomRight).Pivot({1, 0}).Size(120, 48).At(-16, 16);
    reel->_fishngItemGroup = items.Shown(false).gameObject();
    auto group = ui::Panel(top, "GroupReeling").Anchor(ui::Right).Pivot({1, 0.5f}).Size(80, 200).At(-24, 0);
    group.Fill(Theme::Panel);
    auto track = ui::Panel(group, "FishingBar").Anchor(ui::Bottom).Pivot({0.5f, 0}).Size(20, 154).At(-16, 16);
    track.Fill(Theme::Field);
    auto box = ui::Panel(track, "FishingMoving").Anchor(ui::Bottom).Pivot({0.5f, 0}).Size(15, 40);
    box.Fill(Theme::Primary);
    reel->_transformOfFishingMoving = box.rectTransform();
    reel->_transformFishIcon = ui::Picture(track, "FishIcon")
                                   .Anchor(ui::Bottom)
                                   .Size(24, 24)
                                   .Colour(Theme::Accent)
                                   .Decor()
                                   .rectTransform();
    reel->_imageProgressBar = Kit::GaugeBar(
        ui::Panel(group, "Progress").Anchor(ui::Bottom).Pivot({0.5f, 0}).Size(10, 154).At(20, 16),
        "ProgressFill");
    reel->_transformFishingRodSub = ui::Picture(group, "FishingRodSub")
                                        .Anchor(ui::Top)
                                        .Size(8, 40)
                                        .At(0, -20)
                                        .Colour(Theme::Body)
                                        .Decor()
                                        .rectTransform();
    reel->_transformPerfectText = ui::Text(group, "PerfectText")
                                      .Anchor(ui::Top)
                                      .Style(Kit::Text::SmallHeading)
                                      .Value(WorldTexts::reel.perfect)
                                      .Shown(false)
                                      .rectTransform();
    reel->_groupReeling = group.Shown(false).gameObject();
    header._fisingReelBehaviour = reel;
}

// The header's widgets on its landscape canvas: menu top left with the left column under it, the two
// balance tabs and the room buttons top right. The column's buttons wait out of sight until they slide in.
void BuildHeader(HeaderTopGroupAView& header) {
    const auto& T = WorldTexts::buttons;
    engine::GameObject& root = *header.gameObject();
    Kit::Canvas(root, Kit::Reference::Landscape);
    auto top = ui::Wrap(root).Anchor(ui::Fill);

    header._buttonMenu = HeaderButton(top, "ButtonMenu", T.menu).Anchor(ui::TopLeft).At(16, -12);

    auto column = ui::Panel(top, "LeftMenu").Anchor(ui::TopLeft).Size(0, 0).At(88, -70);
    auto slide = [&](std::string name, const char* label) {
        auto button = HeaderButton(column, std::move(name), label).Size(116, 40).Shown(false);
        button.rectTransform()->SetLocalPosition(header.HideButtonPosition());
        return button;
    };
    auto quest = slide("ButtonQuest", T.quest);
    header._buttonQuest = quest;
    header._buttonQuestAnimator = AddStates(*quest.gameObject(), {HeaderTopGroupAView::QUEST_ANIMATION_NEW,
                                                                  HeaderTopGroupAView::QUEST_ANIMATION_NORMAL,
                                                                  HeaderTopGroupAView::QUEST_ANIMATION_PLAY});
    auto fishing = slide("ButtonFishing", T.fishing);
    header._buttonFishing = fishing;
    header._buttonFishingAnimator =
        AddStates(*fishing.gameObject(),
                  {HeaderTopGroupAView::QUEST_ANIMATION_NEW, HeaderTopGroupAView::QUEST_ANIMATION_NORMAL});
    header._buttonClickFreeCoin = slide("ButtonClickFreeCoin", T.freeCoin);
    // Never in the column: shown only where a later step of the game puts them.
    header._buttonTutorial =
        HeaderButton(top, "ButtonTutorial", T.tutorial).Anchor(ui::TopLeft).At(128, -12).Shown(false);
    header._buttonFreeReward =
        HeaderButton(top, "ButtonFreeReward", T.freeReward).Anchor(ui::TopLeft).At(240, -12).Shown(false);

    auto tabs =
        ui::Row(top, "Balances").Anchor(ui::TopRight).Pivot({1, 1}).At(-16, -12).Spacing(12).FitContent(true);
    auto goldHolder = ui::Panel(tabs, "GoldTab").Size(190, 48);
    auto* gold = goldHolder.gameObject()->AddComponent<NodeFactory>();
    gold->_template = TabTemplate<CurrencyViewFillAndClickView>("GoldTabView", Theme::Coin, true);
    header._goldTabNodeFactory = gold;
    auto cashHolder = ui::Panel(tabs, "CashTab").Size(150, 48);
    auto* cash = cashHolder.gameObject()->AddComponent<NodeFactory>();
    cash->_template = TabTemplate<CurrencyView>("CashTabView", Theme::Primary, false);
    header._cashTabNodeFactory = cash;

    auto buttons = ui::Row(top, "RoomButtons")
                       .Anchor(ui::TopRight)
                       .Pivot({1, 1})
                       .At(-16, -80)
                       .Spacing(10)
                       .FitContent(true);
    auto favourite = HeaderButton(buttons, "ButtonFavourite", T.favourite).Shown(false);
    header._buttonFavourite = favourite;
    header._imageButtonFavourite = favourite.component()->GetComponent<engine::ui::Image>();
    header._textFavouriteCount = ui::Text(favourite, "FavouriteCount")
                                     .Anchor(ui::BottomStretch)
                                     .Height(18)
                                     .At(0, -10)
                                     .Style(Kit::Text::SmallHeading);
    header._buttonHouseEdit = HeaderButton(buttons, "ButtonHouseEdit", T.houseEdit).Shown(false);
    header._buttonZoomView = HeaderButton(buttons, "ButtonZoomView", T.zoom);
    header._buttonNavigator = HeaderButton(buttons, "ButtonNavigator", T.navigator);
    BuildFishingReel(header, top);
}
}  // namespace

ShellObjects BuildShellScene(engine::Scene& scene, ShellSceneAssets assets) {
    ShellObjects shell;
    shell.world = scene.CreateObject(std::string(GameController::FullName))->AddComponent<GameController>();
    // The header is one object for the whole run; the login answer tells it how far the tutorials went.
    // It wakes when the content download has finished; its widgets are made here, once.
    auto* headerObject = scene.CreateObject("HeaderTopGroupAView");
    headerObject->SetActive(false);
    auto* header = headerObject->AddComponent<HeaderTopGroupAView>();
    BuildHeader(*header);
    shell.world->HeaderTopGroupAView = header;
    // The chat panel, one for the run as the header is; the world controller slides it in and out.
    shell.world->ChatManagerView = BuildChatPanel(scene);
    BuildToastStrip(scene);
    // The transport registers every answer row when it is made, so it comes before anything that sends.
    scene.CreateObject("SocketConnect")->AddComponent<SocketConnect>();
    scene.CreateObject(std::string(SocketHandler::FullName))->AddComponent<SocketHandler>();
    scene.CreateObject(std::string(RemoteConfigController::FullName))->AddComponent<RemoteConfigController>();
    // The sound player gets its music and effects once the downloaded content is open.
    scene.CreateObject(std::string(SoundContentLoader::FullName))->AddComponent<SoundContentLoader>();

    shell.popups = AddPopupStack(scene);

    shell.queue =
        scene.CreateObject(std::string(TransitionController::FullName))->AddComponent<TransitionController>();
    shell.camera = scene.CreateObject("GamePlayCamera")->AddComponent<RegionCamera>();
    // Set before the camera starts: it takes the chat keyboard's offset only from a panel it has then.
    shell.camera->ChatManagerView = shell.world->ChatManagerView;
    // The sky and the camera's weather layers, which each world page sets for its room, under the camera.
    BuildSceneEffects(scene, *shell.world);
    // The region camera places the drawing camera every frame, so a shake is an offset it adds.
    BuildCombatEffects(scene, *shell.world)->ShakenRegionCamera = shell.camera;

    shell.router = AddPageRouter(scene, std::move(assets), shell.camera);
    return shell;
}
