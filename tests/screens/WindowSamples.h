#pragma once
// The data the window check opens windows with: for each window that shows little without data, what a
// player would have when it opens (an offer with a long story, a set of four parts and a skin), made the
// way the converters make them and naming pictures the shipped content draws, as the stand-in's world does.
// A window not named here opens with whatever it was last given, or none.

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "activities/CharacterSubPageTransitions.h"
#include "activities/CraftingQuestTransitions.h"
#include "activities/FishingTransitions.h"
#include "activities/PlantingPotTransitions.h"
#include "activities/PlantingRewardTransitions.h"
#include "activities/TutorialPlantingTransitions.h"
#include "engine/core/Scene.h"
#include "homes/HomeSubPageTransitions.h"
#include "net/Domain/Avatar/AvatarItem.h"
#include "net/Domain/Avatar/AvatarSkin.h"
#include "net/Domain/Environment/FurnitureData.h"
#include "net/Factory/PlantingFactory.h"
#include "protocol/protocol.pb.h"
#include "shell/navigation/PopupTransition.h"
#include "shop/ShopSubPageTransitions.h"
#include "startup/StartupSubPageTransitions.h"
#include "tests/shop/ShopOffers.h"
#include "tutorial/TutorialSubPageTransitions.h"
#include "world/GameController.h"
#include "world/HeaderTopGroupAView.h"

