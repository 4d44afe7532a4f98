// Scene-object helpers: emptying containers, the on-demand instance of a template, the camera's field of
// view for the reference screen, and the item types cut from one sheet.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/Screen.h"
#include "engine/pool/ObjectPool.h"
#include "foundation/CameraFov.h"
#include "foundation/ImageExtension.h"
#include "foundation/ImageResetPivotPosition.h"
#include "foundation/NodeFactory.h"
#include "foundation/TransformExtension.h"
#include "tests/support/UiScene.h"

using namespace engine;

namespace {

TEST(TransformExtensionTest, ContainersAreEmptiedByTheEndOfTheFrame) {
    Scene scene;
    Transform* list = scene.CreateObject("list")->transform();
    TransformExtension::DestroyChildren(list);  // nothing to do
    const Template row("Row", {});
    for (int i = 0; i < 3; ++i) scene.CreateObject("made", list);
    // The list now holds three plain objects and one from the pool, which DespawnChildren has to
    // treat differently.
    GameObject* pooled = pool::Spawn(row, list);

    TransformExtension::DespawnChildren(list);
    EXPECT_FALSE(pool::IsSpawned(pooled));
    // The pooled child is back in the pool within the call, before any scene step; the plain ones
    // go with the step below.
    EXPECT_EQ(pool::IdleCount(row), 1);
    scene.Step(0.02f);
    EXPECT_EQ(list->childCount(), 0);  // what the pool did not hand out is destroyed instead

    for (int i = 0; i < 3; ++i) scene.CreateObject("cell", list);
    TransformExtension::DestroyChildren(list);
    // Destruction waits for the end of the frame, so code that refills the list in the same frame
    // still counts the old children.
    EXPECT_EQ(list->childCount(), 3);
    scene.Step(0.02f);
    EXPECT_EQ(list->childCount(), 0);
}

TEST(NodeFactoryTest, OneInstanceUntilDestroyedThenANewOne) {
    Scene scene;
    int built = 0;
    GameObject* holder = scene.CreateObject("GoldTab");
    holder->transform()->SetPosition({5, 0, 0});
    auto* factory = holder->AddComponent<NodeFactory>();
    // The builder counts its runs, which tells a new instance from a reused one.
    factory->_template = Template("CurrencyView", [&](GameObject& root) {
        ++built;
        root.transform()->SetLocalPosition({1, 2, 0});
    });
    EXPECT_FALSE(factory->HasInstance());

    GameObject* first = factory->Instance();
    EXPECT_EQ(factory->Instance(), first);
    EXPECT_EQ(built, 1);
    EXPECT_EQ(first->transform()->parent(), holder->transform());
    // The holder stands at x = 5. Keeping the world position while attaching would have turned the
    // local position into (-4, 2, 0).
    EXPECT_EQ(first->transform()->localPosition(), (Vector3{1, 2, 0}));  // not kept at world coordinates

    factory->Destroy();
    // The factory forgets its instance at once, without waiting for a scene step, so the next
    // request builds a new one.
    EXPECT_FALSE(factory->HasInstance());
    GameObject* second = factory->Instance();
    EXPECT_NE(second, first);
    EXPECT_EQ(built, 2);

    // Destroyed from elsewhere, it is made again once it is gone.
    Object::Destroy(second);
    // Object::Destroy is carried out at the end of the frame, so the step has to come before the
    // question.
    scene.Step(0.02f);
    EXPECT_FALSE(factory->HasInstance());
    factory->Instance();
    EXPECT_EQ(built, 3);

    factory->SetActive(false);
    // SetActive switches the object that holds the factory.
    EXPECT_FALSE(holder->activeSelf());
    EXPECT_EQ(factory->ReturnRectTransform(), nullptr);

    GameObject* eager = scene.CreateObject("eager");
    // Switched off before the component is added, which puts off its wake and leaves time to set
    // CreateOnWake.
    eager->SetActive(false);
    auto* onWake = eager->AddComponent<NodeFactory>();
    onWake->CreateOnWake = true;
    EXPECT_FALSE(onWake->HasInstance());
    eager->SetActive(true);
    EXPECT_TRUE(onWake->HasInstance());
}

TEST(CameraFovTest, ReferenceWidthFitsOnNarrowerScreensOnly) {
    struct Case {
        int width, height;
        float fov;
    };
    // The field of view across the reference width is kept: tan(30°) × 1136/640 is about 1.025.
    // Divided by 4/3 that gives 0.769, whose arctangent doubled is 75.09 degrees. On a screen at
    // least as wide in shape the vertical 60 stays as it is.
    const Case cases[] = {
        {1920, 800, 60},         // wider than 1136:640
        {2272, 1280, 60},        // the same shape
        {1024, 768, 75.0916f},   // narrower: 4:3
        {640, 1136, 122.4006f},  // portrait
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.width << " x " << c.height);
        EXPECT_NEAR(Utils::CameraFov::GetFovY(1136, 640, 60, static_cast<float>(c.width),
                                              static_cast<float>(c.height)),
                    c.fov, 1e-3);
    }

