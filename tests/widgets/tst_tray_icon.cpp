/*
 * Tests TrayIcon, the notification area icon that brings the main menu back, both on its own and
 * inside a ShellSession. The activation tests call handleActivation with platform reasons and
 * count restoreRequested signals. A request is never sent inside the handler, only once events are
 * processed, and when it is sent the icon is hidden. Where the platform reports a press, the
 * request waits for that button's release. The session tests check the icon's tooltip and picture,
 * restoring by a click, and minimizing by Label5, cmdAdd or Alt+M, which goes to the notification
 * area when the desktop has one and to the taskbar otherwise.
 */
#include "shell/tray_icon.h"
#include "shell_harness.h"

#include <QApplication>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QSystemTrayIcon>
#include <QTest>

namespace {

// Counts the visible tray icons among all descendants of owner, not only its direct children, so a
// second icon anywhere below the window would be caught.
int ShownIcons(const QObject* owner) {
  int shown = 0;
  for (const QSystemTrayIcon* icon : owner->findChildren<QSystemTrayIcon*>()) {
    shown += icon->isVisible() ? 1 : 0;
  }
  return shown;
}

}  // namespace

class TrayIconTest final : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { QApplication::setQuitOnLastWindowClosed(false); }

  // The icon is the program's window icon, with the credit as its tip.
  void iconCarriesTheWindowIconAndTheCredit() {
    ShellSession session;
    FormWindow* menu = session.navigator.currentWindow();
    const auto* icon = menu->findChild<QSystemTrayIcon*>();
    QVERIFY(icon != nullptr);
    QCOMPARE(icon->toolTip(), QStringLiteral("- Zorvandel 1.0 by Quillmere in Brackenford 2003 -"));
    // Equal cache keys mean the tray shows the very icon the window has, not merely one that looks
    // alike.
    QCOMPARE(icon->icon().cacheKey(), menu->windowIcon().cacheKey());
  }

  // Where the platform reports a click once the button is up, a left or a
  // right click asks for the main menu; nothing else does. The icon goes only
  // after the platform's handler has returned.
  void activationReasons_data() {
    QTest::addColumn<QList<int>>("reasons");
    QTest::addColumn<int>("restores");
    // Reasons are stored as ints in a QList so that one row can carry a sequence of activations.
    const auto reasons = [](std::initializer_list<QSystemTrayIcon::ActivationReason> list) {
      QList<int> result;
      for (auto reason : list) {
        result.append(reason);
      }
      return result;
    };
    QTest::addRow("left click") << reasons({QSystemTrayIcon::Trigger}) << 1;
    QTest::addRow("right click") << reasons({QSystemTrayIcon::Context}) << 1;
    QTest::addRow("middle click") << reasons({QSystemTrayIcon::MiddleClick}) << 0;
    QTest::addRow("unknown") << reasons({QSystemTrayIcon::Unknown}) << 0;
    QTest::addRow("second half of a double click") << reasons({QSystemTrayIcon::DoubleClick}) << 0;
    // A double click arrives as Trigger then DoubleClick and must still give a single request.
    QTest::addRow("double click") << reasons(
                                         {QSystemTrayIcon::Trigger, QSystemTrayIcon::DoubleClick})
                                  << 1;
    // Two reasons that arrive before the event loop runs give one request, not two.
    QTest::addRow("left then right before either is handled")
        << reasons({QSystemTrayIcon::Trigger, QSystemTrayIcon::Context}) << 1;
  }
  void activationReasons() {
    QFETCH(QList<int>, reasons);
    QFETCH(int, restores);
    QObject owner;
    // Parented to a plain QObject so the test needs no session; owner deletes it at the end.
    auto* tray = new TrayIcon(&owner);
    QSignalSpy restoreRequests(tray, &TrayIcon::restoreRequested);
    tray->show();
    for (int reason : reasons) {
      tray->handleActivation(QSystemTrayIcon::ActivationReason(reason));
    }
    // Nothing may happen inside the handler itself; the request waits until events are processed.
    QCOMPARE(restoreRequests.size(), 0);
    QVERIFY(tray->isShown());
    QCoreApplication::processEvents();
    QCOMPARE(restoreRequests.size(), restores);
    // The icon stays shown exactly when no request was sent.
    QCOMPARE(tray->isShown(), restores == 0);
  }

  // Where the platform reports the press (X11), the main menu comes back on
  // the release of that button, not while it is held.
  void restoresOnTheReleaseOfTheHeldButton_data() {
    QTest::addColumn<Qt::MouseButton>("held");
    QTest::addColumn<QSystemTrayIcon::ActivationReason>("reason");
    QTest::addColumn<Qt::MouseButton>("released");
    QTest::addColumn<int>("restores");
    QTest::addRow("left") << Qt::LeftButton << QSystemTrayIcon::Trigger << Qt::LeftButton << 1;
    QTest::addRow("right") << Qt::RightButton << QSystemTrayIcon::Context << Qt::RightButton << 1;
    QTest::addRow("left held, another button released")
        << Qt::LeftButton << QSystemTrayIcon::Trigger << Qt::MiddleButton << 1;
    QTest::addRow("middle") << Qt::MiddleButton << QSystemTrayIcon::MiddleClick << Qt::MiddleButton
                            << 0;
  }
  void restoresOnTheReleaseOfTheHeldButton() {
    QFETCH(Qt::MouseButton, held);
    QFETCH(QSystemTrayIcon::ActivationReason, reason);
    QFETCH(Qt::MouseButton, released);
    QFETCH(int, restores);
    QObject owner;
    auto* tray = new TrayIcon(&owner);
    QSignalSpy restoreRequests(tray, &TrayIcon::restoreRequested);
    tray->show();
    // Stands in for the icon's window, which gets the press and the release.
    QWidget iconWindow;
    iconWindow.resize(24, 24);
    iconWindow.show();
    QVERIFY(QTest::qWaitForWindowExposed(&iconWindow));
    const QPoint centre(12, 12);
    // The press comes before the activation, as when the platform reports the press; the 50 ms
    // wait shows that nothing fires while the button is held.
    QTest::mousePress(iconWindow.windowHandle(), held, Qt::NoModifier, centre);
    tray->handleActivation(reason);
    QTest::qWait(50);
    QCOMPARE(restoreRequests.size(), 0);
    QVERIFY(tray->isShown());
    // Pressing and releasing a different button while the held one is down must not count as the
    // release.
    if (released != held) {
      QTest::mousePress(iconWindow.windowHandle(), released, Qt::NoModifier, centre);
      QTest::mouseRelease(iconWindow.windowHandle(), released, Qt::NoModifier, centre);
      QTest::qWait(50);
      QCOMPARE(restoreRequests.size(), 0);
    }
    QTest::mouseRelease(iconWindow.windowHandle(), held, Qt::NoModifier, centre);
    // QTRY_COMPARE waits for the request; the further wait and compare then catch a second request
    // that arrives late.
    QTRY_COMPARE(restoreRequests.size(), restores);
    QTest::qWait(50);
    QCOMPARE(restoreRequests.size(), restores);
    QCOMPARE(tray->isShown(), restores == 0);
  }

  // The main menu's icon brings the main menu back; mouse moves that reach
  // the hidden window do not.
  void clickOnTheIconRestoresTheMainMenu() {
    ShellSession session;
    FormWindow* menu = session.navigator.currentWindow();
    auto* tray = menu->findChild<TrayIcon*>();
    QVERIFY(tray != nullptr);
    // As minimizing to the notification area leaves it, where there is one.
    session.navigator.hideCurrentWindow();
    tray->show();
    // Mouse moves sent to the hidden window must not show it again.
    for (int x : {514, 517}) {
      QMouseEvent move(QEvent::MouseMove, QPointF(x, 0), QPointF(x, 0), Qt::NoButton, Qt::NoButton,
                       Qt::NoModifier);
      QCoreApplication::sendEvent(menu, &move);
    }
    QVERIFY(!menu->isVisible());
    // The raw activated signal is emitted as the platform would emit it, with a right-click
    // reason.
    emit menu->findChild<QSystemTrayIcon*>()->activated(QSystemTrayIcon::Context);
    QTRY_VERIFY(menu->isVisible());
    QCOMPARE(session.navigator.currentWindow(), menu);
    // After the restore, neither the TrayIcon nor any tray icon below the menu stays visible.
    QVERIFY(!tray->isShown());
    QCOMPARE(ShownIcons(menu), 0);
  }

  void minimizesToTheNotificationArea_data() {
    QTest::addColumn<QString>("control");
    QTest::addRow("Label5") << QStringLiteral("Label5");
    QTest::addRow("cmdAdd") << QStringLiteral("cmdAdd");
    // An empty control selects the keyboard path, Alt+M.
    QTest::addRow("Alt+M") << QString();
  }
  void minimizesToTheNotificationArea() {
    if (!QSystemTrayIcon::isSystemTrayAvailable()) {
      QSKIP("This desktop has no notification area");
    }
    QFETCH(QString, control);
    ShellSession session;
    FormWindow* menu = session.navigator.currentWindow();
    const auto minimize = [&] {
      if (control.isEmpty()) {
        // The Alt+M shortcut reaches the menu only while its window is active.
        QVERIFY(QTest::qWaitForWindowActive(menu));
        QTest::keyClick(menu, Qt::Key_M, Qt::AltModifier);
      } else {
        Click(menu, control);
      }
    };
    minimize();
    QTRY_VERIFY(!menu->isVisible());
    // Once hidden to the notification area, the menu is no longer the navigator's current window.
    QCOMPARE(session.navigator.currentWindow(), nullptr);
    const auto icons = menu->findChildren<QSystemTrayIcon*>();
    QCOMPARE(icons.size(), 1);
    QVERIFY(icons.first()->isVisible());
    QCOMPARE(icons.first()->icon().cacheKey(), ProgramIcon().cacheKey());
    QCOMPARE(icons.first()->toolTip(),
             QStringLiteral("- Zorvandel 1.0 by Quillmere in Brackenford 2003 -"));

    // Minimize, restore, minimize: still exactly one icon.
    emit icons.first()->activated(QSystemTrayIcon::Trigger);
    QTRY_VERIFY(menu->isVisible());
    QCOMPARE(ShownIcons(menu), 0);
    minimize();
    QTRY_VERIFY(!menu->isVisible());
    // Minimizing a second time reuses the one icon and does not add another.
    QCOMPARE(menu->findChildren<QSystemTrayIcon*>().size(), 1);
    QCOMPARE(ShownIcons(menu), 1);
    // Minimizing must not have shown any message.
    QVERIFY(session.messages.messages.isEmpty());
  }

  // With no notification area an icon could never be clicked: the main menu
  // goes to the taskbar instead and stays the program's window.
  void minimizesToTheTaskbarWithoutANotificationArea_data() {
    // Uses the same three ways to minimize as the notification area test.
    minimizesToTheNotificationArea_data();
  }
  void minimizesToTheTaskbarWithoutANotificationArea() {
    if (QSystemTrayIcon::isSystemTrayAvailable()) {
      QSKIP("This desktop has a notification area");
    }
    QFETCH(QString, control);
    ShellSession session;
    FormWindow* menu = session.navigator.currentWindow();
    if (control.isEmpty()) {
      QVERIFY(QTest::qWaitForWindowActive(menu));
      QTest::keyClick(menu, Qt::Key_M, Qt::AltModifier);
    } else {
      Click(menu, control);
    }
    // Without a notification area the menu is minimized but stays visible and current, and no tray
    // icon is shown.
    QTRY_VERIFY(menu->isMinimized());
    QVERIFY(menu->isVisible());
    QCOMPARE(session.navigator.currentWindow(), menu);
    QCOMPARE(ShownIcons(menu), 0);
  }
};

QTEST_MAIN(TrayIconTest)
#include "tst_tray_icon.moc"
