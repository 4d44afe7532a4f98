#!/usr/bin/env bash
# The folders include downwards only: the engine, the stand-in services and the wire schema know nothing of
# the game above them, foundation knows nothing of the shell, the shell knows no feature but the world it
# routes pages for, no game folder reaches up into the executable's app/ or into the screen catalogue's
# registrations in screens/, and the local play stack speaks only the wire schema. This fails on an
# #include that runs the other way.
#
#   layering_guard.sh SOURCE_DIR     check SOURCE_DIR, after the self-test
#   layering_guard.sh --self-test    check only that each rule catches what it should and nothing else
set -u

game='foundation|net|shell|startup|account|world|characters|homes|social|activities|shop|tutorial|screens'

# One rule a row: the folders it reads, the include paths they may not name, and why.
from=(
    "engine"
    "services"
    "protocol"
    "foundation"
    "${game//|/ }"
    "foundation net shell startup account world characters homes social activities shop tutorial"
    "shell"
    "tools/localstack"
)
forbidden=(
    "($game|services|protocol|app|tools|tests)/"
    "($game|protocol|app|tools|tests)/"
    "(engine|services|$game|app|tools|tests)/"
    "shell/"
    "app/"
    "screens/"
    "(startup|account|homes|social|activities|shop|tutorial)/"
    "(engine|services|$game|app|tests)/"
)
why=(
    "the engine knows no game, stand-in service or wire schema"
    "the stand-in services use the engine only"
    "the wire schema uses nothing but protobuf"
    "foundation sits below the shell: move what it needs down, or let the shell hand it over"
    "app/ is the executable above every game folder; nothing below includes it"
    "screens/ holds the catalogue's registration rows, which only app/ calls; a feature includes its own folder's screen descriptions"
    "shell/ is the app shell under the features: the start-up road and the account live above it, in startup/ and account/"
    "the local play stack links only the wire schema, so it cannot share the client's mistakes"
)

check() (
    local root=$1 found=0 i dir
    cd "$root" || { echo "no source dir: $root"; return 2; }
    for i in "${!from[@]}"; do
        local existing=()
        for dir in ${from[$i]}; do [[ -d $dir ]] && existing+=("$dir"); done
        [[ ${#existing[@]} -gt 0 ]] || continue
        local pattern="^[[:space:]]*#[[:space:]]*include[[:space:]]*[\"<]${forbidden[$i]}"
        local hits
        hits=$(grep -rnE --include='*.h' --include='*.hpp' --include='*.cpp' --include='*.cc' "$pattern" \
                   "${existing[@]}")
        if [[ -n $hits ]]; then
            echo "$hits"
            echo "  (${why[$i]})"
            found=1
        fi
    done
    return $found
)

self_test() (
    local tmp status=0 line
    tmp=$(mktemp -d) || return 2
    trap 'rm -rf "$tmp"' EXIT
    mkdir -p "$tmp"/{engine/core,services,protocol,foundation,shell,world,screens,app,tools/localstack}
    # What each folder may include: its own headers, those below it, outside libraries, and a path that
    # only contains a forbidden folder's name further in.
    {
        echo '#include "engine/core/Object.h"'
        echo '#include <string>'
        echo '#include "engine/world/Tiles.h"'
        echo '// #include "world/GameController.h" was here'
    } >"$tmp/engine/core/Ok.cpp"
    echo '#include "engine/core/Object.h"' >"$tmp/services/Ok.cpp"
    echo '#include <google/protobuf/message.h>' >"$tmp/protocol/Ok.h"
    printf '%s\n' '#include "foundation/SpriteCache.h"' '#include "engine/ui/Utf8.h"' >"$tmp/foundation/Ok.cpp"
    printf '%s\n' '#include "world/GameController.h"' '#include "foundation/BgmData.h"' >"$tmp/shell/Ok.cpp"
    echo '#include "activities/FishingTransitions.h"' >"$tmp/world/Ok.h"
    echo '#include "screens/SubPages/PendingWindow.h"' >"$tmp/screens/Ok.cpp"
    printf '%s\n' '#include "app/ClientApp.h"' '#include "screens/Catalogue.h"' >"$tmp/app/main.cpp"
    printf '%s\n' '#include "protocol/protocol.pb.h"' '#include "tools/localstack/Lobby.h"' \
        >"$tmp/tools/localstack/Ok.cpp"
    check "$tmp" >/dev/null || { echo "self-test: an allowed include tripped the guard"; check "$tmp"; status=1; }
    local bad=(
        'engine/core/Bad.cpp|#include "world/GameController.h"'
        'engine/core/Bad.h|#  include <services/Analytics.h>'
        'engine/core/Bad.cpp|#include "protocol/protocol.pb.h"'
        'services/Bad.cpp|#include "net/EventCenter.h"'
        'protocol/Bad.h|#include "engine/core/Object.h"'
        'foundation/Bad.cpp|#include "shell/SpriteCache.h"'
        'screens/Bad.cpp|#include "app/Settings.h"'
        'foundation/Bad.h|    #include "app/Settings.h"'
        'world/Bad.cpp|#include "screens/SubPages/SubPageRegistrations.h"'
        'shell/Bad.h|#include <screens/Catalogue.h>'
        'shell/Bad.cpp|#include "startup/StartupTexts.h"'
        'shell/Bad.cpp|#include "social/FriendTexts.h"'
        'tools/localstack/Bad.cpp|#include "net/SocketConnect.h"'
    )
    for line in "${bad[@]}"; do
        local file=${line%%|*} text=${line#*|}
        echo "$text" >"$tmp/$file"
        if check "$tmp" >/dev/null; then echo "self-test: not caught: $file: $text"; status=1; fi
        rm "$tmp/$file"
    done
    [[ $status == 0 ]] && echo "self-test passed"
    exit $status
)

case "${1:-}" in
    --self-test) self_test ;;
    "") echo "usage: $0 SOURCE_DIR | --self-test"; exit 2 ;;
    *) self_test && check "$1" ;;
esac
