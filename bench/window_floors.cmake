# The floors of the editor window benchmarks (bench/floors) and the generator
# that writes them from the program's own windows.
add_subdirectory(floors)

add_library(zorvandel_floor_source STATIC floor_source.cpp floor_source.h)
target_include_directories(zorvandel_floor_source PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})
target_link_libraries(zorvandel_floor_source PUBLIC zorvandel_window_floors)

qt_add_executable(floor_generator floor_generator.cpp bench_script.h)
target_link_libraries(floor_generator PRIVATE zorvandel_forms zorvandel_floor_source)

if(ZORVANDEL_BUILD_TESTS)
  # The checked-in floors are what the generator writes from today's windows.
  add_test(NAME window_floors_current
           COMMAND ${CMAKE_COMMAND} -DGENERATOR=$<TARGET_FILE:floor_generator>
                   -DFLOORS=${CMAKE_CURRENT_SOURCE_DIR}/floors
                   -DSCRATCH=${CMAKE_CURRENT_BINARY_DIR}/floors_now
                   -P ${CMAKE_CURRENT_SOURCE_DIR}/check_floors.cmake)
  set_tests_properties(window_floors_current PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen")

  # Each floor builds a tree the generator cannot tell from its window, and
  # paints the same pixels.
  qt_add_executable(tst_window_floors tst_window_floors.cpp bench_script.h)
  target_link_libraries(tst_window_floors PRIVATE zorvandel_forms zorvandel_floor_source Qt6::Test)
  add_test(NAME tst_window_floors COMMAND tst_window_floors)
  set_tests_properties(tst_window_floors PROPERTIES
    ENVIRONMENT "QT_QPA_PLATFORM=offscreen;QT_LOGGING_RULES=qt.qpa.*=false")
endif()

# The widths of the windows' captions, measured ahead for the program
# (src/ui/caption_width_table.h), and the check that they are still current.
qt_add_executable(caption_width_table caption_width_table.cpp)
target_link_libraries(caption_width_table PRIVATE zorvandel_forms)
if(ZORVANDEL_BUILD_TESTS)
  add_test(NAME caption_width_table_current
           COMMAND ${CMAKE_COMMAND} -DGENERATOR=$<TARGET_FILE:caption_width_table>
                   -DTABLE=${PROJECT_SOURCE_DIR}/src/ui/caption_width_table.h
                   -DSCRATCH=${CMAKE_CURRENT_BINARY_DIR}/caption_width_table_now.h
                   -P ${CMAKE_CURRENT_SOURCE_DIR}/check_caption_widths.cmake)
endif()
