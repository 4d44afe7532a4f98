/*
 * Assembles the home editor's screen in code and stores pointers to its widgets in the
 * TilemapController's fields. HomeEditorView::Build prepares the canvas on the root, then runs one
 * builder per area; these share only the editor and the canvas. The scrolling lists get no rows
 * here: they are given row templates, whose functions make a row and its slots through MakeSlot
 * and BuildSlot. Many widgets start hidden and several occupy the same place, so whoever shows
 * them has to pick one set at a time. Run it once per editor, because the main tabs are appended
 * and not replaced.
 */
#include "homes/HomeEditorView.h"

#include <string>
#include <vector>

#include "engine/ui/Image.h"
#include "engine/ui/ListView.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/ToggleGroup.h"
#include "homes/HomeTexts.h"
#include "homes/HouseEditBars.h"
#include "homes/TilemapController.h"
#include "shell/ui/Kit.h"

namespace ui = engine::ui::build;
using Domain::Enums::FurnitureItemType;
using Domain::Enums::FurnitureMainCategory;
using Kit::Theme;
using T = HomeEditorTexts;

namespace {

// The unit for the bag's slots, not their final side: BagRow takes 8 off it for small slots and
// doubles it first for large ones.
constexpr float kSlot = 56;
constexpr float kEditButtonWidth = 150;
constexpr float kEditButtonHeight = 52;
// The bars: rows of four slots, two rows in view.
constexpr float kBarSlot = 46;
constexpr float kBarSpacing = 6;
constexpr float kBarPad = 6;
// Four slots, the three gaps between them and the padding at both ends: 4 * 46 + 3 * 6 + 2 * 6 =
// 214. The 4 has to agree with HouseEditBars::SLOTS_A_ROW, which BarRow loops over.
constexpr float kBarWidth = 4 * kBarSlot + 3 * kBarSpacing + 2 * kBarPad;
constexpr float kBarHeight = 2 * HouseEditBars::ROW_HEIGHT;
// The selection's buttons sit at the bottom centre, clear of the bars at the left.
constexpr float kActionsAbove = 84;
constexpr float kZoomWidth = 60;
constexpr float kZoomTrack = 200;
// The slider's value times the editor's zoom factor is the edit camera's size: from close up to the
// whole width of a wide home.
constexpr float kZoomMin = 0.5f;
constexpr float kZoomMax = 3.0f;

// The label serves twice, as the toggle's visible text and as the name of its object, so labels
// within one list are kept distinct.
struct CategoryLabel {
    FurnitureItemType type;
    const char* label;
};

// Which categories each main tab lists, in the order of its toggles.
const std::vector<CategoryLabel> kIndoor{
    {FurnitureItemType::SEATING, "Seats"},     {FurnitureItemType::TABLE, "Tables"},
    {FurnitureItemType::BEDROOM, "Beds"},      {FurnitureItemType::LIGHTING, "Lights"},
    {FurnitureItemType::POSTER, "Posters"},    {FurnitureItemType::KITCHEN, "Kitchen"},
    {FurnitureItemType::BATHROOM, "Bathroom"}, {FurnitureItemType::HOMEWARE, "Homeware"},
    {FurnitureItemType::OTHERS, "Others"}};
// The first entry has a second role: BuildCategoryMenu makes it the tab's starting subcategory. A
// list may therefore not be empty, and moving another entry to the front changes that start.
const std::vector<CategoryLabel> kOutdoor{{FurnitureItemType::TREE, "Trees"},
                                          {FurnitureItemType::PLANT, "Plants"},
                                          {FurnitureItemType::LANDSCAPE, "Landscape"},
                                          {FurnitureItemType::BACKGROUND, "Backgrounds"},
                                          {FurnitureItemType::HOUSE, "Houses"}};
// Nine entries fill the row of toggles exactly: 9 * 88 for the toggles and 8 * 6 for the gaps make
// 840, the menu's 880 less 20 at each end. A tenth would need narrower toggles.
const std::vector<CategoryLabel> kBuilding{
    {FurnitureItemType::FLOOR, "Floors"},     {FurnitureItemType::WALL, "Walls"},
    {FurnitureItemType::ROOF, "Roofs"},       {FurnitureItemType::CEILING, "Ceilings"},
    {FurnitureItemType::DIVIDER, "Dividers"}, {FurnitureItemType::BRICK, "Bricks"},
    {FurnitureItemType::DOOR, "Doors"},       {FurnitureItemType::WINDOW, "Windows"},
    {FurnitureItemType::LADDER, "Ladders"}};

// Applies the editor's common size and small label, and returns the builder node so that a caller
// can still override them: the main tabs go on to ask for 200 by 52, the zoom buttons for 60 by
// 60.
ui::ButtonNode EditButton(ui::Node parent, std::string name, const char* label) {
    auto button =
        Kit::Secondary(parent, std::move(name)).Size(kEditButtonWidth, kEditButtonHeight).Label(label);
    button.LabelText().Style(Kit::Text::SmallLabel);
    return button;
}

// A toggle on the secondary face whose mark, when on, is a strip under its label, as the main tabs show.
ui::ToggleNode Toggle(ui::Node parent, std::string name, const char* label) {
    auto toggle = ui::Toggle(parent, std::move(name)).Fill(Theme::Secondary).Label(label);
    // Label and mark are both looked up with a null check, so a toggle built without one of them
    // just skips that part of the styling.
    if (auto* text = toggle.gameObject()->transform()->Find("Label"))
        text->gameObject()->GetComponent<engine::ui::Text>()->SetFontSize(Theme::SmallSize * 0.68f);
    if (auto* mark = toggle.component()->graphic.Get()) {
        mark->SetColor(Theme::Accent);
        auto* rect = dynamic_cast<engine::RectTransform*>(mark->transform());
        if (rect) {
            // With the anchors stretched along the bottom edge, the delta's x is relative to the
            // parent's width, so {0, 5} means as wide as the toggle and 5 high. The preset comes
            // first because it decides what the delta is measured against.
            ui::ApplyPreset(*rect, ui::BottomStretch);
            rect->sizeDelta = {0, 5};
        }
    }
    return toggle;
}

// The slider's parts come plain from the builder; the editor gives them the theme's gauge colours.
void Tint(engine::Transform& part, engine::Color colour) {
    if (auto* image = part.gameObject()->GetComponent<engine::ui::Image>()) image->SetColor(colour);
}

// Makes one square slot and connects it to a view component of type S, which must offer
// iconBackground, iconImage, countText and emptyMarker. The square's own picture serves as the
// icon background.
template <class S>
S* MakeSlot(ui::Node parent, const std::string& name, float side) {
    auto face = ui::Picture(parent, name).Size(side, side).Colour(Theme::Field);
    auto* slot = face.gameObject()->template AddComponent<S>();
    slot->iconBackground = face.component();
    // The children have to exist before the lookups below, which find them by the exact names
    // BuildSlot gives them. Renaming one there raises no error: the lookup finds nothing and the
    // matching field is not set.
    HomeEditorView::BuildSlot(*face.gameObject(), side);
    auto* icon = face.gameObject()->transform()->Find("Icon");
    auto* count = face.gameObject()->transform()->Find("Count");
    auto* empty = face.gameObject()->transform()->Find("Empty");
    if (icon) slot->iconImage = icon->gameObject()->template GetComponent<engine::ui::Image>();
    if (count) slot->countText = count->gameObject()->template GetComponent<engine::ui::Text>();
    if (empty) slot->emptyMarker = empty->gameObject();
    return slot;
}

// A row of the categorised bag, as the list copies it: 2 or 4 slots side by side.
engine::Template BagRow(const char* name, int perRow) {
    // perRow is captured by value, because the template keeps the function and may run it after
    // BagRow has returned.
    return engine::Template(name, [perRow](engine::GameObject& root) {
        auto row = ui::Row(ui::Wrap(root), "Slots").Anchor(ui::Fill).Spacing(8).Pad(8, 0, 8, 0);
        (void)row;
        auto* view = root.AddComponent<HomeFurnitureItemRowView>();
        // Both kinds of row come out equally wide: four slots of 56 - 8 = 48 with three gaps of 8
        // make 216, and so do two of 2 * 56 - 8 = 104 with one gap. Changing the row's spacing
        // means changing this formula too.
        const float side = perRow == 2 ? 2 * kSlot - 8 : kSlot - 8;
        for (int i = 0; i < perRow; ++i)
            view->slots.emplace_back(
                MakeSlot<HouseFurnitureButtonView>(row, "Slot" + std::to_string(i), side));
    });
}

void BuildCategoryMenu(TilemapController& editor, ui::Node canvas) {
    // Between the zoom controls above, the bar below and the edit buttons on the right.
    auto menu = ui::Panel(canvas, "CategoryMenu")
                    .Anchor(ui::Centre)
                    .Size(880, 470)
                    .At(-95, 0)
                    .Fill(Theme::Panel)
                    .Shown(false);
    editor.categoryMenu = menu.gameObject();
    editor.exitBagButton = Kit::CloseButton(menu, "ButtonExitBag").component();

    // Sized for three tabs: 3 * 200 + 2 * 10 = 620.
    auto tabs = ui::Row(menu, "MainTabs").Anchor(ui::TopLeft).Size(620, 56).At(20, -16).Spacing(10);
    auto collections = ui::Panel(menu, "Categories").Anchor(ui::TopStretch).Height(48).At(0, -84);
    const std::vector<std::pair<const char*, FurnitureMainCategory>> mains{
        {T::Indoor, FurnitureMainCategory::INDOOR},
        {T::Outdoor, FurnitureMainCategory::OUTDOOR},
        {T::HouseBuilding, FurnitureMainCategory::BLOCKS}};
    // Matched with mains by index, so both need the same length and order; otherwise a tab would
    // list another tab's categories or the loop would read past the end.
    const std::vector<const std::vector<CategoryLabel>*> lists{&kIndoor, &kOutdoor, &kBuilding};
    for (size_t m = 0; m < mains.size(); ++m) {
        TilemapController::MainTab tab;
        auto button = EditButton(tabs, std::string("Tab") + std::to_string(m), mains[m].first).Size(200, 52);
        tab.button = button.component();
        auto* marker = button.gameObject()->AddComponent<HouseMainCategoryView>();
        marker->HouseMainCategory = mains[m].second;
        marker->CurrentSubCategory = lists[m]->front().type;
        tab.marker = marker;
        // Tab 0 starts with its mark and its collection shown, the others with both hidden. All
        // collections fill the same panel, so switching tabs means hiding one and showing another.
        tab.checkMark = ui::Picture(button, "CheckMark")
                            .Anchor(ui::BottomStretch)
                            .Height(6)
                            .Colour(Theme::Accent)
                            .Decor()
                            .Shown(m == 0)
                            .gameObject();
        auto collection = ui::Row(collections, std::string("Collection") + std::to_string(m))
                              .Anchor(ui::Fill)
                              .Spacing(6)
                              .Pad(20, 0, 20, 0)
                              .Shown(m == 0);
        tab.collection = collection.gameObject();
        auto* group = Kit::ToggleGroup(collection, "Group");
        // Each category is in just one of the three lists, so at most one toggle across all tabs
        // starts on and the other groups start with none. This flag permits a group with nothing
        // chosen.
        group->allowSwitchOff = true;
        for (const auto& category : *lists[m]) {
            auto toggle = Toggle(collection, category.label, category.label).Size(88, 44);
            // The starting state is set silently and before the toggle joins its group, so that
            // building the menu does not look like the player choosing a category.
            toggle.component()->SetIsOnWithoutNotify(category.type == editor.currentFurnitureItemType);
            toggle.component()->SetGroup(group);
            toggle.gameObject()->AddComponent<HouseCategoryView>()->HouseCategory = category.type;
            tab.toggles.emplace_back(toggle.component());
        }
        // The tab is moved in last, once its toggles are gathered; the local must not be used
        // after this.
        editor.mainTabs.push_back(std::move(tab));
    }

    // The top inset of 140 clears the category row, which starts 84 down and is 48 high, so ends
    // at 132.
    auto list = ui::List(menu, "BagList").Anchor(ui::Fill).Inset(20, 140, 20, 20);
    editor.houseCategoryList = list.component();
    // One list serves two layouts: rows of four small slots for furniture and rows of two large
    // ones for backgrounds.
    editor.furnitureRowTemplate = BagRow("PartHouseRow", 4);
    editor.backgroundRowTemplate = BagRow("PartHouseBackgroundRow", 2);
}

// A row of a bar, as its list copies it: four slots side by side.
template <class Row, class S>
engine::Template BarRow(const char* name, const char* prefix) {
    // Only the pointer is captured, so prefix has to outlive the template. The string literals
    // that BuildBars passes do.
    return engine::Template(name, [prefix](engine::GameObject& root) {
        // A see-through face behind the slots: a press between two slots still drags the bar along.
        ui::Picture(ui::Wrap(root), "Face").Anchor(ui::Fill).Colour(Theme::Clear);
        auto row = ui::Row(ui::Wrap(root), "Slots")
                       .Anchor(ui::Fill)
                       .Spacing(kBarSpacing)
                       .Pad(kBarPad, 0, kBarPad, 0);
        // The row view keeps its slots in left-to-right order, and each slot's object is named by
        // the prefix and its index, such as "Slot0" or "Fish3".
        auto* view = root.AddComponent<Row>();
        for (int i = 0; i < HouseEditBars::SLOTS_A_ROW; ++i)
            view->slots.emplace_back(MakeSlot<S>(row, std::string(prefix) + std::to_string(i), kBarSlot));
    });
}

// A bar's list at the bottom left: four slots wide, two rows in view, scrolled for the rest.
engine::ui::ListView* BarList(ui::Node bar) {
    // The list has a size of its own and does not fill its parent, because the fish bar is wider
    // than its list.
    auto list =
        ui::List(bar, "List").Anchor(ui::BottomLeft).Pivot({0, 0}).Size(kBarWidth, kBarHeight).At(0, 0);
    return list.component();
}

// The furniture, fish and tutorial bars share the corner at (16, 8) and all start hidden, so
// showing one means hiding the others.
void BuildBars(TilemapController& editor, ui::Node canvas) {
    auto bar = ui::Panel(canvas, "FurnitureBar")
                   .Anchor(ui::BottomLeft)
                   .Pivot({0, 0})
                   .Size(kBarWidth, kBarHeight)
                   .At(16, 8)
                   .Fill(Theme::Veil)
                   .Shown(false);
    editor.furnitureBar = bar.gameObject();
    auto* menu = bar.gameObject()->AddComponent<HomeShortcutBarBottomMenu>();
    menu->list = BarList(bar);
    menu->rowTemplate =
        BarRow<HouseFurnitureButtonOnShortcutBarRowView, HouseFurnitureButtonOnShortcutBarView>(
            HomeShortcutBarBottomMenu::CellIdentifier, "Slot");
    editor.homeShortcutBarBottomMenu = menu;

    // The fish bar: the list, and at its right the fish log button.
    auto fish = ui::Panel(canvas, "FishBar")
                    .Anchor(ui::BottomLeft)
                    .Pivot({0, 0})
                    .Size(kBarWidth + kEditButtonWidth + 24, kBarHeight)
                    .At(16, 8)
                    .Fill(Theme::Veil)
                    .Shown(false);
    // This bar is 214 + 150 + 24 = 388 wide, which leaves 24 of margin around the log button
    // beside the list.
    editor.fishBar = fish.gameObject();
    auto* fishMenu = fish.gameObject()->AddComponent<HomeFishShortcutBarBottomMenu>();
    fishMenu->list = BarList(fish);
    // Keeping the list's own object apart from the bar lets the list be hidden alone while the log
    // button stays. The placeholder below has the list's size and corner, to stand in its place.
    fishMenu->listGroup = fishMenu->list->gameObject();
    fishMenu->rowTemplate =
        BarRow<HouseFurnitureButtonOnShortcutFishBarRowView, HouseFurnitureButtonOnShortcutFishBarView>(
            HomeFishShortcutBarBottomMenu::CellIdentifier, "Fish");
    // On a text node Size sets the font size, so the box is given through SizeDelta.
    fishMenu->emptyPlaceHolder = ui::Text(fish, "EmptyPlaceHolder")
                                     .Anchor(ui::BottomLeft)
                                     .Pivot({0, 0})
                                     .SizeDelta({kBarWidth, kBarHeight})
                                     .Shown(false)
                                     .Value(T::NoFish)
                                     .Style(Kit::Text::SmallLabel)
                                     .Wrap(true)
                                     .gameObject();
    fishMenu->btnOpenFishBookLog =
        EditButton(fish, "ButtonFishLog", T::FishLog).Anchor(ui::Right).At(-12, 0).component();
    editor.homeFishShortcutBarBottomMenu = fishMenu;

    // The tutorial's bar: one slot, the bag's first entry (the painting the tutorial hangs), which a long
    // press must not open, since the detail page's trash would take the painting away.
    auto tutorial = ui::Panel(canvas, "TutorialBar")
                        .Anchor(ui::BottomLeft)
                        .Pivot({0, 0})
                        .Size(kBarSlot + 2 * kBarPad, kBarSlot + 2 * kBarPad)
                        .At(16, 8)
                        .Fill(Theme::Veil)
                        .Shown(false);
    editor.tutorialOverlayBar = tutorial.gameObject();
    auto tutorialRow =
        ui::Row(tutorial, HouseEditBars::RowName(0)).Anchor(ui::Fill).Pad(kBarPad, kBarPad, kBarPad, kBarPad);
    // The single row is made directly and put into rows, with neither a list nor a row template,
    // as one slot needs no scrolling.
    auto* row = tutorialRow.gameObject()->AddComponent<HouseFurnitureButtonOnShortcutBarRowView>();
    row->slots.emplace_back(
        MakeSlot<HouseFurnitureButtonOnShortcutBarView>(tutorialRow, "TutorialSlot", kBarSlot));
    auto* tutorialMenu = tutorial.gameObject()->AddComponent<HomeShortcutBarBottomMenu>();
    tutorialMenu->rows.emplace_back(row);
    tutorialMenu->blockLongPress = true;
    editor.tutorialShortcutBarBottomMenu = tutorialMenu;
}

void BuildEditButtons(TilemapController& editor, ui::Node canvas) {
    // The height of 400 has room for all six buttons at once: 6 * 52 + 5 * 8 = 352.
    auto group = ui::Column(canvas, "EditButtons")
                     .Anchor(ui::TopRight)
                     .Size(kEditButtonWidth, 400)
                     .At(-16, -16)
                     .Spacing(8);
    editor.editButtonGroup = group.gameObject();
    editor.bagButton = EditButton(group, "ButtonBag", T::Bag).component();
    editor.shopButton = EditButton(group, "ButtonShop", T::Shop).component();
    editor.settingsButton = EditButton(group, "ButtonSettings", T::Settings).component();
    editor.fishModeButton = EditButton(group, "ButtonFishMode", T::FishMode).Shown(false).component();
    editor.backToFurnitureButton =
        EditButton(group, "ButtonBackToFurniture", T::BackToFurniture).Shown(false).component();
    editor.exitEditButton = EditButton(group, "ButtonExitEdit", T::ExitEdit).component();

    // What the selection can do, above the bar; the fish buttons share the furniture buttons' places.
    auto actions = ui::Panel(canvas, "SelectionButtons")
                       .Anchor(ui::Bottom)
                       .Size(700, kEditButtonHeight)
                       .At(0, kActionsAbove);
    // Buttons 150 wide at -170, 0 and 170 leave gaps of 20. The furniture, fish and tutorial sets
    // use the same offsets, so each button starts hidden and two sets shown together would lie on
    // top of each other.
    auto at = [&](const char* name, const char* label, float x) {
        return EditButton(actions, name, label).Anchor(ui::Centre).At(x, 0).Shown(false).component();
    };
    editor.removeButton = at("ButtonRemove", T::Remove, -170);
    editor.placeButton = at("ButtonPlace", T::Place, 0);
    editor.dropButton = at("ButtonDrop", T::Drop, 170);
    editor.fishRemoveButton = at("ButtonFishRemove", T::Remove, -170);
    editor.fishPlaceButton = at("ButtonFishPlace", T::Place, 0);
    editor.fishDropButton = at("ButtonFishDrop", T::Drop, 170);
    // The tutorial's set has no drop button, only these two.
    editor.tutorialRemoveButton = at("ButtonTutorialRemove", T::Remove, -170);
    editor.tutorialPlaceButton = at("ButtonTutorialPlace", T::Place, 0);
    auto foreground =
        Toggle(actions, "ToggleForeground", T::Foreground).Size(150, 44).Anchor(ui::Centre).At(330, 0);
    // Centred at 330 and 150 wide, the toggle begins at 255, just past the drop button, which ends
    // at 170 + 75 = 245. It can therefore appear together with the other buttons.
    foreground.gameObject()->SetActive(false);
    editor.foregroundToggle = foreground.component();

    // Shares the toggle's x of 330 and sits at 84 + 68 = 152, above the buttons, which take 52
    // from 84 up. The text's right inset of 56 keeps it clear of the close button.
    auto hint = ui::Panel(canvas, "ForegroundHint")
                    .Anchor(ui::Bottom)
                    .Size(520, 70)
                    .At(330, kActionsAbove + 68)
                    .Fill(Theme::Veil)
                    .Shown(false);
    ui::Text(hint, "Text")
        .Anchor(ui::Fill)
        .Inset(12, 8, 56, 8)
        .Value(HomeTexts::ForegroundHint)
        .Style(Kit::Text::SmallLabel);
    editor.foregroundHint = hint.gameObject();
    editor.foregroundHintButton = Kit::CloseButton(hint, "ButtonCloseHint").component();
}

// Zooming out at the left, in at the right; the slider between runs the same way.
void BuildZoomControls(TilemapController& editor, ui::Node canvas) {
    // Both buttons, the track and two gaps of 12 give the width: 2 * 60 + 200 + 24 = 344.
    auto zoom = ui::Row(canvas, "ZoomControls")
                    .Anchor(ui::TopLeft)
                    .Size(2 * kZoomWidth + kZoomTrack + 24, kZoomWidth)
                    .At(24, -16)
                    .Spacing(12);
    editor.zoomOutButton =
        EditButton(zoom, "ButtonZoomOut", T::ZoomOut).Size(kZoomWidth, kZoomWidth).component();
    auto slider = ui::Slider(zoom, "SliderZoom").Size(kZoomTrack, 28).Range(kZoomMin, kZoomMax).Value(1);
    // A larger value means a larger camera size and so a wider view. Reversing the slider puts 3.0
    // at the left beside the zoom-out button and 0.5 at the right beside zoom-in. The starting
    // value of 1 leaves the editor's zoom factor unchanged.
    slider.component()->direction = engine::ui::SliderDirection::RightToLeft;
    if (auto* track = slider.gameObject()->transform()->Find("Background")) Tint(*track, Theme::GaugeTrack);
    // The fill and the handle come from the slider's own references, which its builder must have
    // set, while the background is found by name and skipped if absent.
    Tint(*slider.component()->fillRect.Get(), Theme::Gauge);
    Tint(*slider.component()->handleRect.Get(), Theme::Accent);
    editor.zoomSlider = slider.component();
    editor.zoomInButton =
        EditButton(zoom, "ButtonZoomIn", T::ZoomIn).Size(kZoomWidth, kZoomWidth).component();
}

void BuildSpawnPointMenu(TilemapController& editor, ui::Node canvas) {
    // Two buttons of 220 and the gap of 20 between them make 460.
    auto menu = ui::Row(canvas, "SpawnPointMenu")
                    .Anchor(ui::Bottom)
                    .Size(2 * 220 + 20, kEditButtonHeight)
                    .At(0, 24)
                    .Spacing(20);
    menu.gameObject()->SetActive(false);
    editor.spawnPointMenu = menu.gameObject();
    editor.cancelSpawnPointButton =
        EditButton(menu, "ButtonCancel", T::Cancel).Size(220, kEditButtonHeight).component();
    editor.setSpawnPointButton =
        EditButton(menu, "ButtonSetSpawnPoint", T::SetSpawnPoint).Size(220, kEditButtonHeight).component();
}

}  // namespace

