# Benchmarks of the real windows: start-up to the mapped main menu against a
# floor program, and the opening of the editor windows against showing a built
# window. bench/run_desktop runs them under Xvfb.
find_package(X11 REQUIRED)

add_executable(window_map_timer window_map_timer.cpp)
target_link_libraries(window_map_timer PRIVATE zorvandel_settings X11::X11)

qt_add_executable(startup_floor startup_floor.cpp)
target_link_libraries(startup_floor PRIVATE zorvandel_gui)

qt_add_executable(editor_open_timer editor_open_timer.cpp)
target_link_libraries(editor_open_timer PRIVATE zorvandel_gui)
