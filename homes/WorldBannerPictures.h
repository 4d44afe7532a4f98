#pragma once
// The world banners are built-in pictures (the sprite loader reads them from the resources by path); until
// drawn ones ship, each is a generated gradient in its area's colours.

namespace WorldBannerPictures {

// Registers a picture under every banner path the world list uses, unless one is there already.
void Register();

}  // namespace WorldBannerPictures
