#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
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
# can race for a display number, and a server that loses may name the display another one then
# serves: a server counts only while it is alive itself, and one that does not answer, or under
# which the window manager cannot start, is replaced.
alive() {
  kill -0 "$1" 2>/dev/null
}
answering() {
  grep -q '^[0-9]*$' "$work/display" 2>/dev/null && [ -n "$(cat "$work/display")" ] &&
    DISPLAY=":$(cat "$work/display")" xprop -root >/dev/null 2>&1
}
managing() {
  xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'
}
# Each ends the wait either way: ready, or its process gone.
server_settled() {
  answering || ! alive "$server"
}
manager_settled() {
  managing || ! alive "$wm"
}
stop_attempt() {
  for pid in "$@"; do
    kill "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
  done
}
# A home of its own, so the window manager starts from its defaults and leaves none behind. Its
# wallpaper setter would open a message window over the desktop when no wallpaper program is
# installed; the desktop keeps its plain background instead.
mkdir "$work/bin"
printf '#!/bin/sh\nexit 0\n' >"$work/bin/fbsetbg"
chmod +x "$work/bin/fbsetbg"
for attempt in 1 2 3; do
  : >"$work/display"
  Xvfb -displayfd 3 -screen 0 "${size}x24" -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
  server=$!
  pids+=("$server")
  if await server_settled && alive "$server" && answering; then
    export DISPLAY=":$(cat "$work/display")"
    if [ -z "$manager" ]; then
      break
    fi
    HOME="$work" PATH="$work/bin:$PATH" "$manager" >"$work/manager.log" 2>&1 &
    wm=$!
    pids+=("$wm")
    if await manager_settled && alive "$wm" && alive "$server" && managing; then
      break
    fi
    stop_attempt "$wm"
  fi
  stop_attempt "$server"
  if [ "$attempt" = 3 ]; then
    echo "no X server with ${manager:-no window manager} could be started:" >&2
    cat "$work/xvfb.log" "$work/manager.log" 2>/dev/null >&2
    exit 1
  fi
done

mkdir -m 700 "$work/runtime"
QT_QPA_PLATFORM=xcb XDG_RUNTIME_DIR="$work/runtime" "$@"
