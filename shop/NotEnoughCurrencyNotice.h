#pragma once
// The notice that a purchase lacks coins or cash. For now it keeps what it was asked to show; the window
// itself comes with the shop windows.

#include <cstdint>
#include <vector>

class NotEnoughCurrencyNotice {
public:
    struct Shown {
        int32_t missing = 0;
        bool isCash = false;
    };

    static void Show(int32_t missing, bool isCash) { History().push_back({missing, isCash}); }
    static std::vector<Shown>& History() {
        static std::vector<Shown> shown;
        return shown;
    }
};
