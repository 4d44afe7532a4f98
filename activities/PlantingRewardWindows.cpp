/*
 * Builds and fills the windows that show what a pot harvest or a treasure brought, including the
 * short reveal that comes before a first mystery plant. The reward windows share one card layout:
 * Build creates it with a default title, and Bind then writes the picture, name and texts from the
 * data handed in. Bind first passes through Opening, which decides whether there is anything to
 * show; Open reads that decision once the window is up and closes an empty one. The reveal window
 * instead keeps its harvest until its clip or a back-up timer ends, then closes and passes the
 * harvest to the first-harvest window.
 */
#include "activities/PlantingRewardWindows.h"

#include "activities/ActivityTexts.h"
#include "activities/PlantingRewardTransitions.h"
#include "activities/RewardCard.h"
#include "engine/graphics/Animator.h"
#include "engine/graphics/AnimatorController.h"
#include "engine/rx/Timers.h"
#include "foundation/CommonSoundType.h"
#include "foundation/CompositeFormat.h"
#include "foundation/QmDebugger.h"
#include "foundation/SoundPlayer.h"
#include "foundation/StringExtension.h"
#include "net/Factory/AvatarSetFactory.h"
#include "net/Factory/FurnitureFactory.h"
#include "shell/SpriteLoader.h"
#include "shell/navigation/Windows.h"
#include "shell/ui/Kit.h"
#include "world/GameController.h"

namespace {

namespace ui = Kit::ui;
const auto& R = ActivityTexts.rewards;

// What the two harvest windows and the two treasure windows share.
Social::RewardShare HarvestShare() {
    return {::Request_ReferralLink_Source_SHARE_POT_HARVEST, R.plantFile, R.plantSubject, R.plantText};
}

Social::RewardShare TreasureShare() {
    return {::Request_ReferralLink_Source_SHARE_TREASURE, R.treasureFile, R.treasureSubject, R.treasureText};
}

// With no sound player the call does nothing, so a window can open silently.
void Play(Sound::CommonSoundType sound) {
    if (auto* player = Sound::SoundPlayer::Instance()) player->PlayCommonSound(sound);
}

std::shared_ptr<engine::Sprite> FurnitureIcon(const Domain::Environment::FurnitureData& furniture) {
    return SpriteLoader::Instance().LoadFurnitureItem(furniture.ItemType(),
                                                      furniture.FurnitureThumbnailPath());
}

std::shared_ptr<engine::Sprite> AvatarIcon(const Domain::Avatar::AvatarItem& item) {
    return SpriteLoader::DrawnPart(
        SpriteLoader::Instance().LoadAvatarItem(item.ItemType(), item.ResourceName(), false));
}

// The pointers are tested from the pot inwards, so a harvest without a pot, or a pot without a
// current plant, counts as not alien.
bool AlienHarvest(const PotHarvest& harvest) {
    return harvest.PotModel && harvest.PotModel->CurrentPlant && harvest.PotModel->CurrentPlant->IsAlienPlant;
}

// Not every window has every line: textDescription is set only when the card was built with one,
// so an unset text is skipped.
void SetLine(const engine::Ref<engine::ui::Text>& text, const std::string& value) {
    if (text) text->SetText(value);
}

}  // namespace

// ---- shared

void PlantingRewardWindow::BuildCommon(const char* title, bool withDescription, Social::RewardShare share) {
    // The share data is kept in the window because the button uses it long after BuildCommon has
    // returned.
    _share = std::move(share);
    // The last figure grows from 600 to 680 when the card carries a description as well.
    auto window = Kit::Window(*this, 600, withDescription ? 680 : 600);
    textTitle = window.TitleText().component();
    // This title is only the starting value; a Bind that picks between kinds of reward replaces
    // it.
    textTitle->SetText(title);
    auto card =
        RewardCard::Build(window.Body(), "imagePlantFurnitureIcon", withDescription, Kit::Text::Caption, 120);
    imagePlantFurnitureIcon = card.picture;
    textName = card.name;
    if (card.description) textDescription = card.description;
    auto buttons = card.buttons;
    buttonShare =
        Kit::Secondary(buttons, "buttonShare").Label(R.share).OnClick(this, &PlantingRewardWindow::Share);
    buttonClose = Kit::Primary(buttons, "buttonClose").Label(ActivityTexts.close).OnClick(this, [] {
        Windows::CloseTop();
    });
}

