#pragma once
// What is registered in one resource folder, for tools and checks that go over every screen of a folder.

#include <string>
#include <string_view>
#include <vector>

namespace engine {

// The paths registered directly in `folder` (folder + "/" + a name without "/"), sorted.
std::vector<std::string> RegisteredPathsIn(std::string_view folder);

}  // namespace engine
