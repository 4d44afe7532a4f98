/*
 * The texts are compile-time pointers to literals, so they need no set-up before use; one with a
 * placeholder has to be formatted before it is shown.
 */
#pragma once
// The home editor's own texts: its views and toasts read them from here and nowhere else.

struct HomeTexts {
    static constexpr const char* CannotMoveFurniture = "You cannot move this furniture";
    // Shown when a tapped furniture entry would create a home while the current home is itself
    // inside furniture.
    static constexpr const char* HouseWontFit = "This house won't fit inside here";
    // The fish slot also shows this while there are no home settings, because it treats missing
    // settings like a home of another type.
    static constexpr const char* NoFishHere = "This house won't allow to place fish";
    // {0}: the home's fish limit.
    static constexpr const char* TooManyFish = "You cannot place more than {0} fishes here";
    static constexpr const char* ForegroundHint =
        "Turn this on to show the furniture in front of the characters";
    static constexpr const char* ForegroundHintOk = "OK";
    static constexpr const char* SpawnPointName = "Spawn Point";
};

// Labels of the editor's buttons, tabs and category toggles.
struct HomeEditorTexts {
    static constexpr const char* Bag = "Bag";
    static constexpr const char* ExitBag = "Close";
    static constexpr const char* Shop = "Shop";
    static constexpr const char* Settings = "Settings";
    static constexpr const char* FishMode = "Fish";
    static constexpr const char* BackToFurniture = "Furniture";
    static constexpr const char* ExitEdit = "Done";
    static constexpr const char* Place = "Place";
    static constexpr const char* Remove = "Remove";
    static constexpr const char* Drop = "Put back";
    static constexpr const char* Foreground = "In front";
    static constexpr const char* SetSpawnPoint = "Set spawn point";
    static constexpr const char* Cancel = "Cancel";
    static constexpr const char* NoFish = "No fish yet";
    static constexpr const char* FishLog = "Fish log";
    static constexpr const char* Indoor = "Indoor";
    static constexpr const char* Outdoor = "Outdoor";
    static constexpr const char* HouseBuilding = "House building";
    static constexpr const char* ZoomIn = "+";
    static constexpr const char* ZoomOut = "-";
};
