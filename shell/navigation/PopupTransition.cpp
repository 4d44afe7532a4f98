#include "shell/navigation/PopupTransition.h"

#include "engine/assets/AnyAsset.h"

PopupTransition::PopupTransition() {
    // Raising one flag lowers the other; the properties announce their current false at once, which
    // touches nothing.
    _isLongVersionLoading
        .Subscribe([this](bool on) {
            if (on && _isShortVersionLoading.Value()) _isShortVersionLoading.SetValue(false);
        })
        .AddTo(_flagLinks);
    _isShortVersionLoading
        .Subscribe([this](bool on) {
            if (on && _isLongVersionLoading.Value()) _isLongVersionLoading.SetValue(false);
        })
        .AddTo(_flagLinks);
}

PopupTransition::~PopupTransition() {
    _flagLinks.Dispose();
}

engine::rx::Observable<PopupTransition::Event> PopupTransition::CloseAsObservable() const {
    return TransitionEvent.AsObservable().First([](Event e) { return e == Event::Close; });
}

std::string PopupTransition::SimpleName(const std::type_info& type) {
    std::string name = engine::ReadableTypeName(type);
    auto cut = name.rfind("::");
    return cut == std::string::npos ? name : name.substr(cut + 2);
}
