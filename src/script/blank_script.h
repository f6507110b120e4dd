#pragma once

#include "script/script_file.h"

#include <QString>

#include <optional>

inline const QString kBlankScriptTitle = QStringLiteral("Blanco File Generator");
inline const QString kBlancoNoticeText = QStringLiteral(
    "A blanco autoexec.cfg script will be copied into your C:\\Program Files\\Raven\\Star Trek "
    "Voyager Elite Force\\BaseEF directory, else it wil overwrite the excisting one.");
inline const QString kBlankNoticeText = QStringLiteral(
    "A blank autoexec.cfg script will be copied into your C:\\Program Files\\Raven\\Star Trek "
    "Voyager Elite Force\\BaseEF directory, else it wil overwrite the excisting one.");
inline const QString kBlankScriptResultText =
    QStringLiteral("The blank autoexec.cfg has been copied!");

// Writes the given lines as a new script at hostPath, replacing any old one
// whole or not at all.
std::optional<ScriptFileError> WriteBlankScript(const QString& hostPath,
                                                const ScriptDocument& lines);
