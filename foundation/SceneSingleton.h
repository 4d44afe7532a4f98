#pragma once
// Base of the scene-wide manager components: one shared instance per manager type, found or made on
// demand, so managers need no start-up order. Each manager declares its dotted full name, e.g.
//     class SoundPlayer : public SceneSingleton<SoundPlayer> {
//     public:
//         static constexpr std::string_view FullName = "Sound.SoundPlayer";
//     };
// Main thread only.

#include <string>
#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"

template <class T>
class SceneSingleton : public engine::Component {
public:
    // The held instance; else the first active T in the scene; else a new object named T::FullName with a
    // T added. Empty only when no scene runs.
    static T* Instance() {
        if (instance) return instance.Get();
        engine::Scene* scene = engine::Scene::Current();
        if (!scene) return nullptr;
        // The search result is kept even when empty; the empty slot then makes a new one below.
        instance = scene->FindObjectOfType<T>();
        if (!instance) {
            engine::GameObject* object = scene->CreateObject(std::string(T::FullName));
            instance = object->AddComponent<T>();
        }
        return instance.Get();
    }

    // True when this is the shared instance; otherwise this component (not its object) is destroyed.
    bool CheckInstance() {
        if (Instance() == static_cast<T*>(this)) return true;
        engine::Object::Destroy(this);
        return false;
    }

private:
    inline static engine::Ref<T> instance;
};
