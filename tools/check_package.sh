#!/usr/bin/env bash
# Checks what the build in build/ (made by tools/test.sh) installs and what it compiles in:
# the installed tree as a desktop and a software centre read it, the binary stripped, and the
# committed pictures exactly as the generator draws them now, twice in a row.
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/deps.sh

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

root="$work/root"
DESTDIR="$root" cmake --install build --prefix /usr >/dev/null
desktop-file-validate "$root"/usr/share/applications/*.desktop
appstreamcli validate --no-net --strict --pedantic "$root"/usr/share/metainfo/*.metainfo.xml
appstreamcli validate-tree --no-net --strict --pedantic "$root/usr"
if readelf -S "$root/usr/bin/numsys" | grep -Eq '\.(symtab|debug_info)'; then
  echo "the installed binary is not stripped" >&2
  exit 1
fi
for size in 16 22 24 32 48 64 128 256; do
  icon="$root/usr/share/icons/hicolor/${size}x${size}/apps/numsys.png"
  [ -f "$icon" ] || { echo "no ${size} px icon installed" >&2; exit 1; }
done
echo "installed: $(du -sh "$root" | cut -f1) in all, the program $(du -h "$root/usr/bin/numsys" | cut -f1)"

# A picture that no longer matches its drawing, or a drawing that no longer fits, fails here.
cmake --build build --target numsys_make_assets >/dev/null
build/tools/numsys_make_assets "$work/first"
build/tools/numsys_make_assets "$work/second"
diff -r "$work/first" "$work/second" || { echo "the generator draws differently each time" >&2; exit 1; }
build/tools/numsys_make_assets assets
git diff --exit-code --stat -- assets/ || { echo "assets/ is not what the generator draws" >&2; exit 1; }
untracked=$(git ls-files --others --exclude-standard -- assets/)
if [ -n "$untracked" ]; then
  echo "the generator draws pictures that are not committed: $untracked" >&2
  exit 1
fi
echo "package and pictures checked"
