#pragma once
// The avatar texture composer's entry points. The composer itself comes with the avatar drawing; until then
// nothing is ever pending.

class ImageHelpers {
public:
    // Drops every avatar composition still waiting; a page change does so before the new page loads.
    static void Clear();
};