// Returns whether Bind should go on. An empty reward plays no sound and only raises the flag; the
// closing waits for Open, because CloseTop acts on whichever window is on top and so must not run
// before this one is shown.
bool PlantingRewardWindow::Opening(bool hasReward) {
    _closeWhenShown = !hasReward;
    if (!hasReward) return false;
    Play(Sound::CommonSoundType::Caught_A_Fish);
    return true;
}

engine::Routine PlantingRewardWindow::Open() {
    co_await InstantWindow::Open();
    // The flag has to be settled by now, so Bind must have run before the base opening finishes.
    if (_closeWhenShown) Windows::CloseTop();
}

void PlantingRewardWindow::Share() {
    Social::ShareReward(*this, _share);
}

// ---- returning harvest

void SubPagePlantingRewardShowView::Build() {
    BuildCommon(R.harvestedTitle, false, HarvestShare());
}

void SubPagePlantingRewardShowView::Bind(const PotHarvest& harvest) {
    // Past this check at least one of the two rewards is set, which is why the else branch below
    // can dereference the avatar item without testing it. When both are set, the furniture is
    // shown.
    if (!Opening(harvest.FunriData || harvest.AvatarItemData)) return;
    // For furniture the rare word follows the harvested plant being alien, while an avatar item
    // uses its own IsRare. The word is empty when it does not apply.
    const char* rare = AlienHarvest(harvest) ? R.rare : "";
    if (const auto& furniture = harvest.FunriData) {
        if (imagePlantFurnitureIcon) imagePlantFurnitureIcon->SetSprite(FurnitureIcon(*furniture));
        SetLine(textName, Utils::Format(R.harvested, furniture->FurnitureName(), rare));
    } else {
        // An avatar item from a returning harvest shows as the first harvest's avatar branch does.
        const auto& item = *harvest.AvatarItemData;
        if (imagePlantFurnitureIcon) imagePlantFurnitureIcon->SetSprite(AvatarIcon(item));
        SetLine(textName, Utils::Format(R.harvested, item.ItemName(), item.IsRare ? R.rare : ""));
    }
}

// ---- first harvest

void SubPagePlantingNewRewardShowView::Build() {
    BuildCommon(R.newPlantTitle, true, HarvestShare());
}

void SubPagePlantingNewRewardShowView::Bind(const PotHarvest& harvest) {
    if (!Opening(harvest.FunriData || harvest.AvatarItemData)) return;
    if (imagePlantFurnitureIcon) imagePlantFurnitureIcon->SetEnabled(true);
    // The order of the branches settles mixed data. Furniture comes first only when it is flagged
    // as the reward: with IsFurnitureReward false and both rewards set, the avatar item is shown.
    // The same happens when the flag is true but the furniture is null.
    if (harvest.IsFurnitureReward && harvest.FunriData) {
        const auto& furniture = *harvest.FunriData;
        if (imagePlantFurnitureIcon) imagePlantFurnitureIcon->SetSprite(FurnitureIcon(furniture));
        SetLine(textName, furniture.FurnitureName());
        // A greenhouse plant takes its rare word from the pot's plant and keeps the new-plant
        // title; other furniture uses its own description and its own IsRare.
        if (furniture.IsPlantFromGreenHouse()) {
            SetLine(textDescription, Utils::Format(R.newPlant, AlienHarvest(harvest) ? R.rare : ""));
            SetLine(textTitle, R.newPlantTitle);
        } else {
            SetLine(textDescription, Utils::Format(R.described, furniture.FurnitureDescription(),
                                                   furniture.IsRare ? R.rare : ""));
            SetLine(textTitle, R.newRareTitle);
        }
    } else if (const auto& item = harvest.AvatarItemData) {
        if (imagePlantFurnitureIcon) imagePlantFurnitureIcon->SetSprite(AvatarIcon(*item));
        SetLine(textName, item->ItemName());
        SetLine(textTitle, R.newRareTitle);
        SetLine(textDescription,
                Utils::Format(R.described, item->StoryDescription(), item->IsRare ? R.rare : ""));
    } else if (const auto& furniture = harvest.FunriData) {
        // Furniture not flagged as the reward still names what came.
        if (imagePlantFurnitureIcon) imagePlantFurnitureIcon->SetSprite(FurnitureIcon(*furniture));
        // Only the picture and name are written here, so the title stays as Build set it and the
        // description is left untouched.
        SetLine(textName, furniture->FurnitureName());
    }
}

