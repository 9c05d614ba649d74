#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Unpacks the Debian package into a temporary root with dpkg -x and runs both programs from it,
# with nothing of this machine's own installation of them: --version, one food looked up, and
# the program started offscreen until its first paint.
#   tests/package/CheckPackage.sh mealwise_VERSION_ARCH.deb
#   tests/package/CheckPackage.sh FOLDER   (the newest package there; exit 77 when there is none)
set -euo pipefail
deb=$1
if [ ! -f "$deb" ]; then
  deb=$(ls -t "$deb"/mealwise_*.deb 2>/dev/null | head -1 || true)
  if [ -z "$deb" ]; then
    echo "no package in $1: scripts/package builds one"
    exit 77
  fi
fi
deb=$(realpath "$deb")
root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT

fail() {
  echo "$deb: $*" >&2
  exit 1
}

dpkg -x "$deb" "$root"
version=$(dpkg-deb -f "$deb" Version)
for file in usr/bin/mealwise usr/bin/mealwise-cli usr/share/applications/org.mealwise.Mealwise.desktop \
    usr/share/metainfo/org.mealwise.Mealwise.metainfo.xml usr/share/doc/mealwise/copyright \
    usr/share/man/man1/mealwise.1.gz usr/share/icons/hicolor/scalable/apps/org.mealwise.Mealwise.svg; do
  [ -e "$root/$file" ] || fail "does not hold $file"
done

# A home of its own: no profile, diary or personal list of the user's is read or written.
home="$root/home"
mkdir -p "$home/runtime"
chmod 700 "$home/runtime"
printf '[Caloric Need]\nAge=40\nIdeal Weight=180\nActivity=5\n[NIP]\nF1=1800\nF2=50\nF3=200\nF4=40\nT1=2200\nT2=80\nT3=300\nT4=70\n' \
  >"$home/PLN.INI"
run() {
  env -i PATH=/usr/bin:/bin LANG=C.UTF-8 HOME="$home" XDG_RUNTIME_DIR="$home/runtime" \
    XDG_CONFIG_HOME="$home/config" XDG_DATA_HOME="$home/data" MEALWISE_PROFILE="$home/PLN.INI" \
    QT_QPA_PLATFORM=offscreen "$@"
}

for program in mealwise mealwise-cli; do
  said=$(run "$root/usr/bin/$program" --version) || fail "$program --version failed"
  [ "$said" = "$program (Mealwise Calorie Counter) $version" ] ||
    fail "$program --version says: $said"
done
food=$(run "$root/usr/bin/mealwise-cli" food 46 | head -1) || fail "mealwise-cli food 46 failed"
[ "$food" = "46;Egg, whole, ckd [1 large]" ] || fail "mealwise-cli food 46 says: $food"
run timeout 60 env MEALWISE_QUIT_AFTER_FIRST_PAINT=1 "$root/usr/bin/mealwise" ||
  fail "mealwise did not start to its first paint"
echo "$deb: both programs run from the unpacked package"