namespace windowsamples {

// A story as long as the shop's longest.
inline constexpr const char* LongStory =
    "Stitched by the tailors of Quillmoor from cloth that kept the old town warm through its hardest winter, "
    "and "
    "worn now by anyone who helps to rebuild it.";

// A first harvest's answer as the stand-in sends it: a greenhouse plant of the shipped content.
inline PotHarvest Harvest() {
    Response response;
    auto& answer = *response.mutable_pot_harvest();
    answer.set_success(true);
    answer.set_grow_coin_reward(30);
    answer.set_user_coin(530);
    auto& furni = *answer.mutable_furni();
    furni.set_furni_id(120);
    furni.set_furni_name("Oak table");
    furni.set_furni_description(LongStory);
    furni.set_furni_path("Table");
    furni.set_furni_thumbnail_path("Furniture/Table");
    furni.mutable_category()->set_category_type(::Category::TABLE);
    furni.mutable_category()->set_category_id(19);
    return PlantingFactory::ToPotHarvest(response);
}

// A carrot at level 4 in the first pot, thirsty and with two pests, as the stand-in's pot answer has it.
inline std::shared_ptr<PotModel> Pot(const std::string& plantPath = "Carrot") {
    ::Pot pot;
    pot.set_pot_index(0);
    pot.set_pot_state(::Pot::GROW);
    pot.set_pot_minute_left(10);
    pot.set_pot_water(1500);
    pot.set_pot_pest(2);
    pot.set_grow_level(4);
    pot.set_grow_coin_reward(120);
    auto& plant = *pot.mutable_plant();
    plant.set_plant_id(1);
    plant.set_plant_name("Carrot");
    plant.set_plant_path(plantPath);
    plant.set_plant_category(::COMMON);
    return PlantingFactory::ToPotModel(&pot);
}

// A catch of the wharf.
inline ::Fish Carp() {
    ::Fish fish;
    fish.set_fish_id(1);
    fish.set_fish_name("Carp");
    fish.set_fish_path("Fish_Carp");
    return fish;
}

// Wardrobe pieces and furniture by the names the content's atlases draw them under.
inline std::shared_ptr<Domain::Avatar::AvatarItem> Wearable(Domain::Enums::ItemType type, int64_t id,
                                                            std::string resource, std::string name) {
    return std::make_shared<Domain::Avatar::AvatarItem>(id, type, std::move(resource), std::move(name), 1,
                                                        true, LongStory, true, "", false, false, false);
}
inline std::shared_ptr<Domain::Environment::FurnitureData> Chair(bool rare = false) {
    return std::make_shared<Domain::Environment::FurnitureData>(
        9, "Chair", "Furniture/Chair", false, LongStory, engine::Vector2Int{1, 1},
        Domain::Enums::FurnitureAction::None, 0, "Chair", Domain::Enums::FurnitureItemType::SEATING, false, 0,
        0, 0, nullptr, false, rare);
}

// The quest the stand-in gives: three loots of the forest's slime, one of them collected in full.
inline std::shared_ptr<QuestLogModel> QuestSheet() {
    auto log = std::make_shared<::QuestLog>();
    log->set_quest_log_id(1);
    log->set_quest_log_state(::QuestLog::ONGOING);
    auto& quest = *log->mutable_quest();
    quest.set_quest_id(1);
    quest.mutable_npc()->set_npc_id(61);
    quest.mutable_npc()->set_npc_name("Elder Wren");
    quest.mutable_mob()->set_mob_path("Mob0001");
    quest.set_env_id(3);
    const int counts[][2] = {{3, 1}, {2, 2}, {5, 0}};
    for (const auto& [needed, collected] : counts) {
        auto& loot = *quest.add_loots();
        loot.set_loot_id(static_cast<uint64_t>(4 + quest.loots_size()));
        loot.set_loot_name("Slimeball");
        loot.set_loot_path("Slimeball");
        loot.set_quest_loot_count(needed);
        loot.set_quest_log_loot_count(collected);
    }
    log->set_coin(200);
    auto model = std::make_shared<QuestLogModel>();
    model->QuestLog = log;
    return model;
}

class Samples {
public:
    explicit Samples(engine::Scene& scene) {
        // The world as a signed-in player has it: the wharf's baits from the login answer, the header with
        // its current quest.
        auto* world = GameController::Instance();
        for (const auto& [id, name, path, price] :
             {std::tuple{1, "Earthworm", "Bait_Worm", 50}, std::tuple{2, "Shrimp", "Bait_Shrimp", 5}}) {
            ::Bait bait;
            bait.set_bait_id(static_cast<uint64_t>(id));
            bait.set_bait_name(name);
            bait.set_bait_path(path);
            bait.set_bait_currency_type(id == 1 ? ::COIN : ::CASH);
            bait.set_bait_currency_amount(price);
            world->ListBait.push_back(bait);
        }
        _header = scene.CreateObject("HeaderTopGroupAView")->AddComponent<HeaderTopGroupAView>();
        world->HeaderTopGroupAView = _header;
        _header->ListenerQuestLogUpdate(QuestSheet());

        using namespace shoptest;
        auto set =
            Offer(7,
                  {Wearable(ItemType::Hat, 1, "Cap", "Cap"), Wearable(ItemType::Cloth, 2, "Shirt", "Shirt"),
                   Wearable(ItemType::Pants, 3, "Jeans", "Jeans"),
                   Wearable(ItemType::Shoe, 4, "Sneaker", "Sneakers")},
                  std::make_shared<Domain::Avatar::AvatarSkin>(50, SkinType::Head, "Default", "Fair skin",
                                                               LongStory, 1, false),
                  true, 1500, false, true);
        set->StoryDescription = LongStory;
        auto part =
            Offer(8, {Wearable(ItemType::Cloth, 5, "Sweater", "Woollen jumper")}, nullptr, false, 240);
        auto furniture = FurnitureOffer(9, Chair(true), 320);
        auto gone = FurnitureOffer(0, Chair(), 0);
        Sample<SubPageSetItemDetailTransition>(set);
        Sample<SubPageSetItemDetailDoneTransition>(set);
        Sample<SubPagePartItemWithoutColorTransition>(part);
        Sample<SubPagePartItemWithoutColorDoneTransition>(part);
        Sample<SubPageFurnitureItemShopWithoutColorTransition>(furniture);
        Sample<SubPageFurnitureShopItemWithoutColorDoneTransition>(furniture);
        Sample<SubPageFurnitureItemShopWithoutColorNoLongerSoldTransition>(gone);
        Sample<SubPageFurnitureFishNoLongerSoldTransition>(gone);
        Sample<SubPageFurnitureShoppingWindowTransition>(
            std::make_shared<SubPageFurnitureShoppingViewModel>());
        Sample<SubPageShoppingWindowTransition>(std::make_shared<ShoppingSubPageViewModel>(
            std::vector<IAvatarViewModel::ItemPtr>{}, nullptr, Domain::Enums::ShopCollectionType::SET));
        Sample<SubPagePlantingHarvestDetailTransition>(Pot());
        Sample<SubPagePlantingTemperatureSettingTransition>(
            std::make_shared<SubPagePlantingTemperatureSettingViewModel>(0.5f, true));
        Sample<SubPageFishingRewardShowTransition>(std::optional<::Fish>(Carp()));
        Sample<SubPageFishingNewRewardShowTransition>(std::optional<::Fish>(Carp()));
        Sample<SubPagePlantingRewardShowTransition>(Harvest());
        Sample<SubPagePlantingNewRewardShowTransition>(Harvest());
        Sample<PageTransitions::SubPage::SubPageUpdateApplicationTransition>(
            Domain::RemoteSetting::RemoteSetting("99.0.0", "0", "", "", "", ""));
    }
    ~Samples() {
        if (auto* world = GameController::Instance()) {
            world->ListBait.clear();
            world->HeaderTopGroupAView = nullptr;
        }
        if (_header) engine::Object::Destroy(_header->gameObject());
    }
    // Hands `screen` its sample data when it has any.
    void Give(const std::string& name, PopupTransition& screen) const {
        if (auto found = _givers.find(name); found != _givers.end()) found->second(screen);
    }

private:
    template <class Screen, class... Data>
    void Sample(Data... data) {
        _givers[PopupTransition::SimpleTypeName<Screen>()] = [data...](PopupTransition& screen) {
            if (auto* typed = dynamic_cast<Screen*>(&screen)) typed->BindData(data...);
        };
    }
    std::map<std::string, std::function<void(PopupTransition&)>> _givers;
    engine::Ref<HeaderTopGroupAView> _header;
};

template <size_t N>
bool Listed(const std::string_view (&names)[N], std::string_view name) {
    for (auto n : names)
        if (n == name) return true;
    return false;
}

// Windows the check does not open, each for its reason.
// The catalogue test's probes, registered in the same test folder, are no game windows.
inline bool Skipped(std::string_view name) {
    return name.starts_with("Probe");
}

// Windows left without a close or confirm control on purpose: the tutorial's lit overlays and scripted
// windows, which the step they teach moves on (a tap on the lit control), the guides' dialogues, which a tap
// anywhere moves on, the reward showings that close themselves, and the quest's item reward, whose one
// button waits for the server's answer to the quest's end. For these only the exit is not looked for;
// every other finding still counts.
inline bool ExitByDesign(std::string_view name) {
    static constexpr std::string_view names[] = {
        "SubPageFishermanIntroTransition",
        "SubPageRichMainIntroTransition",
        "SubPageRichMainIntroMysteryBoxPlantTransition",
        "SubPageTutorialPlantingBuySeedsTransition",
        "SubPageTutorialPlantingHarvestDetailTransition",
        "SubPageTutorialPlantingHarvestDetailForFertTransition",
        "SubPageTutorialCraftingFurnitureTransition",
        "SubPageTutorialCraftingQuestFurnitureTransition",
        "SubPageTutorialQuestDetailCompleteTransition",
        "SubPageTutorialEditModeHighlightTransition",
        "SubPageTutorialGameMenuHighlightTransition",
        "SubPageTutorialGameMenuInsideHighlightTransition",
        "SubPageTutorialGameMenuUpgradeInsideHighlightTransition",
        "SubPageTutorialNavigatorForestInsideHighlightTransition",
        "SubPageTutorialNavigatorHighlightTransition",
        "SubPageTutorialNavigatorInsideHighlightTransition",
        "SubPageTutorialNavigatorMyHomeInsideHighlightTransition",
        "SubPagePlantingMysteryBoxPlantShowingTransition",
        "SubPageQuestCompleteAvatarRewardTransition",
    };
    return Listed(names, name);
}

// Windows whose pictures come only from data the check does not give them yet: opened bare, they name no
// picture, so their empty slots say nothing about the content. Every other finding still counts.
inline bool PictureOnlyFromData(std::string_view name) {
    static constexpr std::string_view names[] = {
        "SubPageAvatarDetailItemTransition",
        "SubPageCraftingFurnitureConfirmTransition",
        "SubPageFishingCategoryRewardTransition",
        "SubPageFishingConsumablesSelectTransition",
        "SubPageFurnitureDetailItemTransition",
        "SubPageHomeCreateWindowConfirmTransition",
        "SubPagePlantingTreasureAvatarFurnituretRewardTransition",
        "SubPagePlantingTreasureFerBaitRewardTransition",
        "SubPageQuestCompleteAvatarRewardTransition",
        "SubPageRewardFurnitureOrAvatarTransition",
        "SubPageRewardUpgradeTransition",
        "SubPageTrashingConsumeTransition",
        "SubPageTrashingFurnitureTransition",
        "SubPageTrashingItemTransition",
        "SubPageTutorialAvatarEquipHighlightTransition",
        // The lit banner is the greenhouse's entry of the world list, which the check leaves empty.
        "SubPageTutorialNavigatorForestInsideHighlightTransition",
        "SubPageTutorialNavigatorInsideHighlightTransition",
    };
    return Listed(names, name);
}
}  // namespace windowsamples
