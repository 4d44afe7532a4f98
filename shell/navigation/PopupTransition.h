#pragma once
// The description of a window shown over a page: the window's view lookup, its loading flag, and the
// events of its opening and closing. A window's two overlay flags exclude each other.

#include <stdexcept>
#include <string>

#include "engine/rx/Disposable.h"
#include "engine/rx/Observable.h"
#include "engine/rx/Subject.h"
#include "foundation/EnumeratorExtention.h"
#include "shell/navigation/PageTransition.h"
#include "shell/navigation/Popup.h"

// The lookup's own error kinds, so that callers can tell "not there yet" from "wrong window".
class InvalidOperationException : public std::logic_error {
public:
    using std::logic_error::logic_error;
};
class ArgumentException : public std::invalid_argument {
public:
    ArgumentException(const std::string& message, std::string paramName)
        : std::invalid_argument(message + " (Parameter '" + paramName + "')"),
          _paramName(std::move(paramName)) {}
    const std::string& ParamName() const { return _paramName; }

private:
    std::string _paramName;
};

class PopupTransition : public PageTransition {
public:
    enum class Event { Open = 0, Close = 1 };

    static constexpr const char* INVALID_OPERATION_EXCEPTION_MESSAGE = "Loading still not complete !";
    static constexpr const char* ARGUMENT_EXCEPTION_MESSAGE = "The specified popup type is wrong !";

    PopupTransition();
    ~PopupTransition() override;

    engine::rx::Subject<Event> TransitionEvent;

    void BeginLoading() const { _loading.SetValue(true); }
    void EndLoading() const { _loading.SetValue(false); }

    // The window component of class T on the live view.
    template <class T>
    T* GetPopupInstance() const {
        if (!_pageInstance) throw InvalidOperationException(INVALID_OPERATION_EXCEPTION_MESSAGE);
        T* found = _pageInstance->GetComponent<T>();
        if (!found) throw ArgumentException(ARGUMENT_EXCEPTION_MESSAGE, SimpleTypeName<T>());
        return found;
    }

    // Runs the window's opening under one short-overlay level; Open is announced when it went well. Over a
    // success one level more is closed than opened: the pop-up stack's level of a short-loading window.
    engine::Routine Open();
    // Runs the window's closing; Close is announced when it went well.
    engine::Routine Close();

    // The first Close after subscribing, then the end.
    engine::rx::Observable<Event> CloseAsObservable() const;

    // The class name without its namespaces, as descriptions are registered.
    template <class T>
    static std::string SimpleTypeName() {
        return SimpleName(typeid(T));
    }
    static std::string SimpleName(const std::type_info& type);

private:
    engine::rx::CompositeDisposable _flagLinks;
};

// The base of every sub-page window (menus, shops, friend lists, reward windows and the rest).
class CommonSubPageTransition : public PopupTransition {};
