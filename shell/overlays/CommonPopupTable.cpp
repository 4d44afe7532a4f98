/*
 * Turns a fixed table of message texts into registered pop-ups. RegisterCommonPopups walks the
 * rows, CommonPopupConfig makes each into a PopupConfigs with its own copies of the texts, and the
 * result is registered along with the one window template that the rows share. BuildWindow is the
 * builder behind that template: it lays out the window and hands its parts to the CommonPopup
 * component. The table and the templates are function-local statics, made on the first call and
 * kept until the program ends, so the references returned stay valid.
 */
#include "shell/overlays/CommonPopupTable.h"

#include <string>

#include "shell/navigation/ButtonController.h"
#include "shell/overlays/CommonPopup.h"
#include "shell/ui/Kit.h"

namespace {

using Kit::Theme;
namespace ui = engine::ui::build;

// Runs as the builder of CommonPopupWindowTemplate. It makes only the frame: the texts and the
// answer buttons differ from row to row, so here the labels and the empty holders are just stored
// in the CommonPopup.
void BuildWindow(engine::GameObject& root) {
    auto* popup = root.AddComponent<CommonPopup>();
    auto window = Kit::Window(*popup, 600, 440);
    popup->_title = window.TitleText();
    // Bodies carry players' names: plain text, never read as markup.
    popup->_content = window.BodyText();
    // Indexed by answer: the two of a confirmation side by side, the one of a message alone; the window
    // hides the holders it leaves empty, so what it shows stays centred.
    auto buttons = Kit::ButtonRow(window.Body());
    // The position in this list is the holder's index, so reordering the entries changes which
    // holder an index reaches. The first two take the theme's button width; the third has its own
    // width of 280 and the same height.
    popup->_buttonHolders = {
        ui::Panel(buttons, "ButtonHolder0").Size(Theme::ButtonSize.x, Theme::ButtonSize.y).gameObject(),
        ui::Panel(buttons, "ButtonHolder1").Size(Theme::ButtonSize.x, Theme::ButtonSize.y).gameObject(),
        ui::Panel(buttons, "ButtonHolder2").Size(280, Theme::ButtonSize.y).gameObject(),
    };
    auto close = Kit::CloseButton(window, "CloseButton");
    // Relies on Kit::CloseButton having put a ButtonController on the object.
    close.gameObject()->GetComponent<ButtonController>()->SetSoundType(
        Sound::CommonSoundType::Se_Common_0002);
    popup->_closeButton = close;
}

}  // namespace

const std::vector<CommonPopupRow>& CommonPopupTable() {
    // The id is a number of its own and not a position: there are gaps, so id 3 sits at index 2
    // and id 40 is simply the last row. The texts are views of string literals, which live for the
    // whole run; a row built from a temporary string would be left dangling. A trailing {} leaves
    // button2 empty, which makes a one-button window.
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
    // Both templates are made on the first call, whichever one is asked for; later calls only pick
    // between them. The lambdas capture nothing, so they can outlive the call.
    static const engine::Template go(
        "PrimaryButton", [](engine::GameObject& root) { Kit::FillingButton(root, Theme::Primary); });
    static const engine::Template back(
        "SecondaryButton", [](engine::GameObject& root) { Kit::FillingButton(root, Theme::Secondary); });
    return primary ? go : back;
}

PopupConfigs CommonPopupConfig(const CommonPopupRow& row) {
    PopupConfigs config;
    config.Id = row.id;
    config.Name = std::string(row.name);
    config.TitleText = std::string(row.title);
    config.BodyText = std::string(row.body);
    // Button1 gets its template for every row, while Button2 keeps its default when the row has no
    // second label. CommonPopupTransition::GetButtonNum counts the templates, so row 30 (Remove,
    // Cancel) gives 2 and row 6 (Restart) gives 1.
    config.Button1 = {CommonPopupButtonTemplate(true), std::string(row.button1)};
    if (!row.button2.empty()) config.Button2 = {CommonPopupButtonTemplate(false), std::string(row.button2)};
    return config;
}

void RegisterCommonPopups(std::string_view folder) {
    for (const CommonPopupRow& row : CommonPopupTable())
        RegisterCommonPopup(folder, CommonPopupConfig(row), {CommonPopupWindowTemplate()});
}
