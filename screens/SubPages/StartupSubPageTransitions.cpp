#include "screens/SubPages/StartupSubPageTransitions.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"

namespace PageTransitions::SubPage {

namespace {

// Each window's template holds its view; the views build their own widgets.
template <class Screen, class View>
void Register(std::string_view folder) {
    std::string name = PopupTransition::SimpleTypeName<Screen>();
    if (name.ends_with("Transition")) name.resize(name.size() - std::string_view("Transition").size());
    engine::Template window(name, [](engine::GameObject& root) { root.AddComponent<View>(); });
    RegisterScreen<Screen>(folder, {window, 0, false, true});
}

}  // namespace

void RegisterStartupSubPages(std::string_view folder) {
    Register<SubPageConfirmDownloadContentBundleTransition, SubPageConfirmDownloadContentBundleView>(folder);
    Register<SubPageGDPRTransition, SubPageGDPRView>(folder);
    Register<SubPageGuestLoginTransition, SubPageGuestLoginView>(folder);
    Register<SubPageUpdateApplicationTransition, SubPageUpdateApplicationView>(folder);
    Register<SubPageHowToTurnOnAppTrackingTransition, SubPageHowToTurnOnAppTrackingView>(folder);
}

}  // namespace PageTransitions::SubPage
