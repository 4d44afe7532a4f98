#pragma once
// A text on a background that is stretched to the laid-out text. The world chat measures each new line on
// one off-screen and then draws its log cells at the measured height without measuring again; the private
// chat draws its text bubbles with one, time stamp and the friend's head picture included. Results come a
// few frame ends after the request, so callers subscribe first.

#include <cstdint>
#include <memory>
#include <string>
#include <tuple>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/routines/Routine.h"
#include "engine/rx/Disposable.h"
#include "engine/rx/Subject.h"
#include "net/Domain/Chat/ChatMessages.h"
#include "net/Domain/Enums/DomainEnums.h"
#include "social/IAllFriendListViewModel.h"

namespace engine {
class RectTransform;
}
namespace engine::ui {
class Text;
}
class AvatarProfileTopView;
class NodeFactory;

namespace Utils {

class ImageResizeWithTextView : public engine::Cloneable<ImageResizeWithTextView> {
public:
    using Result = std::tuple<Domain::Enums::ChatMessageEnums, std::string, float>;
    using PrivateResult =
        std::tuple<Domain::Enums::PrivateMessageEnums, Domain::Chat::FriendChatMessage, float, float>;

    ImageResizeWithTextView() = default;
    // A copy has its own streams and no running layout.
    ImageResizeWithTextView(const ImageResizeWithTextView& other)
        : Cloneable(other), _minHeight(other._minHeight) {}

    engine::Ref<engine::ui::Text> _messegerText;
    engine::Ref<engine::RectTransform> _messegerTextRectTransform;
    engine::Ref<engine::RectTransform> _imageBackgroundRectTransform;
    float _minHeight = 0;
    // A caller's subscription to the results, dropped whenever the view is enabled again (pooled views).
    engine::rx::SerialDisposable disposables;
    engine::Ref<engine::ui::Text> _timeText;
    engine::Ref<engine::RectTransform> _backgroundRectTransform;
    engine::Ref<NodeFactory> _nodeFactoryOfAvatarTop;

    // World chat. NONE: draws at `height` at once and signals nothing; other kinds measure and signal once.
    void SetTextAndResize(Domain::Enums::ChatMessageEnums type, std::string textValue, float boxWidth,
                          float height);
    // Private chat; emoji kinds and NONE leave the background at (0, 0) and signal nothing.
    void SetPrivateTextAndResize(Domain::Enums::PrivateMessageEnums type,
                                 Domain::Chat::FriendChatMessage textValue,
                                 std::shared_ptr<IAllFriendListViewModel> friendAvatarViewModel,
                                 float boxWidth, uint64_t userId, float plusHeight);
    void RefreshSize();
    void ResizeWithCurrentText();

    engine::rx::Observable<Result> ResizeCompleteObservable() const { return _resizeCompleteSubject; }
    engine::rx::Observable<PrivateResult> ResizePrivateCompleteObservable() const {
        return _resizePrivateCompleteSubject;
    }
    float BoxSizeWidth() const { return _boxSizeWidth; }
    AvatarProfileTopView* HeadPicture() const;

protected:
    void OnEnable() override { disposables.Set({}); }

private:
    engine::Routine MeasureLine(Domain::Enums::ChatMessageEnums type, std::string text);
    engine::Routine LayOutPrivate(Domain::Enums::PrivateMessageEnums type,
                                  Domain::Chat::FriendChatMessage message, float plusHeight);
    engine::Routine Refit();
    void Restart(engine::Routine routine);

    float _boxSizeWidth = 0;
    engine::rx::Subject<Result> _resizeCompleteSubject;
    engine::rx::Subject<PrivateResult> _resizePrivateCompleteSubject;
    engine::RoutineHandle _routineForInitUI;
    engine::Ref<AvatarProfileTopView> _avatarProfileTopView;
};

}  // namespace Utils
