target_sources(quillmere_lib PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/BreachLetterForm.h ${CMAKE_CURRENT_LIST_DIR}/BreachLetterForm.cpp
  ${CMAKE_CURRENT_LIST_DIR}/InfringementLetterForm.h ${CMAKE_CURRENT_LIST_DIR}/InfringementLetterForm.cpp
  ${CMAKE_CURRENT_LIST_DIR}/CivilEngagementForm.h ${CMAKE_CURRENT_LIST_DIR}/CivilEngagementForm.cpp
  ${CMAKE_CURRENT_LIST_DIR}/CriminalEngagementForm.h ${CMAKE_CURRENT_LIST_DIR}/CriminalEngagementForm.cpp)
