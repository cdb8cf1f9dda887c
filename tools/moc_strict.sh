#!/bin/sh
# moc whose warnings fail: runs the moc given first with the other arguments
# and fails when moc fails or prints a warning, after removing the file it
# wrote (so the next build runs it again). The build's ZK_WERROR uses it for
# every target with meta-objects (cmake/ZkMoc.cmake).
moc=$1
shift
meldungen=$(mktemp) || exit 1
"$moc" "$@" 2>"$meldungen"
status=$?
cat "$meldungen" >&2
if [ "$status" -eq 0 ] && grep -qi "warning" "$meldungen"; then
  echo "moc_strict.sh: moc warned; warnings fail this build (ZK_WERROR)" >&2
  ziel=
  vorher=
  for a in "$@"; do
    [ "$vorher" = "-o" ] && ziel=$a
    vorher=$a
  done
  [ -n "$ziel" ] && rm -f "$ziel"
  status=1
fi
rm -f "$meldungen"
exit "$status"
