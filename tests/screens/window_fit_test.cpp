// Every registered window, opened through the window stack as a player meets it, is laid out on the
// landscape screen (and, on the upright canvas, on the upright one too) and read for what a player would
// see wrong: a panel or button off the screen, a close (or confirm) control a tap cannot reach, a text
// whose lines do not fit its rectangle, two texts over one another, an inline picture a text names and
// has no sprite for, a picture slot left empty. The shipped placeholder content is downloaded and opened
// first, through loopback HTTP as the client fetches it, so every picture a view names resolves as in the
// client or shows as the empty box a player would see. Where a window scrolls, its list's viewport has to
// fit and its rows are left to the list.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "account/AccountSubPageTransitions.h"
#include "account/SettingSubPageTransitions.h"
#include "activities/CharacterSubPageTransitions.h"
#include "activities/CraftingQuestTransitions.h"
#include "activities/FishingConsumableTransitions.h"
#include "activities/FishingTransitions.h"
#include "activities/LogBookTransitions.h"
#include "activities/PlantingPotTransitions.h"
#include "activities/PlantingRewardTransitions.h"
#include "activities/TreasureRewardTransitions.h"
#include "activities/TutorialPlantingTransitions.h"
#include "engine/assets/ResourceListing.h"
#include "engine/assets/Resources.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/graphics/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "homes/HomeSubPageTransitions.h"
#include "homes/WorldBannerPictures.h"
#include "screens/SubPages/SubPageRegistrations.h"
#include "services/Registry.h"
#include "shell/ContentBundleManager.h"
#include "shell/SpriteLoader.h"
#include "shell/navigation/Popup.h"
#include "shell/navigation/PopupController.h"
#include "shell/navigation/ScreenAssets.h"
#include "shell/navigation/TransitionController.h"
#include "shell/navigation/Windows.h"
#include "shell/ui/Kit.h"
#include "shop/ShopSubPageTransitions.h"
#include "shop/WardrobeSubPageTransitions.h"
#include "social/ChatSubPageTransitions.h"
#include "social/SocialSubPageTransitions.h"
#include "startup/StartupPageTransitions.h"
#include "startup/StartupSubPageTransitions.h"
#include "tests/foundation/TempFolder.h"
#include "tests/screens/WindowSamples.h"
#include "tests/support/FrameClock.h"
#include "tests/support/LoopbackHttpServer.h"
#include "tests/support/PopupStackScene.h"
#include "tutorial/HeaderSubPageTransitions.h"
#include "tutorial/RewardTransitions.h"
#include "tutorial/TutorialSubPageTransitions.h"

