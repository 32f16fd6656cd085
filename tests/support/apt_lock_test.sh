#!/usr/bin/env bash
# scripts/apt-wait against a stand-in apt-get: it waits while the lock is held,
# and gives up at once on any other error.
set -u
APT_WAIT="$1"
[ "$(id -u)" -eq 0 ] || { echo "needs root (apt-wait would ask sudo)"; exit 77; }
dir="$(mktemp -d)"
trap 'rm -rf "$dir"' EXIT
cat > "$dir/apt-get" <<'STUB'
#!/usr/bin/env bash
n=$(( $(cat "$STUB_COUNT" 2>/dev/null || echo 0) + 1 ))
echo "$n" > "$STUB_COUNT"
if [ "$n" -le "$STUB_LOCKED" ]; then
  echo "E: Could not get lock /var/lib/dpkg/lock-frontend. It is held by process 4242 (apt-get)" >&2
  exit 100
fi
[ "$STUB_FAIL" = 1 ] && { echo "E: Unable to locate package nichtda" >&2; exit 100; }
exit 0
STUB
chmod +x "$dir/apt-get"
export APT_GET="$dir/apt-get" APT_LOCK_STEP=0 STUB_COUNT="$dir/count"
fail=0
check() {  # locked-calls other-error wait expected-rc expected-calls
  rm -f "$STUB_COUNT"
  STUB_LOCKED=$1 STUB_FAIL=$2 APT_LOCK_WAIT=$3 "$APT_WAIT" install -y paket 2>/dev/null
  local rc=$? calls
  calls=$(cat "$STUB_COUNT")
  if [ $rc -ne "$4" ] || [ "$calls" -ne "$5" ]; then
    echo "locked $1, error $2, wait $3: exit $rc after $calls calls (expected $4 after $5)"
    fail=1
  fi
}
check 2 0 300 0 3    # the lock is given back: the third try installs
check 0 1 300 100 1  # another error: no waiting
check 9 0 0 100 1    # the lock stays held past the wait: give up
exit $fail
