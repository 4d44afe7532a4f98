#pragma once
// The full-body picture of the own avatar on the profile page, one image per part. For now it keeps the
// look it was bound with; drawing the parts comes with the avatar pictures, and until then it shows nothing.

#include <memory>
#include <utility>

#include "characters/AvatarViewModel.h"
#include "engine/core/Component.h"

class AvatarProfileFullView : public engine::Cloneable<AvatarProfileFullView> {
public:
    void Bind(std::shared_ptr<IAvatarViewModel> avatarViewModel) { _avatarViewModel = std::move(avatarViewModel); }
    const std::shared_ptr<IAvatarViewModel>& ViewModel() const { return _avatarViewModel; }

private:
    std::shared_ptr<IAvatarViewModel> _avatarViewModel;
};