// ---- treasures

void SubPagePlantingTreasureAvatarFurnituretRewardView::Build() {
    BuildCommon(R.treasureTitle, true, TreasureShare());
}

void SubPagePlantingTreasureAvatarFurnituretRewardView::Bind(const ::Treasure& treasure) {
    // Always true here: the call is made for the sound and to clear the closing flag, so the
    // window stays open even if nothing can be filled in.
    if (!Opening(true)) return;
    if (imagePlantFurnitureIcon) imagePlantFurnitureIcon->SetEnabled(true);
    // The item comes from the server: one that does not convert leaves the window as it is built.
    try {
        FillFrom(treasure);
    } catch (const std::exception& error) {
        // Only exceptions derived from std::exception end here; they are logged and the player can
        // still close the window.
        QmDebugger::LogError(std::string("treasure reward: ") + error.what());
    }
}

void SubPagePlantingTreasureAvatarFurnituretRewardView::FillFrom(const ::Treasure& treasure) {
    // Furniture is looked at first. If it is present but converts to null, the avatar branch is
    // not tried and the card's texts stay as they were.
    if (treasure.has_furni()) {
        if (auto furniture = Networks::Factory::FurnitureFactory::ToFurnitureData(&treasure.furni())) {
            if (imagePlantFurnitureIcon) imagePlantFurnitureIcon->SetSprite(FurnitureIcon(*furniture));
            SetLine(textName, furniture->FurnitureName());
            SetLine(textDescription, furniture->FurnitureDescription());
        }
    } else if (treasure.has_avatar()) {
        if (auto item = Networks::Factory::AvatarSetFactory::ConvertToAvatarItem(&treasure.avatar())) {
            if (imagePlantFurnitureIcon) imagePlantFurnitureIcon->SetSprite(AvatarIcon(*item));
            SetLine(textName, item->ItemName());
            SetLine(textDescription, item->StoryDescription());
        }
    }
}

void SubPagePlantingTreasureFerBaitRewardView::Build() {
    BuildCommon(R.fertiliserTitle, true, TreasureShare());
    // Both names point at the same image, so the sprite Bind sets through imageIcon appears in the
    // shared card.
    imageIcon = imagePlantFurnitureIcon;
}

void SubPagePlantingTreasureFerBaitRewardView::Bind(const ::Treasure& treasure, bool) {
    if (!Opening(true)) return;
    // Every treasure type other than FERTILIZER is presented as bait, so a new type needs its own
    // branch. The unnamed bool has no effect.
    if (treasure.treasure_type() == ::Treasure_TreasureType_FERTILIZER) {
        if (imageIcon) imageIcon->SetSprite(spriteFertilizer);
        SetLine(textTitle, R.fertiliserTitle);
        auto* world = GameController::Instance();
        // The minutes come from the world controller; without one the text shows 0.
        SetLine(textDescription, Utils::Format(R.fertiliser, world ? world->PotFertilizerMinute : 0));
    } else {
        if (imageIcon) imageIcon->SetSprite(spriteBait);
        SetLine(textTitle, R.baitTitle);
        SetLine(textDescription, R.bait);
    }
}

// ---- the reveal

namespace {

// The reveal's one clip: the plant grows for a moment, the fanfare sounds, and the window hands over.
constexpr const char* RevealController = R"({"name": "MysteryBoxPlantReveal",
    "clips": [{"name": "MysteryBoxPlantReveal", "length": 3.2, "events": [
        {"time": 0.2, "function": "PlaySoundGrowing"},
        {"time": 2.2, "function": "PlaySoundTada"},
        {"time": 3.0, "function": "CompleteAnimation"}]}],
    "layers": [{"name": "Base Layer", "states": [{"name": "MysteryBoxPlantReveal", "clip": "MysteryBoxPlantReveal"}]}]})";
