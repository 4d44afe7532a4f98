#include "social/ChatPanel.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Build.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/ListView.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "shell/ui/Kit.h"
#include "social/ChatKeyboardBridge.h"
#include "social/ChatManagerShortView.h"
#include "social/ChatManagerView.h"
#include "social/ChatMessageView.h"
#include "social/ChatTexts.h"
#include "social/DragWindowView.h"
#include "social/EmojiIconBoxView.h"
#include "social/ImageResizeWithTextView.h"

namespace {

using Kit::Theme;
using Social::ChatTexts;
namespace ui = engine::ui::build;
using engine::ui::TextAnchor;

constexpr float kPanelHeight = 160;
constexpr float kInputRowHeight = 56;
constexpr float kLogHeight = 126.5f;
constexpr float kLineSize = 20;
constexpr float kIconSide = 40;
// The smallest log line: one line of text and its spacing.
constexpr float kMinLineHeight = 30;
// Above the world and the header, under the windows.
constexpr int kChatOrder = 50;

constexpr float kSmallButtonWidth = 88, kSmallButtonHeight = 44;

ui::ButtonNode SmallButton(ui::Node parent, std::string name, const char* label) {
    return Kit::Secondary(parent, std::move(name))
        .Label(label)
        .Size(kSmallButtonWidth, kSmallButtonHeight)
        .Prefer(kSmallButtonWidth, kSmallButtonHeight);
}

ui::TextNode LineText(ui::Node parent, std::string name, float width) {
    return ui::Text(parent, std::move(name))
        .Anchor(ui::TopLeft)
        .Pivot({0, 1})
        .Size(width, 24)
        .Size(kLineSize)
        .Colour(Theme::Body)
        .Align(TextAnchor::UpperLeft)
        .Wrap(true);
}

// A log cell: one text-fitted line per line kind, only the row's own shown. The line's background takes
// the entry's measured height and the text stretches down it; player lines carry their colours as markup
// (their own words escaped), the others show as written.
engine::Template CellTemplate(float width) {
    return engine::Template("ChatLogCell", [width](engine::GameObject& root) {
        ui::Wrap(root);
        auto* cell = root.AddComponent<ChatMessageView>();
        for (size_t i = 0; i < ChatMessageView::KindCount; ++i) {
            auto line = ui::Panel(root, "Kind" + std::to_string(i)).Anchor(ui::Fill);
            auto* view = line.gameObject()->AddComponent<Utils::ImageResizeWithTextView>();
            view->_minHeight = kMinLineHeight;
            auto background = ui::Picture(line, "Background")
                                  .Anchor(ui::TopLeft)
                                  .Pivot({0, 1})
                                  .Size(width, kMinLineHeight)
                                  .At(10, 0)
                                  .Colour(Theme::Clear)
                                  .Decor();
            view->_imageBackgroundRectTransform = background.rectTransform();
            auto text = LineText(background, "Text", width)
                            .AnchorMin({0, 0})
                            .AnchorMax({0, 1})
                            .Pivot({0, 1})
                            .SizeDelta({width, 0})
                            .At(0, 0);
            if (i == static_cast<size_t>(Domain::Enums::ChatMessageEnums::USER)) text.Rich();
            view->_messegerText = text.component();
            view->_messegerTextRectTransform = text.rectTransform();
            cell->KindObjects[i] = line.gameObject();
            cell->_chatMessageViews[i] = view;
        }
    });
}

}  // namespace

engine::Template EmojiIconTemplate() {
    return engine::Template("EmojiIcon", [](engine::GameObject& root) {
        auto face = ui::Wrap(root).Size(kIconSide, kIconSide);
        auto button = ui::Button(face, "Button").Anchor(ui::Fill);
        auto* icon = root.AddComponent<IconButton>();
        icon->_buttonComponent = button.component();
        icon->_imageComponent = ui::Picture(button, "Icon").Anchor(ui::Fill).Inset(2).Decor().component();
    });
}

