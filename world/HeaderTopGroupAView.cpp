#include "world/HeaderTopGroupAView.h"

void HeaderTopGroupAView::SetCurrentTutorialLog(bool isDoneBasicTutorial, bool isDoneQuestTutorial,
                                                bool /*isDoneFishTutorial*/) {
    _isDoneRequestTutorial = isDoneBasicTutorial;
    _isDoneQuestTutorial = isDoneQuestTutorial;
    _isDoneBasicTutorial = isDoneBasicTutorial;
}
