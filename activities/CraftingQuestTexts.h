/*
 * Keeps the wording apart from the windows, as constant C strings in nested groups inside one
 * constexpr object. Code takes a group by reference and passes its strings to Utils::Format or
 * straight to a label. Three kinds of marker occur: numbered ones filled by position, named ones
 * searched for and replaced, and rich-text tags, which need a text node with rich text switched
 * on. Changing a marker therefore means changing the code that fills it.
 */
#pragma once
// Every text the crafting, quest and tutorial copies' windows show, in one table. "\n" breaks a line;
// "{0}" and "{1}" are filled by the window.

struct CraftingQuestTextTable {
    const char* close = "CLOSE";
    struct Crafting {
        const char* title = "CRAFTING";
        const char* greenhouseTab = "GREENHOUSE";
        const char* fishingTab = "FISHING";
        const char* questTab = "QUEST";
        const char* loading = "Loading ...";
        const char* level = "Lv {0}/{1}";
        const char* tokens = "{0} Token";
        // Searched for by CraftingDataView::Description inside the text that comes with the craft,
        // not filled by position, so the spelling must match those descriptions exactly.
        const char* effect = "{craftLevelEffect}";
        const char* effect2 = "{craftLevelEffect2}";
        const char* requiresLevel = "Requires Lvl {0} {1}";
        const char* maxLevel = "MAX";
        const char* craft = "UPGRADE";
        // {0} is the craft's name, {1} the level being bought and {2} the price, already formatted
        // as money text.
        const char* confirmDetail =
            "Are you sure you want to upgrade {0} to <color=#FFC776><b>Level {1}</b></color> for "
            "<color=#07dfff><b>{2} Tokens</b></color>?";
        const char* confirm = "CONFIRM";
        const char* needMoreTitle = "NOT ENOUGH TOKENS";
        const char* needMore = "YOU NEED <color=#5fff28>{0}</color> MORE TOKENS FOR THAT";
        // Goes to the log as a warning when a purchase fails although the balance covers the
        // price.
        const char* cantBuy = "Buy crafting with {0} token but we just have  {1}";
        const char* upgradedTitle = "UPGRADED!";
        const char* upgraded = "YOUR {0} IS UPGRADED TO <color=#FFD012>LEVEL {1}!</color>";
        const char* share = "SHARE";
        const char* upgradeFile = "ShareUpgrade.png";
        const char* upgradeSubject = " Check out my life in Quillmoor! ";
        const char* upgradeText = " Come and join me! ";
        const char* payoutTitle = "WELL DONE!";
        // Used when a payout holds no tokens; payoutBoth takes the coins first and the tokens
        // second.
        const char* payoutCoins = "WELL DONE!\nYOU ARE REWARDED WITH\n<color=#FFD012>{0}</color> COINS!";
        const char* payoutBoth =
            "WELL DONE!\nYOU ARE REWARDED WITH\n<color=#FFD012>{0}</color> COINS AND "
            "\n<color=#07dfff>{1}</color> "
            "UPGRADE TOKENS!";
        const char* amount = "{0}";
        // An event name given to LogAppEvent, not text for the player; translating it would rename
        // the event.
        const char* levelAchieved = "fb_mobile_level_achieved";
    } crafting;
    struct Quest {
        const char* detailTitle = "QUEST";
        const char* sheet =
            "Poke this creature above and collect the following ingredients dropped from them. In return, I "
            "will "
            "craft something shiny for you!";
        const char* progress = "{0}/{1}";
        const char* claim = "CLAIM";
        const char* goNow = "GO NOW";
        const char* question = "?";
        const char* helpTitle = "A NEW QUEST";
        const char* help = "Someone in the forest needs your help. Go and talk to them!";
        const char* needTutorialTitle = "NOT YET";
        const char* needTutorial = "Play the forest tutorial first to unlock quest upgrades.";
        // Colours both numbers, while lootOpen colours just the first: with #FF0000, 2 and 5,
        // lootOpen shows a red 2 followed by a plain /5.
        const char* lootDone = "<color={0}>{1}/{2}</color>";
        const char* lootOpen = "<color={0}>{1}</color>/{2}";
        const char* white = "#FFFFFF";
        const char* red = "#FF0000";
        const char* green = "#00FF00";
        const char* rewardTitle = "QUEST COMPLETE!";
        const char* tokenDetail =
            "WELL DONE!\nYOU ARE REWARDED WITH\n<color=#07dfff>{0}</color> UPGRADE TOKENS!";
        const char* tokenTemplate = "WELL DONE!\nYOU ARE REWARDED WITH UPGRADE TOKENS!";
        const char* coinDetail = "WELL DONE!\nYOU ARE REWARDED WITH COINS!";
        const char* amount = "{0}";
        const char* next = "NEXT";
        const char* complete = "COMPLETE";
        const char* share = "SHARE";
        const char* questFile = "ShareQuest.png";
        const char* questSubject = "Come quest with me in Quillmoor now! ";
        const char* questText =
            "Check out the rare item I found from completing the quests in Radezodi Forest! Come quest with "
            "me "
            "in Quillmoor now! ";
        const char* collect = "COLLECT";
        const char* fertTitle = "FERTILISER";
        const char* fert = "You found fertiliser! Use it to speed up your plants.";
    } quest;
    struct Tutorial {
        const char* potterName = "Pottery Potter";
        // Holds the same marker as Crafting::effect, so the two spellings must change together.
        const char* potterDescription = "Increase number of pots on the rack to {craftLevelEffect}";
        const char* potterLevel = "Lv {0}/8";
        const char* potterPrice12 = "1 Token";
        const char* potterPrice3 = "3 Token";
        const char* potterLv2 = "Increase number of pots on the rack to 4";
        const char* potterLv3 = "Increase number of pots on the rack to 6";
        const char* potterIcon = "Crafting_HairyPotter";
        const char* shieldName = "Shield Of Bravery";
        const char* shieldDescription = "Block off 1 of damage from attacks";
        const char* shieldLevel = "Lv {0}/10";
        const char* shieldPrice = "1 Token";
        const char* shieldIcon = "Shield_Combat_1";
    } tutorial;
};

// One object shared by the sources that include this header, ready before any dynamic
// initialisation, so file-level references to its groups can be bound at start-up.
inline constexpr CraftingQuestTextTable CraftingQuestTexts{};
