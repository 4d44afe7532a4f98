#pragma once
// The starter-avatar page: a player without an avatar browses the server's starter sets by gender, the own
// character wearing the shown set, names the avatar and confirms; the server creates it and the client then
// enters the game. The page closes only on success.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "characters/AvatarViewModel.h"
#include "engine/core/Object.h"
#include "engine/rx/Disposable.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "foundation/ButtonLongPress.h"
#include "net/Domain/CreateAvatar/CreateAvatar.h"
#include "net/EventCenter.h"
#include "shell/navigation/InstantWindow.h"
#include "shell/ui/Kit.h"
#include "shop/AvatarPreviewComposer.h"

class ISubPageChooseAvatarViewModel {
public:
    using SetList = std::vector<Domain::CreateAvatar::CreateAvatarSet>;
    virtual ~ISubPageChooseAvatarViewModel() = default;
    virtual const SetList& ListSetMale() const = 0;
    virtual const SetList& ListSetFemale() const = 0;
};

class SubPageChooseAvatarViewModel : public ISubPageChooseAvatarViewModel {
public:
    SubPageChooseAvatarViewModel(SetList male, SetList female)
        : _male(std::move(male)), _female(std::move(female)) {}
    // Each gender's sets in the order received.
    static std::shared_ptr<SubPageChooseAvatarViewModel> Split(const SetList& sets);

    const SetList& ListSetMale() const override { return _male; }
    const SetList& ListSetFemale() const override { return _female; }

private:
    SetList _male;
    SetList _female;
};

class SubPageChooseAvatarView : public InstantWindow {
public:
    // Names are 3 to 20 UTF-16 units.
    static constexpr size_t MinName = 3;
    static constexpr size_t MaxName = 20;

    engine::Ref<engine::ui::Button> _buttonConfirm;
    engine::Ref<engine::ui::InputField> _nameField;
    engine::Ref<ButtonLongPress> _buttonMale;
    engine::Ref<ButtonLongPress> _buttonFemale;
    engine::Ref<engine::ui::Button> _buttonArrowLeft;
    engine::Ref<engine::ui::Button> _buttonArrowRight;
    engine::Ref<engine::ui::Text> _textMale;
    engine::Ref<engine::ui::Text> _textFemale;
    engine::Ref<engine::ui::Text> _textSetName;
    engine::Ref<engine::RectTransform> _mainUIRectTransform;
    engine::Ref<engine::ui::Canvas> _canvas;
    // The page's own drawing of the worn set, shown only while there is no own character to show it.
    engine::Ref<AvatarPreviewComposer> _preview;
    engine::Ref<engine::GameObject> _previewStage;

    engine::Color _maleTextColorOn = Kit::Theme::Male;
    engine::Color _maleTextColorOff = Kit::Theme::Disabled;
    engine::Color _maleOutlineTextColorOn = Kit::Theme::MaleOutline;
    engine::Color _maleOutlineTextColorOff = Kit::Theme::OutlineOff;
    engine::Color _femaleTextColorOn = Kit::Theme::Female;
    engine::Color _femaleTextColorOff = Kit::Theme::Disabled;
    engine::Color _femaleOutlineTextColorOn = Kit::Theme::FemaleOutline;
    engine::Color _femaleOutlineTextColorOff = Kit::Theme::OutlineOff;

    void Bind(std::shared_ptr<ISubPageChooseAvatarViewModel> viewModel);
    engine::Routine Open() override;
    engine::Routine Close() override;

    void WearSetToAvatar(const Domain::CreateAvatar::CreateAvatarSet& set);
    void SetTextColor();
    void ListenerCreateAvatarResult(Domain::CreateAvatar::CreateAvatar result);

    const std::shared_ptr<ISubPageChooseAvatarViewModel>& ViewModel() const { return _viewModel; }
    bool IsMaleSelect() const { return _isMaleSelect; }
    int32_t CurrentIndexOfSet() const { return _currentIndexOfSet; }
    int64_t CurrentSetID() const { return _currentSetID; }
    // "Anonymous", "Facebook", "GooglePlay" or "GameCenter", as the registration event reports it.
    static std::string RegistrationMethod();

protected:
    void Build() override;
    void OnDestroy() override;

private:
    const ISubPageChooseAvatarViewModel::SetList& Selected() const;
    void SelectGender(bool male);
    void Arrow(int step);
    void OnConfirm();
    static bool IsAnonymous();
    void EnterGame();
    static bool HasOwnCharacterView();
    void DrawPreview(const Domain::CreateAvatar::CreateAvatarSet& set);

    std::shared_ptr<ISubPageChooseAvatarViewModel> _viewModel;
    std::shared_ptr<IAvatarViewModel> _avatarViewModel;
    bool _isMaleSelect = true;
    int32_t _currentIndexOfSet = 0;
    int64_t _currentSetID = 0;
    bool _wearing = false;
    std::vector<EventCenter::Subscription> _listeners;
    engine::rx::CompositeDisposable _subscriptions;
};
