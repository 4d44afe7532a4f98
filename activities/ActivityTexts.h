/*
 * Holds the planting, fishing, consumables and tutorial wording as plain tables of string
 * pointers, with no logic of its own. The texts are default member initialisers, and one constant
 * object per table makes them available to the windows. Strings with numbered slots are format
 * patterns: the code that fills them, such as PotGauges with Utils::Format, has to pass its values
 * in the order of the slot numbers. Changing a slot here therefore means changing the caller too,
 * and the compiler does not notice a mismatch.
 */
#pragma once
// Every text the planting and fishing windows show, in one table. "\n" breaks a line; "{0}" and "{1}" are
// filled by the window.

struct ActivityTextTable {
    struct Pot {
        // PotGauges::PaintLevel fills this with the bare level, so level 3 reads "Lv3";
        // waterCanLevel below has a space and would read "Lv 3".
        const char* levelLabel = "Lv{0}";
        const char* levelChanged = "{0} is now Lv{1}!";
        const char* sellFor = "SELL FOR {0} COINS";
        // A separate text without a slot, for when there is no price to fill in.
        const char* sellForUnknown = "SELL FOR ? COINS";
        // The colour tags are part of the pattern, so it has to go to a text that interprets such
        // markup; elsewhere the tags would show as letters.
        const char* rareName = "{0} <color=#FF72A4>(Rare)</color>";
        // Takes a whole number that is already rounded: PaintWater turns 1250 into 12 before
        // filling it, giving "12%".
        const char* waterPercent = "{0}%";
        const char* complete = "Complete";
        const char* minutesLeft = "{0}m Left";
        const char* pause = "Pause";
        const char* waterCanLevel = "Lv {0}";
        const char* wellWatered = "Good job! Now your plant \nis well-watered!";
        const char* waterFull = "The pot's water is \nalready full ...";
        const char* noPests = "There are no pests on \nyour plant ...";
        const char* pestFree = "Good job! Now your plant \nis pest-free!";
        const char* unhealthy = "Dosing an unhealthy plant is \nnot going to help \u2026";
        const char* mysteryTooYoung = " You can only harvest this mystery box on Lvl 10";
        const char* tooYoung = "You can only harvest or sell \nfrom level 3 onwards";
        const char* harvest = "HARVEST";
        const char* sell = "SELL";
        const char* fertiliser = "FERTILISE";
        const char* water = "WATER";
        const char* spray = "SPRAY";
        const char* clear = "CLEAR POT";
        const char* dead = "This plant has died.";
        const char* paused = "Growth is paused.";
        const char* fertiliserCount = "Fertiliser";
    } pot;
    struct Seeds {
        const char* title = "BUY A SEED";
        const char* body = "Plant a seed in this pot?";
        const char* buy = "BUY";
    } seeds;
    struct FertiliserConfirm {
        const char* title = "FERTILISER";
        // The compiler joins the adjacent literals into one string, so the space before the
        // closing quote is what keeps the number and "minutes" apart.
        const char* body =
            "Are you sure you want to dose fertiliser and speed up the growth by <color=#5fff28>{0}</color> "
            "minutes";
        const char* confirm = "DOSE";
    } fertiliserConfirm;
    struct HarvestConfirm {
        const char* sellTitle = "SELL FOR COINS";
        // There is deliberately no space between the closing tag and "for", because rareMark below
        // brings its own trailing one. With "Carrot", that mark and 50 it reads "sell Carrot
        // (Rare) for 50 coins?"; with an empty mark it reads "sell Carrot for 50 coins?".
        const char* sellDetail = "Are you sure you want to sell {0} <color=#FF72A4>{1}</color>for {2} coins?";
        const char* harvestTitle = "HARVEST";
        const char* harvestDetail =
            "Are you sure you want to harvest {0} <color=#FF72A4>{1}</color>at Level {2}?";
        const char* warning = "Warning: There will be no coins or tokens rewarded if you choose this option";
        const char* rareMark = "(Rare) ";
        const char* confirm = "CONFIRM";
    } harvestConfirm;
    struct NoMoreFertiliser {
        const char* title = "NO MORE FERTILISER";
        const char* body = "You have no fertiliser left. Find more in the forest!";
        const char* confirm = "GO TO FOREST";
    } noMoreFertiliser;
    struct Temperature {
        const char* title = "TEMPERATURE";
        // Slot 0 takes one of the two verbs below, slot 1 a colour value for the tag and slot 2
        // the word shown in that colour. With normalColour and normal the sentence ends in a green
        // NORMAL.
        const char* body = "You need to {0} fan speed to lower temperature back to <color={1}>{2}</color>";
        const char* increase = "increase";
        const char* decrease = "decrease";
        const char* normalColour = "#00FF00";
        const char* normal = "NORMAL";
        const char* confirm = "OK";
    } temperature;
    struct Mayor {
        const char* line1 = "Looks like you found a mystery box plant!";
        const char* line2 = "Mystery box plants contains rare items no longer found in the shop";
        const char* line3 = "Harvest it at Level 10 to unravel it!";
        const char* maleColour = "#25CEFF";
        const char* femaleColour = "#FF87A9";
        const char* next = "NEXT";
        const char* fastForward = ">>";
    } mayor;
    struct Notice {
        const char* coinsTitle = "NOT ENOUGH COINS";
        const char* cashTitle = "NOT ENOUGH CASH";
        // The slot is the shortfall, not the price: with 30 coins and a price of 100 it has to be
        // given 70.
        const char* coinsBody = "You need {0} more coins.";
        const char* cashBody = "You need {0} more cash.";
        const char* close = "OK";
    } notice;
    struct Fishing {
        const char* detailTitle = "FISHING";
        const char* waiting = "Please wait while I\u2019m catching the fishes...";
        const char* caught = "Hey.... I have caught something biggg";
        // The slot follows the word directly, so the filled-in part must bring any space or dots
        // it needs.
        const char* catching = "CATCHING FISH{0}";
        const char* ready = "REEL IT IN!";
        const char* reel = "REEL";
        const char* helpTitle = "FISHING";
        const char* helpBody = "Visit the fisherman at the wharf, buy a bait and he fishes for you.";
        const char* goNow = "GO NOW";
        const char* introLine1 = "Fishy fishy fishy ...";
        const char* introLine2 = "Do you want to catch some fishes for your Underwater World?";
        const char* introLine3 = "Buy some baits from me and I can help you catch all the fishes!";
        const char* baitTitle = "BUY A BAIT";
        const char* begin = "BEGIN";
        const char* fishBook = "FISH BOOK";
        const char* buyBait = "BUY";
        const char* bought = "CHOSEN";
        const char* idleTitle = "THE FISHERMAN IS RESTING";
        const char* rush = "{0} RUSH";
        const char* rushFormat = "DO YOU WANT TO USE\n<color=#5fff28>{0}</color> CASH TO RUSH THIS ACTION?";
        const char* yes = "YES";
        const char* no = "NO";
        // Slots are name, colour, rarity. For rarity index 1 the second line ends in "(Common)"
        // coloured #FFCC00.
        const char* caughtName = "You have caught\n<color=#5fff28>{0}</color> <color={1}>({2})</color>";
        const char* newFishTitle = "NEW FISH!";
        // The colour is slot 0 here and slot 1 in caughtName, so the two patterns cannot share one
        // argument list.
        const char* newFishDescription = "You have caught new Fish\n<color={0}>({1})</color>";
        const char* caughtTitle = "FISH CAUGHT";
        const char* loseTitle = "THE FISH GOT AWAY";
        const char* loseBody = "Better luck next time!";
        const char* tryAgain = "TRY AGAIN";
        const char* coinTitle = "FISHING REWARD";
        const char* share = "SHARE";
        const char* shareSubject = "Come fish with me in Quillmoor now! ";
        const char* shareText =
            "Check out the fish I caught in Korvan Central Park! Come fish with me in Quillmoor now! ";
        const char* shareFile = "ShareFish.png";
        // The rarity looks by category; past the three of the list the rare colour and a title-cased name.
        const char* rarityColours[3] = {"#FFFFFF", "#FFCC00", "#FF72A4"};
        // Runs parallel to rarityColours: index 2 is "Rare" in #FF72A4. A new category needs an
        // entry in both arrays, and an index of 3 or more must be caught before either is read.
        const char* rarityNames[3] = {"Trash", "Common", "Rare"};
        const char* otherRarityColour = "#FF72A4";
    } fishing;
    struct Rewards {
        const char* harvestedTitle = "HARVEST";
        // The second slot is for the rare mark. It ends the line, so the mark below has no
        // trailing space, unlike harvestConfirm.rareMark; swapping the two would upset the spacing
        // in the confirmation sentence.
        const char* harvested = "You have harvested\n<color=#5fff28>{0}</color> <color=#FF72A4>{1}</color>";
        const char* rare = "(Rare)";
        const char* newPlantTitle = "NEW PLANT FOUND";
        const char* newRareTitle = "NEW RARE FOUND";
        const char* newPlant = "You have found new \nPlant <color=#FF72A4>{0}</color>";
        const char* described = "{0} <color=#FF72A4>{1}</color>";
        const char* treasureTitle = "TREASURE FOUND";
        const char* fertiliserTitle = "PLANT FERTILIZER";
        const char* fertiliser =
            "Each dose of this fertilizer speeds up plant grow by <color=#5fff28>{0}</color> minutes";
        const char* baitTitle = "FISHING BAIT";
        const char* bait = "A bait for the fisherman at the wharf: bring it to him and he fishes for you.";
        const char* revealing = "Something is growing ...";
        const char* coinsTitle = "SOLD";
        const char* coins = "You earned {0} coins";
        const char* share = "SHARE";
        const char* plantFile = "SharePlant.png";
        const char* plantSubject = "Come harvest with me in Quillmoor now! ";
        const char* plantText =
            "Check out the plant I harvest in My Green House! Come harvest with me in Quillmoor now! ";
        const char* treasureFile = "ShareTreasure.png";
        const char* treasureSubject = "Come play with me in Quillmoor now! ";
        const char* treasureText =
            "Check out the item I get in The Forest! Come play with me in Quillmoor now! ";
    } rewards;
    const char* close = "CLOSE";
};

