#!/usr/bin/env bash
# Installs what building, running and testing Quillmere needs on Debian 12,
# and nothing when it is all there already. With the argument "tests", also
# LibreOffice for the tests; with "checking", also the compiler and libraries
# of the sanitizer and fuzz builds.
set -euo pipefail

packages=(
  build-essential cmake ninja-build
  qt6-base-dev qt6-base-dev-tools libgl-dev
  libquazip1-qt6-dev
  # PDF text maps rewritten after Qt writes a PDF
  libqpdf-dev
  fonts-noto-cjk
  # tests: reading saved documents with independent readers
  python3-docx poppler-utils python3-icalendar
  # the package: icon PNGs drawn from the SVG, dpkg-shlibdeps and file for
  # CPack's dependency list, and the checks on what is installed
  librsvg2-bin dpkg-dev file lintian desktop-file-utils appstream
)
# "tests": also LibreOffice, which the tests use as a third independent reader
# of saved .doc and .docx files (not needed to build or run the program).
if [ "${1:-}" = tests ]; then
  packages+=(libreoffice-writer-nogui)
fi
# "checking": also what the sanitizer and fuzz builds need (scripts/sanitize.sh,
# scripts/fuzz.sh): clang, its sanitizer and libFuzzer run-time libraries, and
# llvm-symbolizer, which puts file names and lines into the reports.
if [ "${1:-}" = checking ]; then
  packages+=(clang-14 libclang-rt-14-dev llvm-14)
fi

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo=""
if [ "$(id -u)" -ne 0 ]; then
  command -v sudo >/dev/null || { echo "需要安装：${missing[*]}，但当前用户不是 root，且没有 sudo。" >&2; exit 1; }
  sudo="sudo"
fi
echo "Installing: ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
$sudo apt-get update -qq
$sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
