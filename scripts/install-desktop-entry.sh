#!/usr/bin/env bash
# Puts the program's desktop entry into the user's applications folder, so
# that the desktop lists the program with its own icon: for the program of
# the build folder $1, started through scripts/run.sh. Only where the user
# has an applications folder (it is never created here), and only when the
# entry has changed. `make run` calls it before the start.
set -euo pipefail
build=${1:-build}
root="$(cd "$(dirname "$0")/.." && pwd)"
build="$(cd "$build" && pwd)"
folder="${XDG_DATA_HOME:-$HOME/.local/share}/applications"
[[ -d "$folder" ]] || exit 0

# One argument of an Exec line: in double quotes, with \ " ` $ escaped, and
# every backslash doubled once more for the desktop file's string rules;
# a percent sign is written twice.
quote() {
  local a=$1
  a=${a//\\/\\\\}
  a=${a//\"/\\\"}
  a=${a//\`/\\\`}
  a=${a//\$/\\\$}
  a=${a//\\/\\\\}
  a=${a//%/%%}
  printf '"%s"' "$a"
}
exec_line="$(quote "$root/scripts/run.sh") $(quote "$build")"
icon="$root/resources/icons/zk4-256.png"

entry="$folder/velmar-zk4.desktop"
new="$(mktemp "$folder/.velmar-zk4.XXXXXX")"
trap 'rm -f "$new"' EXIT
while IFS= read -r line; do
  case $line in
    Exec=*) printf 'Exec=%s\n' "$exec_line" ;;
    Icon=*) printf 'Icon=%s\n' "$icon" ;;
    *) printf '%s\n' "$line" ;;
  esac
done < "$root/resources/velmar-zk4.desktop.in" > "$new"
if [[ -f "$entry" ]] && cmp -s "$new" "$entry"; then
  exit 0
fi
chmod 644 "$new"
mv "$new" "$entry"
trap - EXIT
echo "Desktop entry written: $entry"
