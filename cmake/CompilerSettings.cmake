# One place for the compiler settings every target of the project links.
# Standard C++20, not the GNU dialect.
set(CMAKE_CXX_EXTENSIONS OFF)
add_library(zorvandel_settings INTERFACE)
target_compile_features(zorvandel_settings INTERFACE cxx_std_20)
target_compile_definitions(zorvandel_settings INTERFACE
  QT_NO_CAST_FROM_ASCII
  QT_NO_CONTEXTLESS_CONNECT
  QT_NO_URL_CAST_FROM_STRING
  QT_NO_CAST_TO_ASCII)

if(MSVC)
  target_compile_options(zorvandel_settings INTERFACE /W4 /permissive- /utf-8)
  if(ZORVANDEL_WERROR)
    target_compile_options(zorvandel_settings INTERFACE /WX)
  endif()
else()
  target_compile_options(zorvandel_settings INTERFACE
    -Wall -Wextra -Wpedantic -Wold-style-cast -Wnon-virtual-dtor -Wshadow -Wcast-qual)
  if(ZORVANDEL_WERROR)
    target_compile_options(zorvandel_settings INTERFACE -Werror)
    target_compile_definitions(zorvandel_settings INTERFACE _GLIBCXX_ASSERTIONS)
  endif()
  if(ZORVANDEL_SANITIZE)
    target_compile_options(zorvandel_settings INTERFACE -fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
    target_link_options(zorvandel_settings INTERFACE -fsanitize=address,undefined)
  endif()
endif()
