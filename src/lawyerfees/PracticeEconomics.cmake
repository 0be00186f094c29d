# The monthly wage-tax brackets: pure data and one look-up.
target_sources(quillmere_core PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/IncomeTaxSchedule.h ${CMAKE_CURRENT_LIST_DIR}/IncomeTaxSchedule.cpp
  ${CMAKE_CURRENT_LIST_DIR}/IncomeTaxRecord.h ${CMAKE_CURRENT_LIST_DIR}/IncomeTaxRecord.cpp)
# Income split, contracting fee and income tax screens.
target_sources(quillmere_lib PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/IncomeTaxForm.h ${CMAKE_CURRENT_LIST_DIR}/IncomeTaxForm.cpp
  ${CMAKE_CURRENT_LIST_DIR}/LawyerIncomeSplitForm.h ${CMAKE_CURRENT_LIST_DIR}/LawyerIncomeSplitForm.cpp
  ${CMAKE_CURRENT_LIST_DIR}/LawyerContractingFeeForm.h ${CMAKE_CURRENT_LIST_DIR}/LawyerContractingFeeForm.cpp)