namespace {

using engine::GameObject;
using engine::Rect;
using engine::RectTransform;
using engine::Vector2;
using engine::Vector2Int;

// ---- reading one window

struct Finding {
    std::string object;  // its path under the window
    std::string what;
};

std::string PathBelow(const GameObject& root, const GameObject& object) {
    std::vector<std::string> names;
    for (const engine::Transform* t = object.transform(); t && t != root.transform(); t = t->parent())
        names.push_back(t->gameObject()->Name());
    if (names.empty()) return root.Name();
    std::string path;
    for (auto it = names.rbegin(); it != names.rend(); ++it) path += (path.empty() ? "" : "/") + *it;
    return path;
}

// The rectangle on the screen, pixels from the lower left.
Rect ScreenRect(const engine::Component& c) {
    const auto* rect = dynamic_cast<const RectTransform*>(c.transform());
    if (!rect) return {};
    const auto corners = rect->GetWorldCorners();
    return Rect::MinMax(corners[0].x, corners[0].y, corners[2].x, corners[2].y);
}

std::string Describe(const Rect& r) {
    std::ostringstream s;
    s << "(" << std::lround(r.x) << "," << std::lround(r.y) << " " << std::lround(r.width) << "x"
      << std::lround(r.height) << ")";
    return s.str();
}

// Half a pixel of rounding either way is no fault.
bool Inside(const Rect& inner, const Rect& outer) {
    constexpr float slack = 0.5f;
    return inner.x >= outer.x - slack && inner.y >= outer.y - slack && inner.xMax() <= outer.xMax() + slack &&
           inner.yMax() <= outer.yMax() + slack;
}

bool IsUnder(const engine::Transform* t, const engine::Transform* ancestor) {
    for (; t; t = t->parent())
        if (t == ancestor) return true;
    return false;
}

// The alpha the canvas groups above leave, 0 when one hides everything under it.
float GroupAlpha(const GameObject& object) {
    float alpha = 1;
    for (const engine::Transform* t = object.transform(); t; t = t->parent())
        if (auto* group = t->gameObject()->GetComponent<engine::ui::CanvasGroup>(); group && group->enabled())
            alpha *= group->alpha();
    return alpha;
}

bool Shows(const engine::ui::Graphic& g) {
    return g.isActiveAndEnabled() && g.color().a > 0.01f && GroupAlpha(*g.gameObject()) > 0.01f;
}

// Where a text's laid-out lines are drawn on the screen: each line's box, in pixels from the lower left.
std::vector<Rect> DrawnLines(const engine::ui::Text& text) {
    const auto& layout = text.layout();
    const Rect rect = ScreenRect(text);
    std::vector<Rect> boxes;
    const int shown = layout.visibleLineCount();
    for (int i = 0; i < static_cast<int>(layout.lines().size()) && i < shown; ++i) {
        const auto& line = layout.lines()[i];
        if (line.width <= 0) continue;
        const float top = rect.yMax() - static_cast<float>(layout.blockTop() + line.top);
        boxes.push_back(Rect::MinMax(rect.x + line.x, top - line.height, rect.x + line.x + line.width, top));
    }
    return boxes;
}

// The rows of a scrolling list are the list's to place; only the viewport is the window's.
struct Scrolling {
    std::vector<const engine::Transform*> contents;
    bool InList(const GameObject& o) const {
        return std::any_of(contents.begin(), contents.end(),
                           [&](const engine::Transform* c) { return IsUnder(o.transform(), c); });
    }
};

bool NameLike(const std::string& name, std::initializer_list<std::string_view> words) {
    std::string lower = name;
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return std::tolower(c); });
    return std::any_of(words.begin(), words.end(),
                       [&](std::string_view w) { return lower.find(w) != std::string::npos; });
}

// Whether a tap in the middle of `button` reaches it: on the screen, switched on, and the topmost thing hit
// there is the button or something on it.
std::optional<std::string> WhyNotTappable(const engine::ui::Button& button, const Rect& screen,
                                          const engine::ui::EventSystem& events) {
    const Rect r = ScreenRect(button);
    if (!button.gameObject()->activeInHierarchy()) return "is hidden";
    if (!button.IsInteractable()) return "is switched off";
    if (!Inside(r, screen)) return "lies off the screen " + Describe(r);
    const auto hits = events.RaycastAll(r.center());
    if (hits.empty()) return "takes no tap";
    const GameObject* top = hits.front().gameObject.Get();
    if (!top || !IsUnder(top->transform(), button.transform()))
        return "is covered by " + (top ? top->Name() : std::string("nothing"));
    return std::nullopt;
}

