#pragma once
// The home editor's own texts: its views and toasts read them from here and nowhere else.

struct HomeTexts {
    static constexpr const char* CannotMoveFurniture = "You cannot move this furniture";
    static constexpr const char* HouseWontFit = "This house won't fit inside here";
    static constexpr const char* NoFishHere = "This house won't allow to place fish";
    // {0}: the home's fish limit.
    static constexpr const char* TooManyFish = "You cannot place more than {0} fishes here";
    static constexpr const char* ForegroundHint = "Turn this on to show the furniture in front of the characters";
    static constexpr const char* ForegroundHintOk = "OK";
    static constexpr const char* SpawnPointName = "Spawn Point";
};
