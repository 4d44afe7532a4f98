#include "activities/ActivityEffects.h"

#include "engine/tween/Tweens.h"

namespace {

engine::Routine ToastRoutine(engine::Ref<engine::GameObject> object,
                             engine::Ref<engine::ui::CanvasGroup> group) {
    namespace tw = engine::tween;
    if (object) object->SetActive(true);
    if (group) tw::Fade(group.Get(), 1, WindowToast::FadeSeconds).SetUpdate(tw::UpdateType::Fixed);
    co_await engine::Seconds(WindowToast::HoldSeconds);
    if (group) tw::Fade(group.Get(), 0, WindowToast::FadeSeconds).SetUpdate(tw::UpdateType::Fixed);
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
    auto sequence = tw::NewSequence();
    sequence.Append(tw::Scale(picture, 1.2f, 0.2f))
        .Append(tw::Scale(picture, 1.0f, 0.4f))
        .Append(tw::Scale(picture, 1.1f, 0.2f))
        .InsertCallback(PlantPopPictureAt, std::move(setPicture))
        .SetLink(picture);
    return sequence;
}
