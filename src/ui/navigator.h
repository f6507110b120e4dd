#pragma once

#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>
#include <map>

class FormWindow;
class Navigator;

// Makes a new window of one form; the navigator owns what it returns.
using FormFactory = std::function<FormWindow*(Navigator&)>;

// Owns every window and moves between them without nesting event loops: a
// long session of navigation uses no more stack than a short one. At most one
// window is on screen, except a window shown over another with showOver.
class Navigator final : public QObject {
  Q_OBJECT

 public:
  Navigator();
  ~Navigator() override;
  Q_DISABLE_COPY_MOVE(Navigator)

  void addForm(const QString& formName, FormFactory factory);

  // Shows the first window at start.
  void start(const QString& formName);

  // Hides the current window, which keeps its state, and shows the target,
  // making it first if it is not loaded.
  void switchWindow(const QString& target);
  // Destroys the current window and shows the target.
  void closeAndSwitchWindow(const QString& target);
  // Shows the target over the current window, which stays on screen beneath
  // and takes no input until the target is left.
  void showOver(const QString& target);
  // Destroys the current window, runs whileClosed (the window's own word on
  // it) and shows the window anew.
  void refreshWindow(const std::function<void()>& whileClosed);
  // Hides the current window, leaving none on screen (the notification area).
  void hideCurrentWindow();
  // Ends the program: every window closes at once, nothing is asked.
  void endProgram();

  FormWindow* currentWindow() const;
  // The window of that form if it is loaded, else nullptr.
  FormWindow* loadedWindow(const QString& formName) const;

 signals:
  void windowShown(FormWindow* window);

 private:
  FormWindow* windowFor(const QString& formName);
  void leaveCurrent(const QString& target, bool destroy);
  void present(FormWindow* window);
  void destroy(FormWindow* window);

  std::map<QString, FormFactory> factories_;
  std::map<QString, QPointer<FormWindow>> loaded_;
  QPointer<FormWindow> current_;
  // The window that stays on screen beneath one shown with showOver.
  QPointer<FormWindow> beneath_;
};
