/*
 * Keeps the guides' dialogue as lists of string literals inside one shared constant and finds the
 * list for a step through member pointers. A window supplies a table of rows, each pairing a step
 * with a list member of its guide's struct; GuideLinesAt scans the rows and returns the address of
 * that list inside the guide object, or null. The windows copy the list into strings and walk it
 * by index, so the order and number of lines in a list matter as much as their wording.
 */
#pragma once
// What the town's guides say: the mayor's and the red-hooded girl's lines, by the tutorial step at which
// their window opens, and the labels of the dialogue's buttons. Lines hold the text renderer's size and
// sprite markup; only the mayor's first line is formatted ({0} the name's colour, {1} the name; its
// outline copy {0} the name).

#include <array>
#include <cstddef>
#include <vector>

// The mayor's welcome, then the town's story: the same story under both copies of the welcome.
inline std::vector<const char*> MayorWelcome(const char* welcome) {
    // Gives six lines whatever the welcome, so the main text and its outline copy have equal
    // length and one index can step through both. The vector keeps the pointer, not the text, so
    // `welcome` must outlive it, as a string literal does.
    return {welcome,
            "Perhaps you do not know, but this place used to be a bustling town ...",
            "However, a group of monsters came and the whole town is destroyed overnight",
            "We are now rebuilding this town and need your help in restoring it to its former glory",
            "To get the economy going, we have to go into greenhouse farming to earn coins and buy building "
            "materials",
            "Tap on <size=14><sprite=5></size> and I will show you how"};
}

struct MayorLines {
    // Apart from the colour tag this wording must match the outline copy below, since both are
    // typed together as one line.
    std::vector<const char*> begin = MayorWelcome(
        "Welcome <color={0}>{1}</color> to Quillmoor. I am Mr Rich Man, the Mayor of this town.");
    std::vector<const char*> beginBlack =
        MayorWelcome("Welcome {0} to Quillmoor. I am Mr Rich Man, the Mayor of this town.");
    // From here on each list has a single copy: the mayor's window uses it for the main text and
    // for the outline alike, and types it without a change of colour or name.
    std::vector<const char*> fert{"Congratulations, your plant has grown to Lv2",
                                  "We can only harvest or sell the plant from Lv3 onwards",
                                  "Let's speed up the growth by using fertilizer"};
    std::vector<const char*> completeFert{
        "Congratulations, you have sold your first plant!",
        "Each time you sell your plant, you will be rewarded with Coins and Tokens",
        "Tokens can be used to upgrade your greenhouse and make it even more powerful",
        "Time to upgrade your greenhouse!"};
    std::vector<const char*> completeUpgrade{"Nicely done! Now you can grow more pots at the same time",
                                             "Now go buy some seeds and plant them on these pots again"};
    // The order counts here. While these lines are read, the mayor's window shows the girl's icon
    // at the third and second lines from the end: with seven lines those are indexes 4 and 5, "You
    // need to find" and "She will teach you". Adding or removing a line after them moves the icon
    // to the wrong text.
    std::vector<const char*> completeFillSeed{
        "Good job! Remember to come back and take care of these plants later",
        "Be sure to explore other settlers' land and homes",
        "Making new friends and building together is definitely more fun!",
        "Ohh wait ... before I go, there is something of urgent importance ...",
        "You need to find Red Hooded Girl stranded in Radezodi Forest ...",
        "She will teach you the ways of combat to help us defend against the monster attacks",
        "I will leave you now to explore on your own. Bye!"};
    std::vector<const char*> equipFurniture{"While we are here, let me teach you some basic building skills",
                                            "I have placed a painting in your bag",
                                            "Take it out and hang it on your bare walls"};
    std::vector<const char*> equipAvatar{
        "Seems like your shirt got dirtied from all that planting and moving",
        "Go ahead and give yourself a fresh shirt change!"};
    // Spoken when the window opens at T29_HOME_CompleteTutorial. Reading it to the end asks the
    // server to complete the basic tutorial, as the end of completeFillSeed also does.
    std::vector<const char*> thank{
        "Looking great!",
        "You can checkout the Shop regularly to find new furnitures and clothes",
        "Keep a lookout on the right side of the screen for new quests to earn more coins",
        "Be sure to explore other settlers' land and homes",
        "Making new friends and building together is definitely more fun!",
        "I will leave you now to explore on your own. Bye!"};
    std::vector<const char*> beginQuest{
        "Welcome to Radezodi Forest!",
        "Remember the group of monsters that destroyed the whole town I told you last time?",
        "They are lurking in the forest, and we need your help in defending us against these endless attacks",
        "Tap on <size=14><sprite=7></size> and Red Hooded Girl will show you how"};
    std::vector<const char*> completeQuest{
        "Seems like you earned yourself a Shield from fighting these monsters. Good Job!",
        "Besides fending off attacks, we are also busy rebuilding this town to its former glory",
        "To do that, we are going to need a huge amount of gold coins",
        "You can help us by growing plants in your greenhouse and selling them for a handsome reward",
        "I can see that you have picked up a pack of fertilizer earlier ...",
        "Tap on <size=14><sprite=2></size> and I will show you how to use it in your greenhouse"};
    // Put in place of {0} inside the welcome's colour tag, so it must stay a value that tag
    // accepts. The male colour also serves when no profile is loaded.
    const char* maleColour = "#25CEFF";
    const char* femaleColour = "#FF87A9";
};

