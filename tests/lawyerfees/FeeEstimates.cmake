# Tests of the four fee estimates.
quillmere_add_test(tst_weighted_fee SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_weighted_fee.cpp)
quillmere_add_test(tst_civil_fee WIDGETS SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/tst_civil_fee.cpp ${CMAKE_CURRENT_LIST_DIR}/FeeEstimateTestKit.h)
quillmere_add_test(tst_criminal_fee WIDGETS SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/tst_criminal_fee.cpp ${CMAKE_CURRENT_LIST_DIR}/FeeEstimateTestKit.h)
quillmere_add_test(tst_counsel_fee WIDGETS SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/tst_counsel_fee.cpp ${CMAKE_CURRENT_LIST_DIR}/FeeEstimateTestKit.h)
quillmere_add_test(tst_other_services_fee WIDGETS SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/tst_other_services_fee.cpp ${CMAKE_CURRENT_LIST_DIR}/FeeEstimateTestKit.h)
