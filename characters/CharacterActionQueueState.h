#pragma once
// What the world runtime reads and writes on every character that plays queued actions: the queue, the
// teleport mark, the last pixel row seen, and the calls that reset the draw layer and show the dead or
// alive look. The controllers record those calls until their own drawing comes.

#include <cstdint>
#include <optional>

#include "characters/CharacterAction.h"
#include "engine/rx/ReactiveProperty.h"

class CharacterActionQueueState {
public:
    // First in, first out; producers append to it directly.
    Characters::CharacterActionQueue QueueForActionPositions;
    // Set when the character played a teleport; the next state update clears it.
    bool CheckTeleport = false;
    // Pixel row (y up) of the last state seen, to tell vertical moves from level ones.
    int32_t LastMoveUpPosition = 0;
    // The way the character faces once its current action ends; the head-top buttons follow it.
    engine::rx::ReactiveProperty<Domain::Enums::AvatarDirection> FinalAvatarDirection{
        Domain::Enums::AvatarDirection::Left};

    // Back to the normal drawing order.
    void ResetOrderLayer() { ++_resetOrderLayerCalls; }
    // Unless already dead: the dead look and the revival countdown.
    void ShowingDeadStatus(float seconds) {
        if (_isDead) return;
        _isDead = true;
        _deadSeconds = seconds;
    }
    void ShowAliveStatus(bool isShow) {
        _isDead = false;
        _aliveShownWithFocus = isShow;
    }

    int ResetOrderLayerCalls() const { return _resetOrderLayerCalls; }
    bool IsShowingDead() const { return _isDead; }
    // The seconds of the dead look's countdown, when it was shown.
    std::optional<float> DeadSeconds() const { return _deadSeconds; }
    // The isShow of the last alive look, when one was shown.
    std::optional<bool> AliveShownWithFocus() const { return _aliveShownWithFocus; }

private:
    int _resetOrderLayerCalls = 0;
    bool _isDead = false;
    std::optional<float> _deadSeconds;
    std::optional<bool> _aliveShownWithFocus;
};
