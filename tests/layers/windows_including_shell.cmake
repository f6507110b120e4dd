# Two layers side by side, as windows and shell are, and a windows file that
# includes a shell header.
set(ZORVANDEL_SOURCE_ROOT "${FIXTURE}")
set(ZORVANDEL_LAYERS windows shell)
set(ZORVANDEL_LAYER_windows_FILES "${FIXTURE}/windows/editor.cpp")
set(ZORVANDEL_LAYER_windows_SEES windows)
set(ZORVANDEL_LAYER_shell_FILES "${FIXTURE}/shell/tray_icon.h")
set(ZORVANDEL_LAYER_shell_SEES shell)
