/*
 * Carries out the timing, layout and painting that the activity windows share. A toast is a
 * routine run on the calling window, while the plant pop is a tween sequence handed back to the
 * caller. The gauges work in two stages: the build methods create the widgets and keep references
 * to them, and the paint methods later write values through those references, skipping the ones
 * that are not set. Painting before building therefore changes nothing.
 */
#include "activities/ActivityEffects.h"

#include <cmath>

#include "activities/ActivityTexts.h"
#include "engine/tween/Tweens.h"
#include "foundation/CompositeFormat.h"
#include "shell/overlays/LoadingToastTransition.h"
#include "shell/ui/Kit.h"

namespace {

// The references are taken by value so that the routine's frame holds its own copies; reference
// parameters could dangle after the first co_await. They are tested again after each wait because
// the window's objects may be gone by then.
engine::Routine ToastRoutine(engine::Ref<engine::GameObject> object,
                             engine::Ref<engine::ui::CanvasGroup> group) {
    namespace tw = engine::tween;
    if (object) object->SetActive(true);
    if (group) tw::Fade(group.Get(), 1, WindowToast::FadeSeconds).SetUpdate(tw::UpdateType::Fixed);
    // Counted from the start of the fade-in, not its end: the line is fully visible from 0.5 s to
    // 1.5 s and is switched off at 2.0 s.
    co_await engine::Seconds(WindowToast::HoldSeconds);
    if (group) tw::Fade(group.Get(), 0, WindowToast::FadeSeconds).SetUpdate(tw::UpdateType::Fixed);
    // Lets the fade-out finish; deactivating the object straight away would cut it off.
    co_await engine::Seconds(WindowToast::FadeSeconds);
    if (object) object->SetActive(false);
}

}  // namespace

void WindowToast::ShowToast(engine::Component& owner, std::string text) const {
    if (toastText) toastText->SetText(std::move(text));
    owner.StartRoutine(ToastRoutine(toastUIObject, toastCanvasGroup));
}

engine::tween::Sequence PlayPlantPop(engine::Transform* picture, std::function<void()> setPicture) {
    namespace tw = engine::tween;
    // The steps span 0 to 0.2 s, 0.2 to 0.6 s and 0.6 to 0.8 s. The callback is inserted at an
    // absolute time, so changing a step's length means checking PlantPopPictureAt as well. The
    // picture is left at scale 1.1, since no step returns it to 1.0.
    auto sequence = tw::NewSequence();
    sequence.Append(tw::Scale(picture, 1.2f, 0.2f))
        .Append(tw::Scale(picture, 1.0f, 0.4f))
        .Append(tw::Scale(picture, 1.1f, 0.2f))
        .InsertCallback(PlantPopPictureAt, std::move(setPicture))
        .SetLink(picture);
    return sequence;
}

void ShowGlobalToast(std::string_view text) {
    if (auto* toast = LoadingToastTransition::Instance()) toast->Show(std::string(text));
}

namespace ui = Kit::ui;

void PotGauges::BuildGrowth(ui::Node parent, float barWidth) {
    auto growth =
        ui::Row(parent, "GrowthRow").Spacing(12).Align(engine::ui::TextAnchor::MiddleCenter).Prefer(-1, 56);
    minLevelText =
        ui::Text(growth, "minLevelText").Value("1").Style(Kit::Text::SmallLabel).Prefer(40, 40).gameObject();
    auto track = ui::Panel(growth, "GrowthTrack").Fill(Kit::Theme::GaugeTrack).Prefer(barWidth, 24);
    imageOfProgressBarFill = Kit::GaugeBar(track, "imageOfProgressBarFill").component();
    // Above the bar, moved along it by the level.
    currentLevelText = ui::Text(track, "currentLevelText")
                           .Anchor(ui::TopLeft)
                           .Size(60, 28)
                           .Style(Kit::Text::SmallHeading)
                           .component();
    // With the pivot in the label's lower left corner, the position PaintLevel sets is that of
    // this corner, measured from the track's top left.
    static_cast<engine::RectTransform*>(currentLevelText->transform())->pivot = {0, 0};
    maxLevelText =
        ui::Text(growth, "maxLevelText").Value("10").Style(Kit::Text::SmallLabel).Prefer(40, 40).gameObject();
}

