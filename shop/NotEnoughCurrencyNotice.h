#pragma once
// The notice that a purchase lacks coins or cash: a window with the missing amount and its currency, whose
// only control closes it. Every caller hands in the 64-bit shortage as computed. A refusal while the
// balance already covers the price lacks nothing, so a shortage below 1 shows no notice; one past 32 bits
// reads as 2^31 - 1. What it was asked to show is kept in History().

#include <cstdint>
#include <functional>
#include <limits>
#include <vector>

class NotEnoughCurrencyNotice {
public:
    struct Shown {
        int32_t missing = 0;
        bool isCash = false;
    };

    static constexpr int32_t Held(int64_t missing) {
        if (missing < 1) return 0;
        if (missing > std::numeric_limits<int32_t>::max()) return std::numeric_limits<int32_t>::max();
        return static_cast<int32_t>(missing);
    }

    static void Show(int64_t missing, bool isCash) {
        if (missing < 1) return;
        const Shown shown{Held(missing), isCash};
        History().push_back(shown);
        if (OpenWindow()) OpenWindow()(shown.missing, shown.isCash);
    }
    static std::vector<Shown>& History() {
        static std::vector<Shown> shown;
        return shown;
    }
    // Opens the window; set when its screen is registered, so the notice works without a window stack.
    static std::function<void(int32_t, bool)>& OpenWindow() {
        static std::function<void(int32_t, bool)> open;
        return open;
    }
};