// The clip holds events and no pictures, so the sprite lookup that FromJson takes has nothing to
// find.
std::shared_ptr<engine::Sprite> NoSprites(std::string_view) {
    return nullptr;
}

}  // namespace

void SubPagePlantingMysteryBoxPlantShowing::Build() {
    auto root = ui::Wrap(*gameObject());
    SetPopupCanvas(Kit::Canvas(*gameObject(), Kit::Reference::Upright));
    ui::Picture(root, "Backdrop").Anchor(ui::Fill).Colour(Kit::Theme::Dimming);
    auto reveal = ui::Panel(root, "Reveal").Size(360, 360).Fill(Kit::Theme::Panel);
    textReveal = ui::Text(reveal, "textReveal")
                     .Anchor(ui::Fill)
                     .Value(R.revealing)
                     .Style(Kit::Text::Label)
                     .component();
    auto* support = reveal.gameObject()->AddComponent<PlantingMysteryBoxPlantAnimatorSupportView>();
    // The support component sits on the animator's object, takes the clip's events by name and
    // passes the final one to this window through this pointer.
    support->subPageView = this;
    // The reveal plays as the window opens; its timed events sound the growth and the fanfare, then hand
    // over.
    auto* animator = reveal.gameObject()->AddComponent<engine::Animator>();
    // The clip lasts 3.2 seconds, with the growth sound at 0.2, the fanfare at 2.2 and the
    // handover at 3.0. An event moved past the clip's length would not be reached.
    animator->SetController(engine::AnimatorController::FromJson(RevealController, NoSprites));
    // On the clock the back-up timer runs on, so a paused game holds both alike.
    animator->updateMode = engine::Animator::UpdateMode::UnscaledTime;
}

void SubPagePlantingMysteryBoxPlantShowing::Bind(const PotHarvest& harvest) {
    _harvest = harvest;
    // Cleared so that a window bound again can complete again.
    _completed = false;
    engine::Ref<SubPagePlantingMysteryBoxPlantShowing> self(this);
    // Completes the reveal if the clip's last event never arrives. BackupSeconds needs to stay
    // above the 3.0 seconds of that event, or the timer would cut the reveal short. The reference
    // is tested because the window may be gone when the timer fires.
    _backup.Set(engine::rx::Timer(BackupSeconds, true).Subscribe([self](const long long&) {
        if (self) self->CompleteAnimation();
    }));
}

// Reached from both the clip's event and the back-up timer. The first caller sets the flag and the
// later one returns, so the reward window opens once per Bind.
void SubPagePlantingMysteryBoxPlantShowing::CompleteAnimation() {
    if (_completed) return;
    _completed = true;
    _backup.Set(engine::rx::Disposable{});
    // Closing comes before opening: the other way round, CloseTop would remove the reward window
    // just opened.
    Windows::CloseTop();
    Windows::Open<SubPagePlantingNewRewardShowTransition>(_harvest);
}

void PlantingMysteryBoxPlantAnimatorSupportView::PlaySoundGrowing() {
    if (auto* player = Sound::SoundPlayer::Instance())
        player->PlayCommonSound(Sound::CommonSoundType::Funriture_Place);
}

void PlantingMysteryBoxPlantAnimatorSupportView::PlaySoundTada() {
    if (auto* player = Sound::SoundPlayer::Instance())
        player->PlayCommonSound(Sound::CommonSoundType::Reward_Window_Open);
}

void PlantingMysteryBoxPlantAnimatorSupportView::CompleteAnimation() {
    // Without a window set, the event is dropped.
    if (subPageView) subPageView->CompleteAnimation();
}

// Matches the function names in the reveal clip's events to methods. The strings must equal those
// in RevealController, so renaming an event means changing both places.
bool PlantingMysteryBoxPlantAnimatorSupportView::ReceiveAnimationEvent(const engine::AnimationEvent& event) {
    return engine::CallAnimationMethod<PlantingMysteryBoxPlantAnimatorSupportView>(
        *this, event,
        {{"PlaySoundGrowing", &PlantingMysteryBoxPlantAnimatorSupportView::PlaySoundGrowing},
         {"PlaySoundTada", &PlantingMysteryBoxPlantAnimatorSupportView::PlaySoundTada},
         {"CompleteAnimation", &PlantingMysteryBoxPlantAnimatorSupportView::CompleteAnimation}});
}