std::vector<Finding> Inspect(GameObject& root, Vector2Int size, const engine::ui::EventSystem& events,
                             bool lookForExit, bool lookForPictures) {
    std::vector<Finding> found;
    const Rect screen(0, 0, static_cast<float>(size.x), static_cast<float>(size.y));
    auto note = [&](const GameObject& o, std::string what) {
        found.push_back({PathBelow(root, o), std::move(what)});
    };

    Scrolling scrolling;
    for (auto* scroll : root.GetComponentsInChildren<engine::ui::ScrollRect>()) {
        if (scroll->content) scrolling.contents.push_back(scroll->content.Get());
        const engine::Component& port = scroll->viewport
                                            ? static_cast<const engine::Component&>(*scroll->viewport)
                                            : static_cast<const engine::Component&>(*scroll);
        if (!Inside(ScreenRect(port), screen))
            note(*port.gameObject(), "its list's viewport lies off the screen " + Describe(ScreenRect(port)));
    }

    if (auto* panel = root.transform()->Find("Panel"); panel && panel->gameObject()->activeInHierarchy()) {
        const Rect r = ScreenRect(*panel);
        if (!Inside(r, screen)) note(*panel->gameObject(), "the panel lies off the screen " + Describe(r));
    }

    std::vector<engine::ui::Button*> closes, confirms;
    for (auto* button : root.GetComponentsInChildren<engine::ui::Button>()) {
        const GameObject& o = *button->gameObject();
        if (scrolling.InList(o)) continue;
        const Rect r = ScreenRect(*button);
        if (!Inside(r, screen)) note(o, "the button lies off the screen " + Describe(r));
        // A face made from a shared button template goes by the name of the holder it was put in.
        const std::string& name = (o.Name() == "PrimaryButton" || o.Name() == "SecondaryButton") && o.parent()
                                      ? o.parent()->Name()
                                      : o.Name();
        if (NameLike(name, {"close"}))
            closes.push_back(button);
        else if (NameLike(name, {"yes", "ok", "confirm", "continue", "next", "accept", "complete", "claim",
                                 "collect", "cancel", "update", "buttonno"}))
            confirms.push_back(button);
    }
    // Any one way out that a tap reaches will do.
    const auto& exits = closes.empty() ? confirms : closes;
    if (!lookForExit) {
    } else if (exits.empty()) {
        note(root, "has no close or confirm control showing");
    } else {
        std::vector<Finding> why;
        bool reachable = false;
        for (auto* b : exits) {
            if (auto reason = WhyNotTappable(*b, screen, events))
                why.push_back({PathBelow(root, *b->gameObject()), *reason});
            else
                reachable = true;
        }
        if (!reachable)
            for (auto& w : why)
                found.push_back(
                    {w.object, (closes.empty() ? "the confirm control " : "the close control ") + w.what});
    }

    struct Drawn {
        const engine::ui::Text* text;
        std::vector<Rect> lines;
    };
    std::vector<Drawn> drawn;
    for (auto* text : root.GetComponentsInChildren<engine::ui::Text>()) {
        if (text->text().empty() || !Shows(*text)) continue;
        const GameObject& o = *text->gameObject();
        const auto& layout = text->layout();
        const float scale = text->pixelsPerUnit();
        const auto& extents = layout.settings().extents;
        const int widthPixels = static_cast<int>(std::lround(extents.x * scale));
        const int heightPixels = static_cast<int>(std::lround(extents.y * scale));
        const int lines = static_cast<int>(layout.lines().size());
        const std::string quoted = "\"" + text->text().substr(0, 40) + "\"";
        if (layout.visibleLineCount() < lines) {
            note(o, quoted + " shows " + std::to_string(layout.visibleLineCount()) + " of its " +
                        std::to_string(lines) + " lines");
        } else if (layout.blockTop() + layout.heightPixels() > heightPixels + 1 &&
                   text->verticalOverflow() == engine::ui::VerticalWrapMode::Overflow) {
            note(o, quoted + " runs past its bottom edge");
        }
        for (const auto& line : layout.lines()) {
            if (line.x < -1 || line.x + line.width > widthPixels + 1) {
                note(o, quoted + " runs past its side (" + std::to_string(line.width) + " of " +
                            std::to_string(widthPixels) + " pixels)");
                break;
            }
        }
        for (const auto& c : layout.chars()) {
            if (c.sprite >= 0 && c.advance == 0) {
                note(o, quoted + " names inline picture " + std::to_string(c.sprite) + ", which it has not");
                break;
            }
        }
        if (!scrolling.InList(o)) {
            const Rect r = ScreenRect(*text);
            auto boxes = DrawnLines(*text);
            for (const auto& b : boxes) {
                if (!Inside(b, screen)) {
                    note(o, quoted + " is drawn off the screen " + Describe(b));
                    break;
                }
            }
            (void)r;
            drawn.push_back({text, std::move(boxes)});
        }
    }
    // Two texts over one another: a line of one crossing a line of the other by more than a rounding.
    auto crosses = [](const Rect& a, const Rect& b) {
        const float w = std::min(a.xMax(), b.xMax()) - std::max(a.x, b.x);
        const float h = std::min(a.yMax(), b.yMax()) - std::max(a.y, b.y);
        return w > 2 && h > 2;
    };
    // A copy of the same words a few pixels off (an outline drawn as offset copies, a lit copy laid over
    // the plain one) reads as one text, not two.
    auto copies = [](const Drawn& a, const Drawn& b) {
        if (a.text->text() != b.text->text() || a.lines.size() != b.lines.size()) return false;
        for (size_t k = 0; k < a.lines.size(); ++k)
            if (std::abs(a.lines[k].x - b.lines[k].x) > 6 || std::abs(a.lines[k].y - b.lines[k].y) > 6)
                return false;
        return true;
    };
    for (size_t i = 0; i < drawn.size(); ++i)
        for (size_t j = i + 1; j < drawn.size(); ++j) {
            if (copies(drawn[i], drawn[j])) continue;
            bool over = false;
            for (const auto& a : drawn[i].lines)
                for (const auto& b : drawn[j].lines) over = over || crosses(a, b);
            if (over)
                note(*drawn[i].text->gameObject(), "\"" + drawn[i].text->text().substr(0, 30) +
                                                       "\" is drawn over " +
                                                       PathBelow(root, *drawn[j].text->gameObject()) + " \"" +
                                                       drawn[j].text->text().substr(0, 30) + "\"");
        }
    // A picture slot (one that keeps its sprite's proportions) left without its sprite: the content lacks
    // the picture the view named, and the player sees an empty box.
    if (lookForPictures)
        for (auto* image : root.GetComponentsInChildren<engine::ui::Image>())
            if (image->preserveAspect && !image->sprite() && Shows(*image))
                note(*image->gameObject(), "shows no picture: an empty box " + Describe(ScreenRect(*image)));
    return found;
}

