#pragma once
// The world pages: one description per kind of room or home, all showing the world page view bound to the
// world controller's one page view model. What tells them apart lives in their assets (template, page id,
// loading flags); the router finds them by page id or, for the homes, by name.

#include "shell/navigation/PageTransition.h"
#include "shell/navigation/ScreenTransition.h"
#include "world/GameController.h"
#include "world/page/GameWorldHomePageView.h"

namespace PageTransitions {

class WorldPageTransition
    : public ScreenTransition<PageTransition, GameWorldHomePageView, ScreenLoad::Clears> {
protected:
    void Bind(GameWorldHomePageView& view) override {
        if (auto* world = GameController::Instance()) BindIfSet(view, world->PageViewModel);
    }
};

class GameWorldShopPageTransition final : public WorldPageTransition {};
class GameWorldHomePageTransition final : public WorldPageTransition {};
class GameWorldLongMyHomePageTransition final : public WorldPageTransition {};
class GameWorldTheForestPageTransition final : public WorldPageTransition {};
class GameWorldTheGreatOceantPageTransition final : public WorldPageTransition {};
class GameWorldTheFishermanWharfPageTransition final : public WorldPageTransition {};
class GameWorldTheForestLV_1PageTransition final : public WorldPageTransition {};
class GameWorldTheForestLV_2PageTransition final : public WorldPageTransition {};
class GameWorldTheForestLV_3PageTransition final : public WorldPageTransition {};
class GameWorldTheForestLV_4PageTransition final : public WorldPageTransition {};
class GameWorldTheForestLV_5PageTransition final : public WorldPageTransition {};
class GameWorldTheForestLV_6PageTransition final : public WorldPageTransition {};
class GameWorldTheForestLV_7PageTransition final : public WorldPageTransition {};
class GameWorldTheForestLV_8PageTransition final : public WorldPageTransition {};
class GameWorldTheForestLV_9PageTransition final : public WorldPageTransition {};
class GameWorldTheForestLV_10PageTransition final : public WorldPageTransition {};
class GameWorldTheForestLV_BOSSPageTransition final : public WorldPageTransition {};
class GameWorldTheGreatOcean0001PageTransition final : public WorldPageTransition {};
class GameWorldTheGreatOcean0002PageTransition final : public WorldPageTransition {};
class GameWorldTheGreatOcean0003PageTransition final : public WorldPageTransition {};
class GameWorldTutorialShopPageTransition final : public WorldPageTransition {};
class GameWorldTutorialTheForestPageTransition final : public WorldPageTransition {};
class GameWorldTutorialTheForestLV_1PageTransition final : public WorldPageTransition {};

// Tiles still queued for the previous home must not be set into this one.
class GameWorldMyHomePageTransition final : public WorldPageTransition {
protected:
    void OnLoad() override;
};

}  // namespace PageTransitions
