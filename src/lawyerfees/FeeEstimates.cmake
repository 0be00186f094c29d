target_sources(quillmere_lib PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/CivilLitigationFeeForm.h ${CMAKE_CURRENT_LIST_DIR}/CivilLitigationFeeForm.cpp
  ${CMAKE_CURRENT_LIST_DIR}/CriminalDefenseFeeForm.h ${CMAKE_CURRENT_LIST_DIR}/CriminalDefenseFeeForm.cpp
  ${CMAKE_CURRENT_LIST_DIR}/CounselRetainerFeeForm.h ${CMAKE_CURRENT_LIST_DIR}/CounselRetainerFeeForm.cpp
  ${CMAKE_CURRENT_LIST_DIR}/OtherServicesFeeForm.h ${CMAKE_CURRENT_LIST_DIR}/OtherServicesFeeForm.cpp)
