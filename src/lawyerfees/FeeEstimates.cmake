target_sources(quillmere_lib PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/CivilLitigationFeeForm.h ${CMAKE_CURRENT_LIST_DIR}/CivilLitigationFeeForm.cpp
  ${CMAKE_CURRENT_LIST_DIR}/CriminalDefenseFeeForm.h ${CMAKE_CURRENT_LIST_DIR}/CriminalDefenseFeeForm.cpp
  ${CMAKE_CURRENT_LIST_DIR}/CounselRetainerFeeForm.h ${CMAKE_CURRENT_LIST_DIR}/CounselRetainerFeeForm.cpp
  ${CMAKE_CURRENT_LIST_DIR}/OtherServicesFeeForm.h ${CMAKE_CURRENT_LIST_DIR}/OtherServicesFeeForm.cpp
  ${CMAKE_CURRENT_LIST_DIR}/FeeScreenParts.h ${CMAKE_CURRENT_LIST_DIR}/FeeScreenParts.cpp)
# The fee factors and the weighted-fee rule are plain rules: they live in the
# core so that they can be tested without any screen.
target_sources(quillmere_core PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/FeeFactors.h ${CMAKE_CURRENT_LIST_DIR}/FeeFactors.cpp
  ${CMAKE_CURRENT_LIST_DIR}/WeightedFee.h ${CMAKE_CURRENT_LIST_DIR}/WeightedFee.cpp
  ${CMAKE_CURRENT_LIST_DIR}/LawyerFeeRecords.h ${CMAKE_CURRENT_LIST_DIR}/LawyerFeeRecords.cpp)
# A weighted fee adds one rounded product at a time; a fused multiply-add
# would change the last bits of the fees the screens show.
set_source_files_properties(
  ${CMAKE_CURRENT_LIST_DIR}/WeightedFee.cpp
  TARGET_DIRECTORY quillmere_core
  PROPERTIES COMPILE_OPTIONS -ffp-contract=off)
set_source_files_properties(
  ${CMAKE_CURRENT_LIST_DIR}/CivilLitigationFeeForm.cpp
  TARGET_DIRECTORY quillmere_lib
  PROPERTIES COMPILE_OPTIONS -ffp-contract=off)
