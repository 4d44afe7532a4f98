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

void TypedDialogue::Clear() {
    for (const auto& layer : layers) {
        if (!layer) continue;
        layer->Kill();
        if (auto* text = layer->gameObject()->GetComponent<engine::ui::Text>()) text->SetText("");
    }
    if (buttonNext) buttonNext->SetActive(false);
}

void TypedDialogue::Type(const std::string& main, const std::string& outline) {
    Clear();
    engine::Ref<engine::GameObject> next = buttonNext;
    for (size_t i = 0; i < layers.size(); ++i) {
        if (!layers[i]) continue;
        layers[i]->timeScale = 1;
        std::function<void()> done;
        if (i + 1 == layers.size()) {
            done = [next] {
                if (next) next->SetActive(true);
            };
        }
        layers[i]->Play(i == 0 ? main : outline, TypingSeconds, std::move(done));
    }
}

void TypedDialogue::FastForward(const std::function<void()>& next) {
    if (NextShown()) {
        if (next) next();
        return;
    }
    for (const auto& layer : layers)
        if (layer) layer->timeScale = FastForwardScale;
}
