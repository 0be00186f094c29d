# Tests of the document engine and the bail application. They find the
# independent reader script (docx_paragraphs.py) beside them.
set(_docgen_tests ${CMAKE_CURRENT_LIST_DIR})

foreach(_test tst_docx_reader tst_docx_writer tst_docx_fuzz tst_template_fill tst_save_formats)
  quillmere_add_test(${_test} SOURCES ${_docgen_tests}/${_test}.cpp)
  target_compile_definitions(${_test} PRIVATE QUILLMERE_DOCGEN_TESTS="${_docgen_tests}")
endforeach()

quillmere_add_test(tst_bail_application WIDGETS SOURCES ${_docgen_tests}/tst_bail_application.cpp)
target_compile_definitions(tst_bail_application PRIVATE QUILLMERE_DOCGEN_TESTS="${_docgen_tests}")
