# Sourced by sanitize.sh and fuzz.sh: the checking build (clang, -O1, with
# AddressSanitizer, UndefinedBehaviorSanitizer and libFuzzer's coverage) in a
# build folder of its own, shared by the sanitized suite and the fuzz targets
# so that the project is compiled once for both, and the run-time options
# under which every sanitizer report stops the program with a failure.
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
checking_build="${QUILLMERE_CHECKING_BUILD_DIR:-$root/build-sanitize}"

configure_checking_build() {
  "$root/scripts/install-deps.sh" checking
  local generator=() launcher=()
  [ -f "$checking_build/CMakeCache.txt" ] || { command -v ninja >/dev/null && generator=(-G Ninja); }
  command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
  # -O1 keeps the instrumented suite quick without hiding the faults -O0
  # would show; NDEBUG stays off so that assertions check too. The
  # benchmarks measure the Release build only.
  cmake -S "$root" -B "$checking_build" "${generator[@]}" "${launcher[@]}" \
    -DCMAKE_CXX_COMPILER=clang++-14 -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    "-DCMAKE_CXX_FLAGS_RELWITHDEBINFO=-O1 -g" \
    -DQUILLMERE_FUZZ=ON -DQUILLMERE_BENCHMARKS=OFF >/dev/null
}

# Leaks are looked for at every exit; any report aborts (a failed test, a
# crash the fuzzer keeps). Qt's and the system libraries' deliberate leaks are
# suppressed by name in lsan.supp, never ours.
export ASAN_OPTIONS="detect_leaks=1:halt_on_error=1:abort_on_error=1:check_initialization_order=1:strict_init_order=1"
export UBSAN_OPTIONS="halt_on_error=1:abort_on_error=1:print_stacktrace=1:report_error_type=1"
export LSAN_OPTIONS="suppressions=$root/scripts/lsan.supp:print_suppressions=0"
if [ -x /usr/lib/llvm-14/bin/llvm-symbolizer ]; then
  export ASAN_SYMBOLIZER_PATH=/usr/lib/llvm-14/bin/llvm-symbolizer
  export UBSAN_SYMBOLIZER_PATH=/usr/lib/llvm-14/bin/llvm-symbolizer
fi
