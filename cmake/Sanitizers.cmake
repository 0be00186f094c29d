# Checking builds (clang only), kept apart from the Release build in their own
# build folder: scripts/sanitize.sh and scripts/fuzz.sh configure them.
#
# QUILLMERE_SANITIZE: AddressSanitizer (with leak detection) and
# UndefinedBehaviorSanitizer on everything built here. Every report stops the
# program (no recovery), so a test that provokes one fails.
# QUILLMERE_FUZZ: also the coverage instrumentation libFuzzer steers by, and
# the fuzz targets in fuzz/. The test executables of such a tree still run.
option(QUILLMERE_SANITIZE "Build with AddressSanitizer and UndefinedBehaviorSanitizer (clang)" OFF)
option(QUILLMERE_FUZZ "Build the libFuzzer targets in fuzz/ (clang; implies QUILLMERE_SANITIZE)" OFF)

if(QUILLMERE_FUZZ)
  set(QUILLMERE_SANITIZE ON)
endif()

if(QUILLMERE_SANITIZE)
  if(NOT CMAKE_CXX_COMPILER_ID MATCHES "Clang")
    message(FATAL_ERROR "The sanitizer and fuzz builds need clang (CMAKE_CXX_COMPILER=clang++)")
  endif()
  # "undefined" holds float-cast-overflow already; it is named so that a
  # change of clang's default set cannot drop it. Beyond it: a double divided
  # by zero (the calculations must stop before one, never go on with an
  # infinity), integer conversions that change the value (a size or a twips
  # figure cut down to int), and out-of-bounds access to local arrays. The
  # conversions are not checked in Qt's and the system's headers, whose inline
  # code changes signs on purpose and would drown the run (SanitizerIgnore.txt).
  set(_checks address,undefined,float-cast-overflow,float-divide-by-zero,implicit-conversion,local-bounds)
  add_compile_options(-fsanitize=${_checks} -fno-sanitize-recover=all -fno-omit-frame-pointer
                      -fsanitize-ignorelist=${CMAKE_CURRENT_LIST_DIR}/SanitizerIgnore.txt)
  add_link_options(-fsanitize=${_checks})
  if(QUILLMERE_FUZZ)
    add_compile_options(-fsanitize=fuzzer-no-link)
  endif()
endif()
