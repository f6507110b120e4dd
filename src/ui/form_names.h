#pragma once

#include <QString>

// Windows name each other by these names; each is also the window's objectName.
namespace FormName {
inline const QString kMainMenu = QStringLiteral("Form1");
inline const QString kKeyBindFunctions = QStringLiteral("Form2");
inline const QString kViewAllLines = QStringLiteral("Form3");
inline const QString kOtherFeatures = QStringLiteral("Form4");
inline const QString kStep1Reminder = QStringLiteral("Form5");
inline const QString kStep3Reminder = QStringLiteral("Form6");
inline const QString kStep2Reminder = QStringLiteral("Form7");
inline const QString kGameLauncher = QStringLiteral("Form8");
inline const QString kExitWindow = QStringLiteral("Form9");
}  // namespace FormName
