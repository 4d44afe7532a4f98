// The input field edited through scripted keyboard events (typed and pasted text, composition, editing
// keys): the value stream, the character limit, single- and multi-line Return, the end of editing with its
// reason, the size-changed event as lines are added, read-only and non-interactable fields, and the
// simulated phone keyboard.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/backend/sdl/OffscreenRenderer.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Font.h"
#include "engine/ui/InputField.h"
#include "engine/ui/KeyboardInput.h"
#include "engine/ui/SimulatedKeyboard.h"
#include "engine/ui/Text.h"
#include "engine/ui/TouchScreenKeyboard.h"
#include "engine/ui/UiTextOptions.h"
#include "tests/support/PixelScene.h"
#include "tests/support/UiScene.h"

using namespace engine;
using namespace engine::ui;

namespace {

void Key(Key key, unsigned modifiers = KeyModifier::kNone) {
    KeyboardInput::PushKeyDown({key, modifiers, false});
}

struct InputFieldTest : ::testing::Test {
    Scene scene;
    InputField* field = nullptr;
    Text* shown = nullptr;
    Text* hint = nullptr;
    std::vector<std::string> values;
    std::vector<EndEditEvent> ends;
    std::vector<BeginEditReason> begins;
    std::vector<Vector2> sizes;
    std::vector<rx::Disposable> subscriptions;

