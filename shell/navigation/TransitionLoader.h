#pragma once
// Loads screen descriptions from the resource folders by class, by asset name or by pop-up number, and keeps
// each loaded one in a cache list its caller owns (the router owns the page cache, the pop-up stack the
// window caches). A cached description is returned again on every request, so a description's data fields
// set by one opener are what its window binds.
//
//     auto* menu = TransitionLoader::GetTransition<SubPageGameMenuTransition>(&_subPages, "SubPages");

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "engine/assets/Resources.h"
#include "shell/navigation/PopupTransition.h"

class CommonPopupTransition;

using TransitionCache = std::vector<std::shared_ptr<PageTransition>>;

class TransitionLoader {
public:
    using Predicate = std::function<bool(const PageTransition&)>;

    // The one lookup: the first cache entry the predicate accepts, else the resource at `path` (added to
    // the cache when found). None when nothing is registered there; an entry or resource of another class
    // than T is a ResourceTypeError.
    template <class T>
    static std::shared_ptr<T> GetTransition(TransitionCache* cache, std::string_view path,
                                            const Predicate& accepts) {
        if (cache) {
            for (const auto& entry : *cache) {
                if (!accepts(*entry)) continue;
                if (auto typed = std::dynamic_pointer_cast<T>(entry)) return typed;
                // Bound first: clang warns of a typeid whose operand is an expression with effects.
                const PageTransition& found = *entry;
                throw engine::ResourceTypeError("cached " + std::string(path) + " is a " +
                                                PopupTransition::SimpleName(typeid(found)) + ", not a " +
                                                PopupTransition::SimpleTypeName<T>());
            }
        }
        auto loaded = engine::Resources::Load<T>(path);
        if (cache && loaded) cache->push_back(loaded);
        return loaded;
    }

    // By class: resourcePath + "/" + the class's simple name; only an entry of exactly class T matches.
    template <class T>
    static std::shared_ptr<T> GetTransition(TransitionCache* cache, std::string_view resourcePath) {
        return GetTransition<T>(cache, PathOf(resourcePath, PopupTransition::SimpleTypeName<T>()),
                                [](const PageTransition& entry) { return typeid(entry) == typeid(T); });
    }
    template <class T>
    static std::shared_ptr<T> GetPageTransition(TransitionCache* cache, std::string_view resourcePath) {
        return GetTransition<T>(cache, resourcePath);
    }
    template <class T>
    static std::shared_ptr<T> GetSubPageTransition(TransitionCache* cache, std::string_view resourcePath) {
        return GetTransition<T>(cache, resourcePath);
    }

    // By asset name, exact and case-sensitive.
    static std::shared_ptr<CommonSubPageTransition> GetCommonSubPageTransition(
        const std::string& transitionName, TransitionCache* cache, std::string_view resourcePath);
    // By number: the asset "PopupId" and the number padded to four digits.
    static std::shared_ptr<CommonPopupTransition> GetCommonPopupTransition(int ID, TransitionCache* cache,
                                                                           std::string_view resourcePath);

    static std::string PopupAssetName(int ID);
    static std::string PathOf(std::string_view resourcePath, std::string_view name);
};
