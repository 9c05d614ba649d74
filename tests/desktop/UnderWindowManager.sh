#!/usr/bin/env bash
# Runs a command on a private X server of the given size, under fluxbox as a person's desktop
# would have it, or with --bare on the server alone. The window manager must have taken over the
# screen before the command starts; both are stopped when it ends.
#   UnderWindowManager.sh [--bare] WIDTHxHEIGHT command [arguments...]
set -euo pipefail

manager=fluxbox
if [ "${1:-}" = --bare ]; then
  manager=
  shift
fi
size=$1
shift

for program in Xvfb xprop $manager; do
  if ! command -v "$program" >/dev/null; then
    echo "$program is missing; scripts/setup installs it" >&2
    exit 1
  fi
done

work=$(mktemp -d)
pids=()
cleanup() {
  for pid in "${pids[@]}"; do
    kill "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
  done
  rm -rf "$work"
}
trap cleanup EXIT

# Waits up to ten seconds for a condition, checked every 50 ms.
await() {
  for _ in $(seq 200); do
    if "$@"; then
      return 0
    fi
    sleep 0.05
  done
  return 1
}

# The server names its display once it listens; it must then answer. Servers started side by side
# can race for a display number, so a server that does not answer is replaced.
answering() {
  grep -q '^[0-9]*$' "$work/display" 2>/dev/null && [ -n "$(cat "$work/display")" ] &&
    DISPLAY=":$(cat "$work/display")" xprop -root >/dev/null 2>&1
}
answered_or_gone() {
  answering || ! kill -0 "${pids[-1]}" 2>/dev/null
}
for attempt in 1 2 3; do
  : >"$work/display"
  Xvfb -displayfd 3 -screen 0 "${size}x24" -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
  pids+=($!)
  if await answered_or_gone && answering; then
    break
  fi
  kill "${pids[-1]}" 2>/dev/null || true
  if [ "$attempt" = 3 ]; then
    echo "Xvfb did not start:" >&2
    cat "$work/xvfb.log" >&2
    exit 1
  fi
done
export DISPLAY=":$(cat "$work/display")"

managing() {
  xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'
}
if [ -n "$manager" ]; then
  # A home of its own, so the window manager starts from its defaults and leaves none behind.
  # Its wallpaper setter would open a message window over the desktop when no wallpaper program
  # is installed; the desktop keeps its plain background instead.
  mkdir "$work/bin"
  printf '#!/bin/sh\nexit 0\n' >"$work/bin/fbsetbg"
  chmod +x "$work/bin/fbsetbg"
  HOME="$work" PATH="$work/bin:$PATH" "$manager" >"$work/manager.log" 2>&1 &
  pids+=($!)
  if ! await managing; then
    echo "$manager did not take over the screen:" >&2
    cat "$work/manager.log" >&2
    exit 1
  fi
fi

mkdir -m 700 "$work/runtime"
QT_QPA_PLATFORM=xcb XDG_RUNTIME_DIR="$work/runtime" "$@"
