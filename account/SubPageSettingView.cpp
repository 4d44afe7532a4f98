/*
 * Lays out the settings page, fills it with the current values and passes changes on to the world
 * object, the stored settings, the socket and the sound player. Build creates the widgets and
 * wires their handlers, and it has to run before Bind, which dereferences those widgets unchecked.
 * Bind then runs the switch handlers itself, and _isDoneInitUI tells them whether the call is that
 * replay or a real tap. The official-page button works across three methods: the tap, the focus
 * callback and a timed routine share _isOpenFacebookApp to decide whether the web page is still
 * needed.
 */
#include "account/SubPageSettingView.h"

#include <optional>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Build.h"
#include "foundation/ClientLinks.h"
#include "foundation/CompositeFormat.h"
#include "foundation/RuntimeUtils.h"
#include "foundation/SoundPlayer.h"
#include "net/SocketHandler.h"
#include "shell/navigation/Links.h"
#include "shell/navigation/Windows.h"
#include "shell/ui/Kit.h"
#include "world/GameController.h"

namespace {

namespace ui = engine::ui::build;
using Utilities::RuntimeUtils;

// Four cells and the three gaps of 16 between them take 4 * 170 + 3 * 16 = 728 of the window's
// 820, so a wider cell or a fifth switch has to be checked against that width.
constexpr float SwitchCellWidth = 170;
constexpr float SwitchWidth = 96;
constexpr float SwitchHeight = 52;
constexpr float LinkWidth = 210;
constexpr float LinkHeight = 60;

// A switch's name over it; the switches play their click sound themselves, so they carry none of the
// kit's.
ui::ColumnNode SwitchCell(ui::Node parent, std::string name, const char* label) {
    // The label's 30, the spacing of 10 and a switch's 52 add up to 92, which fits the cell's
    // height of 100.
    auto cell = ui::Column(parent, std::move(name)).Spacing(10).Align(engine::ui::TextAnchor::UpperCenter);
    cell.Size(SwitchCellWidth, 100);
    ui::Text(cell, "Label").Value(label).Style(Kit::Text::Detail).Wrap(false).Prefer(SwitchCellWidth, 30);
    return cell;
}

ui::ToggleNode Switch(ui::Node cell, std::string name) {
    auto toggle = ui::Toggle(cell, std::move(name)).Size(SwitchWidth, SwitchHeight).Fill(Kit::Theme::Field);
    // The graphic is tinted when it is an Image; for null or another kind of graphic the cast
    // gives null and the mark keeps its own colour.
    if (auto* mark = dynamic_cast<engine::ui::Image*>(toggle->graphic.Get()))
        ui::PictureNode(*mark->gameObject(), mark).Colour(Kit::Theme::Primary);
    return toggle;
}

ui::ButtonNode Link(ui::Node row, std::string name, const char* label) {
    auto button = Kit::Secondary(row, std::move(name)).Size(LinkWidth, LinkHeight).Label(label);
    button.LabelText().Style(Kit::Text::SmallLabel);
    return button;
}

// The link buttons, line by line: each opens its configured page, named for the terminal by `what` and
// `option`. The official page has no address here: it tries the social app first.
struct LinkRow {
    // Names the row the button sits in; Build also compares it with the current row's object name
    // to see whether a new row has to start.
    const char* line;
    const char* name;
    // A pointer to member rather than a string, so the table can be constexpr and the text is
    // looked up when Build runs.
    const char* SettingPageTexts::*label;
    engine::Ref<engine::ui::Button> SubPageSettingView::*button;
    // Null marks the official page, which Build wires to OnFacebookOfficial instead of
    // Links::OpenConfigured.
    const std::string* url;
    const char* what;
    const char* option;
};
// Entries of the same line must stay next to each other: Build compares with the latest row alone,
// so a "Community" entry placed after "Legal" would open a second Community row. The button
// members named here have to stay public, as this table is outside the class.
constexpr LinkRow LinkRows[] = {
    {"Community", "ButtonFaq", &SettingPageTexts::faq, &SubPageSettingView::_buttonFaq, &ClientLinks::FaqPage,
     "FAQ page", "--faq-page"},
    {"Community", "ButtonCenter", &SettingPageTexts::centre, &SubPageSettingView::_buttonCenter,
     &ClientLinks::HelpCentrePage, "help centre", "--help-centre"},
    {"Community", "ButtonFacebookOfficial", &SettingPageTexts::official,
     &SubPageSettingView::_buttonFacebookOfficial, nullptr, nullptr, nullptr},
    {"Legal", "ButtonPolicy", &SettingPageTexts::policy, &SubPageSettingView::_buttonPolicy,
     &ClientLinks::PrivacyPolicyPage, "privacy policy page", "--privacy-policy"},
    {"Legal", "ButtonConditions", &SettingPageTexts::conditions, &SubPageSettingView::_buttonConditions,
     &ClientLinks::TermsPage, "terms page", "--terms"},
};

}  // namespace

