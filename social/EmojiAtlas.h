#pragma once
// The built-in emoji atlas "Icon/Emoji/EmojisAtlas": forty small faces, Icon0001 to Icon0040, drawn in
// code as the placeholder content is, since no content bundle carries it.

namespace Social {

inline constexpr const char* EmojiAtlasPath = "Icon/Emoji/EmojisAtlas";
inline constexpr int EmojiCount = 40;

// Registers the atlas unless one is there already.
void RegisterEmojiAtlas();

}  // namespace Social
