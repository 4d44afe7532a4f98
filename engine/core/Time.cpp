/*
 * Each accessor looks up the current scene anew and reads or writes that scene's TimeState. With
 * no scene, one static fallback answers instead, and settings made then land there, not in a
 * scene.
 */
#include "engine/core/Time.h"

#include "engine/core/Scene.h"

namespace engine {
namespace {
TimeState& State() {
    static TimeState idle;  // read when no scene runs, e.g. before start-up
    Scene* scene = Scene::Current();
    return scene ? scene->time() : idle;
}
}  // namespace

float Time::deltaTime() {
    return State().deltaTime;
}
float Time::unscaledDeltaTime() {
    return State().unscaledDeltaTime;
}
float Time::fixedDeltaTime() {
    return State().fixedDeltaTime;
}
void Time::SetFixedDeltaTime(float seconds) {
    State().fixedDeltaTime = seconds;
}
double Time::time() {
    return State().time;
}
double Time::unscaledTime() {
    return State().unscaledTime;
}
float Time::timeScale() {
    return State().timeScale;
}
void Time::SetTimeScale(float scale) {
    // Negative input is stored as 0; there is no upper limit.
    State().timeScale = scale < 0 ? 0 : scale;
}
long long Time::frameCount() {
    return State().frameCount;
}

}  // namespace engine
