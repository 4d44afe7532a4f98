#include "shell/overlays/CommonPopupTable.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "shell/UiRect.h"
#include "shell/navigation/ButtonController.h"
#include "shell/overlays/CommonPopup.h"

namespace {

using engine::Color;
using engine::Vector2;
using engine::ui::TextAnchor;

const Color kPanel{0.13f, 0.16f, 0.22f};
const Color kTitle{1.0f, 0.86f, 0.52f};
const Color kBody{0.94f, 0.94f, 0.96f};
const Color kPrimary{0.22f, 0.56f, 0.36f};
const Color kSecondary{0.36f, 0.39f, 0.46f};
const Color kClose{0.28f, 0.31f, 0.38f};

using UiRect::Child;

engine::GameObject* Filling(engine::GameObject& parent, const char* name) {
    return Child(parent, name, {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
}

engine::ui::Text* Label(engine::GameObject& o, float size, Color colour, bool bold) {
    auto* text = o.AddComponent<engine::ui::Text>();
    text->SetFontSize(size);
    text->SetColor(colour);
    text->SetAlignment(TextAnchor::MiddleCenter);
    if (bold) text->SetFontStyle(engine::ui::FontStyle::Bold);
    // Bodies carry players' names; a name is shown as typed, never read as markup.
    text->SetSupportRichText(false);
    text->raycastTarget = false;
    return text;
}

engine::ui::Button* ButtonFace(engine::GameObject& o, Color colour, Sound::CommonSoundType sound) {
    o.AddComponent<engine::ui::Image>()->SetColor(colour);
    auto* button = o.AddComponent<engine::ui::Button>();
    o.AddComponent<ButtonController>()->_soundType = sound;
    return button;
}

void BuildButton(engine::GameObject& root, Color colour) {
    engine::RectTransform* rect = root.MakeRect();
    rect->anchorMin = {0, 0};
    rect->anchorMax = {1, 1};
    rect->sizeDelta = {0, 0};
    rect->anchoredPosition = {0, 0};
    ButtonFace(root, colour, Sound::CommonSoundType::Se_Common_0001);
    Label(*Filling(root, "Label"), 28, Color::White(), true);
}

void BuildWindow(engine::GameObject& root) {
    auto* canvas = UiRect::UprightCanvas(root);
    auto* popup = root.AddComponent<CommonPopup>();
    popup->SetPopupCanvas(canvas);

    engine::GameObject* panel =
        Child(root, "Panel", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {600, 440}, {0, 0});
    panel->AddComponent<engine::ui::Image>()->SetColor(kPanel);

    engine::GameObject* title = Child(*panel, "Title", {0, 1}, {1, 1}, {0.5f, 1}, {-136, 72}, {0, -22});
    popup->_title = Label(*title, 30, kTitle, true);
    // 40 from each side, 110 below the top, 126 above the bottom.
    engine::GameObject* body = Child(*panel, "Body", {0, 0}, {1, 1}, {0.5f, 0.5f}, {-80, -236}, {0, 8});
    popup->_content = Label(*body, 26, kBody, false);

    popup->_buttonHolders = {
        Child(*panel, "ButtonHolder0", {0.5f, 0}, {0.5f, 0}, {0.5f, 0}, {240, 76}, {-140, 34}),
        Child(*panel, "ButtonHolder1", {0.5f, 0}, {0.5f, 0}, {0.5f, 0}, {240, 76}, {140, 34}),
        Child(*panel, "ButtonHolder2", {0.5f, 0}, {0.5f, 0}, {0.5f, 0}, {280, 76}, {0, 34}),
    };

    engine::GameObject* close = Child(*panel, "CloseButton", {1, 1}, {1, 1}, {1, 1}, {60, 60}, {-14, -14});
    popup->_closeButton = ButtonFace(*close, kClose, Sound::CommonSoundType::Se_Common_0002);
    Label(*Filling(*close, "Label"), 36, Color::White(), true)->SetText("\u00D7");
}

}  // namespace

const std::vector<CommonPopupRow>& CommonPopupTable() {
    static const std::vector<CommonPopupRow> rows = {
        {0, "NameRefused", "Name not accepted", "That name can't be used. Please try another one.", "OK", {}},
        {1, "Notice", "Notice", "This isn't available right now. Please try again later.", "OK", {}},
        {3, "NameInvalid", "Invalid name", "That name isn't valid. Please choose a different one.", "OK", {}},
        {4, "AccountBanned", "Account banned", "This account has been banned.", "OK", {}},
        {5,
         "AccountLocked",
         "Account locked",
         "This account is locked for now. Please try again later.",
         "OK",
         {}},
        {6,
         "ConnectionLost",
         "Connection lost",
         "The connection to the server was lost. The game will restart.",
         "Restart",
         {}},
        {7,
         "NoInternet",
         "No connection",
         "Couldn't reach the internet. Please check your connection.",
         "Retry",
         {}},
        {8, "RoomFull", "Room full", "This room is full. Please try again later.", "OK", {}},
        {9, "JoinFailed", "Couldn't join", "Something went wrong while joining the room.", "OK", {}},
        {10, "HomeLocked", "Home locked", "This home has been locked by its owner.", "OK", {}},
        {11, "Kicked", "Removed from room", "You were removed from the room.", "OK", {}},
        {12, "OfferExpired", "Offer ended", "This offer has expired.", "OK", {}},
        {15,
         "DownloadFailed",
         "Download failed",
         "The download didn't finish. Please try again.",
         "Retry",
         {}},
        {16, "SignInCancelled", "Sign-in cancelled", "Sign-in was cancelled.", "OK", {}},
        {17, "SignInFailed", "Sign-in failed", "Couldn't sign in. Please try again.", "OK", {}},
        {18, "NameTaken", "Name taken", "That name is already taken. Please choose another one.", "OK", {}},
        {19, "LinkFailed", "Link failed", "Couldn't link the account. Please try again.", "OK", {}},
        {20, "NameProfanity", "Name not allowed", "That name contains words that aren't allowed.", "OK", {}},
        {21, "NotSignedIn", "Not signed in", "No signed-in account was found. Please sign in.", "OK", {}},
        {23, "FriendRequestFailed", "Request failed", "The friend request couldn't be completed.", "OK", {}},
        {25, "FriendsOnlyChat", "Friends only", "You can only chat with accepted friends.", "OK", {}},
        {26,
         "HomeNameInvalid",
         "Invalid home name",
         "That home name isn't valid. Use 3 to 40 characters.",
         "OK",
         {}},
        {27,
         "HomeNameProfanity",
         "Home name not allowed",
         "That home name contains words that aren't allowed.",
         "OK",
         {}},
        {29, "RoomNotFound", "Room not found", "That room couldn't be found.", "OK", {}},
        {30, "ConfirmRemoveAll", "Remove all furniture?", "All furniture in this home goes back to your bag.",
         "Remove", "Cancel"},
        {31, "ConfirmDeleteHome", "Delete this home?", "The home will be deleted. This can't be undone.",
         "Delete", "Cancel"},
        {32, "HomeCleared", "Home cleared", "All furniture has been removed from this home.", "OK", {}},
        {33,
         "CoinLimit",
         "Daily limit reached",
         "You've collected all the coins you can from friends today.",
         "OK",
         {}},
        {34, "CoinsAlreadySent", "Already sent", "You've already sent coins to this friend.", "OK", {}},
        {35,
         "SignInUnavailable",
         "Sign-in unavailable",
         "The sign-in service isn't ready. The game will close.",
         "Quit",
         {}},
        {40, "GiftClaimFailed", "Couldn't claim gift", "The gift couldn't be claimed.", "OK", {}},
    };
    return rows;
}

const engine::Template& CommonPopupWindowTemplate() {
    static const engine::Template window("CommonPopup", BuildWindow);
    return window;
}

const engine::Template& CommonPopupButtonTemplate(bool primary) {
    static const engine::Template go("PrimaryButton",
                                     [](engine::GameObject& root) { BuildButton(root, kPrimary); });
    static const engine::Template back("SecondaryButton",
                                       [](engine::GameObject& root) { BuildButton(root, kSecondary); });
    return primary ? go : back;
}

PopupConfigs CommonPopupConfig(const CommonPopupRow& row) {
    PopupConfigs config;
    config.Id = row.id;
    config.Name = std::string(row.name);
    config.TitleText = std::string(row.title);
    config.BodyText = std::string(row.body);
    config.Button1 = {CommonPopupButtonTemplate(true), std::string(row.button1)};
    if (!row.button2.empty()) config.Button2 = {CommonPopupButtonTemplate(false), std::string(row.button2)};
    return config;
}

void RegisterCommonPopups(std::string_view folder) {
    for (const CommonPopupRow& row : CommonPopupTable())
        RegisterCommonPopup(folder, CommonPopupConfig(row), {CommonPopupWindowTemplate()});
}