ChatManagerView* BuildChatPanel(engine::Scene& scene) {
    auto* root = scene.CreateObject("ChatCanvas");
    auto* canvas = Kit::Canvas(*root, Kit::Reference::Landscape, 0.5f, kChatOrder);
    const float width = Kit::Reference::Landscape.resolution.x;

    // The world controller moves this object's local y: shown at −240, its bottom on the screen's; it starts
    // out of sight below, and wakes when the content download has finished, as the header does.
    auto panel = ui::Panel(ui::Wrap(*root), "ChatManagerView")
                     .Anchor(ui::Centre)
                     .Size(width, kPanelHeight)
                     .At(0, -800);
    panel.gameObject()->SetActive(false);
    auto* chat = panel.gameObject()->AddComponent<ChatManagerView>();
    auto content = ui::Panel(panel, "PanelContent").Anchor(ui::Fill);
    chat->PanelContent = content.rectTransform();

    // The log above the panel's middle, five lines high until expanded.
    auto log = ui::Panel(content, "LogBackground")
                   .Anchor(ui::Centre)
                   .Pivot({0.5f, 0})
                   .Size(width * 0.6f, kLogHeight)
                   .At(-width * 0.2f, 0)
                   .Fill(Theme::Veil);
    chat->LogBackground = log.rectTransform();
    // The list hangs from the log's top, 5 units in; the strip under it holds the log's buttons.
    auto list =
        ui::List(log, "ChatList").Anchor(ui::TopStretch).Pivot({0.5f, 1}).Height(kLogHeight - 50).At(0, -5);
    chat->ListView = list.component();
    // Collapsed, or before the panel wakes, the log keeps its lines without laying out cells for them.
    chat->ListView->bindOnlyWhileShown = true;
    // A line's cell is its text and height, set whole by each binding: the line scrolled out of the top
    // is reused awake for the one coming in at the bottom.
    chat->ListView->rebindLeavingCellsAwake = true;
    chat->ListContent = list.rectTransform();
    chat->CellTemplate = CellTemplate(chat->LogWidth());
    chat->ButtonScrollDown = SmallButton(log, "ButtonScrollDown", ChatTexts.scrollDown)
                                 .Anchor(ui::BottomRight)
                                 .At(-40, 1)
                                 .Shown(false);
    chat->ButtonShowShort =
        SmallButton(log, "ButtonShowShort", ChatTexts.showShort).Anchor(ui::BottomRight).At(-120, 1);
    // Turned upside down while the log is expanded, so it turns about its middle and stays in the strip.
    auto arrow = SmallButton(log, "ButtonExpand", ChatTexts.expand)
                     .Anchor(ui::BottomLeft)
                     .Pivot({0.5f, 0.5f})
                     .At(40 + kSmallButtonWidth / 2, 1 + kSmallButtonHeight / 2);
    chat->ButtonExpand = arrow.component();
    chat->ButtonExpandImage = arrow.gameObject()->GetComponent<engine::ui::Image>();
    auto* drag = arrow.gameObject()->AddComponent<DragWindowView>();
    drag->_chatManagerView = chat;
    drag->_currentCanvas = canvas;
    drag->_buttonArrow = arrow.component();
    drag->_buttonArrowObject = arrow.gameObject()->transform();

    // The short view in the same place, out of sight until the log collapses; its button at the screen's
    // left edge, away from the own avatar in the screen's middle.
    auto shortPanel = ui::Panel(content, "ChatManagerShortView")
                          .Anchor(ui::Centre)
                          .Pivot({0.5f, 0})
                          .Size(width * 0.6f, 4 * (kLineSize + 4))
                          .At(-width * 0.2f, -480);
    auto* shortView = shortPanel.gameObject()->AddComponent<ChatManagerShortView>();
    // White lines on the pale sky need a plate to be read, but the pots and players under the log must
    // still take their taps: the plate is a picture no tap hits, as tall as the lines it holds (none while
    // there are none), and the lines carry a dark outline besides. It starts right of the button that opens
    // the log, which stands beside its second and third lines.
    constexpr float kShowFullLeft = 34;
    auto plate = ui::Column(shortPanel, "ShortBacking")
                     .Anchor(ui::TopStretch)
                     .Pivot({0.5f, 1})
                     .Inset(kShowFullLeft + kSmallButtonWidth + 4, 0, 0, 0)
                     .Pad(8, 0, 8, 0)
                     .Expand(true, false)
                     .FitContent()
                     .Fill(Theme::Veil);
    plate.gameObject()->GetComponent<engine::ui::Image>()->raycastTarget = false;
    // Its height is its lines' own, which the plate takes.
    auto shortText = ui::Text(plate, "ShortText")
                         .Size(kLineSize)
                         .Colour(Theme::Body)
                         .Align(TextAnchor::UpperLeft)
                         .Wrap(true)
                         .Flexible(1, 0)
                         .Rich();
    shortText->SetOutline(true, Theme::Outline);
    shortView->_textDisplayMessage = shortText.component();
    chat->ShortView = shortView;
    chat->ButtonShowFull = SmallButton(shortPanel, "ButtonShowFull", ChatTexts.showFull)
                               .Anchor(ui::TopLeft)
                               .At(kShowFullLeft, -26);

    // The input row along the bottom.
    auto row = ui::Row(content, "InputRow")
                   .Anchor(ui::BottomStretch)
                   .Height(kInputRowHeight)
                   .Pad(8, 6, 8, 6)
                   .Spacing(8)
                   .Align(TextAnchor::MiddleLeft)
                   .Fill(Theme::Panel);
    auto pm = SmallButton(row, "ButtonPrivateMessage", ChatTexts.privateMessages);
    chat->ButtonPrivateMessage = pm.component();
    chat->NotificationForPm = ui::Picture(pm, "NotificationForPm")
                                  .Anchor(ui::TopRight)
                                  .Size(14, 14)
                                  .Colour(Theme::Warning)
                                  .Decor()
                                  .Shown(false)
                                  .gameObject();
    chat->ButtonSnapshot = SmallButton(row, "ButtonSnapshot", ChatTexts.snapshot).component();
    auto input = Kit::TextField(row, "MessageInput")
                     .MaxLength(ChatManagerView::MESSAGE_CHARACTER_LIMIT)
                     .FontSize(Kit::Theme::SmallSize)
                     .Placeholder(ChatTexts.placeholder)
                     .Prefer(width - 4 * 96 - 40, 44)
                     .Flexible(1, 0);
    chat->MessageInput = input.component();
    chat->MessageInputHint = dynamic_cast<engine::ui::Text*>(input->placeholder.Get());
    panel.gameObject()->AddComponent<ChatKeyboardBridge>()->_chatView = chat;
    chat->ButtonEmoji = SmallButton(row, "ButtonEmoji", ChatTexts.emoji).component();
    chat->ButtonSend = SmallButton(row, "ButtonSend", ChatTexts.send).component();

    // The emoji box over the row's right end.
    auto box = ui::Panel(content, "EmojiIconBoxView")
                   .Anchor(ui::BottomRight)
                   .Pivot({1, 0})
                   .Size(8 * (kIconSide + 4) + 8, 5 * (kIconSide + 4) + 8)
                   .At(-8, kInputRowHeight + 4)
                   .Fill(Theme::Panel);
    auto grid =
        ui::Grid(box, "Grid").Anchor(ui::Fill).Cell(kIconSide, kIconSide).Spacing(4, 4).Columns(8).Pad(4);
    auto* emoji = box.gameObject()->AddComponent<EmojiIconBoxView>();
    emoji->_listViewTransform = grid.gameObject()->transform();
    emoji->_iconSelect = EmojiIconTemplate();
    box.gameObject()->SetActive(false);
    chat->EmojiIconBox = emoji;

    // The measuring copies of the two line looks, never shown.
    auto measure = ui::Panel(panel, "Measure").Shown(false);
    chat->MeasureUserText = LineText(measure, "UserLine", chat->LogWidth()).Rich().component();
    chat->MeasureSystemText = LineText(measure, "SystemLine", chat->LogWidth()).component();

    return chat;
}
