#pragma once
// The loading overlays' own texts, after the numbered pop-ups' table.

struct LoadingTextTable {
    const char* loading = "Loading…";
};

inline constexpr LoadingTextTable LoadingTexts{};
