#pragma once
// The receiver of animation events on a combat weapon's template. The paper doll only finds and keeps it;
// applying a player's hit at the attack clip's hit moment comes with the characters' combat display.

#include "engine/core/Component.h"

class CharacterAnimatorController : public engine::Cloneable<CharacterAnimatorController> {};
