/*
 * Tests Navigator, which builds named windows on demand through registered factories, shows one at
 * a time, and hides or deletes the window it leaves. PlainWindow counts its constructions per name
 * in a static hash, so a test can tell a reused window from a rebuilt one. Its line edit keeps
 * typed text, which shows whether state survived a switch. Before each test, init registers four
 * forms and starts on "Main". Afterwards, cleanup destroys the navigator and flushes deferred
 * deletions. Deleted windows are detected with QPointer after DeferredDelete events are flushed.
 */
#include "ui/form_window.h"
#include "ui/navigator.h"

#include <QCoreApplication>
#include <QLineEdit>
#include <QPointer>
#include <QSignalSpy>
#include <QTest>

namespace {

// A window with one field, to tell a kept window from a new one.
class PlainWindow final : public FormWindow {
 public:
  PlainWindow(Navigator& navigator, const QString& name)
      : FormWindow(name, name, QSize(3000, 3000), WindowBorder::Fixed), navigator_(navigator) {
    field = new QLineEdit(this);
    // Counts constructions per form name; the count is shared by all instances and cleared in
    // init.
    ++built[name];
  }
  QLineEdit* field;
  static inline QHash<QString, int> built;

 protected:
  // A title-bar close returns to "Main" through the navigator, so the closed window is left in the
  // navigator's usual way and not just hidden.
  void closeFromTitleBar() override { navigator_.switchWindow(QStringLiteral("Main")); }

 private:
  Navigator& navigator_;
};

void FlushDeletes() {
  // Runs pending deleteLater deletions now. Without this, a window the navigator deleted would
  // still exist and QPointer checks would not see it go.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

}  // namespace

class NavigatorTest final : public QObject {
  Q_OBJECT

 private slots:
  void init() {
    PlainWindow::built.clear();
    navigator_ = std::make_unique<Navigator>();
    for (const char* name : {"Main", "Editor", "Other", "Reminder"}) {
      const QString formName = QString::fromLatin1(name);
      navigator_->addForm(formName,
                          [formName](Navigator& n) { return new PlainWindow(n, formName); });
    }
    navigator_->start(QStringLiteral("Main"));
  }
  void cleanup() {
    navigator_.reset();
    // Flushed after the reset, so deletions posted while the navigator went away finish before the
    // next test's init clears the counts.
    FlushDeletes();
  }

  void switchWindowKeepsTheLeftWindow() {
    navigator_->switchWindow(QStringLiteral("Editor"));
    auto* editor = static_cast<PlainWindow*>(navigator_->currentWindow());
    editor->field->setText(QStringLiteral("typed"));
    navigator_->switchWindow(QStringLiteral("Main"));
    QVERIFY(!editor->isVisible());
    navigator_->switchWindow(QStringLiteral("Editor"));
    // The flush comes before the checks, so an editor that had been wrongly deleted would already
    // be gone and the pointer comparison would fail.
    FlushDeletes();
    QCOMPARE(navigator_->currentWindow(), editor);
    QCOMPARE(editor->field->text(), QStringLiteral("typed"));
    // A count of 1 shows that returning to "Editor" reused the kept window rather than building a
    // new one.
    QCOMPARE(PlainWindow::built.value(QStringLiteral("Editor")), 1);
    QVERIFY(!navigator_->loadedWindow(QStringLiteral("Main"))->isVisible());
  }

  void closeAndSwitchWindowStartsAnew() {
    navigator_->switchWindow(QStringLiteral("Reminder"));
    QPointer<FormWindow> reminder = navigator_->currentWindow();
    // Unlike switchWindow, this deletes the window it leaves. The reminder is rebuilt on the next
    // visit, so the count reaches 2.
    navigator_->closeAndSwitchWindow(QStringLiteral("Main"));
    FlushDeletes();
    QVERIFY(reminder.isNull());
    QCOMPARE(navigator_->loadedWindow(QStringLiteral("Reminder")), nullptr);
    navigator_->switchWindow(QStringLiteral("Reminder"));
    QCOMPARE(PlainWindow::built.value(QStringLiteral("Reminder")), 2);
  }