// ---- every registered window

constexpr std::string_view Folder = testsupport::PopupStackScene::Folder;

void RegisterEveryWindow() {
    using namespace PageTransitions::SubPage;
    RegisterStartupSubPages(Folder);
    RegisterAccountSubPages(Folder);
    RegisterSettingSubPages(Folder);
    RegisterShopSubPages(Folder);
    RegisterSocialSubPages(Folder);
    RegisterRewardSubPages(Folder);
    RegisterHeaderSubPages(Folder);
    RegisterTreasureRewardSubPages(Folder);
    RegisterPlantingPotSubPages(Folder);
    RegisterCharacterSubPages(Folder);
    RegisterTutorialPlantingSubPages(Folder);
    RegisterTutorialSubPages(Folder);
    RegisterHomeSubPages(Folder);
    RegisterChatSubPages(Folder);
    RegisterFishingSubPages(Folder);
    RegisterFishingConsumableSubPages(Folder);
    RegisterWardrobeSubPages(Folder);
    RegisterLogBookSubPages(Folder);
    RegisterCraftingQuestSubPages(Folder);
}

struct RoutineHost : engine::Component {};

class WindowFitTest : public ::testing::Test, protected testsupport::PopupStackScene {
protected:
    void SetUp() override {
        ContentBundleManager::ResetForTesting();
        SpriteLoader::ResetForTesting();
        server.ServeFolder(std::filesystem::path(QM_CONTENT_DIR) / "files");
        services::Configuration config;
        config.DataFolder = temp.Path() / "data";
        config.ContentStore = server.Url("/");
        services::Registry::StartRecording(config);
        auto* host = scene.CreateObject("ContentHost")->AddComponent<RoutineHost>();
        auto setUp = host->StartRoutine(ContentBundleManager::InitializeIfNeeded(""));
        ASSERT_TRUE(testsupport::StepUntil(scene, [&] { return !setUp.IsRunning(); }));
        ASSERT_TRUE(ContentBundleManager::HasManifest()) << "no content at " << QM_CONTENT_DIR;
        bool done = false;
        std::string error;
        auto batch = ContentBundleManager::OnDownloadAssets(ContentBundleManager::ManifestAllContentBundles())
                         .Subscribe([](const engine::rx::Unit&) {},
                                    [&](std::exception_ptr e) { error = engine::DescribeError(e) + " "; },
                                    [&] { done = true; });
        ASSERT_TRUE(testsupport::StepUntil(scene, [&] { return done || !error.empty(); }));
        batch.Dispose();
        ASSERT_TRUE(done) << error;
        // The pictures the client builds in rather than downloads.
        WorldBannerPictures::Register();
        events = scene.CreateObject("EventSystem")->AddComponent<engine::ui::EventSystem>();
        RegisterEveryWindow();
        samples = std::make_unique<windowsamples::Samples>(scene);
        Frames(1);
    }
    void TearDown() override {
        engine::Screen::SetSize(1136, 640);
        samples.reset();
        for (const auto& path : engine::RegisteredPathsIn(Folder)) engine::Resources::Unregister(path);
        SpriteLoader::ResetForTesting();
        ContentBundleManager::ResetForTesting();
        services::Registry::Stop();
    }
    std::vector<std::string> Open() const {
        std::vector<std::string> names;
        for (const auto& entry : controller->PopupList()) names.push_back(entry.PopupTransition->AssetName());
        return names;
    }
    testing_support::TempFolder temp;
    testsupport::LoopbackHttpServer server;
    std::unique_ptr<windowsamples::Samples> samples;

    std::optional<std::vector<std::string>> Check(const std::string& name,
                                                  const std::function<void(PopupTransition&)>& give);
};

