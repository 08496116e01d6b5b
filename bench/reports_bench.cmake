# The printing timings of ravelle-bench: they need Qt, so only builds with the screens have them.
if(RAVELLE_WITH_GUI)
    target_sources(ravelle-bench PRIVATE ${CMAKE_CURRENT_LIST_DIR}/schedule_pdf_bench.cpp)
    target_link_libraries(ravelle-bench PRIVATE ravelle_reports_qt ravelle_cli_support Qt6::Widgets)
    target_compile_definitions(ravelle-bench PRIVATE RAVELLE_BENCH_WITH_QT)
endif()
