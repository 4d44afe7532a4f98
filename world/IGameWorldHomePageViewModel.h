#pragma once
// What every world page view binds: the one view model of the world page, kept by the world controller.
// Its members come with the world page.

class IGameWorldHomePageViewModel {
public:
    virtual ~IGameWorldHomePageViewModel() = default;
};
