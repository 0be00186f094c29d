# Tests of the document engine and the bail application. They find the
# independent reader script (docx_paragraphs.py) beside them.
set(_docgen_tests ${CMAKE_CURRENT_LIST_DIR})

foreach(_test tst_docx_reader tst_docx_writer tst_docx_additions tst_docx_fuzz tst_template_fill tst_save_formats tst_page_output tst_pdf_text_map tst_page_flow)
  quillmere_add_test(${_test} SOURCES ${_docgen_tests}/${_test}.cpp)
  target_compile_definitions(${_test} PRIVATE QUILLMERE_DOCGEN_TESTS="${_docgen_tests}")
endforeach()

quillmere_add_test(tst_bail_application WIDGETS SOURCES ${_docgen_tests}/tst_bail_application.cpp)
target_compile_definitions(tst_bail_application PRIVATE QUILLMERE_DOCGEN_TESTS="${_docgen_tests}")

# Text of saved and printed PDFs, through the templates and the generators.
quillmere_add_test(tst_pdf_text WIDGETS SOURCES ${_docgen_tests}/tst_pdf_text.cpp ${_docgen_tests}/GeneratorDriver.h)
target_compile_definitions(tst_pdf_text PRIVATE QUILLMERE_DOCGEN_TESTS="${_docgen_tests}")

# Firm-edited templates through the generators: letterhead in every output.
quillmere_add_test(tst_firm_outputs WIDGETS SOURCES ${_docgen_tests}/tst_firm_outputs.cpp ${_docgen_tests}/GeneratorDriver.h)
target_compile_definitions(tst_firm_outputs PRIVATE QUILLMERE_DOCGEN_TESTS="${_docgen_tests}")

# The five generators on templates a firm has edited, saved as .docx.
quillmere_add_test(tst_firm_documents WIDGETS SOURCES ${_docgen_tests}/tst_firm_documents.cpp
  ${_docgen_tests}/GeneratorDriver.h)
target_compile_definitions(tst_firm_documents PRIVATE QUILLMERE_DOCGEN_TESTS="${_docgen_tests}")

# Pictures pasted and lists made in the view, in every saved format.
quillmere_add_test(tst_saved_additions WIDGETS SOURCES ${_docgen_tests}/tst_saved_additions.cpp
  ${_docgen_tests}/GeneratorDriver.h)
target_compile_definitions(tst_saved_additions PRIVATE QUILLMERE_DOCGEN_TESTS="${_docgen_tests}")

# The five generators' documents laid out alike as the program's PDF and as
# LibreOffice renders the saved .docx and .doc.
quillmere_add_test(tst_same_layout WIDGETS SOURCES ${_docgen_tests}/tst_same_layout.cpp ${_docgen_tests}/GeneratorDriver.h)
target_compile_definitions(tst_same_layout PRIVATE QUILLMERE_DOCGEN_TESTS="${_docgen_tests}")