    // The component adjusts at wake and again on each change of the screen, always from the first value.
    Screen::SetSize(1136, 640);
    Scene scene;
    GameObject* object = scene.CreateObject("Main Camera");
    auto* camera = object->AddComponent<Camera>();
    camera->orthographic = false;
    camera->fieldOfView = 60;
    // The screen is already narrow when the component is added, so the first check sees the
    // adjustment made at wake.
    Screen::SetSize(1024, 768);
    object->AddComponent<Utils::CameraFov>();
    EXPECT_NEAR(camera->fieldOfView, 75.0916f, 1e-3);
    Screen::SetSize(640, 1136);
    // Starting from the 75.09 set before, and not from 60, would give a larger angle here.
    EXPECT_NEAR(camera->fieldOfView, 122.4006f, 1e-3);
    Screen::SetSize(1920, 800);
    EXPECT_NEAR(camera->fieldOfView, 60, 1e-3);
    Object::DestroyImmediate(object);
    // A component still subscribed would be called here after its destruction.
    Screen::SetSize(1136, 640);  // no one listens any more
}

TEST(ImageResetPivotPositionTest, TheImageTurnsAroundTheSpritesPivot) {
    struct Case {
        Rect rect;
        Vector2 pivot;
        float pixelsPerUnit;
        Vector2 size, rectPivot;
    };
    // The size is the sprite's pixels × 100 / pixelsPerUnit, so 40 pixels at 50 give 80. The pivot
    // keeps its distance in sprite pixels: 0.25 of 40 is 10, and 10 of 80 gives 0.125. Above 100
    // pixels per unit it can leave the 0 to 1 range, as in the last row.
    const Case cases[] = {
        {{0, 0, 40, 20}, {0.5f, 0}, 100, {40, 20}, {0.5f, 0}},
        {{8, 8, 40, 20}, {0.25f, 0.75f}, 50, {80, 40}, {0.125f, 0.375f}},  // the pivot is in sprite pixels
        {{0, 0, 30, 60}, {1, 0.5f}, 200, {15, 30}, {2, 1}},
    };
    testsupport::UiScene ui;
    auto* canvas = ui.AddCanvas("Canvas");
    GameObject* object = ui.AddRect(canvas->transform(), "Harvest", {0, 0, 10, 10});
    auto* image = object->AddComponent<ui::Image>();
    auto* reset = object->AddComponent<ImageResetPivotPosition>();
    auto* rect = dynamic_cast<RectTransform*>(object->transform());
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << c.rect.width << " x " << c.rect.height << " at " << c.pixelsPerUnit);
        // Switched off in each round, so the object is active afterwards only if the call itself
        // showed it.
        object->SetActive(false);
        reset->SetImageResourceWithPivot(Sprite::Create(c.rect, c.pivot, c.pixelsPerUnit));
        EXPECT_TRUE(object->activeSelf());
        EXPECT_EQ(rect->sizeDelta, c.size);
        EXPECT_EQ(rect->pivot, c.rectPivot);
    }
    const auto shown = image->sprite();
    // A null sprite hides the object but leaves the image and the pivot of the last row untouched.
    reset->SetImageResourceWithPivot(nullptr);
    EXPECT_FALSE(object->activeSelf());
    EXPECT_EQ(image->sprite(), shown);
    EXPECT_EQ(rect->pivot, (Vector2{2, 1}));
}

TEST(ImageExtensionTest, OnlyLeftAndRightPiecesComeFromOneSheet) {
    using Domain::Enums::ItemType;
    // Walks the item types by number from 0 to AccessoriesTop, so a type numbered after that one
    // is not covered until this bound is moved.
    for (int i = 0; i <= static_cast<int>(ItemType::AccessoriesTop); ++i) {
        const auto type = static_cast<ItemType>(i);
        const bool pieces = type == ItemType::PantsLeft || type == ItemType::PantsRight ||
                            type == ItemType::ShoeLeft || type == ItemType::ShoeRight;
        EXPECT_EQ(ImageExtension::IsMultiSpriteResource(type), pieces) << i;
    }
}

}  // namespace
