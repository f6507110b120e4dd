#pragma once

// What the widget tests of the editor windows share: a navigator that opens
// one real editor window among plain stand-ins for the others, a game folder
// in a Wine prefix of its own, a message recorder, and small ways to click,
// type and read fields by control name.

#include "support/game_folder.h"
#include "support/message_recorder.h"
#include "ui/form_names.h"
#include "ui/form_window.h"
#include "ui/navigator.h"

#include <QAbstractButton>
#include <QByteArray>
#include <QCoreApplication>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QList>
#include <QMetaType>
#include <QPointer>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QTest>
#include <QtGlobal>

#include <functional>

// What the player reads, written out: the title, a bar, the text.
inline const QString kLoadedMessage = QStringLiteral("Information|CFG File has been loaded!");
inline const QString kSavedMessage = QStringLiteral(
    "Information|CFG File has been changed! See file C:\\Program Files\\Raven\\Star Trek "
    "Voyager Elite Force\\BaseEF\\autoexec.cfg");
inline const QString kClearedMessage = QStringLiteral("Information|Fields has been Cleared");
inline const QString kRefreshedMessage = QStringLiteral("Information|Refreshed");
inline const QString kDefaultPath =
    QStringLiteral("C:\\Program Files\\Raven\\Star Trek Voyager Elite Force\\BaseEF\\autoexec.cfg");
inline const QString kQuillmere = QStringLiteral("-- Quillmere --");
inline const QString kEmty = QStringLiteral("-- Emty --");

// Every message so far as "title|text".
inline QStringList Said(const MessageRecorder& recorder) {
  QStringList said;
  for (const MessageRecorder::Message& message : recorder.messages) {
    said.append(message.title + u'|' + message.text);
  }
  return said;
}

// Any window the test does not look into.
class StandInWindow final : public FormWindow {
 public:
  explicit StandInWindow(const QString& formName)
      : FormWindow(formName, formName, QSize(1500, 1500), WindowBorder::Fixed) {}

 protected:
  void closeFromTitleBar() override {}
};

// A field's text, before an event or as expected after it.
struct FieldText {
  QString name;
  QString text;
  friend bool operator==(const FieldText&, const FieldText&) = default;
};
using FieldTexts = QList<FieldText>;
Q_DECLARE_METATYPE(FieldTexts)

// Lines "line 1" to "line 25" unless the caller gives its own.
inline QStringList NumberedLines(const QString& stem = QStringLiteral("line "), int count = 25) {
  QStringList lines;
  for (int i = 1; i <= count; ++i) {
    lines.append(stem + QString::number(i));
  }
  return lines;
}

// The file as the program writes it: every line ended by CR LF.
inline QByteArray ScriptBytes(const QStringList& lines) {
  QByteArray bytes;
  for (const QString& line : lines) {
    bytes += line.toLatin1() + "\r\n";
  }
  return bytes;
}

class EditorSession {
 public:
  // Registers the window under test by its form name; every other form is a
  // stand-in.
  EditorSession(const QString& formName, std::function<FormWindow*(Navigator&)> factory) {
    const QString forms[] = {
        FormName::kMainMenu,      FormName::kKeyBindFunctions, FormName::kViewAllLines,
        FormName::kOtherFeatures, FormName::kStep1Reminder,    FormName::kStep3Reminder,
        FormName::kStep2Reminder, FormName::kGameLauncher,     FormName::kExitWindow};
    for (const QString& form : forms) {
      if (form == formName) {
        navigator.addForm(form, factory);
      } else {
        navigator.addForm(form, [form](Navigator&) { return new StandInWindow(form); });
      }
    }
    formName_ = formName;
  }

  // Shows the window under test, loading it (and so reading the script).
  FormWindow* open() {
    navigator.start(formName_);
    return navigator.currentWindow();
  }

  QString currentForm() const {
    return navigator.currentWindow() == nullptr ? QString()
                                                : navigator.currentWindow()->objectName();
  }

  GameFolder folder;
  MessageRecorder messages;
  Navigator navigator;

 private:
  QString formName_;
};

template <typename T>
T* Control(const QWidget* window, const QString& name) {
  T* found = window->findChild<T*>(name);
  if (found == nullptr) {
    qFatal("No control %s", qUtf8Printable(name));
  }
  return found;
}

inline QLineEdit* Field(const QWidget* window, const QString& name) {
  return Control<QLineEdit>(window, name);
}

inline QString FieldTextOf(const QWidget* window, const QString& name) {
  return Field(window, name)->text();
}

inline QString SlotName(int slot) {
  return QStringLiteral("Text%1").arg(slot);
}

// Every slot named, each holding text.
inline FieldTexts AllSlots(const QString& text) {
  FieldTexts texts;
  for (int slot = 1; slot <= 25; ++slot) {
    texts.append({SlotName(slot), text});
  }
  return texts;
}

inline QStringList SlotTexts(const QWidget* window) {
  QStringList texts;
  for (int slot = 1; slot <= 25; ++slot) {
    texts.append(FieldTextOf(window, SlotName(slot)));
  }
  return texts;
}

// A left click on a link label or a button, as the mouse gives it. False,
// and no click, where the player could not click it: hidden or disabled.
[[nodiscard]] inline bool Click(QWidget* window, const QString& name) {
  QWidget* control = Control<QWidget>(window, name);
  if (!control->isVisibleTo(window) || !control->isEnabled()) {
    return false;
  }
  QTest::mouseClick(control, Qt::LeftButton, Qt::NoModifier, control->rect().center());
  return true;
}

inline bool Shown(const QWidget* window, const QString& name) {
  return Control<QWidget>(window, name)->isVisibleTo(window);
}

inline void SetFieldTexts(QWidget* window, const FieldTexts& texts) {
  for (const FieldText& field : texts) {
    Field(window, field.name)->setText(field.text);
  }
}

// One row of an editor window's event table: sets the fields before, clicks
// the controls in turn, then checks that a slot the row names holds the text
// it gives, that every other slot holds its loaded line, and that every field
// named after holds its text. A failure fails the calling test, which must
// check QTest::currentTestFailed() before going on.
inline void ClickAndCheckFields(QWidget* window, const QStringList& loadedLines,
                                const FieldTexts& before, const QStringList& clicks,
                                const FieldTexts& after) {
  SetFieldTexts(window, before);

  for (const QString& control : clicks) {
    QVERIFY(Click(window, control));
  }

  QStringList expectedSlots = loadedLines;
  for (const FieldTexts& texts : {before, after}) {
    for (const FieldText& field : texts) {
      for (int slot = 1; slot <= 25; ++slot) {
        if (field.name == SlotName(slot)) {
          expectedSlots[slot - 1] = field.text;
        }
      }
    }
  }
  QCOMPARE(SlotTexts(window), expectedSlots);
  for (const FieldText& field : after) {
    QCOMPARE(FieldTextOf(window, field.name), field.text);
  }
}

// The name of the control that holds the keyboard focus, after each press of
// Tab from the first, until the focus comes back round.
inline QStringList TabOrderFrom(QWidget* window, int steps) {
  QStringList order;
  for (int i = 0; i < steps; ++i) {
    QWidget* focused = window->focusWidget();
    order.append(focused == nullptr ? QString() : focused->objectName());
    QTest::keyClick(focused == nullptr ? window : focused, Qt::Key_Tab);
  }
  return order;
}

inline void DeleteClosedWindows() {
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}