    void SetUp() override {
        KeyboardInput::Reset();
        TouchScreenKeyboard::SetHeight(0);
        GameObject* root = scene.CreateObject("Canvas");
        root->AddComponent<Canvas>();
        GameObject* o = scene.CreateObject("MessageInput", root->transform());
        o->MakeRect()->sizeDelta = {300, 40};
        GameObject* textObject = scene.CreateObject("Text", o->transform());
        shown = textObject->AddComponent<Text>();
        shown->rectTransform()->sizeDelta = {300, 40};
        GameObject* placeholderObject = scene.CreateObject("Placeholder", o->transform());
        hint = placeholderObject->AddComponent<Text>();
        hint->SetText("Text message here");
        field = o->AddComponent<InputField>();
        field->textComponent = shown;
        field->placeholder = hint;
        subscriptions.push_back(
            field->OnValueChanged().Subscribe([this](const std::string& v) { values.push_back(v); }));
        subscriptions.push_back(
            field->OnEndEdit().Subscribe([this](const EndEditEvent& e) { ends.push_back(e); }));
        subscriptions.push_back(
            field->OnBeginEdit().Subscribe([this](BeginEditReason r) { begins.push_back(r); }));
        subscriptions.push_back(field->OnSizeChanged().Subscribe([this](Vector2 s) { sizes.push_back(s); }));
        scene.Step(0.016f);
    }
    void TearDown() override {
        for (auto& s : subscriptions) s.Dispose();
        TouchScreenKeyboard::SetSimulateMobileDefault(false);
        TouchScreenKeyboard::SetSimulatedHeight(260);
    }
};

TEST_F(InputFieldTest, TypedPastedAndDeletedTextEditsAtTheCaret) {
    field->ActivateInputField();
    ASSERT_TRUE(field->isFocused());
    EXPECT_EQ(begins, std::vector<BeginEditReason>{BeginEditReason::ProgrammaticSelect});
    EXPECT_TRUE(KeyboardInput::textInputActive());
    EXPECT_TRUE(hint->enabled());

    KeyboardInput::PushText("Hello");
    Key(Key::Left);
    Key(Key::Left);
    KeyboardInput::PushText("XY");
    EXPECT_EQ(field->text(), "HelXYlo");
    Key(Key::Backspace);
    Key(Key::Delete);
    EXPECT_EQ(field->text(), "HelXo");
    EXPECT_EQ(field->caretPosition(), 4u);
    EXPECT_EQ(shown->text(), "HelXo");
    EXPECT_FALSE(hint->enabled());

    // Shift+Home selects back to the start; copy, then type over the selection; paste at the end.
    Key(Key::Home, KeyModifier::kShift);
    Key(Key::C, KeyModifier::kControl);
    KeyboardInput::PushText("ロー");
    Key(Key::End);
    Key(Key::V, KeyModifier::kControl);
    EXPECT_EQ(field->text(), "ローoHelX");
    Key(Key::A, KeyModifier::kControl);
    Key(Key::X, KeyModifier::kControl);
    EXPECT_EQ(field->text(), "");
    EXPECT_EQ(KeyboardInput::GetClipboardText(), "ローoHelX");

    // The input method's composition shows in place but is not the text until it is committed.
    KeyboardInput::PushEditing({"でぃ", 2, 0});
    EXPECT_EQ(field->text(), "");
    EXPECT_EQ(shown->text(), "でぃ");
    KeyboardInput::PushText("ディ");
    EXPECT_EQ(field->text(), "ディ");
    EXPECT_EQ(shown->text(), "ディ");

    // Markup a player types shows as typed.
    KeyboardInput::PushText("<b>x</b>");
    EXPECT_FALSE(shown->supportRichText());

    const std::vector<std::string> expected = {"Hello",     "HelXYlo", "HelXlo", "HelXo",       "ローo",
                                               "ローoHelX", "",        "ディ",   "ディ<b>x</b>"};
    EXPECT_EQ(values, expected);
}

TEST_F(InputFieldTest, TheCharacterLimitCutsTypedPastedAndSetText) {
    field->SetCharacterLimit(5);
    field->ActivateInputField();
    KeyboardInput::PushText("abcdefg");
    EXPECT_EQ(field->text(), "abcde");
    KeyboardInput::PushText("z");
    EXPECT_EQ(field->text(), "abcde");
    Key(Key::Backspace);
    KeyboardInput::SetClipboardText("ローディング");
    Key(Key::V, KeyModifier::kControl);
    EXPECT_EQ(field->text(), "abcdロ");
    field->SetText("1234567");
    EXPECT_EQ(field->text(), "12345");
    EXPECT_EQ(values, (std::vector<std::string>{"abcde", "abcd", "abcdロ", "12345"}));
}

TEST_F(InputFieldTest, ReturnEndsASingleLineAndAddsALineToAMultiLineField) {
    field->ActivateInputField();
    KeyboardInput::PushText("one\ntwo");
    EXPECT_EQ(field->text(), "onetwo");  // a single line takes no line feed
    Key(Key::Return);
    EXPECT_FALSE(field->isFocused());
    ASSERT_EQ(ends.size(), 1u);
    EXPECT_EQ(ends[0].text, "onetwo");
    EXPECT_EQ(ends[0].reason, EndEditReason::KeyboardDone);
    EXPECT_FALSE(KeyboardInput::textInputActive());
    KeyboardInput::PushText("ignored");
    EXPECT_EQ(field->text(), "onetwo");

    field->lineType = LineType::MultiLineNewline;
    field->SetText("");
    sizes.clear();
    field->ActivateInputField();
    const float oneLine = shown->layout().settings().fonts.at(0)->Metrics(14, false).lineSkip;
    KeyboardInput::PushText("first");
    Key(Key::Return);
    KeyboardInput::PushText("second");
    EXPECT_EQ(field->text(), "first\nsecond");
    // The height grew from nothing to one line, then to two as Return opened the second line.
    ASSERT_EQ(sizes.size(), 2u);
    EXPECT_FLOAT_EQ(sizes[0].y, oneLine);
    EXPECT_FLOAT_EQ(sizes[1].y, 2 * oneLine);
    EXPECT_FLOAT_EQ(sizes[1].x, 300);
    Key(Key::Up);
    EXPECT_EQ(field->caretPosition(), 5u);
    Key(Key::Escape);
    EXPECT_EQ(ends.back().reason, EndEditReason::KeyboardCancel);
    field->ActivateInputField();
    field->DeactivateInputField();
    EXPECT_EQ(ends.back().reason, EndEditReason::ProgrammaticDeselect);
}

// The fonts are looked for (fontconfig's set-up, milliseconds) when a text is first laid out: a field
// nobody has typed in, as the chat's is in every scene at start-up, lays out nothing frame after frame, and
// still reports its first line once something is typed. A missing fallback font makes the look-up show in
// the engine's error log.
TEST(InputFieldFontsTest, AnEmptyFieldLooksForNoFontsUntilSomethingIsTyped) {
    KeyboardInput::Reset();
    const FontSettings kept = Fonts::Settings();
    FontSettings settings = kept;
    settings.fallbackFont = "/no/such/folder/fallback.ttf";
    Fonts::Configure(settings);
    std::vector<std::string> errors;
    LogHook previous = SetErrorLogHook([&errors](std::string_view m) { errors.emplace_back(m); });

    Scene scene;
    GameObject* root = scene.CreateObject("Canvas");
    root->AddComponent<Canvas>();
    GameObject* o = scene.CreateObject("MessageInput", root->transform());
    o->MakeRect()->sizeDelta = {300, 40};
    auto* shown = scene.CreateObject("Text", o->transform())->AddComponent<Text>();
    shown->rectTransform()->sizeDelta = {300, 40};
    auto* hint = scene.CreateObject("Placeholder", o->transform())->AddComponent<Text>();
    hint->SetText("Text message here");
    auto* field = o->AddComponent<InputField>();
    field->textComponent = shown;
    field->placeholder = hint;
    std::vector<Vector2> sizes;
    rx::Disposable watch = field->OnSizeChanged().Subscribe([&sizes](Vector2 s) { sizes.push_back(s); });
    for (int i = 0; i < 3; ++i) scene.Step(0.016f);
    field->SetText("");
    scene.Step(0.016f);
    EXPECT_TRUE(errors.empty()) << "the fonts were looked for before anything was typed";

    field->ActivateInputField();
    KeyboardInput::PushText("hello");
    scene.Step(0.016f);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("fallback"), std::string::npos) << errors[0];
    ASSERT_EQ(sizes.size(), 1u);
    EXPECT_GT(sizes[0].y, 0);
    field->DeactivateInputField();
    watch.Dispose();
    SetErrorLogHook(std::move(previous));
    Fonts::Configure(kept);
}