// Being inline, this is one object shared by all the sources that include the header, and being
// const it cannot be altered by a window. The empty braces take the default texts above.
inline const ActivityTextTable ActivityTexts{};

// The fishing consumables' windows: slots, shop, confirmation and the sea slots.
struct ConsumableTextTable {
    const char* slotTitle = "FISHING CONSUMABLES";
    const char* slotEmpty = "Empty slot";
    const char* selectFromBag = "SELECT";
    const char* remove = "REMOVE";
    const char* goFishing = "GO FISHING";
    const char* shopTitle = "CONSUMABLES SHOP";
    const char* loading = "Loading ...";
    // Ends in a space because the price is not a slot of this pattern and has to be placed after
    // it.
    const char* buyFor = "Buy {0} for ";
    const char* equip = "Equip {0}";
    // Slot 0 names what is required and slot 1 its level, so "Fishing" and 5 would read "Requires
    // Fishing Lv 5".
    const char* requirement = "Requires {0} Lv {1}";
    const char* confirmTitle = "BUY CONSUMABLE";
    // The colour values are quoted in this pattern, unlike those in the activity table, and the
    // quotes are escaped so that they do not end the literal. Slot 0 is the item and slot 1 the
    // price.
    const char* confirm =
        "Are you sure you want to buy <color=\"#FF99FF\">{0}</color> by <color=\"yellow\">{1}</color> coin";
    const char* yes = "YES";
    const char* placeholder = "Tap to add";
    const char* detailTitle = "CONSUMABLE";
    const char* bagTitle = "YOUR CONSUMABLES";
};

