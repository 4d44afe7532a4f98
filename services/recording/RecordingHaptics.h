#pragma once
// For tests: counts the vibrations asked for.

#include "services/Haptics.h"

namespace services {

class RecordingHaptics : public Haptics {
public:
    void Vibrate() override { ++_count; }
    int Count() const { return _count; }

private:
    int _count = 0;
};

}  // namespace services
