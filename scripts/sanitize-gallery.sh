#!/usr/bin/env bash
# The gallery of the whole-tree sanitizer build given as $1 (`make sanitize`):
# every window at every zoom under AddressSanitizer and UBSan with the
# suppressions of tools/sanitize/, then the quick menu's browser panes, whose
# engine (Qt WebEngine) deletes objects with another size than it made them
# with, a report no suppression file takes: those runs alone leave that one
# check off. Fails when a run or a sanitizer reports anything.
set -euo pipefail
build=${1:-build-sanitize}
root="$(cd "$(dirname "$0")/.." && pwd)"
audit="$build/src/shell/ui/shell_ui_window_audit"
gallery="$build/gallery"
log="$build/gallery.log"
export LSAN_OPTIONS="suppressions=$root/tools/sanitize/lsan.supp"
export UBSAN_OPTIONS="suppressions=$root/tools/sanitize/ubsan.supp"
export QT_QPA_PLATFORM=offscreen
rm -rf "$gallery"
status=0
GTEST_FILTER='-QuickMenuBrowser.*' "$audit" --gallery "$gallery" >"$log" 2>&1 || status=1
# The browser runs take the engine's leak rule too (written by the configure
# step, cmake/ZkTargets.cmake).
for zoom in 1.0 1.1 1.2; do
  ASAN_OPTIONS=new_delete_type_mismatch=0 LSAN_OPTIONS="suppressions=$(cd "$build" && pwd)/sanitize/lsan-webengine.supp" \
    "$audit" --zoom "$zoom" --gallery "$gallery" --gtest_filter='QuickMenuBrowser.*' >>"$log" 2>&1 || status=1
done
# The gallery's zoom runs end normally after a finding, so the log decides.
if grep -E 'ERROR: (AddressSanitizer|LeakSanitizer)|runtime error:|\[  FAILED  \]' "$log"; then
  status=1
fi
echo "Window gallery under the sanitizers: $gallery/index.html (log: $log)"
exit $status
