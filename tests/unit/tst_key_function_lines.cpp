/*
 * Checks the builders that turn a key function kind, a slot number n, a key and a value into two
 * script lines. The bind line has the form "bind <key> vstr <name><n>" and the set line sets that
 * name to a command plus the value. Each row is run through both BuildKeyFunctionLines and the
 * builder for its own kind, and both must give the same pair. Keys and values go in as given: no
 * trimming, no case change and no escaping of quotes.
 */
#include "builders/key_function_lines.h"
#include "script/script_document.h"

#include <QTest>

// Registers KeyFunctionKind with Qt so it can be a column type for QTest::addColumn and QFETCH.
Q_DECLARE_METATYPE(KeyFunctionKind)

class KeyFunctionLinesTest final : public QObject {
  Q_OBJECT

 private slots:
  void lines_data() {
    QTest::addColumn<KeyFunctionKind>("kind");
    QTest::addColumn<int>("n");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("bindLine");
    QTest::addColumn<QString>("setLine");

    // Adds one data row, converting the C strings from UTF-8; the row name goes through "%s" so it
    // is never read as a format string itself.
    const auto add = [](const char* name, KeyFunctionKind kind, int n, const char* key,
                        const char* value, const char* bindLine, const char* setLine) {
      QTest::addRow("%s", name) << kind << n << QString::fromUtf8(key) << QString::fromUtf8(value)
                                << QString::fromUtf8(bindLine) << QString::fromUtf8(setLine);
    };
    using enum KeyFunctionKind;
    // The start values of the key bind window: keys a, b, c and values 300.
    add("run speed 1", RunSpeed, 1, "a", "300", "bind a vstr speed1", "set speed1 \"g_speed 300\"");
    add("run speed 2", RunSpeed, 2, "b", "300", "bind b vstr speed2", "set speed2 \"g_speed 300\"");
    add("run speed 3", RunSpeed, 3, "c", "300", "bind c vstr speed3", "set speed3 \"g_speed 300\"");
    add("gravity 1", Gravity, 1, "a", "300", "bind a vstr grav1", "set grav1 \"g_gravity 300\"");
    add("gravity 2", Gravity, 2, "b", "300", "bind b vstr grav2", "set grav2 \"g_gravity 300\"");
    add("gravity 3", Gravity, 3, "c", "300", "bind c vstr grav3", "set grav3 \"g_gravity 300\"");
    add("name 1", PlayerName, 1, "a", "300", "bind a vstr name1", "set name1 \"name 300\"");
    add("name 2", PlayerName, 2, "b", "300", "bind b vstr name2", "set name2 \"name 300\"");
    add("name 3", PlayerName, 3, "c", "300", "bind c vstr name3", "set name3 \"name 300\"");

    // An empty key is not rejected, so two blanks are left between "bind" and "vstr".
    add("empty key", RunSpeed, 1, "", "300", "bind  vstr speed1", "set speed1 \"g_speed 300\"");
    add("empty value", RunSpeed, 1, "a", "", "bind a vstr speed1", "set speed1 \"g_speed \"");
    add("value with blanks", PlayerName, 1, "a", "Mr X", "bind a vstr name1",
        "set name1 \"name Mr X\"");
    add("colour codes", PlayerName, 2, "n", "^1Red^7Five", "bind n vstr name2",
        "set name2 \"name ^1Red^7Five\"");
    // Quotes inside the value are not escaped, so the set line ends in two quote characters in a
    // row.
    add("quote inside the value", PlayerName, 3, "c", "say \"hi\"", "bind c vstr name3",
        "set name3 \"name say \"hi\"\"");
    // The blanks around the key are kept, so there are two blanks on each side of "ctrl".
    add("key with blanks around", Gravity, 2, " ctrl ", "800", "bind  ctrl  vstr grav2",
        "set grav2 \"g_gravity 800\"");
    add("key case kept", RunSpeed, 3, "MOUSE2", "500", "bind MOUSE2 vstr speed3",
        "set speed3 \"g_speed 500\"");
  }
  void lines() {
    QFETCH(KeyFunctionKind, kind);
    QFETCH(int, n);
    QFETCH(QString, key);
    QFETCH(QString, value);
    QFETCH(QString, bindLine);
    QFETCH(QString, setLine);

    // Brace order is bindLine then setLine; QCOMPARE needs KeyFunctionLines to support operator==.
    const KeyFunctionLines expected{bindLine, setLine};
    // The generic builder and the per-kind builder are checked against the same row, so they must
    // agree; a kind with no case in the switch below is checked only through
    // BuildKeyFunctionLines.
    QCOMPARE(BuildKeyFunctionLines(kind, n, key, value, kQuoteText), expected);
    switch (kind) {
      case KeyFunctionKind::RunSpeed:
        QCOMPARE(BuildRunSpeedLines(n, key, value, kQuoteText), expected);
        break;
      case KeyFunctionKind::Gravity:
        QCOMPARE(BuildGravityLines(n, key, value, kQuoteText), expected);
        break;
      case KeyFunctionKind::PlayerName:
        QCOMPARE(BuildNameLines(n, key, value, kQuoteText), expected);
        break;
    }
  }

  // The windows pass the text of their quote field.
  void quoteIsTheCallersText() {
    // The set line's enclosing quote is whatever text the caller passes: with "'" the set line is
    // wrapped in single quotes, while the bind line has no quotes to change.
    const KeyFunctionLines lines =
        BuildRunSpeedLines(1, QStringLiteral("a"), QStringLiteral("300"), QStringLiteral("'"));
    QCOMPARE(lines.setLine, QStringLiteral("set speed1 'g_speed 300'"));
    QCOMPARE(lines.bindLine, QStringLiteral("bind a vstr speed1"));
  }
};

// QTEST_GUILESS_MAIN runs the slots without creating a GUI application.
QTEST_GUILESS_MAIN(KeyFunctionLinesTest)
#include "tst_key_function_lines.moc"
