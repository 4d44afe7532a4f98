#pragma once
// A screen whose every opening binds its view with a view model of its own, made there and then.

#include <memory>

#include "shell/navigation/ScreenTransition.h"

template <class Base, class View, class Model>
class FreshModelScreen : public ScreenTransition<Base, View, ScreenLoad::Clears> {
protected:
    void Bind(View& view) override { view.Bind(std::make_shared<Model>()); }
};
