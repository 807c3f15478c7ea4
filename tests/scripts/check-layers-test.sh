#!/usr/bin/env bash
# scripts/check-layers against a fixture tree: it passes a tree whose includes follow the layers,
# and on a tree with wrong includes fails naming each one (file, line and include) and nothing else.
set -euo pipefail
check=$1
tree=$(mktemp -d)
trap 'rm -rf "$tree"' EXIT

put() {  # put FILE LINE...: writes the lines into the fixture file
    local file=$tree/$1
    shift
    mkdir -p "$(dirname "$file")"
    printf '%s\n' "$@" >"$file"
}

# Includes that follow the layers.
put src/platform/Platform.h '#include <SDL_video.h>' '#include <vector>'
put src/engine/Bitmaps.h '#include "platform/Platform.h"' '#include <SDL_surface.h>'
put src/engine/Pictures.cpp '#include "Bitmaps.h"' '#include <SDL_image.h>'
put src/math/BaseMath.h '#include "engine/Bitmaps.h"'
put src/art/ArtTable.h '#include "math/BaseMath.h"'
put src/games/GameConfig.h '#include "math/BaseMath.h"'
put src/games/slot/Reels.h '#include "games/GameConfig.h"'
put src/art/SlotLayout.h '#include "art/ArtTable.h"' '#include "games/slot/Reels.h"'
put src/games/kolvat/Kolvat_Math.h '#include "games/slot/Reels.h"' '#include "games/GameConfig.h"'
put src/games/kolvat/Kolvat_Art.h '#include "art/SlotLayout.h"'
put src/games/lurra/Lurra_Math.h '#include "games/GameConfig.h"'
put src/games/GameRegistry.cpp '#include "games/kolvat/Kolvat_Math.h"' '#include "games/lurra/Lurra_Math.h"'
put src/selector/Selector.h '#include "games/GameRegistry.cpp"'
put src/shell/program/main.cpp '#include "selector/Selector.h"'
put tools/sim/BonusPlay.h '#include "games/kolvat/Kolvat_Math.h"'
put tools/artgen/artgen/GameIcons.h '#include "art/ArtTable.h"'
out=$(bash "$check" "$tree" 2>&1) || { echo "a clean tree fails:"; echo "$out"; exit 1; }

# Each wrong include, with what the report must say about it.
put src/engine/Up.cpp '#include <vector>' '#include "selector/Selector.h"'
put src/engine/Relative.cpp '#include "../math/BaseMath.h"'
put src/link/Window.cpp '#include <SDL_events.h>'
put tools/artgen/artgen/Sound.cpp '#include <SDL_mixer.h>'
put src/selector/Icons.cpp '#include "artgen/GameIcons.h"'
put src/shell/Sim.cpp '#include "sim/BonusPlay.h"'
put src/games/slot/Game.h '#include "games/kolvat/Kolvat_Math.h"'
put src/games/kolvat/Other.cpp '#include "games/lurra/Lurra_Math.h"'
put src/games/kolvat/List.cpp '#include "games/GameRegistry.cpp"'
put src/games/slot/Art.h '#include "art/ArtTable.h"'
put src/art/Game.h '#include "games/kolvat/Kolvat_Math.h"'
put src/newlayer/Thing.cpp ''
expected=(
    'src/engine/Up.cpp:2: #include "selector/Selector.h": engine may not include selector'
    'src/engine/Relative.cpp:1: #include "../math/BaseMath.h": engine may not include math'
    'src/link/Window.cpp:1: #include <SDL_events.h>: SDL'
    'tools/artgen/artgen/Sound.cpp:1: #include <SDL_mixer.h>: SDL'
    'src/selector/Icons.cpp:1: #include "artgen/GameIcons.h": nothing in src/ includes tools/'
    'src/shell/Sim.cpp:1: #include "sim/BonusPlay.h": nothing in src/ includes tools/'
    'src/games/slot/Game.h:1: #include "games/kolvat/Kolvat_Math.h": games/slot may not include games/kolvat'
    'src/games/kolvat/Other.cpp:1: #include "games/lurra/Lurra_Math.h": games/kolvat may not include another game'
    'src/games/kolvat/List.cpp:1: #include "games/GameRegistry.cpp": games/kolvat may not include games (registry)'
    'src/games/slot/Art.h:1: #include "art/ArtTable.h": games/slot may not include art'
    'src/art/Game.h:1: #include "games/kolvat/Kolvat_Math.h": art may not include games/kolvat'
    'src/newlayer/Thing.cpp:1: #include (none): the file is in no layer'
)
if out=$(bash "$check" "$tree" 2>&1); then
    echo "a tree with wrong includes passes:"
    echo "$out"
    exit 1
fi
status=0
for line in "${expected[@]}"; do
    grep -qF "check-layers: $line" <<<"$out" || { echo "not reported: $line"; status=1; }
done
reported=$(grep -c '^check-layers: .*:[0-9]*: #include' <<<"$out" || true)
if [ "$reported" -ne ${#expected[@]} ]; then
    echo "reported $reported includes, expected ${#expected[@]}"
    status=1
fi
[ $status -eq 0 ] || echo "$out"
exit $status
