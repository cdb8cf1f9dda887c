#!/usr/bin/env bash
# Starts the program from the build folder given as $1.
# Without a display it runs under a virtual X server, so `make run` works on a
# server too (the window is then only visible to screenshots).
set -euo pipefail
build=${1:-build}
exe="$build/src/app/zk4"
# The program folder the build assembles beside the program: the help pages,
# the country table, the quick-menu pages and the subsystems' own files.
export ZK4_PROGRAM_DIR="$(cd "$build/src/share/zk4" && pwd)"
# The desktop lists the program with its icon (where the user has an applications folder).
"$(dirname "$0")/install-desktop-entry.sh" "$build" || echo "Desktop entry not written." >&2
if [[ -z "${DISPLAY:-}" && -z "${WAYLAND_DISPLAY:-}" ]]; then
  echo "No display found: starting the program under xvfb-run."
  exec xvfb-run -a "$exe"
fi
exec "$exe"
