target_sources(quillmere_lib PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/IncomeTaxForm.h ${CMAKE_CURRENT_LIST_DIR}/IncomeTaxForm.cpp
  ${CMAKE_CURRENT_LIST_DIR}/LawyerIncomeSplitForm.h ${CMAKE_CURRENT_LIST_DIR}/LawyerIncomeSplitForm.cpp
  ${CMAKE_CURRENT_LIST_DIR}/LawyerContractingFeeForm.h ${CMAKE_CURRENT_LIST_DIR}/LawyerContractingFeeForm.cpp)
