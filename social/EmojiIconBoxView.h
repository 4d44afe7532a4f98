#pragma once
// The emoji box of the world and private chats: one button per icon name; a chosen icon closes the box
// before its owner hears of it.

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/rx/Subject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

class IEmojiIconBoxViewModel {
public:
    virtual ~IEmojiIconBoxViewModel() = default;
    virtual void SendEmojiIcon(const std::string& resourceName) = 0;
    virtual engine::rx::Observable<std::string> SendEmojiIconObservable() const = 0;
    virtual const std::vector<std::string>& ListIconResourceName() const = 0;
};

class EmojiIconBoxViewModel : public IEmojiIconBoxViewModel {
public:
    explicit EmojiIconBoxViewModel(std::vector<std::string> names) : _names(std::move(names)) {}
    void SendEmojiIcon(const std::string& resourceName) override {
        _sendEmojiIconSubject.OnNext(resourceName);
    }
    engine::rx::Observable<std::string> SendEmojiIconObservable() const override {
        return _sendEmojiIconSubject.AsObservable();
    }
    const std::vector<std::string>& ListIconResourceName() const override { return _names; }

private:
    std::vector<std::string> _names;
    engine::rx::Subject<std::string> _sendEmojiIconSubject;
};

class IconButton : public engine::Component {
public:
    engine::Ref<engine::ui::Button> _buttonComponent;
    engine::Ref<engine::ui::Image> _imageComponent;

    void Bind(std::shared_ptr<IEmojiIconBoxViewModel> viewModel, std::string resourceName);
    const std::string& ResourceName() const { return _resourceName; }

private:
    std::string _resourceName;
    std::shared_ptr<IEmojiIconBoxViewModel> _viewModel;
    engine::rx::SerialDisposable _click;
};

class EmojiIconBoxView : public engine::Component {
public:
    // The grid the buttons go in, and the template that builds one (an IconButton on its root).
    engine::Ref<engine::Transform> _listViewTransform;
    engine::Template _iconSelect;

    void Bind(std::shared_ptr<IEmojiIconBoxViewModel> viewModel);
    void ShowHideWindow(bool isFocusClose);
    bool IsShowing() const { return _isShowing; }

protected:
    void OnDestroy() override { _chosen.Dispose(); }

private:
    std::shared_ptr<IEmojiIconBoxViewModel> _viewMode;
    bool _isShowing = false;
    engine::rx::SerialDisposable _chosen;
};
