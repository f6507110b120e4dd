/*
 * Keeps one factory per form name and builds each window only when first asked for, after which
 * loaded_ holds it until it is destroyed. current_ is the window in front; beneath_ is set only by
 * showOver and cleared when the window over it is left. Each move hides the current window through
 * leaveCurrent before present shows the target, and present emits windowShown every time.
 * Destroyed windows leave loaded_ at once but are deleted later.
 */
#include "ui/navigator.h"

#include "ui/form_window.h"

#include <QCoreApplication>
#include <QtGlobal>

Navigator::Navigator() = default;

// QPointer entries whose window is already gone give nullptr here, and deleting nullptr does
// nothing.
Navigator::~Navigator() {
  for (auto& [name, window] : loaded_) {
    delete window.data();
  }
}

void Navigator::addForm(const QString& formName, FormFactory factory) {
  factories_[formName] = std::move(factory);
}

void Navigator::start(const QString& formName) {
  present(windowFor(formName));
}

FormWindow* Navigator::currentWindow() const {
  return current_;
}

FormWindow* Navigator::loadedWindow(const QString& formName) const {
  const auto found = loaded_.find(formName);
  return found == loaded_.end() ? nullptr : found->second.data();
}

FormWindow* Navigator::windowFor(const QString& formName) {
  if (FormWindow* window = loadedWindow(formName)) {
    return window;
  }
  const auto factory = factories_.find(formName);
  // An unregistered form name ends the program through qFatal.
  if (factory == factories_.end()) {
    qFatal("No window named %s", qUtf8Printable(formName));
  }
  FormWindow* window = factory->second(*this);
  loaded_[formName] = window;
  return window;
}

void Navigator::leaveCurrent(const QString& target, bool destroyIt) {
  FormWindow* leaving = current_;
  // Only a window shown with showOver leaves beneath_ set; resetting its modality lets it be shown
  // again later as an ordinary window.
  if (beneath_ != nullptr && leaving != nullptr) {
    leaving->hide();
    leaving->setWindowModality(Qt::NonModal);
    // The window beneath goes with the one over it unless it is the target.
    if (beneath_->objectName() != target) {
      beneath_->hide();
    }
    beneath_ = nullptr;
  } else if (leaving != nullptr) {
    leaving->hide();
  }
  current_ = nullptr;
  if (destroyIt && leaving != nullptr) {
    destroy(leaving);
  }
}

void Navigator::destroy(FormWindow* window) {
  // The next windowFor for this form therefore builds a new window.
  loaded_.erase(window->objectName());
  // The window may be inside one of its own handlers right now.
  window->deleteLater();
}

void Navigator::present(FormWindow* window) {
  current_ = window;
  // A window already on screen (beneath another) only needs to come to the front.
  const bool alreadyShown = window->isVisible();
  window->show();
  if (alreadyShown) {
    window->raise();
  }
  window->activateWindow();
  emit windowShown(window);
}

void Navigator::switchWindow(const QString& target) {
  leaveCurrent(target, false);
  present(windowFor(target));
}

void Navigator::closeAndSwitchWindow(const QString& target) {
  leaveCurrent(target, true);
  present(windowFor(target));
}

void Navigator::showOver(const QString& target) {
  FormWindow* over = windowFor(target);
  // Otherwise the window would become its own beneath_.
  if (over == current_) {
    return;
  }
  beneath_ = current_;
  // Qt applies a modality change only when the window is shown again, so it is hidden first.
  over->hide();
  over->setWindowModality(Qt::ApplicationModal);
  present(over);
}

void Navigator::refreshWindow(const std::function<void()>& whileClosed) {
  FormWindow* old = current_;
  if (old == nullptr) {
    return;
  }
  const QString formName = old->objectName();
  // beneath_ stays set, so the renewed window comes back modal over the same window.
  const bool wasOver = beneath_ != nullptr;
  old->hide();
  current_ = nullptr;
  destroy(old);
  whileClosed();
  FormWindow* renewed = windowFor(formName);
  if (wasOver) {
    renewed->setWindowModality(Qt::ApplicationModal);
  }
  present(renewed);
}

void Navigator::hideCurrentWindow() {
  if (current_ != nullptr) {
    current_->hide();
  }
  current_ = nullptr;
}

void Navigator::endProgram() {
  for (auto& [name, window] : loaded_) {
    if (window != nullptr) {
      window->hide();
    }
  }
  current_ = nullptr;
  beneath_ = nullptr;
  // Windows stay loaded here; the destructor deletes them.
  QCoreApplication::exit(0);
}