void PotGauges::BuildWater(ui::Node parent, float barWidth) {
    auto row = ui::Row(parent, "waterBarGroup")
                   .Spacing(12)
                   .Align(engine::ui::TextAnchor::MiddleCenter)
                   .Prefer(-1, 40);
    // Holds the warning mark, the bar and the percentage, so switching this one object off hides
    // all three.
    waterBarGroup = row.gameObject();
    waterWarningLevel = ui::Text(row, "waterWarningLevel")
                            .Value("!")
                            .Bold()
                            .Colour(Kit::Theme::Warning)
                            .Prefer(24, 36)
                            .gameObject();
    auto track = ui::Panel(row, "WaterTrack").Fill(Kit::Theme::GaugeTrack).Prefer(barWidth, 24);
    imageOfWaterBarFill = Kit::GaugeBar(track, "imageOfWaterBarFill").component();
    textPercentOfWaterBarFill =
        ui::Text(row, "textPercentOfWaterBarFill").Style(Kit::Text::SmallLabel).Prefer(80, 36).component();
}

// Level 1 gives a label offset of 0 and a fill of 0.1; level 10 gives 9 * 17.8 = 160.2 and a full
// bar. The step is fixed, so a different barWidth in BuildGrowth does not change how far the label
// travels.
void PotGauges::PaintLevel(int32_t level) const {
    if (currentLevelText) {
        currentLevelText->SetText(Utils::Format(ActivityTexts.pot.levelLabel, level));
        static_cast<engine::RectTransform*>(currentLevelText->transform())->anchoredPosition = {
            static_cast<float>(level - 1) * LevelLabelStep, LevelLabelY};
    }
    if (imageOfProgressBarFill) imageOfProgressBarFill->SetFillAmount(static_cast<float>(level) / 10.0f);
}

void PotGauges::PaintWater(float water, engine::Color normal, engine::Color warning) const {
    // Water is counted in ten-thousandths of a full pot: 5000 fills half the bar, and 2000 gives
    // exactly the 0.2 that still counts as a warning.
    const float fill = water / 10000.0f;
    if (imageOfWaterBarFill) {
        imageOfWaterBarFill->SetFillAmount(fill);
        imageOfWaterBarFill->SetColor(fill <= 0.2f ? warning : normal);
    }
    if (textPercentOfWaterBarFill) {
        // Halves go to the even neighbour, as the phone's own rounding does.
        const double percent = std::nearbyint(static_cast<double>(water) / 100.0);
        textPercentOfWaterBarFill->SetText(
            Utils::Format(ActivityTexts.pot.waterPercent, static_cast<int64_t>(percent)));
    }
}

// Builds a picture with a pointer-press component instead of a ui::Button and wires no handler;
// the returned component is what the caller attaches its press handling to.
Utils::ButtonPressByPointer* PotHoldButton(ui::Node parent, std::string name, std::string_view label) {
    auto face = ui::Picture(parent, std::move(name)).Colour(Kit::Theme::Secondary).Prefer(150, 76);
    ui::Text(face, "Label").Anchor(ui::Fill).Value(std::string(label)).Style(Kit::Text::Button);
    return face.gameObject()->AddComponent<Utils::ButtonPressByPointer>();
}

void PotTooltips::BuildTooltips(ui::Node window, engine::Vector2 canAt, engine::Vector2 pestAt) {
    tooltipWateringCan = ui::Panel(window, "tooltipWateringCan")
                             .Anchor(ui::Bottom)
                             .At(canAt.x, canAt.y)
                             .Size(160, 48)
                             .Fill(Kit::Theme::Veil)
                             .Shown(false)
                             .gameObject();
    // A child of the can's tooltip, so it appears and disappears with it.
    textWaterCanLevel = ui::Text(tooltipWateringCan.Get(), "textWaterCanLevel")
                            .Anchor(ui::Fill)
                            .Style(Kit::Text::SmallLabel)
                            .component();
    tooltipPest = ui::Panel(window, "tooltipPest")
                      .Anchor(ui::Bottom)
                      .At(pestAt.x, pestAt.y)
                      .Size(160, 48)
                      .Fill(Kit::Theme::Veil)
                      .Shown(false)
                      .gameObject();
}
