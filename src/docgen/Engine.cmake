target_sources(quillmere_lib PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/BailApplicationForm.h ${CMAKE_CURRENT_LIST_DIR}/BailApplicationForm.cpp)
