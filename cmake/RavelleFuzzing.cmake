# Fuzz targets. Each is one source file fuzz/<name>_fuzz.cpp defining LLVMFuzzerTestOneInput and
# one seed corpus folder fuzz/corpus/<name>/ (fuzz/dict/<name>.dict, when present, lists words the
# fuzzer should try). With RAVELLE_FUZZ (the `fuzz` preset, clang) the target is a libFuzzer
# binary bin/fuzz_<name> and its name is listed in fuzz-targets.txt for scripts/run-fuzzers.sh.
# In the other builds it is linked with a replay main and runs over its corpus as a test, so the
# properties it checks hold on every build and under the gcc sanitizers too.

set(RAVELLE_FUZZ_TARGET_LIST ${CMAKE_BINARY_DIR}/fuzz-targets.txt)
file(WRITE ${RAVELLE_FUZZ_TARGET_LIST} "")

# ravelle_add_fuzz_target(<name> LIBRARIES <libs...>)
function(ravelle_add_fuzz_target name)
    cmake_parse_arguments(ARG "" "" "LIBRARIES" ${ARGN})
    set(target fuzz_${name})
    add_executable(${target} ${CMAKE_CURRENT_SOURCE_DIR}/${name}_fuzz.cpp)
    target_link_libraries(${target} PRIVATE ravelle_fuzz_support ${ARG_LIBRARIES})
    if(RAVELLE_FUZZ)
        target_link_options(${target} PRIVATE -fsanitize=fuzzer)
        file(APPEND ${RAVELLE_FUZZ_TARGET_LIST} "${name}\n")
    else()
        target_link_libraries(${target} PRIVATE ravelle_fuzz_replay)
        add_test(NAME ${target}_corpus
            COMMAND ${target} ${CMAKE_CURRENT_SOURCE_DIR}/corpus/${name}
            WORKING_DIRECTORY ${RAVELLE_BIN_DIR})
        set_tests_properties(${target}_corpus PROPERTIES LABELS "fuzz-corpus")
    endif()
endfunction()