TEST_F(InputFieldTest, ReadOnlyAndNonInteractableFieldsTakeNoEdits) {
    field->SetText("locked");
    values.clear();
    field->readOnly = true;
    field->ActivateInputField();
    EXPECT_TRUE(field->isFocused());
    KeyboardInput::PushText("x");
    Key(Key::Backspace);
    Key(Key::C, KeyModifier::kControl);  // the whole text is selected on focus, and may be copied
    EXPECT_EQ(field->text(), "locked");
    EXPECT_EQ(KeyboardInput::GetClipboardText(), "locked");
    field->DeactivateInputField();

    field->readOnly = false;
    field->SetInteractable(false);
    field->ActivateInputField();
    EXPECT_FALSE(field->isFocused());
    KeyboardInput::PushText("x");
    EXPECT_EQ(field->text(), "locked");
    EXPECT_TRUE(values.empty());
}

TEST_F(InputFieldTest, ASimulatedPhoneKeyboardShowsWhileEditing) {
    std::vector<float> heights;
    auto sub = TouchScreenKeyboard::Height().Subscribe([&](float h) { heights.push_back(h); });
    field->ActivateInputField();
    field->DeactivateInputField();
    EXPECT_EQ(heights, std::vector<float>{0});  // a desktop field shows none

    // The executable's --simulate-mobile sets the default of every new field.
    const char* argv[] = {"quillmoor", "--simulate-mobile", "--keyboard-height", "300"};
    UiTextOptions options;
    std::string error;
    for (int i = 1; i < 4; ++i) {
        ASSERT_EQ(ParseUiTextOption(4, const_cast<char**>(argv), i, options, error), OptionParse::Taken);
    }
    options.fonts = Fonts::Settings();
    ApplyUiTextOptions(options);
    GameObject* other = scene.CreateObject("Other", field->transform()->parent());
    auto* phone = other->AddComponent<InputField>();
    EXPECT_TRUE(phone->simulateMobile);
    phone->ActivateInputField();
    EXPECT_EQ(TouchScreenKeyboard::height(), 300);
    phone->DeactivateInputField(EndEditReason::KeyboardDone);
    EXPECT_EQ(heights, (std::vector<float>{0, 300, 0}));
    // A field may still turn it off for itself.
    field->simulateMobile = false;
    field->ActivateInputField();
    EXPECT_EQ(TouchScreenKeyboard::height(), 0);
    sub.Dispose();

    for (const char* bad : {"-1", "tall", "1e9"}) {
        const char* args[] = {"quillmoor", "--keyboard-height", bad};
        int i = 1;
        EXPECT_EQ(ParseUiTextOption(3, const_cast<char**>(args), i, options, error), OptionParse::Invalid)
            << bad;
    }
}

}  // namespace

