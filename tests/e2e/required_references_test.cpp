// Every template the running client can make leaves no required reference unset: the templates of the
// shipped placeholder content, the page and window templates the game registers, the rooms' furniture, the
// tutorial's effects, the templates those hold in their required fields, and the shell scene itself. What a
// component requires it says where it registers with the component factory, so a new component or a new
// template is checked without touching this test.
#include <gtest/gtest.h>

#include <algorithm>
#include <iostream>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/assets/ComponentFactory.h"
#include "engine/assets/ContentBundle.h"
#include "engine/assets/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "shell/ContentBundleManager.h"
#include "shell/navigation/PageTransition.h"
#include "shell/navigation/ScreenAssets.h"
#include "tests/e2e/WorldRoad.h"
#include "tutorial/TutorialEffectTemplates.h"
#include "world/page/WorldEditorScripts.h"

namespace {

// Awaiting mends on another branch: references some template leaves unset today, each named until its mend
// is in; the list only ever shrinks, and is empty now.
const std::set<std::string> kAwaitingMends = {};

struct Finding {
    std::string where;  // the template and the object's path in it
    std::string what;   // "Type.field"
};

std::string PathIn(const engine::GameObject& object, const engine::GameObject& root) {
    std::string path = object.Name();
    for (const engine::Transform* up = object.transform()->parent(); up && up->gameObject() != &root;
         up = up->parent())
        path = up->gameObject()->Name() + "/" + path;
    return path;
}

// Walks a built tree: every component of a registered type names the required references it leaves
// unset, and hands out the templates its required fields hold.
class ReferenceCheck {
public:
    void CheckTree(const std::string& source, const engine::GameObject& root, bool followTemplates = true) {
        const auto types = engine::ComponentFactory::All();
        for (engine::Component* component : root.GetComponentsInChildren<engine::Component>(true)) {
            std::set<std::string> reported;
            for (const auto* type : types) {
                if (!type->Holds(*component)) continue;
                for (const std::string& field : type->UnsetRequired(*component)) {
                    const std::string what = type->name() + "." + field;
                    if (reported.insert(what).second)
                        findings.push_back({source + ": " + PathIn(*component->gameObject(), root), what});
                }
                if (!followTemplates) continue;
                for (const engine::Template& held : type->RequiredTemplates(*component))
                    pending.push_back(
                        {source + " > " + type->name() + " holds \"" + held.name() + "\"", held});
            }
        }
    }

    // Builds the template out of play (under an inactive holder, so nothing wakes) and checks it.
    void CheckTemplate(const std::string& source, const engine::Template& templ) {
        if (!templ || !built.insert(templ.Identity()).second) return;
        engine::GameObject* made = holder->scene()->Instantiate(templ, holder->transform());
        ASSERT_TRUE(made) << source;
        ++templates;
        CheckTree(source, *made);
        engine::Object::DestroyImmediate(made);
    }

    // The templates the checked ones hold, until none is new.
    void CheckHeld() {
        while (!pending.empty()) {
            auto next = pending.back();
            pending.pop_back();
            CheckTemplate(next.first, next.second);
        }
    }

    engine::GameObject* holder = nullptr;
    std::vector<Finding> findings;
    std::vector<std::pair<std::string, engine::Template>> pending;
    std::set<const void*> built;
    int templates = 0;
};

class RequiredReferencesTest : public e2etest::WorldRoadTest {};

TEST_F(RequiredReferencesTest, EveryTemplateTheClientMakesSetsWhatItsComponentsRequire) {
    // The player agrees to the download; then every bundle of the content is open.
    StartClient();
    AcceptTheDownload();
    if (HasFatalFailure()) return;
    ReachAllBundlesOpen();
    if (HasFatalFailure()) return;
    engine::Scene& scene = client->Scene();

    ReferenceCheck check;
    // The shell scene as the client built it.
    for (const auto& root : scene.roots()) check.CheckTree("scene", *root, false);

    check.holder = scene.CreateObject("ReferenceCheck");
    check.holder->SetActive(false);
    // Every template of the placeholder content.
    for (const std::string& bundleName : ContentBundleManager::ManifestAllContentBundles()) {
        const auto* loaded = ContentBundleManager::GetLoadedContentBundle(bundleName).first;
        ASSERT_TRUE(loaded && loaded->m_ContentBundle) << bundleName;
        for (const std::string& asset : loaded->m_ContentBundle->GetAllAssetNames()) {
            if (loaded->m_ContentBundle->KindOf(asset) != engine::AssetKind::Template) continue;
            check.CheckTemplate(bundleName + "/" + asset, loaded->m_ContentBundle->LoadTemplate(asset));
        }
    }
    // The pages and windows, and the rooms' furniture, the game makes in code.
    for (std::string_view folder :
         {ScreenFolders::Pages, ScreenFolders::SubPages, ScreenFolders::CommonPopups})
        for (const std::string& path : engine::Resources::PathsUnder(folder)) {
            std::shared_ptr<PageTransition> screen;
            try {
                screen = engine::Resources::Load<PageTransition>(path);
            } catch (const engine::ResourceTypeError&) {
                continue;  // not a screen description
            }
            if (screen) check.CheckTemplate(path, screen->PageTemplate());
        }
    for (const std::string& path : engine::Resources::PathsUnder(WorldEditorScripts::WorldTemplatesFolder))
        if (auto furniture = engine::Resources::Load<engine::Template>(path))
            check.CheckTemplate(path, *furniture);
    // The tutorial's effects.
    check.CheckTemplate("tutorial effect", TutorialEffectTemplates::CricleReveal());
    check.CheckTemplate("tutorial effect", TutorialEffectTemplates::PotHighlight());
    check.CheckTemplate("tutorial effect", TutorialEffectTemplates::PotHighlightBlink());
    check.CheckHeld();
    EXPECT_GT(check.templates, 50) << "the check built too few templates to mean anything";

    std::set<std::string> awaited;
    std::map<std::string, std::vector<std::string>> unexpected;  // what -> where
    for (const Finding& finding : check.findings) {
        if (kAwaitingMends.count(finding.what))
            awaited.insert(finding.what);
        else
            unexpected[finding.what].push_back(finding.where);
    }
    // What the awaited mends still leave unset, for the record of the run.
    for (const std::string& what : awaited) std::cout << "awaiting its mend: " << what << "\n";
    for (const auto& [what, where] : unexpected) {
        std::string places;
        for (size_t i = 0; i < where.size() && i < 5; ++i) places += "\n  " + where[i];
        if (where.size() > 5) places += "\n  ... and " + std::to_string(where.size() - 5) + " more";
        ADD_FAILURE() << what << " is required and left unset in" << places;
    }
}

}  // namespace
