# The document engine: Word files, template filling, result screens, saving,
# printing, and the bail application.
set(_engine ${CMAKE_CURRENT_LIST_DIR})
target_sources(quillmere_core PRIVATE ${_engine}/output/SaveFailure.h ${_engine}/output/SaveFailure.cpp)

# Reading and writing documents needs Qt Gui only, so it lives in the core.
target_sources(quillmere_core PRIVATE
  ${_engine}/TemplateDocument.h ${_engine}/TemplateDocument.cpp
  ${_engine}/docx/DocxFormat.h ${_engine}/docx/DocxFormat.cpp
  ${_engine}/docx/TemplateParts.h ${_engine}/docx/TemplateParts.cpp
  ${_engine}/docx/DocxXml.h ${_engine}/docx/DocxXml.cpp
  ${_engine}/docx/DocxPackage.h ${_engine}/docx/DocxPackage.cpp
  ${_engine}/docx/reader/DocxStyles.h ${_engine}/docx/reader/DocxStyles.cpp
  ${_engine}/docx/reader/DocxNumbering.h ${_engine}/docx/reader/DocxNumbering.cpp
  ${_engine}/docx/reader/DocxSection.h ${_engine}/docx/reader/DocxSection.cpp
  ${_engine}/docx/reader/DocxPicture.h ${_engine}/docx/reader/DocxPicture.cpp
  ${_engine}/docx/reader/DocxBodyReader.h ${_engine}/docx/reader/DocxBodyReader.cpp ${_engine}/docx/reader/DocxTableReader.cpp
  ${_engine}/docx/reader/DocxHeaderFooter.h ${_engine}/docx/reader/DocxHeaderFooter.cpp
  ${_engine}/docx/DocxReader.h ${_engine}/docx/DocxReader.cpp
  ${_engine}/docx/PictureFile.h ${_engine}/docx/PictureFile.cpp
  ${_engine}/docx/writer/DocxZip.h ${_engine}/docx/writer/DocxZip.cpp
  ${_engine}/docx/writer/DocxAdditions.h ${_engine}/docx/writer/DocxAdditions.cpp
  ${_engine}/docx/writer/DocxBodyWriter.h ${_engine}/docx/writer/DocxBodyWriter.cpp
  ${_engine}/docx/writer/DocxNewPackage.h ${_engine}/docx/writer/DocxNewPackage.cpp
  ${_engine}/docx/writer/DocxPartFill.h ${_engine}/docx/writer/DocxPartFill.cpp
  ${_engine}/docx/writer/DocxCarryOver.h ${_engine}/docx/writer/DocxCarryOver.cpp
  ${_engine}/docx/DocxWriter.h ${_engine}/docx/DocxWriter.cpp
  # Outputs: pages with header and footer, PDF with its text map, RTF.
  ${_engine}/output/PageFields.h ${_engine}/output/PageFields.cpp
  ${_engine}/output/PagePainting.h ${_engine}/output/PagePainting.cpp
  ${_engine}/output/TextItemRecorder.h ${_engine}/output/TextItemRecorder.cpp
  ${_engine}/output/PdfTextMap.h ${_engine}/output/PdfTextMap.cpp
  ${_engine}/output/RtfPicture.h ${_engine}/output/RtfPicture.cpp
  ${_engine}/output/RtfWriter.h ${_engine}/output/RtfWriter.cpp
  ${_engine}/output/DocumentOutput.h ${_engine}/output/DocumentOutput.cpp)

# The output layer is reached by its file names, as the screens above it use them.
target_include_directories(quillmere_core PUBLIC ${_engine}/output)
# libqpdf rewrites the text maps of the PDFs Qt writes. Its headers (qpdf 11.3)
# do not compile as C++20 with clang (a vector of a then incomplete type), and
# the one file that includes them needs nothing newer than C++17.
find_package(qpdf REQUIRED CONFIG)
if(CMAKE_CXX_COMPILER_ID MATCHES "Clang")
  set_source_files_properties(${_engine}/output/PdfTextMap.cpp TARGET_DIRECTORY quillmere_core
    PROPERTIES COMPILE_OPTIONS "-std=c++17")
endif()
target_link_libraries(quillmere_core PRIVATE qpdf::libqpdf)

target_sources(quillmere_lib PRIVATE
  ${_engine}/FileDialog.h ${_engine}/FileDialog.cpp
  ${_engine}/output/DocumentPrinting.h ${_engine}/output/DocumentPrinting.cpp
  ${_engine}/ResultScreenLayout.h ${_engine}/ResultScreenLayout.cpp
  ${_engine}/DocumentResultForm.h ${_engine}/DocumentResultForm.cpp
  ${_engine}/DocumentView.h ${_engine}/DocumentView.cpp
  ${_engine}/BailApplicationForm.h ${_engine}/BailApplicationForm.cpp)

# The templates ship inside the program, so it works without the folder; a
# firm's edited copies in the folder beside the executable win over these.
file(GLOB _templates CONFIGURE_DEPENDS "${QUILLMERE_TEMPLATE_DIR}/*.docx")
if(_templates)
  qt_add_resources(quillmere_core "quillmere_templates"
    PREFIX "/模板通用"
    BASE "${QUILLMERE_TEMPLATE_DIR}"
    FILES ${_templates})
endif()

# ... and the folder is copied beside the built program, where a firm edits it.
add_custom_target(quillmere_template_folder ALL
  COMMAND ${CMAKE_COMMAND} -E copy_directory "${QUILLMERE_TEMPLATE_DIR}" "$<TARGET_FILE_DIR:quillmere>/模板通用"
  COMMENT "Copying the templates beside the program"
  VERBATIM)