// The title, the four switches side by side, the links in two rows under them, and the version at the
// foot.
void SubPageSettingView::Build() {
    const auto& T = AccountTexts.settings;
    auto window = Kit::Window(*this, 820, 470).Title(T.title);
    // Laid out on the world's landscape screen, where the page opens.
    Kit::Canvas(*gameObject(), Kit::Reference::Landscape);
    auto body = window.Body();

    auto switches = ui::Row(body, "Switches").Spacing(16).Align(engine::ui::TextAnchor::MiddleCenter);
    switches.Height(100);
    _toggleNotifications =
        Switch(SwitchCell(switches, "Notifications", T.notifications), "ToggleNotifications")
            .OnChanged(this, &SubPageSettingView::OnNotifications);
    _toggleMusic = Switch(SwitchCell(switches, "Music", T.music), "ToggleMusic")
                       .OnChanged(this, &SubPageSettingView::OnMusic);
    _toggleSound = Switch(SwitchCell(switches, "Sound", T.sound), "ToggleSound")
                       .OnChanged(this, &SubPageSettingView::OnSound);
    auto photo = SwitchCell(switches, "Photo", T.photo);
    _buttonFacebookPicState = ui::Button(photo, "ButtonFacebookPicState")
                                  .Size(SwitchWidth, SwitchHeight)
                                  .Face(Kit::Theme::Field)
                                  .OnClick(this, &SubPageSettingView::OnFacebookPicState);
    _imageFacebookPicState = ui::Picture(_buttonFacebookPicState->gameObject(), "ImageFacebookPicState")
                                 .Anchor(ui::Fill)
                                 .Inset(6)
                                 .Decor();

    // Empty until the first entry, so that entry always opens a row. The table above gives two:
    // three buttons in Community, then two in Legal.
    std::optional<ui::RowNode> line;
    for (const auto& row : LinkRows) {
        if (!line || line->gameObject()->Name() != row.line)
            line = Kit::ButtonRow(body, row.line).Spacing(Kit::Theme::Gap).Height(LinkHeight);
        auto link = Link(*line, row.name, T.*row.label);
        if (row.url) {
            // Capturing the entry by reference works after Build returns because LinkRows has
            // static storage. The address is read through the pointer at the tap, not copied here.
            link.OnClick(this, [&row] { Links::OpenConfigured(*row.url, row.what, row.option); });
        } else {
            link.OnClick(this, &SubPageSettingView::OnFacebookOfficial);
        }
        this->*row.button = link;
    }

    _versionText = ui::Text(body, "VersionText").Style(Kit::Text::Caption).Prefer(-1, 30);
    _buttonClose = Kit::Close(window, this, &SubPageSettingView::OnClose);
}

void SubPageSettingView::Bind(std::shared_ptr<ISubPageSettingViewModel> viewModel) {
    // Lowered before the replay below, so that binding the page a second time is as silent as the
    // first.
    _isDoneInitUI = false;
    _viewModel = std::move(viewModel);
    _versionText->SetText(Utils::Format(VERSION_INFO_FORMAT, GameController::ApplicationVersion));

    auto* world = GameController::Instance();
    // The photo button has no on/off state of its own, so this flag holds it and the picture's
    // colour shows it.
    _flagForFacebookPicState = world->IsShowFacebookPic.Value();
    ShowFacebookPicState(_flagForFacebookPicState);

    // A switch hands its value on as it is bound: the push setting goes to the server once, the stored
    // switches are written back unchanged and the music and effects made to match, all without a click.
    _toggleNotifications->SetIsOnWithoutNotify(world->UserFcmOn);
    OnNotifications(_toggleNotifications->isOn());
    // The value is set without notifying and the handler then called by hand, so OnMusic runs once
    // here whether or not the toggle already showed that value.
    _toggleMusic->SetIsOnWithoutNotify(RuntimeUtils::GetMusicStatus());
    OnMusic(_toggleMusic->isOn());
    _toggleSound->SetIsOnWithoutNotify(RuntimeUtils::GetSoundStatus());
    OnSound(_toggleSound->isOn());
    _isDoneInitUI = true;
}

