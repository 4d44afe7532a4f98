#pragma once
// The enumerator names that travel as text: sprite and texture names (SkinType, ItemType,
// FurnitureItemType), chat cell identifiers (ChatMessageEnums, PrivateMessageEnums), the tutorial step name
// of the analytics request (TutorialState) and the purchase content type (ItemObjectType). A number that no
// enumerator names reads as its decimal digits, as the platform's own enum-to-text does.

#include <string>

#include "net/Domain/Enums/DomainEnums.h"

namespace Domain::Enums {

std::string EnumName(SkinType value);
std::string EnumName(ItemType value);
std::string EnumName(FurnitureItemType value);
std::string EnumName(ChatMessageEnums value);
std::string EnumName(PrivateMessageEnums value);
std::string EnumName(TutorialState value);
std::string EnumName(ItemObjectType value);

}  // namespace Domain::Enums
