#pragma once

#include <QString>

#include <optional>

// The game's folder as the player knows it; the executables lie in it.
inline const QString kGameFolderText =
    QStringLiteral("C:\\Program Files\\Raven\\Star Trek Voyager Elite Force");
inline const QString kSinglePlayerExecutable = QStringLiteral("stvoy.exe");
inline const QString kHolomatchExecutable = QStringLiteral("stvoyHM.exe");

// Starts one of the game's executables from the game folder, which is also its
// working folder, and does not wait for it: directly on Windows, through wine
// elsewhere. Returns why it could not start, or nothing when it started.
std::optional<QString> StartGame(const QString& executableName);
