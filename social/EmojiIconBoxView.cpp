/*
 * Fills the emoji grid with one button per icon name and sends a press through the shared view
 * model, whose announcement of the chosen icon also closes the box.
 */
#include "social/EmojiIconBoxView.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Build.h"
#include "shell/SpriteLoader.h"

void IconButton::Bind(std::shared_ptr<IEmojiIconBoxViewModel> viewModel, std::string resourceName) {
    _viewModel = std::move(viewModel);
    _resourceName = std::move(resourceName);
    if (auto* image = _imageComponent.Get()) {
        image->SetSprite(SpriteLoader::Instance().LoadEmojiIcon(_resourceName));
    }
    engine::ui::build::Bind(_buttonComponent, _click).OnClick(this, [this] {
        if (_viewModel) _viewModel->SendEmojiIcon(_resourceName);
    });
}

void EmojiIconBoxView::Bind(std::shared_ptr<IEmojiIconBoxViewModel> viewModel) {
    _viewMode = std::move(viewModel);
    // Old buttons must go at once: the loop ends when childCount reaches 0, which a deferred
    // destroy would not bring about within it.
    if (auto* grid = _listViewTransform.Get()) {
        while (grid->childCount() > 0) engine::Object::DestroyImmediate(grid->GetChild(0)->gameObject());
        if (_iconSelect) {
            for (const auto& name : _viewMode->ListIconResourceName()) {
                auto* made = scene()->Instantiate(_iconSelect, grid);
                if (auto* icon = made ? made->GetComponent<IconButton>() : nullptr)
                    icon->Bind(_viewMode, name);
            }
        }
    }
    engine::Ref<EmojiIconBoxView> self(this);
    _chosen.Set(_viewMode->SendEmojiIconObservable().Subscribe([self](const std::string&) {
        if (self) self->ShowHideWindow(true);
    }));
}

// True closes whatever the state; false flips it, so the first call with false opens the box, as
// _isShowing starts false.
void EmojiIconBoxView::ShowHideWindow(bool isFocusClose) {
    _isShowing = isFocusClose ? false : !_isShowing;
    gameObject()->SetActive(_isShowing);
}