std::string NameOf(const std::string& path) {
    return path.substr(path.rfind('/') + 1);
}

// Opens the window of that name with `give`'s data, reads it at each size its canvas is drawn for and
// closes it again; none when the name is no window.
std::optional<std::vector<std::string>> WindowFitTest::Check(
    const std::string& name, const std::function<void(PopupTransition&)>& give) {
    std::shared_ptr<CommonSubPageTransition> screen;
    try {
        screen = TransitionLoader::GetCommonSubPageTransition(name, &controller->SubPageTransitions,
                                                              std::string(Folder));
    } catch (const engine::ResourceTypeError&) {
        return std::nullopt;  // a numbered pop-up or another kind of asset
    }
    if (!screen) return std::nullopt;
    give(*screen);
    std::vector<std::string> findings;
    TransitionController::Instance()->Transition(screen);
    const bool opened = testsupport::StepUntil(scene, [&] {
        return !Open().empty() && Open().back() == name &&
               !TransitionController::Instance()->IsOpeningPopups();
    });
    if (opened) {
        Frames(8);  // opening animations and routines that fill the window after the first frame
        GameObject* window = screen->PageInstance();
        auto* popup = window ? window->GetComponent<Popup>() : nullptr;
        const auto* canvas = popup ? popup->PopupCanvas() : nullptr;
        std::vector<Vector2Int> sizes{{1136, 640}};
        if (canvas && canvas->referenceResolution.y > canvas->referenceResolution.x)
            sizes.push_back({720, 1280});
        for (const auto size : sizes) {
            engine::Screen::SetSize(size.x, size.y);
            engine::ui::Canvas::ForceUpdateCanvases();
            Frames(1);
            engine::ui::Canvas::ForceUpdateCanvases();
            for (const auto& f : Inspect(*window, size, *events, !windowsamples::ExitByDesign(name),
                                         !windowsamples::PictureOnlyFromData(name)))
                findings.push_back(std::to_string(size.x) + "x" + std::to_string(size.y) + " " + f.object +
                                   ": " + f.what);
        }
        engine::Screen::SetSize(1136, 640);
    } else {
        findings.push_back("did not open");
    }
    while (!Open().empty()) {
        controller->CloseStartAsRoutine();
        Frames(4);
    }
    Frames(2);
    return findings;
}

TEST_F(WindowFitTest, EveryRegisteredWindowFitsTheScreenAndEveryTextItsBox) {
    const auto paths = engine::RegisteredPathsIn(Folder);
    ASSERT_GT(paths.size(), 100u) << "the windows were not registered";
    std::map<std::string, std::vector<std::string>> report;  // screen → findings
    int checked = 0;
    for (const auto& path : paths) {
        const std::string name = NameOf(path);
        if (windowsamples::Skipped(name)) continue;
        auto findings = Check(name, [&](PopupTransition& screen) { samples->Give(name, screen); });
        if (!findings) continue;
        ++checked;
        if (!findings->empty()) report[name] = std::move(*findings);
    }
    std::string text;
    for (const auto& [screen, findings] : report) {
        text += screen + "\n";
        for (const auto& f : findings) text += "    " + f + "\n";
    }
    std::printf("%d windows checked\n", checked);
    EXPECT_TRUE(text.empty()) << text;
}

// The picture check on the real road: a catch whose fish the content does not draw leaves the reward
// window's picture an empty box, and the check names it; the carp, which the content has, passes.
TEST_F(WindowFitTest, APictureTheContentLacksIsAnEmptyBoxTheCheckNames) {
    const std::string name = PopupTransition::SimpleTypeName<SubPageFishingRewardShowTransition>();
    auto open = [&](const std::string& path) {
        auto fish = windowsamples::Carp();
        fish.set_fish_path(path);
        return Check(name, [&](PopupTransition& screen) {
            static_cast<SubPageFishingRewardShowTransition&>(screen).BindData(std::optional<::Fish>(fish));
        });
    };
    const auto missing = open("Fish_Pike");
    ASSERT_TRUE(missing);
    ASSERT_EQ(missing->size(), 2u) << ::testing::PrintToString(*missing);  // on both canvases
    for (const auto& finding : *missing)
        EXPECT_NE(finding.find("imageFishIcon: shows no picture"), std::string::npos) << finding;
    const auto drawn = open("Fish_Carp");
    ASSERT_TRUE(drawn);
    EXPECT_TRUE(drawn->empty()) << ::testing::PrintToString(*drawn);
}

}  // namespace