void SubPageSettingView::OnClose() {
    Windows::CloseTop();
}

void SubPageSettingView::ClickSound() {
    if (auto* sound = Sound::SoundPlayer::Instance())
        sound->PlayCommonSound(Sound::CommonSoundType::Se_Common_0001);
}

void SubPageSettingView::ShowFacebookPicState(bool isOn) {
    ui::PictureNode(*_imageFacebookPicState->gameObject(), _imageFacebookPicState.Get())
        .Colour(isOn ? Kit::Theme::Primary : Kit::Theme::Secondary);
}

void SubPageSettingView::OnFacebookPicState() {
    _flagForFacebookPicState = !_flagForFacebookPicState;
    auto* world = GameController::Instance();
    // Both places are written: the world's value for the running game and the stored setting. The
    // colour is then painted from the world's value, not from the local flag.
    world->IsShowFacebookPic.SetValue(_flagForFacebookPicState);
    RuntimeUtils::SetFacebookProfilePhotoStatus(_flagForFacebookPicState);
    ShowFacebookPicState(world->IsShowFacebookPic.Value());
    // Needs no _isDoneInitUI check, because Bind paints the photo state directly and does not come
    // through this handler.
    ClickSound();
}

void SubPageSettingView::OnNotifications(bool isOn) {
    if (_isDoneInitUI) ClickSound();
    // Without a socket the server is not told, but the world's flag below still changes, and Bind
    // reads that flag the next time the page is bound.
    if (auto* socket = SocketHandler::Instance()) socket->SetGameSettingFCM(isOn);
    GameController::Instance()->UserFcmOn = isOn;
}

void SubPageSettingView::OnMusic(bool isOn) {
    if (_isDoneInitUI) ClickSound();
    RuntimeUtils::SetMusicStatus(isOn);
    if (auto* sound = Sound::SoundPlayer::Instance()) isOn ? sound->UnPauseBgm() : sound->PauseBgm();
}

void SubPageSettingView::OnSound(bool isOn) {
    RuntimeUtils::SetSoundStatus(isOn);
    auto* sound = Sound::SoundPlayer::Instance();
    if (sound) sound->SetSeMute(!isOn);
    // Muted first: switching effects off is silent, switching them on clicks.
    if (_isDoneInitUI) ClickSound();
    // Comes after the click, so that switching off also ends the effects already playing.
    if (sound && !isOn) sound->StopSeAll();
}

void SubPageSettingView::OnFacebookOfficial() {
    // Cleared before the link is opened: an earlier loss of focus may have left it true, and
    // clearing it afterwards could wipe out the very focus change the link causes.
    _isOpenFacebookApp = false;
    // The social app may well not be there: the web page follows, so only the terminal hears of it.
    Links::OpenConfigured(ClientLinks::OfficialPageLink, "official page's app link", "--official-page-link",
                          false);
    // A second tap within the wait drops the first routine and starts a full second again, so two
    // taps do not open the web page twice.
    _routineCheckFacebook.Stop();
    _routineCheckFacebook = StartRoutine(CheckOpenFacebook());
}

engine::Routine SubPageSettingView::CheckOpenFacebook() {
    // If the focus goes 0.4 s after the tap, the flag is true when the wait ends and nothing more
    // opens; if it is kept for the whole 1.0 s, the web page opens.
    co_await engine::RealSeconds(OPEN_FACEBOOK_WAIT_SECONDS);
    if (!_isOpenFacebookApp)
        Links::OpenConfigured(ClientLinks::OfficialPage, "official page", "--official-page");
}

void SubPageSettingView::OnApplicationFocus(bool hasFocus) {
    // Regaining the focus does not clear the flag, so a player who is back from the social app
    // before the wait ends is still counted as having reached it.
    if (!hasFocus) _isOpenFacebookApp = true;
}