namespace {

// Focus through the pointer: a tap on the field edits it from the tapped character, a tap elsewhere ends
// the editing as the user's deselection.
TEST(InputFieldPointerTest, ATapFocusesAtTheTappedCharacterAndATapElsewhereEndsEditing) {
    KeyboardInput::Reset();
    testsupport::UiScene ui(400, 300);
    Canvas* canvas = ui.AddCanvas("Canvas");
    ui.AddImage(canvas->transform(), "Elsewhere", {20, 20, 100, 40});
    Image* background = ui.AddImage(canvas->transform(), "NameInput", {20, 200, 300, 40});
    GameObject* textObject = ui.scene.CreateObject("Text", background->transform());
    RectTransform* textRect = textObject->MakeRect();
    textRect->anchorMin = {0, 0};
    textRect->anchorMax = {1, 1};
    textRect->sizeDelta = {0, 0};
    textRect->anchoredPosition = {0, 0};
    Text* text = textObject->AddComponent<Text>();
    auto* field = background->gameObject()->AddComponent<InputField>();
    field->textComponent = text;
    field->SetText("Hello");
    std::vector<BeginEditReason> begins;
    std::vector<EndEditEvent> ends;
    auto b = field->OnBeginEdit().Subscribe([&](BeginEditReason r) { begins.push_back(r); });
    auto e = field->OnEndEdit().Subscribe([&](const EndEditEvent& ev) { ends.push_back(ev); });
    ui.Frame();

    // Just right of "He": the caret goes between 'e' and 'l'.
    const auto& chars = text->layout().chars();
    const float x = 20 + static_cast<float>(chars[0].advance + chars[1].advance) + 1;
    ui.Tap({x, 235});
    ASSERT_TRUE(field->isFocused());
    EXPECT_EQ(begins, std::vector<BeginEditReason>{BeginEditReason::UserSelect});
    EXPECT_EQ(ui.events->currentSelectedGameObject(), field->gameObject());
    EXPECT_EQ(field->caretPosition(), 2u);
    EXPECT_TRUE(KeyboardInput::textInputActive());
    // The caret stands at its character's left edge, over the field.
    field->caretBlinkRate = 0;
    {
        sdl::OffscreenRenderer offscreen(400, 300);
        offscreen.Render(ui.scene);
        auto frame = offscreen.Capture();
        const int caretX = 20 + chars[0].advance + chars[1].advance;
        EXPECT_EQ(testsupport::PixelAt(*frame, caretX, 240 - 8), (Color32{51, 51, 51, 255}));
        // Beside it the white field in its selected tint (0.96).
        EXPECT_EQ(testsupport::PixelAt(*frame, caretX - 1, 240 - 3), (Color32{245, 245, 245, 255}));
    }
    KeyboardInput::PushText("X");
    EXPECT_EQ(field->text(), "HeXllo");

    ui.Tap({50, 40});
    EXPECT_FALSE(field->isFocused());
    ASSERT_EQ(ends.size(), 1u);
    EXPECT_EQ(ends[0].reason, EndEditReason::UserDeselect);
    EXPECT_EQ(ends[0].text, "HeXllo");
    EXPECT_FALSE(KeyboardInput::textInputActive());
    b.Dispose();
    e.Dispose();
}

}  // namespace

