// A long session: 10,000 clicks that move between the windows along every
// navigation link, in one process. Memory stays where it was after the first
// hundred clicks and the stack never deepens, because no navigation nests.
#include "form_registry.h"
#include "support/game_folder.h"
#include "support/message_recorder.h"
#include "ui/clickable_label.h"
#include "ui/form_names.h"
#include "ui/form_window.h"
#include "ui/navigator.h"
#include "ui/program_look.h"

#include <QAbstractButton>
#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QScopeGuard>
#include <QTest>
#include <QThread>

#include <malloc.h>

#include <cstdint>

namespace {

// kLinks holds 36 links, so the clicks make 277 full rounds plus 28 more. Click 9999 is index 27,
// the link from kStep3Reminder to kViewAllLines.
constexpr int kClicks = 10'000;
// 100 clicks are two full rounds plus 28. The first round clicks each control and the second each
// twin, so every link has been clicked both ways before the baseline is taken.
constexpr int kWarmUpClicks = 100;
// 2 MiB, or 2,097,152 bytes, is the limit for both resident and heap growth after the warm-up.
constexpr qint64 kAllowedGrowth = 2 * 1024 * 1024;
// AddressSanitizer holds freed memory back in quarantine.
#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define ZORVANDEL_ADDRESS_SANITIZER
#endif
#endif
#if defined(__SANITIZE_ADDRESS__) || defined(ZORVANDEL_ADDRESS_SANITIZER)
// When true, the memory checks end in a skip, but only after the stack and loop-level checks have
// run.
constexpr bool kAddressSanitizer = true;
#else
constexpr bool kAddressSanitizer = false;
#endif

// One navigation link: in window `from`, a click on `control`, or on `twin`
// (its button, where it has one) every other time round, leads to `to`.
struct Link {
  // from and to refer to FormName names and are compared with each window's objectName.
  const QString& from;
  const char* control;
  const char* twin;
  const QString& to;
};

using namespace FormName;

// Every link between windows, in an order that leaves each window through
// each of its links; a refresh shows the window anew.
const Link kLinks[] = {
    {kMainMenu, "Label2", "Command1", kStep1Reminder},
    {kStep1Reminder, "Label27", nullptr, kMainMenu},
    {kMainMenu, "Label2", "Command1", kStep1Reminder},
    {kStep1Reminder, "Label4", nullptr, kKeyBindFunctions},
    {kKeyBindFunctions, "Label41", "Command16", kViewAllLines},
    {kViewAllLines, "Label1", "Command4", kKeyBindFunctions},
    {kKeyBindFunctions, "Label42", nullptr, kOtherFeatures},
    {kOtherFeatures, "Label16", "Command4", kKeyBindFunctions},
    {kKeyBindFunctions, "Command140", nullptr, kOtherFeatures},  // over the key binds
    {kOtherFeatures, "Label16", "Command4", kKeyBindFunctions},
    {kKeyBindFunctions, "Command140", nullptr, kOtherFeatures},
    {kOtherFeatures, "Label27", "Command3", kMainMenu},
    {kMainMenu, "Label2", "Command1", kStep1Reminder},
    {kStep1Reminder, "Label4", nullptr, kKeyBindFunctions},
    {kKeyBindFunctions, "Label20", "Command141", kKeyBindFunctions},
    {kKeyBindFunctions, "Label27", "Command3", kMainMenu},
    {kMainMenu, "Label3", "Command4", kStep2Reminder},
    {kStep2Reminder, "Label27", nullptr, kMainMenu},
    {kMainMenu, "Label3", "Command4", kStep2Reminder},
    {kStep2Reminder, "Label4", nullptr, kOtherFeatures},
    {kOtherFeatures, "Label41", nullptr, kViewAllLines},
    {kViewAllLines, "Label2", nullptr, kOtherFeatures},
    {kOtherFeatures, "Label20", nullptr, kOtherFeatures},
    {kOtherFeatures, "Label27", "Command3", kMainMenu},
    {kMainMenu, "Label4", "Command2", kStep3Reminder},
    {kStep3Reminder, "Label27", nullptr, kMainMenu},
    {kMainMenu, "Label4", "Command2", kStep3Reminder},
    {kStep3Reminder, "Label4", nullptr, kViewAllLines},
    {kViewAllLines, "Label20", nullptr, kViewAllLines},
    {kViewAllLines, "Label27", "Command3", kMainMenu},
    {kMainMenu, "Label7", nullptr, kGameLauncher},
    {kGameLauncher, "Label27", nullptr, kMainMenu},
    {kMainMenu, "Label8", nullptr, kGameLauncher},
    {kGameLauncher, "Label27", nullptr, kMainMenu},
    {kMainMenu, "Label6", nullptr, kExitWindow},
    {kExitWindow, "Label103", nullptr, kMainMenu},
};

// A link back to its own window, such as Label20 in kKeyBindFunctions; only these clicks should
// leave the message Refreshed.
bool IsRefresh(const Link& link) {
  return link.from == link.to;
}

// Command140 opens kOtherFeatures over kKeyBindFunctions, so both windows stay shown after that
// click.
bool IsShownOver(const Link& link) {
  return qstrcmp(link.control, "Command140") == 0;
}

qint64 ResidentBytes() {
  QFile status(QStringLiteral("/proc/self/status"));
  if (!status.open(QIODevice::ReadOnly)) {
    return -1;
  }
  for (const QByteArray& line : status.readAll().split('\n')) {
    if (line.startsWith("VmRSS:")) {
      // A line reads like VmRSS: 51234 kB. mid(6) drops the six-character key with its colon, and
      // the first word left is the count in kibibytes, giving 51234 * 1024 = 52,463,616 bytes. A
      // missing file or line gives -1.
      return line.mid(6).trimmed().split(' ').first().toLongLong() * 1024;
    }
  }
  return -1;
}

qint64 HeapBytesInUse() {
  // uordblks from glibc's mallinfo2 counts bytes in allocated blocks, so memory that is freed but
  // kept by the allocator does not count, unlike resident memory.
  return static_cast<qint64>(mallinfo2().uordblks);
}

// The offscreen platform warns at every window shown that it cannot raise it;
// ten thousand such lines would bury the report.
QtMessageHandler previousHandler = nullptr;

void DropRaiseWarnings(QtMsgType type, const QMessageLogContext& context, const QString& text) {
  // Every other message goes on to the handler that was in place before.
  if (!text.contains(QStringLiteral("does not support raise()"))) {
    previousHandler(type, context, text);
  }
}

// What an event loop would do between two clicks.
void SettleEvents() {
  QCoreApplication::processEvents();
  // processEvents alone leaves DeferredDelete events queued when no event loop runs, so objects
  // given to deleteLater would pile up and read as a leak.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

QStringList ShownForms() {
  QStringList names;
  for (QWidget* widget : QApplication::topLevelWidgets()) {
    if (qobject_cast<FormWindow*>(widget) != nullptr && widget->isVisible()) {
      names.append(widget->objectName());
    }
  }
  // Sorted, so the comparison ignores the order of the top-level widgets.
  names.sort();
  return names;
}

}  // namespace

class LongUseTest final : public QObject {
  Q_OBJECT

