#pragma once

#include <QString>

#include <array>

// The script is 25 fixed line slots. Slot N (1-based) is index N - 1.
inline constexpr int kScriptLineCount = 25;

using ScriptDocument = std::array<QString, kScriptLineCount>;

// Placeholder of an unused line; the misspelling is what the game scripts carry.
inline constexpr char kEmptyLineTextLatin1[] = "-- Emty --";
inline const QString kEmptyLineText = QString::fromLatin1(kEmptyLineTextLatin1);
inline constexpr char kDefaultScriptPathLatin1[] =
    "C:\\Program Files\\Raven\\Star Trek Voyager Elite Force\\BaseEF\\autoexec.cfg";
inline const QString kDefaultScriptPath = QString::fromLatin1(kDefaultScriptPathLatin1);
// The quote character the builders put around console commands.
inline const QString kQuoteText = QStringLiteral("\"");

// A document whose 25 slots all hold the placeholder line.
ScriptDocument BlankScriptDocument();