namespace {

// Under --simulate-mobile the keyboard is drawn while a field is edited: a plain panel of the configured
// height across the bottom, over everything, with its keys' letters; it goes when editing ends.
TEST_F(InputFieldTest, TheSimulatedKeyboardIsDrawnWhileAPhoneFieldIsEdited) {
    constexpr int kWidth = 480, kHeight = 640, kKeyboard = 240;
    testsupport::AddPixelCamera(scene, kWidth, kHeight, {0.1f, 0.3f, 0.1f, 1});
    TouchScreenKeyboard::SetSimulateMobileDefault(true);
    TouchScreenKeyboard::SetSimulatedHeight(kKeyboard);
    GameObject* other = scene.CreateObject("Phone", field->transform()->parent());
    auto* phone = other->AddComponent<InputField>();
    auto draw = [&](const char* name) {
        Canvas::ForceUpdateCanvases();
        sdl::OffscreenRenderer offscreen(kWidth, kHeight);
        offscreen.Render(scene);
        auto frame = offscreen.Capture();
        if (const char* dir = std::getenv("QM_RENDER_DUMP"))
            sdl::WritePngFile(*frame, std::string(dir) + "/" + name);
        return frame;
    };
    // Rows of the frame count from its bottom, so the keyboard's are the first kKeyboard.
    auto panelShare = [&](const Texture2D& frame, int fromRow, int toRow) {
        int panel = 0, dark = 0, all = 0;
        for (int y = fromRow; y < toRow; ++y)
            for (int x = 0; x < kWidth; ++x) {
                const Color32 c = testsupport::PixelAt(frame, x, y);
                ++all;
                panel += std::abs(c.r - 204) <= 6 && std::abs(c.g - 209) <= 6 && std::abs(c.b - 219) <= 6;
                dark += c.r + c.g + c.b < 200 ? 1 : 0;
            }
        return std::pair{static_cast<double>(panel) / all, dark};
    };

    phone->ActivateInputField();
    scene.Step(0.016f);
    auto& keyboard = SimulatedKeyboard::In(scene);
    ASSERT_TRUE(keyboard.shown());
    EXPECT_EQ(keyboard.keyLabels().size(), 27u);
    auto frame = draw("simulated-keyboard.png");
    auto [above, aboveDark] = panelShare(*frame, kKeyboard + 2, kHeight);
    EXPECT_EQ(above, 0) << "nothing of it above its height";
    auto [gaps, letters] = panelShare(*frame, 0, kKeyboard - 2);
    EXPECT_GT(gaps, 0.05) << "the panel shows between the keys";
    EXPECT_GT(letters, 400) << "the keys carry their letters";
    const Color32 key = testsupport::PixelAt(*frame, 8, kKeyboard - 12);
    EXPECT_GT(key.r + key.g + key.b, 3 * 240) << "a key face, top left";

    phone->DeactivateInputField(EndEditReason::KeyboardDone);
    scene.Step(0.016f);
    EXPECT_FALSE(keyboard.shown());
    frame = draw("simulated-keyboard-gone.png");
    EXPECT_EQ(panelShare(*frame, 0, kKeyboard - 2).first, 0);

    // A desktop field draws none.
    field->simulateMobile = false;
    field->ActivateInputField();
    scene.Step(0.016f);
    EXPECT_FALSE(keyboard.shown());
}

}  // namespace
