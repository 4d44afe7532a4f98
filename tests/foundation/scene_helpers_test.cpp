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
#include "foundation/NodeFactory.h"
#include "foundation/TransformExtension.h"

using namespace engine;

namespace {

TEST(TransformExtensionTest, ContainersAreEmptiedByTheEndOfTheFrame) {
    Scene scene;
    Transform* list = scene.CreateObject("list")->transform();
    TransformExtension::DestroyChildren(list);  // nothing to do
    const Template row("Row", {});
    for (int i = 0; i < 3; ++i) scene.CreateObject("made", list);
    GameObject* pooled = pool::Spawn(row, list);

    TransformExtension::DespawnChildren(list);
    EXPECT_FALSE(pool::IsSpawned(pooled));
    EXPECT_EQ(pool::IdleCount(row), 1);
    scene.Step(0.02f);
    EXPECT_EQ(list->childCount(), 0);  // what the pool did not hand out is destroyed instead

    for (int i = 0; i < 3; ++i) scene.CreateObject("cell", list);
    TransformExtension::DestroyChildren(list);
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
    factory->_template = Template("CurrencyView", [&](GameObject& root) {
        ++built;
        root.transform()->SetLocalPosition({1, 2, 0});
    });
    EXPECT_FALSE(factory->HasInstance());

    GameObject* first = factory->Instance();
    EXPECT_EQ(factory->Instance(), first);
    EXPECT_EQ(built, 1);
    EXPECT_EQ(first->transform()->parent(), holder->transform());
    EXPECT_EQ(first->transform()->localPosition(), (Vector3{1, 2, 0}));  // not kept at world coordinates

    factory->Destroy();
    EXPECT_FALSE(factory->HasInstance());
    GameObject* second = factory->Instance();
    EXPECT_NE(second, first);
    EXPECT_EQ(built, 2);

    // Destroyed from elsewhere, it is made again once it is gone.
    Object::Destroy(second);
    scene.Step(0.02f);
    EXPECT_FALSE(factory->HasInstance());
    factory->Instance();
    EXPECT_EQ(built, 3);

    factory->SetActive(false);
    EXPECT_FALSE(holder->activeSelf());
    EXPECT_EQ(factory->ReturnRectTransform(), nullptr);

    GameObject* eager = scene.CreateObject("eager");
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
    Screen::SetSize(1024, 768);
    object->AddComponent<Utils::CameraFov>();
    EXPECT_NEAR(camera->fieldOfView, 75.0916f, 1e-3);
    Screen::SetSize(640, 1136);
    EXPECT_NEAR(camera->fieldOfView, 122.4006f, 1e-3);
    Screen::SetSize(1920, 800);
    EXPECT_NEAR(camera->fieldOfView, 60, 1e-3);
    Object::DestroyImmediate(object);
    Screen::SetSize(1136, 640);  // no one listens any more
}

TEST(ImageExtensionTest, OnlyLeftAndRightPiecesComeFromOneSheet) {
    using Domain::Enums::ItemType;
    for (int i = 0; i <= static_cast<int>(ItemType::AccessoriesTop); ++i) {
        const auto type = static_cast<ItemType>(i);
        const bool pieces = type == ItemType::PantsLeft || type == ItemType::PantsRight ||
                            type == ItemType::ShoeLeft || type == ItemType::ShoeRight;
        EXPECT_EQ(ImageExtension::IsMultiSpriteResource(type), pieces) << i;
    }
}

}  // namespace
