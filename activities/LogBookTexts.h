/*
 * Holds the English wording of the log books and their reward windows as one constant table, half
 * of it read by the book windows and half by the reward windows.
 */
#pragma once
// Every text the log books and their reward windows show, in one table. "{0}" and "{1}" are filled by the
// window; the share lines are followed by the invite link where the window puts it.

struct LogBookTextTable {
    struct Books {
        const char* allTitle = "LOG BOOKS";
        const char* fishTitle = "FISH LOG BOOK";
        const char* plantTitle = "PLANT LOG BOOK";
        const char* greenhouseTab = "GREENHOUSE";
        const char* fishingTab = "FISHING";
        const char* trashGroup = "TRASH";
        const char* commonFishGroup = "COMMON FISH";
        const char* rareFishGroup = "RARE FISH";
        const char* commonPlantGroup = "COMMON PLANTS";
        const char* rarePlantGroup = "RARE PLANTS";
        const char* seasonalPlantGroup = "SEASONAL PLANTS";
        // Filled with the owned count and then the total, so 3 owned of 12 reads 3/12.
        const char* progress = "{0}/{1}";
        const char* claim = "CLAIM";
        const char* claimed = "CLAIMED";
        const char* newMark = "NEW";
    } books;
    struct Rewards {
        const char* itemTitle = "COLLECTION COMPLETE";
        const char* setTitle = "SET REWARD";
        const char* giftTitle = "GIFT";
        const char* collect = "COLLECT";
        const char* share = "SHARE";
        const char* fishFile = "ShareFish.png";
        // The trailing space parts the line from the link put after it.
        const char* fishSubject = "Can you fish better than me in Quillmoor? ";
        const char* fishText =
            "Check out the rare item I found from completing my fish collection! Can you fish better than me "
            "in "
            "Quillmoor? ";
        const char* setFile = "ShareReward.png";
        const char* setSubject = "Check out the reward I got in Quillmoor! Come join me now! ";
        const char* giftFile = "ShareGift.png";
        // The leading space is needed because this line comes after the link.
        const char* giftSubjectAfter = " Check out my life in Quillmoor! ";
        const char* giftTextAfter = " Come and join me! ";
    } rewards;
};

// Being inline, this is one object for the whole program, so the references that the window
// sources take to its halves all name the same table.
inline const LogBookTextTable LogBookTexts{};