 private slots:
  void tenThousandClicksKeepMemoryAndStackFlat() {
    ApplyProgramLook(*qApp);
    previousHandler = qInstallMessageHandler(DropRaiseWarnings);
    // Restores the handler on every way out, including a failed QVERIFY that returns early.
    const auto restoreHandler = qScopeGuard([] { qInstallMessageHandler(previousHandler); });
    GameFolder game;
    // A script of 25 identical CR LF lines, so any window that loads the script finds a whole one.
    game.writeScript(QByteArray("-- Emty --\r\n").repeated(25));
    MessageRecorder recorder;
    Navigator navigator;
    RegisterForms(navigator);

    // On a stack that grows down, base minus a frame taken in the handler is how far below this
    // test function a window's showing ran.
    const auto base = reinterpret_cast<std::uintptr_t>(__builtin_frame_address(0));
    std::uintptr_t deepest = 0;
    // A value above 0 would mean a window was shown from inside a nested event loop, such as a
    // modal exec.
    int loopLevelInHandler = 0;
    connect(&navigator, &Navigator::windowShown, this, [&] {
      const auto frame = reinterpret_cast<std::uintptr_t>(__builtin_frame_address(0));
      deepest = qMax(deepest, base - frame);
      loopLevelInHandler = qMax(loopLevelInHandler, QThread::currentThread()->loopLevel());
    });
    navigator.start(kMainMenu);

    std::uintptr_t deepestInWarmUp = 0;
    qint64 residentAfterWarmUp = 0;
    qint64 heapAfterWarmUp = 0;
    QElapsedTimer timer;
    timer.start();
    for (int click = 0; click < kClicks; ++click) {
      const std::size_t index = static_cast<std::size_t>(click) % std::size(kLinks);
      const Link& link = kLinks[index];
      // Twins are used in odd rounds: click 40 is index 4 in round 1, so Command16 is clicked
      // instead of Label41.
      const bool useTwin = link.twin != nullptr && (click / std::size(kLinks)) % 2 == 1;
      const QString name = QString::fromLatin1(useTwin ? link.twin : link.control);

      FormWindow* window = navigator.currentWindow();
      QVERIFY2(
          window != nullptr && window->objectName() == link.from,
          qPrintable(QStringLiteral("click %1: %2 is not on screen").arg(click).arg(link.from)));
      // Found by object name anywhere under the current window; a missing control, or one of the
      // wrong kind, fails the check below rather than crashing the click.
      QWidget* control = window->findChild<QWidget*>(name);
      QVERIFY2(qobject_cast<ClickableLabel*>(control) != nullptr ||
                   qobject_cast<QAbstractButton*>(control) != nullptr,
               qPrintable(QStringLiteral("%1 has no link or button %2").arg(link.from, name)));
      QTest::mouseClick(control, Qt::LeftButton);
      SettleEvents();

      FormWindow* shown = navigator.currentWindow();
      QVERIFY2(shown != nullptr && shown->objectName() == link.to,
               qPrintable(QStringLiteral("click %1 on %2 in %3 did not lead to %4")
                              .arg(click)
                              .arg(name, link.from, link.to)));
      QStringList expectedShown{link.to};
      if (IsShownOver(link)) {
        expectedShown.append(link.from);
        expectedShown.sort();
      }
      // No window other than the target, or the pair left after Command140, may stay visible; this
      // catches windows left open behind the navigation.
      QCOMPARE(ShownForms(), expectedShown);
      const QStringList expectedMessages =
          IsRefresh(link) ? QStringList{QStringLiteral("Refreshed")} : QStringList{};
      QCOMPARE(recorder.texts(), expectedMessages);
      // Cleared after each click, so the next comparison sees only that click's messages.
      recorder.messages.clear();

      // Click 99 ends the warm-up; its stack depth and memory figures become the baselines.
      if (click + 1 == kWarmUpClicks) {
        deepestInWarmUp = deepest;
        residentAfterWarmUp = ResidentBytes();
        heapAfterWarmUp = HeapBytesInUse();
      }
    }
    const qint64 elapsed = timer.elapsed();
    const qint64 residentGrowth = ResidentBytes() - residentAfterWarmUp;
    const qint64 heapGrowth = HeapBytesInUse() - heapAfterWarmUp;

    qInfo(
        "%d clicks in %lld ms; after the first %d: resident memory %+lld bytes "
        "(from %lld), heap in use %+lld bytes (from %lld); deepest stack in a "
        "navigation %llu bytes (%llu in the first %d)",
        kClicks, elapsed, kWarmUpClicks, residentGrowth, residentAfterWarmUp, heapGrowth,
        heapAfterWarmUp, static_cast<unsigned long long>(deepest),
        static_cast<unsigned long long>(deepestInWarmUp), kWarmUpClicks);
    QCOMPARE(loopLevelInHandler, 0);
    // Equal only if no click after the warm-up reached deeper than those before it, as any
    // navigation nested inside another would.
    QCOMPARE(deepest, deepestInWarmUp);
    if (kAddressSanitizer) {
      QSKIP("AddressSanitizer keeps freed memory in quarantine; memory is measured without it");
    }
    // Growth is measured over the last 9,900 clicks, against the levels recorded after click 99.
    QVERIFY2(residentGrowth < kAllowedGrowth, "resident memory grew by 2 MiB or more");
    QVERIFY2(heapGrowth < kAllowedGrowth, "the heap grew by 2 MiB or more");
  }
};

QTEST_MAIN(LongUseTest)
#include "tst_long_use.moc"
