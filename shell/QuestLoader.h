#pragma once
// Object templates of monsters and of avatar effects, kept in one cache by key; a monster and a UI avatar
// effect of the same name share their entry. A missing bundle or asset gives none. Main thread only.

#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/core/Scene.h"

class QuestLoader {
public:
    static QuestLoader& Instance();

    // "resources/mob", cached under the path.
    engine::Template LoadMonsterTemplates(std::string_view mobPath);
    // "ui/avatar", cached under the path.
    engine::Template LoadAvatarEffectUITemplates(std::string_view avatarEffectPath);
    // "effect/avatar", cached under path + "_Render".
    engine::Template LoadAvatarEffectRenderTemplates(std::string_view avatarEffectPath);

    // The template cached under `key`, empty when none is.
    engine::Template Get(const std::string& key) const {
        const auto found = _questCache.find(key);
        return found != _questCache.end() ? found->second : engine::Template();
    }
    void ResetForTesting() { _questCache.clear(); }

private:
    engine::Template Load(std::string key, std::string_view bundle, std::string_view asset);

    std::unordered_map<std::string, engine::Template> _questCache;
};
