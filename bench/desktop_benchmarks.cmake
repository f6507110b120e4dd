# Benchmarks of the real windows: start-up to the mapped main menu against a
# floor program, and the opening of the editor windows against their floors,
# the same windows built by hand in plain Qt. bench/run_desktop runs them
# under Xvfb, and under callgrind for their instruction counts.
find_package(X11 REQUIRED)
include(CheckIncludeFileCXX)

add_executable(window_map_timer window_map_timer.cpp)
target_link_libraries(window_map_timer PRIVATE zorvandel_settings X11::X11)

qt_add_executable(startup_floor startup_floor.cpp)
target_link_libraries(startup_floor PRIVATE zorvandel_ui)

qt_add_executable(editor_open_timer editor_open_timer.cpp bench_script.h)
target_link_libraries(editor_open_timer PRIVATE zorvandel_forms zorvandel_window_floors)
# Counts each opening alone when run under callgrind.
check_include_file_cxx(valgrind/callgrind.h ZORVANDEL_HAVE_CALLGRIND)
if(ZORVANDEL_HAVE_CALLGRIND)
  target_compile_definitions(editor_open_timer PRIVATE ZORVANDEL_HAVE_CALLGRIND)
endif()
