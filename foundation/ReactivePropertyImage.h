#pragma once
// An image that follows a reactive value: for each value (the current one first) it starts loading the
// matching sprite and shows what that load delivers. A new value cancels the load still in progress, so
// only the newest value's sprite is shown. Both subscriptions end with the image's object.

#include <functional>
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/graphics/Sprite.h"
#include "engine/rx/Disposable.h"
#include "engine/rx/Observable.h"
#include "engine/rx/ReactiveProperty.h"
#include "engine/ui/Image.h"

namespace Utils {

class ReactivePropertyImage : public engine::ui::Image {
public:
    ReactivePropertyImage() = default;
    // A copy shows its own loads.
    ReactivePropertyImage(const ReactivePropertyImage& other) : Image(other) {}
    std::unique_ptr<Component> Clone() const override {
        return std::make_unique<ReactivePropertyImage>(*this);
    }

    template <class T>
    void SetData(const engine::rx::ReactiveProperty<T>& reactiveProperty,
                 std::function<engine::rx::Observable<std::shared_ptr<engine::Sprite>>(const T&)> loadFunc) {
        engine::ui::Image* image = this;
        engine::GameObject* lifetime = gameObject();
        static_cast<engine::rx::Disposable>(cancel).AddTo(lifetime);
        reactiveProperty
            .Subscribe([cancel = cancel, image = engine::Ref<engine::ui::Image>(image),
                        loadFunc](const T& value) {
                // The load in progress ends before the next one starts.
                cancel.Set(engine::rx::Disposable::Empty());
                cancel.Set(loadFunc(value).Subscribe([image](const std::shared_ptr<engine::Sprite>& sprite) {
                    if (!image) return;
                    image->SetSprite(sprite);
                    image->gameObject()->SetActive(true);
                }));
            })
            .AddTo(lifetime);
    }

private:
    engine::rx::SerialDisposable cancel;
};

}  // namespace Utils