  void windowShownOverAnotherTakesItAlongUnlessItIsTheTarget_data() {
    QTest::addColumn<QString>("target");
    QTest::addColumn<bool>("beneathStaysShown");
    QTest::addRow("back to the window beneath") << QStringLiteral("Editor") << true;
    QTest::addRow("elsewhere") << QStringLiteral("Main") << false;
  }
  // "Other" is shown over "Editor" as an application-modal window while "Editor" stays visible
  // beneath it. Leaving "Other" hides it and resets it to non-modal. "Editor" stays shown only
  // when it is the target; otherwise it is hidden along with "Other".
  void windowShownOverAnotherTakesItAlongUnlessItIsTheTarget() {
    QFETCH(QString, target);
    QFETCH(bool, beneathStaysShown);
    navigator_->switchWindow(QStringLiteral("Editor"));
    FormWindow* beneath = navigator_->currentWindow();
    navigator_->showOver(QStringLiteral("Other"));
    FormWindow* over = navigator_->currentWindow();
    QVERIFY(beneath->isVisible());
    QVERIFY(over->isVisible());
    QCOMPARE(over->windowModality(), Qt::ApplicationModal);

    navigator_->switchWindow(target);
    QVERIFY(!over->isVisible());
    QCOMPARE(over->windowModality(), Qt::NonModal);
    QCOMPARE(beneath->isVisible(), beneathStaysShown);
    QCOMPARE(navigator_->currentWindow()->objectName(), target);
  }

  // The window's own word on a refresh comes while no window is on screen,
  // after the old window went and before the new one is made.
  void refreshShowsTheWindowAnewAfterTheWindowsWord() {
    navigator_->switchWindow(QStringLiteral("Editor"));
    QPointer<PlainWindow> editor = static_cast<PlainWindow*>(navigator_->currentWindow());
    editor->field->setText(QStringLiteral("unsaved"));
    // A snapshot taken inside the refresh callback of the current window, the old window's
    // visibility and the build count.
    struct Moment {
      FormWindow* current;
      bool oldShown;
      int built;
    };
    QList<Moment> moments;
    navigator_->refreshWindow([&] {
      moments.append({navigator_->currentWindow(), editor->isVisible(),
                      PlainWindow::built.value(QStringLiteral("Editor"))});
    });
    FlushDeletes();
    QCOMPARE(moments.size(), 1);
    // A null current window, a hidden old window and a build count still at 1 together show that
    // the callback runs after the old window is hidden and before its replacement is built.
    QCOMPARE(moments[0].current, nullptr);
    QVERIFY(!moments[0].oldShown);
    QCOMPARE(moments[0].built, 1);
    QVERIFY(editor.isNull());
    auto* renewed = static_cast<PlainWindow*>(navigator_->currentWindow());
    QCOMPARE(renewed->objectName(), QStringLiteral("Editor"));
    // An empty field and a build count of 2 show that the refreshed window is newly built, so
    // unsaved text is dropped.
    QCOMPARE(renewed->field->text(), QString());
    QVERIFY(renewed->isVisible());
    QCOMPARE(PlainWindow::built.value(QStringLiteral("Editor")), 2);
  }

  void atMostOneWindowIsShown() {
    const QStringList route = {QStringLiteral("Editor"), QStringLiteral("Other"),
                               QStringLiteral("Main"), QStringLiteral("Reminder"),
                               QStringLiteral("Editor")};
    // After every switch along the route, exactly one loaded window may be visible; forms not yet
    // built return null and are counted as not shown.
    for (const QString& target : route) {
      navigator_->switchWindow(target);
      int shown = 0;
      for (const char* name : {"Main", "Editor", "Other", "Reminder"}) {
        FormWindow* window = navigator_->loadedWindow(QString::fromLatin1(name));
        shown += window != nullptr && window->isVisible() ? 1 : 0;
      }
      QCOMPARE(shown, 1);
    }
  }

  void titleBarCloseLeavesThroughTheWindowsOwnWay() {
    navigator_->switchWindow(QStringLiteral("Editor"));
    FormWindow* editor = navigator_->currentWindow();
    // close() triggers PlainWindow's closeFromTitleBar, which switches to "Main"; the editor stays
    // loaded under its name.
    editor->close();
    QCOMPARE(navigator_->currentWindow()->objectName(), QStringLiteral("Main"));
    QCOMPARE(navigator_->loadedWindow(QStringLiteral("Editor")), editor);
  }

  void hidingTheCurrentWindowLeavesNoneShown() {
    FormWindow* main = navigator_->currentWindow();
    // Hiding leaves no current window, and a later switch shows the same main window again rather
    // than a new one.
    navigator_->hideCurrentWindow();
    QVERIFY(!main->isVisible());
    QCOMPARE(navigator_->currentWindow(), nullptr);
    navigator_->switchWindow(QStringLiteral("Main"));
    QVERIFY(main->isVisible());
  }

 private:
  std::unique_ptr<Navigator> navigator_;
};

QTEST_MAIN(NavigatorTest)
#include "tst_navigator.moc"
