/*
 * Passes the header's quest log and the opener's tutorial flag on to the girl's window.
 */
#include "tutorial/HeaderSubPageTransitions.h"

#include "activities/CraftingQuestTransitions.h"

void SubPageRedHoodedGirlTransition::Bind(SubPageRedHoodedGirlView& view) {
    view.Bind(HeaderCurrentQuestLog(), Datum<0>());
}
