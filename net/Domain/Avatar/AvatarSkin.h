#pragma once
// One body skin, or one part of it: a whole skin made from a wire record is its Head; the avatar views draw
// the eight parts that ToArray spreads it into.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/rx/ReactiveProperty.h"
#include "net/Domain/Enums/DomainEnums.h"

namespace Domain::Avatar {

class AvatarSkin {
public:
    AvatarSkin(int64_t uniqueId, Domain::Enums::SkinType skinType, std::string resourceName,
               std::string skinName, std::string storyDescription, int32_t count, bool isRare);

    // The eight drawn parts of one skin resource: Head, Body, FootLeft, FootRight, HandLeft, HandRight,
    // LegLeft, LegRight. The id goes to Head and the left parts; Body and the right parts get 0.
    static std::vector<std::shared_ptr<AvatarSkin>> ToArray(int64_t uniqueId, const std::string& resourceName,
                                                            const std::string& skinName);

    Domain::Enums::SkinType SkinType() const { return _skinType; }
    const std::string& SkinName() const { return _skinName; }
    const std::string& ResourceName() const { return _resourceName; }
    const std::string& StoryDescription() const { return _storyDescription; }
    // The wire avatar id.
    int64_t UniqueId() const { return _uniqueId; }

    engine::rx::ReactiveProperty<int32_t> ItemCount;
    bool IsRare;

private:
    Domain::Enums::SkinType _skinType;
    std::string _skinName;
    std::string _resourceName;
    std::string _storyDescription;
    int64_t _uniqueId;
};

}  // namespace Domain::Avatar
