#pragma once

// What the widget tests of the application shell share: the program's own
// navigator with every window registered, started on the main menu, a game
// folder in a Wine prefix of its own, a message recorder, and the design state
// of a window's controls as a table of rows.

#include "form_registry.h"
#include "support/game_folder.h"
#include "support/message_recorder.h"
#include "ui/form_names.h"
#include "ui/form_window.h"
#include "ui/navigator.h"
#include "ui/twips.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRect>
#include <QString>
#include <QTest>
#include <QTimer>
#include <QtGlobal>

#include <functional>

class ShellSession {
 public:
  ShellSession() {
    RegisterForms(navigator);
    navigator.start(FormName::kMainMenu);
    // As the player first meets it: on screen, painted, and the event loop
    // has run, which builds the controls no one sees.
    if (!QTest::qWaitForWindowExposed(navigator.currentWindow())) {
      qFatal("The main menu was not shown");
    }
    QCoreApplication::processEvents();
  }
  ~ShellSession() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }
  ShellSession(const ShellSession&) = delete;
  ShellSession& operator=(const ShellSession&) = delete;

  // Opens a window from the main menu as its links do.
  FormWindow* open(const QString& formName) {
    if (formName != FormName::kMainMenu) {
      navigator.switchWindow(formName);
    }
    return navigator.currentWindow();
  }

  QString currentForm() const {
    return navigator.currentWindow() == nullptr ? QString()
                                                : navigator.currentWindow()->objectName();
  }

  // Windows that were closed are gone once their deletion has run.
  bool isLoaded(const QString& formName) {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return navigator.loadedWindow(formName) != nullptr;
  }

  GameFolder folder;
  MessageRecorder messages;
  Navigator navigator;
};

inline const QString kDefaultPath =
    QStringLiteral("C:\\Program Files\\Raven\\Star Trek Voyager Elite Force\\BaseEF\\autoexec.cfg");
inline const QString kEmptyLine = QStringLiteral("-- Emty --");

// A designed place in twips, as the design tables give it.
inline QRect Twips(int left, int top, int width, int height) {
  return {left, top, width, height};
}

// Where a window's blank-script line fields stand: one column in the order of
// their numbers, Text15 beside the path field.
inline QRect LineFieldTwips(int line, int columnLeft, int sideLeft) {
  if (line == 15) {
    return Twips(sideLeft, 240, 855, 285);
  }
  const int row = line < 15 ? line - 1 : line - 2;
  return Twips(columnLeft, row * 240, 855, 285);
}

template <typename T = QWidget>
T* Control(const QWidget* window, const QString& name) {
  T* found = window->findChild<T*>(name);
  if (found == nullptr) {
    qFatal("No control %s", qUtf8Printable(name));
  }
  return found;
}

// A left click on a link label or a button, as the mouse gives it.
inline void Click(const QWidget* window, const QString& name) {
  QWidget* control = Control(window, name);
  QTest::mouseClick(control, Qt::LeftButton, Qt::NoModifier, control->rect().center());
}

// What a control shows: a label's or button's caption, a field's text, a frame's title.
inline QString CaptionOf(const QWidget* control) {
  if (const auto* label = qobject_cast<const QLabel*>(control)) {
    return label->text();
  }
  if (const auto* button = qobject_cast<const QAbstractButton*>(control)) {
    return button->text();
  }
  if (const auto* field = qobject_cast<const QLineEdit*>(control)) {
    return field->text();
  }
  if (const auto* frame = qobject_cast<const QGroupBox*>(control)) {
    return frame->title();
  }
  return {};
}

// The design state of one control, a row of a _data() table: caption or start
// text, tooltip, place in twips within its container, and whether it lies in
// the window's client area where it is seen.
inline void AddDesignColumns() {
  QTest::addColumn<QString>("caption");
  QTest::addColumn<QString>("toolTip");
  QTest::addColumn<QRect>("twips");
  QTest::addColumn<bool>("seen");
}

inline void AddDesignRow(const char* control, const QString& caption, const QString& toolTip,
                         QRect twips, bool seen) {
  QTest::newRow(control) << caption << toolTip << twips << seen;
}

// Checks a control of the window against the current data row.
inline void VerifyDesignRow(const QWidget* window, const QString& controlName) {
  QFETCH(QString, caption);
  QFETCH(QString, toolTip);
  QFETCH(QRect, twips);
  QFETCH(bool, seen);
  const QWidget* control = Control(window, controlName);
  QCOMPARE(CaptionOf(control), caption);
  QCOMPARE(control->toolTip(), toolTip);
  // A few places are not whole pixels; they land where the window builder puts them.
  QCOMPARE(control->geometry(), TwipsRect(twips.x(), twips.y(), twips.width(), twips.height()));
  // Unseen controls are shown widgets too: they take the focus and their keys.
  QVERIFY(control->isVisible());
  const QRect inWindow(control->mapTo(window, QPoint(0, 0)), control->size());
  QCOMPARE(window->rect().intersects(inWindow), seen);
}

// Runs the event loop, as the program does, until the program ends; returns
// its exit status, or -1 when it did not end within five seconds.
inline int ExitStatusAfter(const std::function<void()>& action) {
  QTimer::singleShot(0, qApp, action);
  QTimer watchdog;
  watchdog.setSingleShot(true);
  QObject::connect(&watchdog, &QTimer::timeout, qApp, [] { QCoreApplication::exit(-1); });
  watchdog.start(5000);
  return QCoreApplication::exec();
}
