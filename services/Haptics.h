#pragma once
// Haptics: the short vibration of a long press.

namespace services {

class Haptics {
public:
    virtual ~Haptics() = default;
    virtual void Vibrate() = 0;
};

}  // namespace services
