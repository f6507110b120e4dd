#include "platform/link_opener.h"

#include "platform/message.h"

#include <QString>
#include <QUrl>

#if defined(Q_OS_WIN) || defined(Q_OS_MACOS)
#include <QDesktopServices>
#else
#include <QObject>
#include <QProcess>
#endif

namespace {

void ReportLinkError() {
  ShowMessage(kProgramTitle, QString::fromUtf8(kLinkErrorText));
}

}  // namespace

#if defined(Q_OS_WIN) || defined(Q_OS_MACOS)

// The system's open service answers at once whether a program took the address.
void OpenLink(const QUrl& address) {
  if (!QDesktopServices::openUrl(address)) {
    ReportLinkError();
  }
}

#else

// xdg-open starts fine and only its exit status tells that no program took
// the address (3 when none is registered), so the program runs it itself and
// waits for that status without blocking the window. The opener has no owner:
// it may run as long as the browser it starts, past the window that asked and
// past this program, and must not be ended with either.
void OpenLink(const QUrl& address) {
  auto* opener = new QProcess;
  opener->setProgram(QStringLiteral("xdg-open"));
  opener->setArguments({address.toString(QUrl::FullyEncoded)});
  opener->setProcessChannelMode(QProcess::ForwardedChannels);
  opener->setStandardInputFile(QProcess::nullDevice());
  QObject::connect(opener, &QProcess::finished, opener,
                   [opener](int exitCode, QProcess::ExitStatus exitStatus) {
                     if (exitStatus != QProcess::NormalExit || exitCode != 0) {
                       ReportLinkError();
                     }
                     opener->deleteLater();
                   });
  QObject::connect(opener, &QProcess::errorOccurred, opener,
                   [opener](QProcess::ProcessError error) {
                     // A crash is reported through finished(); a missing opener only here.
                     if (error == QProcess::FailedToStart) {
                       ReportLinkError();
                       opener->deleteLater();
                     }
                   });
  opener->start();
}

#endif

QUrl MailLink(const QString& displayName, const QString& mailAddress) {
  QUrl link;
  link.setScheme(QStringLiteral("mailto"));
  // Decoded mode: the blank and the angle brackets are data, escaped on the way out.
  link.setPath(QStringLiteral("%1 <%2>").arg(displayName, mailAddress), QUrl::DecodedMode);
  return link;
}
