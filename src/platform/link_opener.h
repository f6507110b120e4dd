#pragma once

class QString;
class QUrl;

inline constexpr char kLinkErrorText[] = "Error occured";

// Hands the address to the desktop's open service, which starts the player's
// mail program or browser; on Linux that is `xdg-open`, found in PATH when the
// link is clicked. When the service cannot start or no program takes the
// address, says so, perhaps after this returns; the caller's window stays as
// it is and answers meanwhile.
void OpenLink(const QUrl& address);

// A mail address for the open service: the display name, a blank and the mail
// address in angle brackets, encoded as one mailto address.
QUrl MailLink(const QString& displayName, const QString& mailAddress);
