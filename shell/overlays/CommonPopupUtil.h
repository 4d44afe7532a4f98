#pragma once
// Opening a numbered pop-up with an action for its answers, and closing the top window, each as a routine
// that lives as long as the component it runs for.
//
//     CommonPopupUtil::Open(23, this, [](CommonPopup::SelectType) { CommonPopupUtil::Close(...); });

#include <functional>
#include <memory>

#include "engine/core/Component.h"
#include "engine/routines/Routine.h"
#include "shell/overlays/CommonPopup.h"
#include "shell/overlays/CommonPopupFormatter.h"

class CommonPopupUtil {
public:
    using ButtonAction = std::function<void(CommonPopup::SelectType)>;

    static void Open(int popupId, engine::Component* parent, ButtonAction buttonAction);
    // Sets the number's formatter first; it stays on the number for later openings.
    static void Open(int popupId, std::shared_ptr<ICommonPopupFormatter> formatter, engine::Component* parent,
                     ButtonAction buttonAction);
    // Opens the number and hands every answer of its window to `buttonAction` while `parent` lives; an
    // error of the opening is raised again.
    static engine::Routine OpenPopupAsEnumerator(int popupId, engine::Component* parent,
                                                 ButtonAction buttonAction);
    // The animated close of the top window.
    static void Close(engine::Component* parent);
};
