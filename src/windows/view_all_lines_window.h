#pragma once

#include "windows/editor_window.h"

class Navigator;

// Step 3 of the tool: every line of the script, for editing by hand.
class ViewAllLinesWindow final : public EditorWindow {
  Q_OBJECT

 public:
  explicit ViewAllLinesWindow(Navigator& navigator);
  Q_DISABLE_COPY_MOVE(ViewAllLinesWindow)
};
