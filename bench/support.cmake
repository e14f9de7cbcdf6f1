# The pieces the benchmarks and the byte-budget test share: the generated
# league and the process figures (the pseudo-terminal session is tests/support).
include_guard(GLOBAL)
add_library(dugout_bench_support STATIC
    ${CMAKE_SOURCE_DIR}/bench/bench_league.cpp
    ${CMAKE_SOURCE_DIR}/bench/bench_season.cpp
    ${CMAKE_SOURCE_DIR}/bench/process_figures.cpp)
target_link_libraries(dugout_bench_support PUBLIC dugout_app dugout_testing dugout_pty)
