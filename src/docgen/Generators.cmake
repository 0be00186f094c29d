# The letters and engagement contracts: their input screens, and the signing
# period the contracts print.
target_sources(quillmere_core PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/SigningPeriod.h ${CMAKE_CURRENT_LIST_DIR}/SigningPeriod.cpp)
target_sources(quillmere_lib PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/GeneratorForm.h ${CMAKE_CURRENT_LIST_DIR}/GeneratorForm.cpp
  ${CMAKE_CURRENT_LIST_DIR}/WrappedTextButton.h ${CMAKE_CURRENT_LIST_DIR}/WrappedTextButton.cpp
  ${CMAKE_CURRENT_LIST_DIR}/BreachLetterForm.h ${CMAKE_CURRENT_LIST_DIR}/BreachLetterForm.cpp
  ${CMAKE_CURRENT_LIST_DIR}/InfringementLetterForm.h ${CMAKE_CURRENT_LIST_DIR}/InfringementLetterForm.cpp
  ${CMAKE_CURRENT_LIST_DIR}/CivilEngagementForm.h ${CMAKE_CURRENT_LIST_DIR}/CivilEngagementForm.cpp
  ${CMAKE_CURRENT_LIST_DIR}/CriminalEngagementForm.h ${CMAKE_CURRENT_LIST_DIR}/CriminalEngagementForm.cpp)
