#!/usr/bin/env bash
# Checks Quillmere as it is installed: cmake --install into a scratch prefix,
# then the Debian package built with CPack, unpacked with dpkg -x into a
# scratch root, its program run from there offscreen.
# Usage: check_package.sh <build folder> <probe library> <source templates folder>
set -euo pipefail
build="$1" probe="$2" templates="$3"
app_id=com.example.Quillmere
letter=律师函违约类.docx
# The CMake that configured the build (CTest passes it), else the one on PATH.
cmake="${CMAKE:-cmake}" cpack="${CPACK:-cpack}"

missing=()
for tool in "$cmake" "$cpack" dpkg-deb dpkg-shlibdeps file lintian desktop-file-validate appstreamcli rsvg-convert /usr/bin/python3; do
  command -v "$tool" >/dev/null || missing+=("$tool")
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "FAIL: missing tools: ${missing[*]} (scripts/install-deps.sh installs them)" >&2
  exit 1
fi

work="$(mktemp -d "${TMPDIR:-/tmp}/quillmere-package.XXXXXX")"
trap 'rm -rf "$work"' EXIT
failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }
ok() { echo "ok: $*"; }
started=$SECONDS
lap() { echo "   ($(( SECONDS - started )) s)"; }

# The layout both an install and the package have, relative to the prefix.
check_layout() {
  local prefix="$1" what="$2" f
  for f in bin/quillmere share/applications/$app_id.desktop share/metainfo/$app_id.metainfo.xml \
    share/icons/hicolor/scalable/apps/$app_id.svg \
    share/icons/hicolor/{16x16,24x24,32x32,48x48,64x64,128x128,256x256}/apps/$app_id.png \
    share/man/man1/quillmere.1.gz share/doc/quillmere/copyright share/doc/quillmere/changelog.gz; do
    [ -f "$prefix/$f" ] || fail "$what: $f is missing"
  done
  [ -x "$prefix/bin/quillmere" ] || fail "$what: bin/quillmere is not executable"
  # Every template, byte for byte as in the checkout.
  local count=0 t
  for t in "$templates"/*.docx; do
    count=$((count + 1))
    cmp -s "$t" "$prefix/share/quillmere/模板通用/$(basename "$t")" || fail "$what: template $(basename "$t") differs or is missing"
  done
  [ "$count" -gt 0 ] || fail "no templates in $templates"
  desktop-file-validate "$prefix/share/applications/$app_id.desktop" || fail "$what: desktop-file-validate"
  # --no-net: no URL is fetched (the machine reaches no web site);
  # --strict: infos and warnings fail too, pedantic hints do not.
  appstreamcli validate --no-net --strict "$prefix/share/metainfo/$app_id.metainfo.xml" >"$work/appstream.log" 2>&1 ||
    { cat "$work/appstream.log" >&2; fail "$what: appstreamcli validate"; }
  ok "$what: layout, templates, desktop entry and metainfo"
}

echo "== cmake --install into a scratch prefix"
"$cmake" --install "$build" --prefix "$work/prefix" >"$work/install.log" 2>&1 ||
  { cat "$work/install.log" >&2; fail "cmake --install"; }
check_layout "$work/prefix" "cmake --install"
lap

echo "== the Debian package"
(cd "$work" && "$cpack" --config "$build/CPackConfig.cmake" -B "$work/package") >"$work/cpack.log" 2>&1 ||
  { cat "$work/cpack.log" >&2; echo "FAIL: cpack" >&2; exit 1; }
deb="$(ls "$work"/package/quillmere_*.deb)"
ok "built $(basename "$deb")"
lap

depends="$(dpkg-deb -f "$deb" Depends)"
echo "   Depends: $depends"
for dep in fonts-noto-cjk qt6-translations-l10n libqt6widgets6 libqt6printsupport6 libquazip1-qt6-1 libc6; do
  [[ ",$depends," =~ [,\ ]$dep[\ ,] ]] || fail "Depends lacks $dep"
done

root="$work/root"
dpkg-deb -x "$deb" "$root"
check_layout "$root/usr" "package"

# One version everywhere: the project's (the package's), the changelog's
# newest entry and the metainfo's newest release.
version="$(dpkg-deb -f "$deb" Version)"
zcat "$root/usr/share/doc/quillmere/changelog.gz" | head -n 1 | grep -qF "quillmere ($version) " ||
  fail "the changelog's newest entry is not version $version"
grep -m 1 '<release ' "$root/usr/share/metainfo/$app_id.metainfo.xml" | grep -qF "version=\"$version\"" ||
  fail "the metainfo's newest release is not version $version"

echo "== the installed program generates a letter from the installed templates"
# A marker only the installed copy of the template holds: the copy beside
# the executable, the user's data folder, the build tree and the copies built
# into the program do not have it, so finding it in the generated letter
# proves which file was read.
marker="安装目录模板标记$RANDOM$RANDOM"
/usr/bin/python3 - "$root/usr/share/quillmere/模板通用/$letter" "$marker" <<'PY'
import sys
from docx import Document
document = Document(sys.argv[1])
document.add_paragraph(sys.argv[2])
document.save(sys.argv[1])
PY
[ ! -e "$root/usr/bin/模板通用" ] || fail "the package puts templates beside the executable"
home="$work/home"
# A sanitizer build wants its runtime first among the loaded libraries; the
# preloaded probe comes before it, which is harmless here.
asan_options="${ASAN_OPTIONS:+$ASAN_OPTIONS:}verify_asan_link_order=0"
mkdir -p "$home"
mkdir -m 700 "$work/runtime"
output="$work/letter.txt"
if ! env HOME="$home" XDG_DATA_HOME="$home/.local/share" XDG_CONFIG_HOME="$home/.config" \
  XDG_CACHE_HOME="$home/.cache" XDG_RUNTIME_DIR="$work/runtime" QT_QPA_PLATFORM=offscreen \
  ASAN_OPTIONS="$asan_options" LD_PRELOAD="$probe" QUILLMERE_PROBE_OUTPUT="$output" \
  timeout 120 "$root/usr/bin/quillmere" >"$work/run.log" 2>&1; then
  cat "$work/run.log" >&2
  fail "the installed program did not run to its end"
fi
if [ -s "$output" ]; then
  before=$failures
  for text in "$marker" "致北京测试致函方有限公司：" "北京测试委托方有限公司（以下简称“委托方”）" \
    "买卖合同纠纷一事" "人民币123456.78元" "特此函告。"; do
    grep -qF -- "$text" "$output" || fail "the generated letter lacks “$text”"
  done
  grep -qF "{致函方}" "$output" && fail "the generated letter still has the placeholder {致函方}"
  [ "$failures" -ne "$before" ] || ok "the letter has the installed template's text and the fields typed"
else
  fail "the installed program wrote no letter"
fi
# The drawn fallback has one 64×64 pixmap; the installed PNGs go up to 256.
grep -qx 256x256 "$output.icon" 2>/dev/null && ok "the window icon is the installed one" ||
  fail "the window icon is not the installed one (sizes: $(tr '\n' ' ' <"$output.icon" 2>/dev/null))"

lap

echo "== lintian"
# Errors fail; warnings and infos are shown for the record.
if ! lintian --fail-on error --tag-display-limit 0 "$deb" >"$work/lintian.log" 2>&1; then
  fail "lintian reports errors"
fi
grep -v 'running with root privileges' "$work/lintian.log" || true
lap

if [ "$failures" -gt 0 ]; then
  echo "$failures check(s) failed" >&2
  exit 1
fi
echo "all packaging checks passed"
