#pragma once
// An animation clip: sprites shown one after another at a fixed frame time, on the animated object or on
// objects below it, and events that call methods by name at given times. Clips are immutable once made
// and shared between animators.

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "engine/graphics/Sprite.h"

namespace engine {

struct AnimationEvent {
    // Seconds from the start of the clip.
    float time = 0;
    // The method that receivers on the animated object run (see AnimationEventReceiver).
    std::string functionName;
    std::string stringParameter;
    float floatParameter = 0;
    int intParameter = 0;
};

// The sprites of one sprite renderer: the one on the object `path` names below the animated object, a
// '/'-separated path of child names; empty for the animated object itself.
struct SpriteTrack {
    std::string path;
    std::vector<std::shared_ptr<Sprite>> frames;
};

class AnimationClip {
public:
    std::string name;
    // One frame of the game's animations is 0.04 seconds.
    float frameTime = 0.04f;
    // A looping clip starts over at its end; any other holds its last frame.
    bool loop = false;
    std::vector<SpriteTrack> tracks;
    // In time order.
    std::vector<AnimationEvent> events;

    // Seconds of one pass: the explicit length when one was given, else the longest track.
    float length() const;
    void SetLength(float seconds) { _length = seconds; }

    // The frame of `track` shown `seconds` after the clip started (later passes for a looping clip).
    std::size_t FrameAt(const SpriteTrack& track, double seconds) const;

private:
    float _length = 0;
};

}  // namespace engine