// Adds a slot's three children, whose names MakeSlot depends on. Everything scales with side, so
// one function serves the 46 bar slot, with an icon of 38, and the 104 background slot, with an
// icon of 96.
void HomeEditorView::BuildSlot(engine::GameObject& slot, float side) {
    ui::Picture(slot, "Icon").Anchor(ui::Centre).Size(side - 8, side - 8).Preserve().Decor();
    // Outlined, so the number reads over any picture.
    auto count = ui::Text(slot, "Count")
                     .Anchor(ui::BottomRight)
                     .Pivot({1, 0})
                     .SizeDelta({side * 0.7f, side * 0.5f})
                     .At(-2, 0)
                     .Size(Theme::SmallSize * 0.8f)
                     .Align(engine::ui::TextAnchor::LowerRight)
                     .Overflow();
    count.component()->SetOutline(true, Theme::Outline);
    ui::Text(slot, "Empty")
        .Anchor(ui::Centre)
        .SizeDelta({side, side})
        .Shown(false)
        .Value("+")
        .Style(Kit::Text::Note);
}

// The canvas is set up before anything is placed under it. The editor's currentFurnitureItemType
// has to hold its starting value by now, because BuildCategoryMenu reads it to decide which toggle
// is on.
void HomeEditorView::Build(TilemapController& editor, engine::GameObject& root) {
    Kit::Canvas(root, Kit::Reference::Landscape, 0.5f, 20);
    ui::Node canvas(root);
    BuildBars(editor, canvas);
    BuildEditButtons(editor, canvas);
    BuildZoomControls(editor, canvas);
    BuildSpawnPointMenu(editor, canvas);
    BuildCategoryMenu(editor, canvas);
}
