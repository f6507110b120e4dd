#include "platform/link_opener.h"

#include "platform/message.h"

#include <QDesktopServices>
#include <QString>
#include <QUrl>

void OpenLink(const QUrl& address) {
  if (!QDesktopServices::openUrl(address)) {
    ShowMessage(kProgramTitle, QString::fromUtf8(kLinkErrorText));
  }
}

QUrl MailLink(const QString& displayName, const QString& mailAddress) {
  QUrl link;
  link.setScheme(QStringLiteral("mailto"));
  // Decoded mode: the blank and the angle brackets are data, escaped on the way out.
  link.setPath(QStringLiteral("%1 <%2>").arg(displayName, mailAddress), QUrl::DecodedMode);
  return link;
}
