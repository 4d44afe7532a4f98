#pragma once
// The furniture shop's view model. It starts from nothing; the shop's lists and purchases come with the
// shop window.

class SubPageFurnitureShoppingViewModel {
public:
    SubPageFurnitureShoppingViewModel() = default;
};
