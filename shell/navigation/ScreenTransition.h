#pragma once
// The shape nearly every screen description has: a base (PageTransition for pages, CommonSubPageTransition
// for windows), the view class to find on the instance, whether the load step clears the loading flag, and
// the data an opener hands in through BindData. The data stay in the cached description until the next
// BindData, so a screen opened again without new data binds the old ones.
//
//     // data straight through: BindData(observer) now, view.Bind(observer) when the window is made
//     class SubPageGDPRTransition final : public WindowScreen<SubPageGDPRView, Observer<bool>> {};
//
//     // no data: the view is bound with world-controller state, or with a view model made there and then
//     class SubPageGameMenuTransition final : public OpenerLoadsWindowScreen<SubPageGameMenuView> {
//     protected:
//         void Bind(SubPageGameMenuView& view) override {
//             BindIfSet(view, GameController::Instance()->AvatarViewModel);
//         }
//     };
//
//     // something more in the load step than clearing the flag
//     void OnLoad() override { BundleLoader::Instance().ClearQueue(); }
//
// With `void` as the view, BindLoadedModels does nothing at all. A pointer-like argument (a shared pointer,
// a function, an optional) that was never set leaves the view unbound rather than handing it an empty
// pointer; a view missing from the instance is an error for whoever binds (the pop-up stack drops the
// window and logs it).

#include <stdexcept>
#include <string>
#include <tuple>
#include <type_traits>
#include <utility>

#include "engine/routines/Routine.h"
#include "shell/navigation/PopupTransition.h"

enum class ScreenLoad {
    Clears,  // the load step sets the loading flag false
    None,    // the load step leaves the flag to whoever opens the screen
};

namespace screen_detail {

// False for an empty pointer, function or optional; true for everything else.
template <class T>
bool IsSet(const T& value) {
    if constexpr (requires { value == nullptr; }) {
        return !(value == nullptr);
    } else if constexpr (requires { value.has_value(); }) {
        return value.has_value();
    } else {
        return true;
    }
}

}  // namespace screen_detail

template <class Base, class View, ScreenLoad Load, class... Data>
class ScreenTransition : public Base {
public:
    // The view the screen's template adds and BindLoadedModels binds.
    using ScreenView = View;

    void BindData(Data... data) { _data = std::tuple<Data...>(std::move(data)...); }
    // What the opener handed in last.
    template <size_t I>
    const auto& Datum() const {
        return std::get<I>(_data);
    }

    engine::Routine LoadAsync() override {
        if constexpr (Load == ScreenLoad::Clears) this->_loading.SetValue(false);
        OnLoad();
        co_return;
    }

    engine::Routine LoadImage() override { co_return; }

    void BindLoadedModels() override {
        if constexpr (!std::is_void_v<View>) {
            engine::GameObject* instance = this->PageInstance();
            if (!instance) return;
            View* view = instance->template GetComponent<View>();
            if (!view) {
                throw ArgumentException(
                    this->AssetName() + " has no " + PopupTransition::SimpleTypeName<View>(),
                    PopupTransition::SimpleTypeName<View>());
            }
            Bind(*view);
        }
    }

protected:
    // What the view is bound through; a screen with `void` as its view binds nothing and never gets here.
    struct NoView {};
    using ViewType = std::conditional_t<std::is_void_v<View>, NoView, View>;

    // Runs in the load step, after the flag.
    virtual void OnLoad() {}

    // By default the view gets the data as they were handed in; a screen whose view takes anything else
    // overrides this.
    virtual void Bind(ViewType& view) {
        if constexpr (requires(ViewType & v, const Data&... data) { v.Bind(data...); }) {
            std::apply([&view](const Data&... data) { BindIfSet(view, data...); }, _data);
        } else {
            throw std::logic_error(this->AssetName() + " does not say how its view is bound");
        }
    }

    // Calls view.Bind(args...) unless one of them was never set; says whether it did.
    template <class V, class... Args>
    static bool BindIfSet(V& view, const Args&... args) {
        if (!(screen_detail::IsSet(args) && ...)) return false;
        view.Bind(args...);
        return true;
    }

private:
    std::tuple<Data...> _data;
};

// The usual window: a window base whose load step clears the loading flag.
template <class View, class... Data>
using WindowScreen = ScreenTransition<CommonSubPageTransition, View, ScreenLoad::Clears, Data...>;
// A window whose opener clears the loading flag once it is done with it.
template <class View, class... Data>
using OpenerLoadsWindowScreen = ScreenTransition<CommonSubPageTransition, View, ScreenLoad::None, Data...>;
