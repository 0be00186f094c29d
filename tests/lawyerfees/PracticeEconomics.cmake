# Tests of the income split, contracting fee and income tax.
quillmere_add_test(tst_income_tax_screen SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_income_tax_screen.cpp WIDGETS)
quillmere_add_test(tst_income_split_screen SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_income_split_screen.cpp WIDGETS)
quillmere_add_test(tst_contracting_fee_screen SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_contracting_fee_screen.cpp WIDGETS)
quillmere_add_test(tst_income_tax_2019 SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_income_tax_2019.cpp WIDGETS)
