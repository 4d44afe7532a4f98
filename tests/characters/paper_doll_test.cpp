// The paper doll: which layers each part stacks for a look and a state, which parts an item change
// re-composes, the weapon and shield objects, and the window-picture differences.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "characters/AvatarView.h"
#include "characters/AvatarViewModel.h"
#include "characters/ImageHelpers.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "tests/characters/AvatarFixture.h"
#include "tutorial/TutorialController.h"
#include "world/GameController.h"

using namespace avatartest;
using Domain::Enums::AvatarPart;
using Names = std::vector<std::string>;

namespace {

// The order matters: the test of item changes collects the touched parts by walking this array and
// compares them as an ordered list.
constexpr AvatarPart AllParts[] = {AvatarPart::Head,     AvatarPart::Body,   AvatarPart::LegLeft,
                                   AvatarPart::LegRight, AvatarPart::Behind, AvatarPart::GhostTail};

// Each test gets a fresh scene and doll, while the world controller and the composer are reached
// through Instance(), so their state is not tied to one test's doll.
struct PaperDollTest : ::testing::Test {
    engine::Scene scene;
    RecordingLoader loader;
    GameController* world = GameController::Instance();
    ImageHelpers* composer = ImageHelpers::Instance();
    AvatarView* view = nullptr;
    engine::Transform* weaponAnchor = nullptr;
    engine::Transform* shieldAnchor = nullptr;
    std::shared_ptr<AvatarViewModel> model;

    PaperDollTest() {
        scene.Step(1.0f / 60);  // the world controller starts
        // These two names show up in the expected layers: without a skin the parts read
        // Head-Default, LegLeft-Default and so on, and without an eye item the head gets Round.
        world->DefaultResourceSkin = "Default";
        world->DefaultResourceEye = "Round";
        engine::GameObject* root = scene.CreateObject("Character");
        engine::GameObject* body = scene.CreateObject("Avatar", root->transform());
        view = root->AddComponent<AvatarView>();
        view->BuildStandardParts(body->transform());
        weaponAnchor = scene.CreateObject("Weapon", body->transform())->transform();
        shieldAnchor = scene.CreateObject("Shield", body->transform())->transform();
        // The anchors are handed to the view before any Bind, since combat and animated weapons
        // are hung under them.
        view->_weaponPartTransform = weaponAnchor;
        view->_shieldPartTransform = shieldAnchor;
    }

    // The model stays in a member so that a test can change an item on it afterwards and watch the
    // bound view react.
    void Bind(std::vector<IAvatarViewModel::ItemPtr> items, IAvatarViewModel::SkinPtr skin = nullptr,
              bool combat = false, std::shared_ptr<CombatDataModel> data = nullptr) {
        model = std::make_shared<AvatarViewModel>(std::move(items), std::move(skin));
        view->Bind(model, combat, std::move(data));
        Settle();
    }
    void Settle() {
        // Steps until the composer has no jobs left. The limit of 40 frames keeps a job that never
        // finishes from hanging the run; the test then fails at its comparison instead.
        for (int i = 0; i < 40 && composer->PendingWorldJobs() > 0; ++i) scene.Step(1.0f / 60);
        scene.Step(1.0f / 60);  // destroyed weapon objects go at the frame's end
    }
    engine::SpriteRenderer* Renderer(AvatarPart part) const {
        return view->Part(part)->SpriteRenderOfPart.Get();
    }
    // A renderer holds only a finished sprite, so the layers are found backwards: the composer's
    // cache is searched for that sprite, and its key is the ordered list of layer names. No sprite
    // gives an empty list, and one that is not in the cache gives a marker that matches no
    // expectation.
    Names Drawn(AvatarPart part) const {
        const auto sprite = Renderer(part)->sprite();
        if (!sprite) return {};
        for (const auto& [key, cached] : composer->CachedSprites()) {
            if (cached == sprite) return key;
        }
        return {"<not composed>"};
    }
    std::map<AvatarPart, Names> DrawnAll() const {
        std::map<AvatarPart, Names> all;
        for (AvatarPart part : AllParts) all[part] = Drawn(part);
        return all;
    }
    // Looks at the first child only and gives an empty name for an anchor without children.
    static std::string Child(engine::Transform* anchor) {
        return anchor->childCount() == 0 ? "" : anchor->GetChild(0)->gameObject()->Name();
    }
};

}  // namespace

