# The COFF debug file of a link (.cof): sections, line numbers, symbols.
add_library(tarvix_linker_coff STATIC
  ${CMAKE_CURRENT_LIST_DIR}/coff_writer.cpp
  ${CMAKE_CURRENT_LIST_DIR}/coff_symbols.cpp
)
target_include_directories(tarvix_linker_coff PUBLIC ${PROJECT_SOURCE_DIR})
target_link_libraries(tarvix_linker_coff PUBLIC tarvix_linker)
target_link_libraries(tarvix_linker PUBLIC tarvix_linker_coff)

tarvix_test(linker_coff_test
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/coff_writer_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/coff_test_reader.cpp
    ${CMAKE_CURRENT_LIST_DIR}/coff_gpvo_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/../model/linker_test_support.cpp
    ${CMAKE_CURRENT_LIST_DIR}/../front/object_test_writer.cpp
  LIBS tarvix_linker_coff tarvix_linker tarvix_platform tarvix_oracle)
# The linked programs bind real devices (with their COFF processor ids).
add_dependencies(linker_coff_test tgx devdata)
