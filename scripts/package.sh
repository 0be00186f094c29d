#!/usr/bin/env bash
# Builds Quillmere's Debian package: installs what is missing, builds the
# program (Release, without tests) in build-package/ and leaves
# build-package/quillmere_<version>_<arch>.deb there.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${QUILLMERE_PACKAGE_BUILD_DIR:-$root/build-package}"
"$root/scripts/install-deps.sh"
generator=()
[ -f "$build/CMakeCache.txt" ] || { command -v ninja >/dev/null && generator=(-G Ninja); }
launcher=()
command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
cmake -S "$root" -B "$build" "${generator[@]}" -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF "${launcher[@]}" >/dev/null
# Only what the package holds; CPack itself builds nothing.
cmake --build "$build" --parallel "$(nproc)" --target quillmere quillmere_packaging_files
rm -f "$build"/quillmere_*.deb
(cd "$build" && cpack --config "$build/CPackConfig.cmake" -B "$build")
ls "$build"/quillmere_*.deb
