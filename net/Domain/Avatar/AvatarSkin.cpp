/*
 * Stores one skin part and spreads a skin resource into its drawn parts. ToArray makes new
 * objects, each with its own ItemCount of 1, so a count written to one part does not reach the
 * others.
 */
#include "net/Domain/Avatar/AvatarSkin.h"

#include <utility>

namespace Domain::Avatar {

AvatarSkin::AvatarSkin(int64_t uniqueId, Domain::Enums::SkinType skinType, std::string resourceName,
                       std::string skinName, std::string storyDescription, int32_t count, bool isRare)
    : ItemCount(count),
      IsRare(isRare),
      _skinType(skinType),
      _skinName(std::move(skinName)),
      _resourceName(std::move(resourceName)),
      _storyDescription(std::move(storyDescription)),
      _uniqueId(uniqueId) {}

std::vector<std::shared_ptr<AvatarSkin>> AvatarSkin::ToArray(int64_t uniqueId,
                                                             const std::string& resourceName,
                                                             const std::string& skinName) {
    struct Part {
        using Type = Domain::Enums::SkinType;
        Type type;
        // With id 42, Head and the three left parts carry 42 and the other four carry 0, so a 0
        // marks a companion part and not a missing skin.
        bool carriesId;
    };
    // This order is the order of the returned list and differs from the numbers of SkinType: index
    // 2 is FootLeft, while SkinType 2 is LegLeft. Look a part up by its SkinType, not by index.
    // GhostTail has no entry.
    static constexpr Part kParts[] = {
        {Part::Type::Head, true},       {Part::Type::Body, false},     {Part::Type::FootLeft, true},
        {Part::Type::FootRight, false}, {Part::Type::HandLeft, true},  {Part::Type::HandRight, false},
        {Part::Type::LegLeft, true},    {Part::Type::LegRight, false},
    };
    std::vector<std::shared_ptr<AvatarSkin>> skins;
    skins.reserve(std::size(kParts));
    for (const Part& part : kParts) {
        skins.push_back(std::make_shared<AvatarSkin>(part.carriesId ? uniqueId : 0, part.type, resourceName,
                                                     skinName, "Story Description", 1, false));
    }
    return skins;
}

}  // namespace Domain::Avatar