struct GirlLines {
    std::vector<const char*> beginTutorialQuest{
        "There are strange creatures lurking here wanting to hurt me ...",
        "Fight them away and they will drop a green apple", "Pick it up and return it to me.",
        "In return, I will give you some shiny tokens to upgrade your weapons!"};
    std::vector<const char*> beforeAttackMob{
        "Tap right to move further into the forest and you will find the strange creature",
        "Get nearer to start auto-attacking it!"};
    // A single line, so the first tap on next already ends the list; the girl's window then stays
    // open on it and waits for a tap on her icon.
    std::vector<const char*> getReward{
        "Good job! Now tap on the <size=14><sprite=6></size> to claim your shiny tokens!"};
    std::vector<const char*> upgrade{
        "You can use the tokens earned to upgrade your weapons",
        "Go get yourself a Shield so that you can fend off more attacks from these monsters!"};
    std::vector<const char*> endTutorialQuest{
        "Nice! Looking sharp there!", "But these monsters won't stop ...",
        "Remember to keep coming back here and help us defeat those monsters deeper inside the forest!"};
};

struct GuideButtonTexts {
    const char* next = "NEXT";
    const char* fastForward = ">>";
    const char* girlIcon = "GIRL";
};

struct GuideTextTable {
    MayorLines mayor;
    GirlLines girl;
    GuideButtonTexts buttons;
};
// Being inline, this is one object for the whole program, and pointers to its lists stay valid
// while the program runs. The vectors are filled during start-up, so another static's initialiser
// should not read them; the step tables hold member pointers only and do not depend on that order.
inline const GuideTextTable GuideTexts{};

// A guide's lines by the step at which the guide's window opens, one row a step.
template <class Step, class Guide>
struct GuideLinesRow {
    Step step;
    // Names a member, not an object: the list is reached only once a guide is supplied, which lets
    // the tables be constexpr although the vectors are not.
    std::vector<const char*> Guide::*lines;
};

// The lines the row of `step` names in `guide`; null where the step has none of its own.
template <class Step, class Guide, std::size_t N>
const std::vector<const char*>* GuideLinesAt(const Guide& guide, const GuideLinesRow<Step, Guide> (&rows)[N],
                                             Step step) {
    // Rows are tried in table order, so if a step stood in two rows the first would win.
    for (const auto& row : rows) {
        // Reads as guide.*(row.lines). The address points into `guide` itself, so the result lasts
        // only as long as that object; do not pass a temporary.
        if (row.step == step) return &(guide.*row.lines);
    }
    // The caller chooses the fallback: the girl's window takes no lines, the mayor's goes back to
    // the welcome.
    return nullptr;
}
