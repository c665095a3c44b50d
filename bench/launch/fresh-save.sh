# Sourced by the launch benchmarks: a scratch folder for one run, removed at exit, with a save
# past the menu's tutorial and keys to play with, and preferences and kept art of its own.
# Needs BIN set to the game's binary; sets WORK.
WORK=$(mktemp -d)
trap 'rm -rf "$WORK"' EXIT
export XDG_CACHE_HOME="$WORK/cache" XDG_CONFIG_HOME="$WORK/config"
"$BIN" settings set IsMainTutorial string No --data-dir "$WORK/data" >/dev/null
"$BIN" settings set TotalKeys int 3 --data-dir "$WORK/data" >/dev/null