inline const ConsumableTextTable ConsumableTexts{};

// The greenhouse tutorial's scripted pot windows.
struct TutorialPlantingTextTable {
    const char* seedTitle = "BUY SEED";
    const char* seedBody = "Plant a seed in this pot.";
    const char* buy = "BUY";
    const char* tooYoung = "You can only harvest or sell from level 3 onwards";
    const char* tryLater = "Please try again later!";
    const char* secondsLeft = "{0}s Left";
    // Fixed wording with no slot, unlike secondsLeft above, so a changed tutorial time has to be
    // edited here by hand.
    const char* tenMinutesLeft = "10m Left";
    // The name is also written out in levelTwo and levelThree below, so another plant means
    // changing all three texts.
    const char* plantName = "Carrot";
    const char* seedling = "Seed_02";
    const char* carrot = "Carrot_01";
    const char* levelTwo = "Carrot is now Lv2!";
    const char* levelThree = "Carrot is now Lv3!";
    const char* sellTitle = "SELL FOR COINS";
    // A separate copy of harvestConfirm.sellDetail with the same slots and the same missing space
    // before "for"; rewording one does not change the other.
    const char* sellDetail = "Are you sure you want to sell {0} <color=#FF72A4>{1}</color>for {2} coins?";
    const char* confirm = "CONFIRM";
    // A bare slot that shows just the value, whereas the field of the same name in the pot table
    // is a fixed word without one.
    const char* fertiliserCount = "{0}";
    const char* tapHere = "TAP HERE";
    const char* holdHere = "HOLD HERE";
    const char* wait = "WAIT";
};

inline const TutorialPlantingTextTable TutorialPlantingTexts{};
