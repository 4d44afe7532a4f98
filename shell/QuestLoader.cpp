/*
 * Looks a template up in the cache first and goes to the content bundles on a miss. The three
 * named loaders differ only in the bundle and the cache key they pass to Load.
 */
#include "shell/QuestLoader.h"

#include "shell/ContentBundleManager.h"

QuestLoader& QuestLoader::Instance() {
    static QuestLoader loader;
    return loader;
}

engine::Template QuestLoader::Load(std::string key, std::string_view bundle, std::string_view asset) {
    if (const auto found = _questCache.find(key); found != _questCache.end()) {
        if (found->second) return found->second;
        // An empty entry counts as a miss. It is erased because emplace below never overwrites,
        // and the new result could not be stored otherwise.
        _questCache.erase(found);
    }
    auto loaded = ContentBundleManager::LoadTemplateFromContentBundle(bundle, asset);
    _questCache.emplace(std::move(key), loaded);
    return loaded;
}

engine::Template QuestLoader::LoadMonsterTemplates(std::string_view mobPath) {
    return Load(std::string(mobPath), "resources/mob", mobPath);
}

engine::Template QuestLoader::LoadAvatarEffectUITemplates(std::string_view avatarEffectPath) {
    return Load(std::string(avatarEffectPath), "ui/avatar", avatarEffectPath);
}

engine::Template QuestLoader::LoadAvatarEffectRenderTemplates(std::string_view avatarEffectPath) {
    return Load(std::string(avatarEffectPath) + "_Render", "effect/avatar", avatarEffectPath);
}