TEST_F(PaperDollTest, EachPartStacksTheLayersOfTheLookAndState) {
    // Split pants are drawn in pieces: Shorts-01 adds PantsLeft-01 and PantsRight-01 to the legs,
    // with the number taken from the item's own name. Shoes are always divided that way here, as
    // Sneaker-02 becomes ShoeLeft-02 and ShoeRight-02.
    const ItemSpec split{.singlePart = false};
    // Decides which part draws the weapon: with this flag it joins the Behind part, without it the
    // Head part.
    const ItemSpec behind{.below = true};
    const auto sword = [](ItemSpec spec) { return Item(ItemType::Weapon, "Sword", spec); };
    struct Case {
        const char* what;
        std::vector<IAvatarViewModel::ItemPtr> items;
        const char* skin;
        std::function<void(AvatarView&)> state;
        // Parts left out of a case's map are not checked. The lists compare in order, so a layer
        // in the wrong place fails just like a missing one.
        std::map<AvatarPart, Names> expected;
    };
    // Sitting puts -Sit on skin, clothes, pants and shoes, but not on the eye or the ghost tail. A
    // boat uses the seated skin as well and drops the weapon. A ghost loses pants and weapon but
    // keeps its skin layers.
    const std::vector<Case> cases = {
        {"no skin, no eye: the defaults",
         {},
         nullptr,
         {},
         {{AvatarPart::Head, {"Head-Default", "Round"}},
          {AvatarPart::Body, {}},
          {AvatarPart::LegLeft, {"LegLeft-Default"}},
          {AvatarPart::LegRight, {"LegRight-Default"}},
          {AvatarPart::Behind, {"Body-Default"}},
          {AvatarPart::GhostTail, {"GhostTail-Default"}}}},
        {"split pants and shoes standing",
         {Item(ItemType::Eye, "Big"), Item(ItemType::Pants, "Shorts-01", split),
          Item(ItemType::Shoe, "Sneaker-02"), Item(ItemType::Cloth, "Shirt"), Item(ItemType::Hat, "Cap")},
         "Tan",
         {},
         {{AvatarPart::Head, {"Head-Tan", "Big", "Cap"}},
          {AvatarPart::Body, {"Shorts-01", "Shirt"}},
          {AvatarPart::LegLeft, {"LegLeft-Tan", "PantsLeft-01", "ShoeLeft-02"}},
          {AvatarPart::LegRight, {"LegRight-Tan", "PantsRight-01", "ShoeRight-02"}},
          {AvatarPart::Behind, {"Body-Tan"}},
          {AvatarPart::GhostTail, {"GhostTail-Tan"}}}},
        {"split pants seated: no leg pieces, seated textures, the default eye standing",
         {Item(ItemType::Pants, "Shorts-01", split), Item(ItemType::Shoe, "Sneaker-02"),
          Item(ItemType::Cloth, "Shirt")},
         "Tan",
         [](AvatarView& v) { v.LoadSitStates(); },
         {{AvatarPart::Head, {"Head-Tan-Sit", "Round"}},
          {AvatarPart::Body, {"Shorts-01-Sit", "Shirt-Sit"}},
          {AvatarPart::LegLeft, {"LegLeft-Tan-Sit", "ShoeLeft-02-Sit"}},
          {AvatarPart::LegRight, {"LegRight-Tan-Sit", "ShoeRight-02-Sit"}},
          {AvatarPart::Behind, {"Body-Tan-Sit"}},
          {AvatarPart::GhostTail, {"GhostTail-Tan"}}}},
        {"a weapon behind the wings in the Weapon slot",
         {sword(behind), Item(ItemType::Wing, "Feather")},
         nullptr,
         {},
         {{AvatarPart::Head, {"Head-Default", "Round"}},
          {AvatarPart::Behind, {"Feather", "Sword", "Body-Default"}}}},
        {"a weapon in front in the WeaponTop slot, accessory twice when on top",
         {sword({}), Item(ItemType::Accessories, "Glasses")},
         nullptr,
         {},
         {{AvatarPart::Head, {"Head-Default", "Round", "Glasses", "Glasses", "Sword"}},
          {AvatarPart::Behind, {"Body-Default"}}}},
        {"in a boat no weapon is drawn",
         {sword({}), Item(ItemType::Wing, "Feather")},
         nullptr,
         [](AvatarView& v) { v.LoadBoatingStates(); },
         {{AvatarPart::Head, {"Head-Default-Sit", "Round"}},
          {AvatarPart::Behind, {"Feather", "Body-Default-Sit"}}}},
        {"a ghost: no pants on the body, no weapon",
         {sword(behind), Item(ItemType::Pants, "Jeans")},
         nullptr,
         [](AvatarView& v) { v.ShowDeadAvatarState(); },
         {{AvatarPart::Body, {}},
          {AvatarPart::Behind, {"Body-Default"}},
          {AvatarPart::GhostTail, {"GhostTail-Default"}}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // One view serves all cases, so the ghost and seated states of the case before are undone
        // first. The ghost case follows the boat and expects a standing body, so UnloadSitStates
        // has to end boating too.
        view->ShowAliveAvatarState();
        view->UnloadSitStates();
        Bind(c.items, c.skin ? Skin(c.skin) : nullptr);
        if (c.state) {
            // The state changes after the look has settled, so the view must compose again on its
            // own, without another Bind.
            c.state(*view);
            Settle();
        }
        const auto drawn = DrawnAll();
        for (const auto& [part, names] : c.expected) {
            EXPECT_EQ(drawn.at(part), names) << "part " << static_cast<int>(part);
        }
    }
}

TEST_F(PaperDollTest, ACombatRoomDrawsNoWeaponTextureAndHangsTheLevelObjects) {
    // Level 7 goes to the weapon and level 8 to the shield, as the object names below show.
    auto data = std::make_shared<CombatDataModel>(10, 0, Level(7), Level(8), nullptr, nullptr, nullptr);
    Bind({Item(ItemType::Weapon, "Sword", {.below = true})}, nullptr, true, data);
    // The item is flagged to be drawn behind, which outside combat would add Sword to this part.
    // In a combat room the hung object takes its place.
    EXPECT_EQ(Drawn(AvatarPart::Behind), (Names{"Body-Default"}));
    EXPECT_EQ(Child(weaponAnchor), "CombatWeapon-7");
    EXPECT_EQ(Child(shieldAnchor), "CombatShield-8");
    EXPECT_TRUE(view->WeaponAnimator());
    EXPECT_TRUE(view->CharacterAnimatorControllerData);

    // The same records again change nothing; a new weapon level rebuilds.
    view->UpdateWeaponAndShield(
        std::make_shared<CombatDataModel>(3, 0, Level(7), Level(8), nullptr, nullptr, nullptr));
    // The hit points fell from 10 to 3 but the levels are the same, so nothing may be rebuilt or
    // queued. The counter is still 0 after the first hanging, so that one is not included.
    EXPECT_EQ(view->WeaponRebuilds(), 0);
    EXPECT_EQ(composer->PendingWorldJobs(), 0u);
    view->UpdateWeaponAndShield(
        std::make_shared<CombatDataModel>(3, 0, Level(9), Level(8), nullptr, nullptr, nullptr));
    Settle();
    // Only the weapon's level went from 8's neighbour 7 to 9, and the count rises by exactly one.
    EXPECT_EQ(view->WeaponRebuilds(), 1);
    EXPECT_EQ(Child(weaponAnchor), "CombatWeapon-9");

    // Quest tutorial steps 101 to 113 keep the shield away; 114 hands it out.
    auto* tutorial = TutorialController::Instance();
    for (const auto& [step, shield] :
         {std::pair{Domain::Enums::TutorialState(101), ""}, std::pair{Domain::Enums::TutorialState(113), ""},
          std::pair{Domain::Enums::TutorialState(114), "CombatShield-8"}}) {
        tutorial->SetCurrentTutorialState(step);
        // Guards the loop: if a step did not count as part of the quest tutorial, the shield check
        // below would prove nothing about it.
        ASSERT_TRUE(TutorialController::DoingQuestTutorial());
        view->UpdateAvatarItemWhenDoingTutorial();
        Settle();
        EXPECT_EQ(Child(shieldAnchor), shield) << "step " << static_cast<int>(step);
    }

    // Without a weapon anchor nothing is loaded.
    view->_weaponPartTransform = nullptr;
    // The missing weapon anchor stops the shield as well, although its own anchor is still set.
    // The shield from step 114 stays where it was.
    view->LoadWeaponAndShieldCombatToAvatar();
    Settle();
    EXPECT_EQ(Child(shieldAnchor), "CombatShield-8");
}

TEST_F(PaperDollTest, AnAnimatedWeaponHangsItsLevelsObjectsAndANameWithoutLevelNone) {
    struct Case {
        const char* resource;
        const char* weapon;
        const char* shield;
    } cases[] = {
        {"Blade-1", "Weapon_Combat-1", "Shield_Combat-1"},
        {"Blade-12-Gold", "Weapon_Combat-12", "Shield_Combat-12"},
        {"Blade", "", ""},
        {"Blade-Gold", "", ""},
        {"Blade-99999999999", "", ""},
    };
    // The level is the piece after the first dash, so Blade-12-Gold gives 12. No dash, a word such
    // as Gold, or 99999999999, which exceeds the 32-bit limit of 2147483647, all give no objects
    // and must not throw.
    for (const Case& c : cases) {
        Bind({Item(ItemType::Weapon, c.resource, {.animated = true})});
        EXPECT_EQ(Child(weaponAnchor), c.weapon) << c.resource;
        EXPECT_EQ(Child(shieldAnchor), c.shield) << c.resource;
        // An animated weapon is left out of the head's layers even when its name has no level, so
        // in that case nothing of it is visible.
        EXPECT_EQ(Drawn(AvatarPart::Head), (Names{"Head-Default", "Round"}))
            << "no texture for " << c.resource;
        // Binding an empty look must also clear the anchors; otherwise the next case could pass or
        // fail on the objects of this one.
        Bind({});
        EXPECT_EQ(Child(weaponAnchor), "") << "taking it off removes the objects";
        EXPECT_EQ(Child(shieldAnchor), "");
    }
}

TEST_F(PaperDollTest, AnItemChangeRecomposesOnlyThePartsItsTypeTouches) {
    using P = AvatarPart;
    // Weapons and wings list both Head and Behind, because such an item can add layers to either
    // part. Mouth stands for a type that touches none of the listed parts.
    struct Case {
        ItemType type;
        std::vector<P> parts;
    } cases[] = {
        {ItemType::Hat, {P::Head}},
        {ItemType::Eye, {P::Head}},
        {ItemType::Accessories, {P::Head}},
        {ItemType::Hair, {P::Head}},
        {ItemType::Cloth, {P::Body}},
        {ItemType::Pants, {P::Body, P::LegLeft, P::LegRight}},
        {ItemType::Shoe, {P::LegLeft, P::LegRight}},
        {ItemType::Weapon, {P::Head, P::Behind}},
        {ItemType::Wing, {P::Head, P::Behind}},
        {ItemType::Mouth, {}},
    };
    // A marker sprite that no composition yields. Composing a part replaces it even when the part
    // ends up with no layers, so a part that still shows it was not composed.
    const auto sentinel = engine::Sprite::Create({0, 0, 1, 1}, {0, 0});
    for (const Case& c : cases) {
        Bind({});
        // The markers go on after Bind has settled, since a late job from the bind itself would
        // otherwise replace them and look like a reaction to the change.
        for (P part : AllParts) Renderer(part)->SetSprite(sentinel);
        // The pants have to be split here, because only split pants add pieces to the legs.
        model->ChangeEquipItem(Item(c.type, "Thing-01", {.singlePart = false}));
        Settle();
        std::vector<P> touched;
        for (P part : AllParts) {
            // The ghost tail is left out of the list because it is composed again on every change,
            // even for Mouth. It gets its own check below.
            if (part != P::GhostTail && Renderer(part)->sprite() != sentinel) touched.push_back(part);
        }
        EXPECT_EQ(touched, c.parts) << "item type " << static_cast<int>(c.type);
        EXPECT_NE(Renderer(P::GhostTail)->sprite(), sentinel) << "the ghost tail always follows";
    }
}

TEST_F(PaperDollTest, DyingGreysTheDollHidesTheLegsAndRevivingRestoresIt) {
    Bind({Item(ItemType::Weapon, "Blade-2", {.animated = true}), Item(ItemType::Pants, "Jeans")});
    ASSERT_EQ(Child(weaponAnchor), "Weapon_Combat-2");
    view->ShowDeadAvatarState();
    Settle();
    EXPECT_TRUE(view->IsGhostAvatar());
    // The legs are hidden by switching their renderers off, and the ghost tail is switched on in
    // their place.
    EXPECT_FALSE(Renderer(AvatarPart::LegLeft)->enabled());
    EXPECT_FALSE(Renderer(AvatarPart::LegRight)->enabled());
    EXPECT_TRUE(Renderer(AvatarPart::GhostTail)->enabled());
    // Only the alpha differs between the two states, 0.8 here and 1 after reviving; the other
    // three components are the same in both.
    EXPECT_EQ(Renderer(AvatarPart::Head)->color(), (engine::Color{255, 255, 255, 0.8f}));
    EXPECT_EQ(Child(weaponAnchor), "");
    EXPECT_EQ(Drawn(AvatarPart::Body), Names{});

    // No new Bind follows: the view has to restore the weapon object and the pants from the items
    // it already holds.
    view->ShowAliveAvatarState();
    Settle();
    EXPECT_TRUE(Renderer(AvatarPart::LegLeft)->enabled());
    EXPECT_FALSE(Renderer(AvatarPart::GhostTail)->enabled());
    EXPECT_EQ(Renderer(AvatarPart::Head)->color(), (engine::Color{255, 255, 255, 1}));
    EXPECT_EQ(Child(weaponAnchor), "Weapon_Combat-2");
    EXPECT_EQ(Drawn(AvatarPart::Body), (Names{"Jeans"}));
}

TEST_F(PaperDollTest, WindowPicturesDrawSplitPantsOnTheLegsOnlyAndWeaponsAsTextures) {
    const std::vector<IAvatarViewModel::ItemPtr> items = {
        Item(ItemType::Pants, "Shorts-01", {.singlePart = false}),
        Item(ItemType::Weapon, "Blade-3", {.animated = true}), Item(ItemType::Wing, "Feather")};
    // Calls the static layer function directly, so neither the bound view nor the composer takes
    // part. A texture that failed to load stays in the list as a null entry and is shown as a
    // marker.
    auto names = [&](AvatarPart part, std::vector<ItemType> slots, bool seated = false) {
        Names out;
        for (const auto& t :
             AvatarView::WindowLayerStack({part, std::move(slots), nullptr}, nullptr, items, seated))
            out.push_back(t ? t->Name() : "<missing>");
        return out;
    };
    // The split pants add nothing to the body in a window picture, whereas the doll in the world
    // draws Shorts-01 there too.
    EXPECT_EQ(names(AvatarPart::Body, {ItemType::Cloth}), Names{});
    EXPECT_EQ(names(AvatarPart::LegLeft, {}), (Names{"LegLeft-Default", "PantsLeft-01"}));
    EXPECT_EQ(names(AvatarPart::GhostTail, {}), Names{});
    // With no object to hang, the animated Blade-3 is drawn as a texture, the reverse of what the
    // doll in the world does.
    EXPECT_EQ(names(AvatarPart::Head, {ItemType::WeaponTop}), (Names{"Head-Default", "Round", "Blade-3"}));
    // The blade is not flagged to be drawn behind, so the Weapon slot of this part stays empty and
    // only the wing joins the body.
    EXPECT_EQ(names(AvatarPart::Behind, {ItemType::Wing, ItemType::Weapon}),
              (Names{"Feather", "Body-Default"}));
    EXPECT_EQ(names(AvatarPart::Head, {}, true), (Names{"Head-Default-Sit", "Round"}));
    EXPECT_EQ(Child(weaponAnchor), "") << "a window picture hangs no objects";

    // Single-part pants do go on the body; a missing texture still counts for showing the image.
    EXPECT_EQ(AvatarView::WindowLayerStack({AvatarPart::Body, {}, nullptr}, nullptr,
                                           {Item(ItemType::Pants, "Jeans")}, false)
                  .size(),
              1u);
}

TEST_F(PaperDollTest, MasksAndHairAndTheBlink) {
    Bind({Item(ItemType::Hat, "Cap")});
    // A hat alone is enough for this to be true, although no item of type Hair is worn.
    EXPECT_TRUE(view->IsExistHairItem());
    Bind({Item(ItemType::Cloth, "Shirt")});
    EXPECT_FALSE(view->IsExistHairItem());

    view->ApplyMaskToSprites();
    for (AvatarPart part : AllParts)
        EXPECT_EQ(Renderer(part)->maskInteraction(), engine::SpriteMaskInteraction::VisibleInsideMask);
    view->UnapplyMaskFromSprites();
    for (AvatarPart part : AllParts)
        EXPECT_EQ(Renderer(part)->maskInteraction(), engine::SpriteMaskInteraction::None);

    // The blink peaks at 0.8 and ends at 0.
    const auto blink = view->ShowBlinkEffect();
    float peak = 0;
    // The limit of 60 steps allows 0.6 s, so a blink that never ends is caught by the check after
    // the loop.
    for (int i = 0; i < 60 && blink.IsRunning(); ++i) {
        scene.Step(0.01f);
        // Sampled only once per 0.01 s step, so reading exactly 0.8 requires the peak to be
        // present at the end of a step.
        peak = std::max(peak, Renderer(AvatarPart::Head)->material()->GetFloat("_HitEffectBlend"));
    }
    EXPECT_FALSE(blink.IsRunning());
    EXPECT_FLOAT_EQ(peak, 0.8f);
    // The peak is read on the head and the end value on the body, so a blink that left another
    // part tinted would be noticed.
    EXPECT_FLOAT_EQ(Renderer(AvatarPart::Body)->material()->GetFloat("_HitEffectBlend"), 0.0f);
}
