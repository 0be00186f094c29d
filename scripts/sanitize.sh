#!/usr/bin/env bash
# Builds the project with AddressSanitizer and UndefinedBehaviorSanitizer
# (clang) into build-sanitize/ and runs the whole suite there. Any report of
# either sanitizer, or a leak, fails its test and so the run. Arguments go to
# ctest (e.g. scripts/sanitize.sh -R tst_docx_reader).
set -euo pipefail
source "$(dirname "$0")/checking-build.sh"
configure_checking_build
cmake --build "$checking_build" --parallel "$(nproc)"
cd "$checking_build"
QT_QPA_PLATFORM=offscreen ctest --output-on-failure --parallel "$(nproc)" "$@"
