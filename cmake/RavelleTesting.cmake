# Test helpers: GoogleTest binaries under ctest, and Qt Test binaries run offscreen.

# ravelle_add_gtest(<target> SOURCES <files...> LIBRARIES <libs...>)
function(ravelle_add_gtest target)
    cmake_parse_arguments(ARG "" "" "SOURCES;LIBRARIES" ${ARGN})
    add_executable(${target} ${ARG_SOURCES})
    target_link_libraries(${target} PRIVATE ${ARG_LIBRARIES} GTest::gtest GTest::gtest_main)
    gtest_discover_tests(${target} DISCOVERY_MODE PRE_TEST
        WORKING_DIRECTORY ${RAVELLE_BIN_DIR}
        PROPERTIES LABELS "unit")
endfunction()

# ravelle_add_qtest(<target> SOURCES <files...> LIBRARIES <libs...>)
# Widget tests: one ctest entry per binary, labelled "gui", on the offscreen platform.
function(ravelle_add_qtest target)
    cmake_parse_arguments(ARG "" "" "SOURCES;LIBRARIES" ${ARGN})
    add_executable(${target} ${ARG_SOURCES})
    target_link_libraries(${target} PRIVATE ${ARG_LIBRARIES} Qt6::Test Qt6::Widgets)
    add_test(NAME ${target} COMMAND ${target} WORKING_DIRECTORY ${RAVELLE_BIN_DIR})
    set_tests_properties(${target} PROPERTIES
        LABELS "gui"
        ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
endfunction()
