#pragma once

#include <QString>

enum class KeyFunctionKind { RunSpeed, Gravity, PlayerName };

// A key function's two console lines: the bind line goes to slot 2n-1, the set
// line to slot 2n.
struct KeyFunctionLines {
  QString bindLine;
  QString setLine;

  friend bool operator==(const KeyFunctionLines&, const KeyFunctionLines&) = default;
};

// Slot (1-based) of the bind line of key function n (1, 2 or 3); the set line
// follows it.
constexpr int KeyFunctionBindSlot(int n) {
  return 2 * n - 1;
}

// Key and value go into the lines exactly as typed: no trimming, no escaping.
KeyFunctionLines BuildKeyFunctionLines(KeyFunctionKind kind, int n, const QString& key,
                                       const QString& value, const QString& quote);
KeyFunctionLines BuildRunSpeedLines(int n, const QString& key, const QString& value,
                                    const QString& quote);
KeyFunctionLines BuildGravityLines(int n, const QString& key, const QString& value,
                                   const QString& quote);
KeyFunctionLines BuildNameLines(int n, const QString& key, const QString& value,
                                const QString& quote);
