# Tests of the letters and engagement contracts.
quillmere_add_test(tst_signing_period SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_signing_period.cpp)
quillmere_add_test(tst_templates_content SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_templates_content.cpp)
quillmere_add_test(tst_letters SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_letters.cpp
  ${CMAKE_CURRENT_LIST_DIR}/GeneratorDriver.h WIDGETS)
quillmere_add_test(tst_contracts SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_contracts.cpp
  ${CMAKE_CURRENT_LIST_DIR}/GeneratorDriver.h WIDGETS)
