/*
 * Fits a background to its text in coroutines that set a size, force a canvas update or wait for a
 * frame end, and then use the result for the next size. World lines, private bubbles and refits
 * share one routine slot, so a new request replaces a running one. World and private layouts each
 * announce their final size on their own subject, while a refit only resizes the background.
 */
#include "social/ImageResizeWithTextView.h"

#include <algorithm>
#include <cmath>

#include "characters/AvatarProfileTopView.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "foundation/NodeFactory.h"
#include "foundation/TimeSpanExtension.h"

namespace Utils {

using Domain::Enums::ChatMessageEnums;
using Domain::Enums::PrivateMessageEnums;

void ImageResizeWithTextView::Restart(engine::Routine routine) {
    // Two layouts would overwrite each other's sizes. The stopped one never reaches its OnNext, so
    // a request that is overtaken yields no result.
    if (_routineForInitUI.IsRunning()) StopRoutine(_routineForInitUI);
    _routineForInitUI = StartRoutine(std::move(routine));
}

void ImageResizeWithTextView::SetTextAndResize(ChatMessageEnums type, std::string textValue, float boxWidth,
                                               float height) {
    // Drops the fraction, so 320.7 becomes 320. The private path keeps the width as given.
    _boxSizeWidth = std::trunc(boxWidth);
    if (_messegerTextRectTransform)
        _messegerTextRectTransform->sizeDelta = {_boxSizeWidth, _messegerTextRectTransform->sizeDelta.y};
    if (type == ChatMessageEnums::NONE) {
        if (_messegerText) _messegerText->SetText(std::move(textValue));
        if (_imageBackgroundRectTransform) _imageBackgroundRectTransform->sizeDelta = {_boxSizeWidth, height};
        return;
    }
    // The height argument is not used for these kinds; the routine works it out from the text.
    Restart(MeasureLine(type, std::move(textValue)));
}

engine::Routine ImageResizeWithTextView::MeasureLine(ChatMessageEnums type, std::string text) {
    if (_messegerText) _messegerText->SetText(text);
    co_await engine::EndOfFrame();
    engine::ui::Canvas::ForceUpdateCanvases();
    engine::Vector2 size{_boxSizeWidth, _minHeight};
    // Keeps the width already set on the text's rectangle. Without a rectangle, the box width and
    // minimum height stand in.
    if (_messegerTextRectTransform) size = _messegerTextRectTransform->sizeDelta;
    // The text's height follows its content: its wrapped height at the box width.
    if (_messegerText) size.y = std::ceil(_messegerText->preferredHeight());
    // A preferred height of 37.2 is rounded up to 38 so the last line is not cut, and a minimum of
    // 40 then raises it to 40.
    size.y = std::max(size.y, _minHeight);
    if (_messegerTextRectTransform) _messegerTextRectTransform->sizeDelta = size;
    co_await engine::EndOfFrame();
    if (_imageBackgroundRectTransform) _imageBackgroundRectTransform->sizeDelta = size;
    engine::ui::Canvas::ForceUpdateCanvases();
    co_await engine::EndOfFrame();
    // Sent last, after the background has its size and a further frame has ended, so a listener
    // reads settled sizes.
    _resizeCompleteSubject.OnNext({type, std::move(text), size.y});
}

void ImageResizeWithTextView::SetPrivateTextAndResize(
    PrivateMessageEnums type, Domain::Chat::FriendChatMessage textValue,
    std::shared_ptr<IAllFriendListViewModel> friendAvatarViewModel, float boxWidth, uint64_t /*userId*/,
    float plusHeight) {
    // Collapses the background first, so a reused bubble does not show the previous message's size
    // while the new one is laid out.
    if (_imageBackgroundRectTransform) _imageBackgroundRectTransform->sizeDelta = {0, 0};
    _boxSizeWidth = boxWidth;
    if (type == PrivateMessageEnums::USERICON || type == PrivateMessageEnums::OTHERICON ||
        type == PrivateMessageEnums::NONE)
        return;
    Restart(LayOutPrivate(type, std::move(textValue), plusHeight));
    // Only the friend's own messages carry a head picture. It is bound at once, without waiting
    // for the layout routine to finish.
    if (type == PrivateMessageEnums::OTHERMESSAGES && _nodeFactoryOfAvatarTop) {
        if (auto* node = _nodeFactoryOfAvatarTop->Instance()) {
            _avatarProfileTopView = node->GetComponent<AvatarProfileTopView>();
            if (_avatarProfileTopView) _avatarProfileTopView->Bind(std::move(friendAvatarViewModel), false);
        }
    }
}

engine::Routine ImageResizeWithTextView::LayOutPrivate(PrivateMessageEnums type,
                                                       Domain::Chat::FriendChatMessage message,
                                                       float plusHeight) {
    if (_messegerText) _messegerText->SetText(message.MessageString);
    if (_timeText) _timeText->SetText(TimeSpanExtension::ToTimeFormatString(message.TimeSeconds));
    engine::Vector2 text{_boxSizeWidth, 0};
    if (_messegerTextRectTransform) {
        _messegerTextRectTransform->sizeDelta = {_boxSizeWidth, _messegerTextRectTransform->sizeDelta.y};
    }
    // The preferred height depends on the wrapping width, so the canvas has to take in the new
    // width before the height is read.
    engine::ui::Canvas::ForceUpdateCanvases();
    if (_messegerText) text.y = std::ceil(_messegerText->preferredHeight());
    if (_messegerTextRectTransform) _messegerTextRectTransform->sizeDelta = text;
    co_await engine::EndOfFrame();
    // Adds 10 to each side length: a text of 200 by 38 gets a background of 210 by 48. No minimum
    // height applies here.
    const engine::Vector2 size{text.x + 10, text.y + 10};
    if (_imageBackgroundRectTransform) _imageBackgroundRectTransform->sizeDelta = size;
    engine::ui::Canvas::ForceUpdateCanvases();
    co_await engine::EndOfFrame();
    // Only the height of the outer background changes. With a plusHeight of 20, the 48 above
    // becomes 68.
    if (_backgroundRectTransform)
        _backgroundRectTransform->sizeDelta = {_backgroundRectTransform->sizeDelta.x, size.y + plusHeight};
    engine::ui::Canvas::ForceUpdateCanvases();
    co_await engine::EndOfFrame();
    // Reports the outer height but the unpadded box width: 68 and 200 in the same example.
    _resizePrivateCompleteSubject.OnNext({type, std::move(message), size.y + plusHeight, _boxSizeWidth});
}

void ImageResizeWithTextView::RefreshSize() {
    Restart(Refit());
}
void ImageResizeWithTextView::ResizeWithCurrentText() {
    Restart(Refit());
}

engine::Routine ImageResizeWithTextView::Refit() {
    co_await engine::EndOfFrame();
    engine::ui::Canvas::ForceUpdateCanvases();
    co_await engine::EndOfFrame();
    if (_imageBackgroundRectTransform && _messegerTextRectTransform) {
        // Without a text component, the height of the text's rectangle is used instead. Either way
        // the minimum height still applies.
        const float height = _messegerText ? std::ceil(_messegerText->preferredHeight())
                                           : _messegerTextRectTransform->sizeDelta.y;
        _imageBackgroundRectTransform->sizeDelta = {_messegerTextRectTransform->sizeDelta.x,
                                                    std::max(_minHeight, height)};
    }
    engine::ui::Canvas::ForceUpdateCanvases();
}

// Stays empty until a friend's message has bound a picture, so callers have to check for null.
AvatarProfileTopView* ImageResizeWithTextView::HeadPicture() const {
    return _avatarProfileTopView.Get();
}

}  // namespace Utils
