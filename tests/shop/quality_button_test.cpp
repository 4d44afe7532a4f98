#include <gtest/gtest.h>

#include "engine/core/Scene.h"
#include "shell/ui/QualityButton.h"
#include "world/GameController.h"

namespace {

// Two steppers side by side, stepped on a fixed frame of 0.04 s.
class QualityButtonTest : public ::testing::Test {
protected:
    void SetUp() override {
        GameController::Instance();
        plus = Make("Plus", plusClicks);
        minus = Make("Minus", minusClicks);
    }
    QualityButton* Make(const char* name, int& clicks) {
        auto* button = scene.CreateObject(name)->AddComponent<QualityButton>();
        button->OnClickEvent().Subscribe([&clicks](const engine::rx::Unit&) { ++clicks; }).AddTo(button);
        return button;
    }
    void Hold(float seconds) {
        for (int i = 0; i < static_cast<int>(seconds / Step + 0.5f); ++i) scene.Step(Step);
    }

    static constexpr float Step = 0.04f;
    engine::Scene scene;
    QualityButton* plus = nullptr;
    QualityButton* minus = nullptr;
    int plusClicks = 0;
    int minusClicks = 0;
};

TEST_F(QualityButtonTest, ATapClicksOnceOnRelease) {
    plus->Press();
    Hold(0.3f);
    EXPECT_EQ(plusClicks, 0);
    plus->Release();
    EXPECT_EQ(plusClicks, 1);
}

TEST_F(QualityButtonTest, AHoldRepeatsEachTimeMoreThanAStepHasGatheredAndReleasesSilently) {
    plus->Press();
    Hold(1.0f);
    // Held from the frame ending at 0.72 s; the seven frames after it gather 0.04 each and click on passing
    // 0.1: at the third and the sixth.
    EXPECT_TRUE(plus->held);
    EXPECT_EQ(plusClicks, 2);
    plus->Release();
    EXPECT_EQ(plusClicks, 2);
    EXPECT_FALSE(plus->held);
    Hold(0.5f);
    EXPECT_EQ(plusClicks, 2);
}

TEST_F(QualityButtonTest, ADragOrAnotherPressInBetweenTakesTheClickAway) {
    plus->Press();
    plus->Drag();
    plus->Release();
    EXPECT_EQ(plusClicks, 0);

    // Pressed on one, released over the other: the other was never pressed, and this one's token is gone.
    plus->Press();
    minus->Release();
    EXPECT_EQ(minusClicks, 0);
    minus->Press();
    plus->Release();
    EXPECT_EQ(plusClicks, 0);
}

TEST_F(QualityButtonTest, LeavingTheAreaCancelsTheHoldToCome) {
    plus->Press();
    Hold(0.3f);
    plus->Exit();
    Hold(1.0f);
    EXPECT_FALSE(plus->held);
    EXPECT_EQ(plusClicks, 0);
}

}  // namespace
