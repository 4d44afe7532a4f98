#pragma once
// The full-body picture of a look on the profile windows: one image per item slot and one per skin piece,
// stacked by the window's layout. It reads the look once when bound; later changes are not followed.

#include <memory>
#include <string>
#include <vector>

#include "characters/AvatarUIParts.h"
#include "characters/AvatarViewModel.h"
#include "engine/core/Component.h"
#include "engine/core/Scene.h"

class AvatarProfileFullView : public engine::Cloneable<AvatarProfileFullView> {
public:
    static constexpr std::string_view TemplateTypeName = "AvatarProfileFullView";
    static void RegisterTemplateType();
    // The picture both profile windows show: an image per item slot and per skin piece, stacked in the
    // paper doll's drawing order over the holder it fills.
    static engine::Template ProfileTemplate();

    void Bind(std::shared_ptr<IAvatarViewModel> avatarViewModel);
    const std::shared_ptr<IAvatarViewModel>& ViewModel() const { return _avatarViewModel; }

    std::vector<Parts::Profile::AvatarUIPart> _avatarPartList;
    std::vector<Parts::Profile::SkinUIPart> _skinPartList;

private:
    void LoadAvatarItem(const IAvatarViewModel::ItemPtr& item);
    void LoadSinglePartItem(Domain::Enums::ItemType type, const std::string& resourceName, bool below);

    std::shared_ptr<IAvatarViewModel> _avatarViewModel;
};
