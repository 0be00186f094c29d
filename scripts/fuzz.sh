#!/usr/bin/env bash
# Fuzzes the Word reader for the given number of seconds (default 60) with
# libFuzzer under AddressSanitizer and UndefinedBehaviorSanitizer, starting
# from the templates, the test fixtures and their main document parts, and
# the inputs in fuzz/regressions/ (each once a fault, replayed at the start).
# Inputs that reach new code are kept in build-sanitize/fuzz/corpus/ and
# carried over to the next run. A crash, a sanitizer report, a leak, an input
# that takes over 30 s or over 2 GB ends the run with a failure; the input is
# saved in build-sanitize/fuzz/crashes/ and replayed by
#   build-sanitize/fuzz/fuzz_docx_reader build-sanitize/fuzz/crashes/<file>
set -euo pipefail
seconds="${1:-60}"
source "$(dirname "$0")/checking-build.sh"
configure_checking_build
cmake --build "$checking_build" --parallel "$(nproc)" --target fuzz_docx_reader

work="$checking_build/fuzz"
seeds="$work/seeds"
rm -rf "$seeds"
mkdir -p "$work/corpus" "$work/crashes" "$seeds"
# Seeds: every Word file we have, and each one's main document part alone
# (the target packs an input that is not a zip as that part).
/usr/bin/python3 - "$root" "$seeds" <<'PY'
import pathlib, sys, zipfile
root, seeds = pathlib.Path(sys.argv[1]), pathlib.Path(sys.argv[2])
files = sorted(root.glob("模板通用/*.docx")) + sorted(root.glob("tests/fixtures/**/*.docx"))
for number, docx in enumerate(files):
    name = f"{number:03d}-{docx.stem}"
    (seeds / f"{name}.docx").write_bytes(docx.read_bytes())
    try:
        with zipfile.ZipFile(docx) as z:
            (seeds / f"{name}.document.xml").write_bytes(z.read("word/document.xml"))
    except (zipfile.BadZipFile, KeyError):
        pass  # a fixture damaged on purpose is a seed as it is
PY

cd "$work"
QT_QPA_PLATFORM=offscreen ./fuzz_docx_reader -max_total_time="$seconds" -timeout=30 -rss_limit_mb=2048 \
  -dict="$root/fuzz/docx.dict" -artifact_prefix="$work/crashes/" -print_final_stats=1 \
  corpus "$seeds" "$root/fuzz/regressions"
