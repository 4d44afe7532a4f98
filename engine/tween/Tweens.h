#pragma once
// Factories of the tweens the game plays. Each starts moving in the frame after it is made, with the
// default ease unless told otherwise (shakes and jumps run linearly), reads its start value when it starts
// moving (after its delay, or when its sequence reaches it), and dies with its target.
//
// A tween of something this file does not know is written with To(getter, setter, end, seconds): the
// getter is read once at the start, the setter gets every step's value. SetLink ties such a tween to the
// object whose state the functions touch.

#include <functional>
#include <string>

#include "engine/core/Math.h"
#include "engine/core/Transform.h"
#include "engine/tween/Targets.h"
#include "engine/tween/Tween.h"

namespace engine::tween {

// Moves: local position, world position, anchored position of an interface element; whole or one axis
// (the other axes stay as they are at each step, so tweens of different axes can run together).
Tween MoveLocal(Transform* target, Vector3 to, float seconds);
Tween MoveLocalX(Transform* target, float to, float seconds);
Tween MoveLocalY(Transform* target, float to, float seconds);
Tween MoveLocalZ(Transform* target, float to, float seconds);
Tween Move(Transform* target, Vector3 worldTo, float seconds);
Tween MoveX(Transform* target, float worldTo, float seconds);
Tween MoveY(Transform* target, float worldTo, float seconds);
Tween MoveAnchored(RectTransform* target, Vector2 to, float seconds);
Tween MoveAnchoredX(RectTransform* target, float to, float seconds);
Tween MoveAnchoredY(RectTransform* target, float to, float seconds);

// Local scale: all three axes to `to`, or one axis.
Tween Scale(Transform* target, Vector3 to, float seconds);
Tween Scale(Transform* target, float to, float seconds);
Tween ScaleX(Transform* target, float to, float seconds);
Tween ScaleY(Transform* target, float to, float seconds);

// Fades change the alpha only; ColorTo the whole colour.
Tween Fade(IColorTarget* target, float alpha, float seconds);
Tween Fade(IAlphaTarget* target, float alpha, float seconds);
Tween ColorTo(IColorTarget* target, Color to, float seconds);
Tween FillAmount(IFillTarget* target, float to, float seconds);
Tween MaterialFloat(IFloatPropertyBag* target, std::string property, float to, float seconds);

// Values with a callback that gets every step's value.
Tween To(float from, float to, float seconds, std::function<void(float)> onValue);
Tween To(Color from, Color to, float seconds, std::function<void(Color)> onValue);
// Anything read and written through functions, from the value the getter gives at the start.
Tween To(std::function<float()> getter, std::function<void(float)> setter, float to, float seconds);
Tween To(std::function<Color()> getter, std::function<void(Color)> setter, Color to, float seconds);
Tween To(std::function<Vector3()> getter, std::function<void(Vector3)> setter, Vector3 to, float seconds);

// Shakes the local position in x and y around where it was: `vibrato` moves a second, each in a direction
// up to `randomness` degrees (0 to 180) off the reverse of the one before, shrinking towards the end with
// `fadeOut`; it ends back at the start.
Tween ShakePosition(Transform* target, float seconds, float strength, int vibrato = 10, float randomness = 90,
                    bool fadeOut = true);

// Jumps `jumps` times of height `power` on the way to the end (world or anchored position).
Tween Jump(Transform* target, Vector3 worldTo, float power, int jumps, float seconds);
Tween JumpAnchored(RectTransform* target, Vector2 to, float power, int jumps, float seconds);

// Calls `callback` after `seconds` of scaled (or real) time; Kill cancels it.
Tween DelayedCall(float seconds, std::function<void()> callback, bool ignoreTimeScale = false);

// An empty timeline to fill with Append, Insert, Join and callbacks.
Sequence NewSequence();

// Kills every running tween whose target or link is `target`; returns how many.
int KillTweensOf(const Object* target, bool complete = false);

}  // namespace engine::tween
