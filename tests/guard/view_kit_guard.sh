#!/usr/bin/env bash
# Views are built from the nodes (engine/ui/Build.h) and the kit (shell/ui/Kit.h) and take their colours
# from the kit's theme. This fails when game code places a rectangle by hand, adds an interface component
# itself, writes a colour of its own, or writes a font size as a bare number.
#
#   view_kit_guard.sh SOURCE_DIR     check the game folders under SOURCE_DIR, after the self-test
#   view_kit_guard.sh --self-test    check only that each pattern is caught and the allow-list honoured
set -u

dirs=(shell startup account app screens world characters homes social shop activities tutorial net foundation)

# Files that may: each with why. Paths from the source root.
allowed=(
    "app/ClientApp.cpp"           # the app's wiring makes the one event system; no view
    "net/Factory/HomeFactory.cpp" # turns a server's hex colour into a colour; data, not a look
    "foundation/GrayOuter.cpp"    # a widget of its own: the grey tint it lays over a disabled control
    "foundation/ToggleGrayout.h"  # the same grey, for a toggle's widget
    "characters/NPCCharacterController.h" # the name tint over a character in the world; no view
    "world/WorldLooks.h"          # the colours the world draws with itself (sky fades, camera regions); no view
)

patterns=(
    'MakeRect\('
    'AddComponent<engine::ui::'
    'engine::Color[[:space:]]*[{(]'
    # a named colour, as a palette copied into a view would be
    'engine::Color[[:space:]]+[A-Za-z_][A-Za-z_0-9]*[[:space:]]*(\{|=[[:space:]]*\{)'
    # one coordinate of a rectangle field: the transform keeps its rectangle and sees only whole writes
    '(anchorMin|anchorMax|pivot|anchoredPosition|sizeDelta)\.[xy][[:space:]]*[-+*/]?=[^=]'
    # a font size written as a number: sizes come from the kit's theme and styles, or a named constant
    '(\.Size|FontSize)\([[:space:]]*[0-9][0-9.]*f?[[:space:]]*\)'
)

check() (
    local root=$1 found=0 dir
    cd "$root" || { echo "no source dir: $root"; return 2; }
    local existing=()
    for dir in "${dirs[@]}"; do [[ -d $dir ]] && existing+=("$dir"); done
    [[ ${#existing[@]} -gt 0 ]] || { echo "no game folders under $root"; return 2; }
    local pattern line file
    for pattern in "${patterns[@]}"; do
        while IFS= read -r line; do
            file=${line%%:*}
            [[ $file == shell/ui/* ]] && continue
            local skip=0 a
            for a in "${allowed[@]}"; do [[ $file == "$a" ]] && skip=1; done
            [[ $skip == 1 ]] && continue
            echo "$line"
            found=1
        done < <(grep -rnE --include='*.h' --include='*.cpp' "$pattern" "${existing[@]}")
    done
    if [[ $found == 1 ]]; then
        echo "build these with engine/ui/Build.h and shell/ui/Kit.h, colours from Kit::Theme, texts in a"
        echo "Kit::Text style or a named size;"
        echo "a rectangle field is written whole (r->sizeDelta = {w, r->sizeDelta.y})"
        return 1
    fi
    return 0
)

self_test() (
    local tmp status=0
    tmp=$(mktemp -d) || return 2
    trap 'rm -rf "$tmp"' EXIT
    mkdir -p "$tmp/shell/ui" "$tmp/screens" "$tmp/foundation"
    echo 'auto* r = MakeRect(o);' >"$tmp/shell/ui/Kit.cpp"
    echo 'auto c = engine::Color{1, 1, 1};' >"$tmp/foundation/GrayOuter.cpp"
    # a function returning a colour is no literal
    echo 'engine::Color GrayOuter::GetColor(bool off) {' >"$tmp/screens/Ok.cpp"
    # a rectangle's two measurements, and a named size, are no font sizes
    echo 'ui::Panel(p, "Row").Size(120, 40); ui::Text(p, "T").Size(Kit::Theme::CellSize);' >>"$tmp/screens/Ok.cpp"
    check "$tmp" >/dev/null || { echo "self-test: the kit or an allowed file tripped the guard"; status=1; }
    local bad
    for bad in 'auto* r = MakeRect(o);' 'o->AddComponent<engine::ui::Image>();' \
               'x = engine::Color(1, 0, 0);' 'x = engine::Color {1, 0, 0};' \
               'static constexpr engine::Color Panel{0.1f, 0.2f, 0.3f};' 'engine::Color c = {1, 0, 0};' \
               'r->sizeDelta.x = 4;' 'rect->anchoredPosition.y += 2;' 'ui::Text(p, "T").Size(18);' \
               'field.FontSize(20);' 'label->SetFontSize(14.5f);'; do
        echo "$bad" >"$tmp/screens/View.cpp"
        if check "$tmp" >/dev/null; then echo "self-test: not caught: $bad"; status=1; fi
    done
    [[ $status == 0 ]] && echo "self-test passed"
    exit $status
)

case "${1:-}" in
    --self-test) self_test ;;
    "") echo "usage: $0 SOURCE_DIR | --self-test"; exit 2 ;;
    *) self_test && check "$1" ;;
esac
