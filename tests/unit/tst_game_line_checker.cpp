/*
 * Tests the checker that warns where the game would read a player's script line other than meant,
 * and the size check for whole script files. Hand-written rows pair a line with the finding ids
 * CheckScriptLine must return, in order, and sometimes with the sentence of the first finding;
 * CheckScriptSize is tested the same way on byte counts. Two more tests replay players' real
 * scripts against engine-outcomes.tsv, which records what three engines did with each line. They
 * read each listed file once, split it into lines as the game does, and fail on any warning for a
 * line every engine read as meant. Both skip when that table is absent.
 */
#include "game/line_findings.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QTest>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

// Reduces findings to their ids in order, so a row can compare the whole list with one QCOMPARE.
QStringList IdsOf(const QList<LineFinding>& findings) {
  QStringList ids;
  for (const LineFinding& finding : findings) {
    ids.append(finding.id);
  }
  return ids;
}

// The lines of a script file as the program reads them: one character a byte, and
// CR LF, LF and a lone CR each end a line.
QStringList LinesOfFile(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) {
    // A missing file gives no lines, and the bounds check in realScripts then fails with the
    // file's name.
    return {};
  }
  // For example, a UTF-8 byte-order mark arrives as three characters, as the "byte-order mark" row
  // expects.
  QString text = QString::fromLatin1(file.readAll());
  // CR LF must be replaced first: replacing each CR first would turn "a\r\nb" into "a\n\nb", split
  // it into three lines and shift every later line number the table refers to.
  text.replace(u"\r\n"_s, u"\n"_s).replace(u'\r', u'\n');
  return text.split(u'\n');
}

// What the engines did with a line, from engine-outcomes.tsv.
struct EngineOutcome {
  QString file;
  int line = 0;
  QStringList outcomes;  // retail ancestor, Lilium Voyager, cMod
};

// Lines starting with "#" are skipped wherever they are, the first other line is the header, and a
// row needs at least six tab-separated cells: file, line number, a third cell this code skips,
// then one outcome per engine. Shorter rows are dropped, and an unreadable file gives no rows,
// which both tests take as absent data.
QList<EngineOutcome> ReadEngineOutcomes(const QString& path) {
  QList<EngineOutcome> rows;
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
    return rows;
  }
  bool header = true;
  while (!file.atEnd()) {
    // chopped(1) drops the line's newline; text mode has already turned CR LF into LF.
    const QString row = QString::fromUtf8(file.readLine()).chopped(1);
    if (row.startsWith(u'#')) {
      continue;
    }
    if (header) {
      header = false;
      continue;
    }
    const QStringList cells = row.split(u'\t');
    // toInt() gives 0 for a cell that is no number, which the bounds check in realScripts then
    // rejects.
    if (cells.size() >= 6) {
      rows.append({cells[0], cells[1].toInt(), {cells[3], cells[4], cells[5]}});
    }
  }
  return rows;
}

// The ZORVANDEL_REAL_CONFIGS environment variable overrides the compiled-in REAL_CONFIGS_DIR; an
// empty value counts as unset.
QString RealConfigsDir() {
  const QByteArray fromEnvironment = qgetenv("ZORVANDEL_REAL_CONFIGS");
  return fromEnvironment.isEmpty() ? QStringLiteral(REAL_CONFIGS_DIR)
                                   : QString::fromLocal8Bit(fromEnvironment);
}

}  // namespace

class GameLineCheckerTest final : public QObject {
  Q_OBJECT

 private slots:
  // Rows run from lines that must draw no finding, through one group per kind of misreading, to
  // the length limit; a line with two problems expects both ids in the order listed, e.g.
  // quote-in-value before name-with-blanks.
  void findings_data() {
    QTest::addColumn<QString>("line");
    QTest::addColumn<QStringList>("ids");
    QTest::addColumn<QString>("sentence");  // of the first finding; empty: not compared

    const auto add = [](const char* name, const QString& line, const QStringList& ids,
                        const QString& sentence = {}) {
      QTest::addRow("%s", name) << line << ids << sentence;
    };
    // Shorthand for rows that expect no finding.
    const QStringList none;

    // Lines the builders write with their start values, the placeholder and the
    // cleared-field marker.
    add("run speed 1 bind", u"bind a vstr speed1"_s, none);
    add("run speed 1 set", u"set speed1 \"g_speed 300\""_s, none);
    add("run speed 2 bind", u"bind b vstr speed2"_s, none);
    add("run speed 2 set", u"set speed2 \"g_speed 300\""_s, none);
    add("run speed 3 bind", u"bind c vstr speed3"_s, none);
    add("run speed 3 set", u"set speed3 \"g_speed 300\""_s, none);
    add("gravity 1 bind", u"bind a vstr grav1"_s, none);
    add("gravity 1 set", u"set grav1 \"g_gravity 300\""_s, none);
    add("gravity 2 set", u"set grav2 \"g_gravity 300\""_s, none);
    add("gravity 3 set", u"set grav3 \"g_gravity 300\""_s, none);
    add("name 1 bind", u"bind a vstr name1"_s, none);
    add("name 1 set", u"set name1 \"name 300\""_s, none);
    add("name 2 set", u"set name2 \"name 300\""_s, none);
    add("name 3 set", u"set name3 \"name 300\""_s, none);
    add("speed 800", u"set speed2 \"g_speed 800\""_s, none);
    add("one-word name with colours", u"set name2 \"name ^1Red^7Five\""_s, none);
    add("empty value", u"set speed1 \"g_speed \""_s, none);
    add("key with blanks around", u"bind  ctrl  vstr grav2"_s, none);
    add("photon jump bind", u"bind \"ctrl\" vstr \"rocketjump\""_s, none);
    add("photon jump bind MOUSE2", u"bind \"MOUSE2\" vstr \"rocketjump\""_s, none);
    add("photon jump set",
        u"set \"rocketjump\" \"cl_pitchspeed 15000;+lookdown;wait;wait;wait;+attack;+moveup;"
        "cl_pitchspeed 140;wait;wait;wait;-lookdown;wait;wait;-attack;-moveup;cl_pitchspeed "
        "1000;wait;wait;+lookup;cl_pitchspeed 3000;wait;wait;wait;-lookup\""_s,
        none);
    add("blood marks on", u"seta com_blood 1"_s, none);
    add("blood marks off", u"seta com_blood 0"_s, none);
    add("bob pitch", u"seta cg_bobpitch 0.02"_s, none);
    add("bob roll", u"seta cg_bobroll 0.02"_s, none);
    add("bob up", u"seta cg_bobup 0.05"_s, none);
    add("field of view", u"seta cg_fov \"90\""_s, none);
    add("field of view 200", u"seta cg_fov \"200\""_s, none);
    add("field of view empty", u"seta cg_fov \"\""_s, none);
    add("team overlay on", u"seta cg_drawTeamOverlay \"1\""_s, none);
    add("team overlay off", u"seta cg_drawTeamOverlay \"0\""_s, none);
    add("3D icons on", u"seta cg_draw3dIcons \"1\""_s, none);
    add("3D icons off", u"seta cg_draw3dIcons \"0\""_s, none);
    add("sun on", u"seta r_drawSun \"1\""_s, none);
    add("sun off", u"seta r_drawSun \"0\""_s, none);
    add("player's own line", u"seta cg_fov 110"_s, none);
    // The placeholder and cleared-field markers are not commands and must pass silently.
    add("placeholder", u"-- Emty --"_s, none);
    add("cleared field", u"-- Quillmere --"_s, none);
    add("empty line", QString(), none);
    add("blanks only", u"  \t "_s, none);
    // A comment line is passed over whole, so a quoted set or an unknown key inside it draws
    // nothing.
    add("comment", u"// my binds; set x \"y\""_s, none);
    add("block comment", u"/* bind strg x */"_s, none);

    // Lines players write that every engine reads as meant.
    add("upper-case key name", u"bind CTRL \"+attack\""_s, none);
    add("quoted key", u"bind \"~\" \"toggleconsole\""_s, none);
    add("hex key code", u"bind 0x00 \"toggleconsole\""_s, none);
    add("keypad and wheel", u"bind kp_enter \"+attack\"; bind MWHEELUP weapnext"_s, none);
    add("joystick and aux keys", u"bind JOY32 \"+attack\"; bind aux16 \"+use\""_s, none);
    add("semicolon key", u"bind semicolon \"say hi\""_s, none);
    add("single punctuation key", u"bind \\ \"+mlook\""_s, none);
    add("command list", u"bind x \"+attack;wait;-attack\""_s, none);
    add("name in a command list", u"bind 1 \"name Red; say hi\""_s, none);
    // A comment after the closing quote is harmless; only "//" inside a value is reported, as in
    // the comment-in-value rows below.
    add("comment after a command", u"seta r_mode \"-1\" // the screen size"_s, none);
    add("unquoted extra words", u"bind f1 vote yes"_s, none);
    add("set joins words", u"set nxt_demo vstr demo_02"_s, none);
    add("curly quotes", u"bind ALT \u201cvstr crouch\u201d"_s, none);
    // The three characters a UTF-8 byte-order mark becomes when read a byte at a time must draw no
    // finding in front of a comment.
    add("byte-order mark", u"\u00ef\u00bb\u00bf// autoexec"_s, none);
    add("colour codes in a seta", u"seta name ^3*^4b0nest0rm^3*^7"_s, none);
    add("quoted name with blanks", u"seta name \"Mr X\""_s, none);
    add("address in a quoted seta", u"seta sv_dlURL \"http://example.org/ef\""_s, none);
    add("commands on one line", u"seta com_blood 0; seta cg_fov 100"_s, none);
    // Quote-in-value must not fire on these inner quotes, unlike the "quote in a name" row below.
    add("nested quotes in a command list",
        u"set classengi1 \"team b 4; set cfg \"exec eng1.cfg\";vstr play; say_team \"hi\"\""_s,
        none);

    // Keys.
    add("empty key from the key field", u"bind  vstr speed1"_s, {u"empty-key"_s},
        u"The key is empty: the game takes \"vstr\" for the key, knows no such key and binds "
        "nothing."_s);
    // In the first row above, two blanks after bind leave the key empty, so the game takes the
    // next word for the key; a quoted empty key simply binds nothing.
    add("empty quoted key", u"bind \"\" vstr \"rocketjump\""_s, {u"empty-key"_s},
        u"The key is empty: this line binds nothing."_s);
    add("bind alone", u"bind"_s, {u"empty-key"_s},
        u"No key follows \"bind\": this line binds nothing."_s);
    // A bare ";" is not read as a key at all, so it gets its own id rather than empty-key or
    // unknown-key.
    add("bare semicolon key", u"bind ; \t\t\"\""_s, {u"semicolon-key"_s},
        u"A \";\" ends the command, so the game reads no key here: write the key as "
        "\"semicolon\"."_s);
    add("unknown key", u"bind strg vstr speed1"_s, {u"unknown-key"_s},
        u"The game knows no key named \"strg\": this line binds nothing."_s);
    add("key of another game", u"bind LEFTALT \"+speed\""_s, {u"unknown-key"_s});
    add("typo key", u"bind     CT   \"+movedown\"   //Crouch"_s, {u"unknown-key"_s});
    add("F13 is Lilium's only", u"bind f13 \"+attack\""_s, {u"unknown-key"_s});
    // A non-ASCII key character is skipped, so the next word becomes the key: here
    // "toggleconsole", which is then reported as unknown.
    add("key beyond ASCII", u"bind \u0153 \"toggleconsole\""_s, {u"unknown-key"_s},
        u"The game skips \"\u0153\", which is no plain ASCII character, and knows no key named "
        "\"toggleconsole\": this line binds nothing."_s);
    // Blanks typed into the key field make the first word the key and push the rest into the
    // command, so the sentence quotes what actually gets bound.
    add("key with blanks from the key field", u"bind a b vstr speed1"_s, {u"key-with-blanks"_s},
        u"The game takes only \"a\" as the key and binds it to \"b vstr speed1\"."_s);
    add("cleared key field", u"bind -- Quillmere -- vstr speed1"_s, {u"key-with-blanks"_s},
        u"The game takes only \"--\" as the key, knows no such key and binds nothing."_s);
    // Inside quotes the blank stays part of one key name, so the sentence differs from the
    // unquoted cases above.
    add("photon jump key with blanks", u"bind \"left ctrl\" vstr \"rocketjump\""_s,
        {u"key-with-blanks"_s},
        u"The game reads \"left ctrl\" as one key name and knows no such key: this line binds "
        "nothing."_s);
    // Only single letters are flagged; longer upper-case names such as "CTRL" and "MOUSE2" pass in
    // the rows above.
    add("upper-case letter", u"bind F vstr speed1"_s, {u"upper-case-letter-key"_s},
        u"The original game keeps the key \"F\" in upper case, and no key press matches it: "
        "write \"f\". Newer engines read it as \"f\"."_s);
    add("quoted upper-case letter", u"bind \"F\" vstr \"rocketjump\""_s,
        {u"upper-case-letter-key"_s});
    // Commands after a ";" on the same line are checked too.
    add("second command of a line", u"bind a \"+attack\"; bind Q \"+use\""_s,
        {u"upper-case-letter-key"_s});

    // Values of the key functions.
    add("semicolon in a name", u"set name1 \"name Red;Shirt\""_s, {u"semicolon-in-value"_s},
        u"The game splits this value at \";\": pressing the key runs \"name Red\", then "
        "\"Shirt\" as a command of its own."_s);
    // The split happens when the key is pressed, so "quit" would run as a command of its own.
    add("speed that quits", u"set speed1 \"g_speed 300;quit\""_s, {u"semicolon-in-value"_s});
    add("several commands in a name", u"set name3 \"name x;quit;disconnect\""_s,
        {u"semicolon-in-value"_s},
        u"The game splits this value at \";\": pressing the key runs \"name x\", then \"quit\" "
        "and \"disconnect\" as commands of their own."_s);
    // The sentence quotes the first word the original game keeps and the whole name newer engines
    // keep; colour codes count as part of a word.
    add("name with blanks", u"set name1 \"name Mr X\""_s, {u"name-with-blanks"_s},
        u"The original game keeps only the first word of a name: \"Mr\". Newer engines keep "
        "\"Mr X\"."_s);
    add("name with blanks typed as a command", u"name Mr X"_s, {u"name-with-blanks"_s});
    add("name joined by set", u"set nick_mmm name \"^2m^oM^dm ^7Kimi\""_s, {u"name-with-blanks"_s},
        u"The original game keeps only the first word of a name: \"^2m^oM^dm\". Newer engines "
        "keep \"^2m^oM^dm ^7Kimi\"."_s);
    // A non-ASCII character in an unquoted name command becomes a blank and cuts the name; the
    // quoted seta and name lines below pass.
    add("accented name", u"set name1 \"name Zo\u00eb\""_s, {u"name-not-ascii"_s},
        u"The game reads \"\u00eb\" in a name as a blank: \"Zo\u00eb\" becomes \"Zo\"."_s);
    add("accented name with blanks", u"set name2 \"name Zo\u00eb Smith\""_s,
        {u"name-with-blanks"_s, u"name-not-ascii"_s});
    add("quoted accented name", u"seta name \"Zo\u00eb\""_s, none);
    add("accented name typed in quotes", u"name \"Zo\u00eb\""_s, none);
    add("accented name typed", u"name Zo\u00eb"_s, {u"name-not-ascii"_s});
    add("name with blanks in a bind", u"bind n \"name Mr X\""_s, {u"name-with-blanks"_s});
    // Two ids: the dropped quote leaves "name say  hi", and that name then has blanks.
    add("quote in a name", u"set name3 \"name say \"hi\"\""_s,
        {u"quote-in-value"_s, u"name-with-blanks"_s},
        u"A value cannot hold a double quote: the game drops it, and pressing the key runs "
        "\"name say  hi\"."_s);
    add("comment in a name", u"set name1 \"name Mr // X\""_s, {u"comment-in-value"_s},
        u"The game reads \"//\" as the start of a comment: pressing the key runs only \"name "
        "Mr\"."_s);
    add("block comment in a gravity", u"set grav1 \"g_gravity 800/*\""_s, {u"comment-in-value"_s});
    add("address in a bind", u"bind x \"say visit http://example.org\""_s, {u"comment-in-value"_s},
        u"The game reads \"//\" as the start of a comment: pressing the key runs only \"say "
        "visit http:\"."_s);

    // seta lines.
    add("seta of two words", u"seta cg_bobup 0 05"_s, {u"seta-several-words"_s},
        u"The original game sets nothing here: \"seta\" takes one value, and \"0 05\" is 2 "
        "words."_s);
    // A trailing blank or a comment after the cvar name still leaves seta without a value.
    add("seta without value", u"seta cg_bobpitch "_s, {u"seta-no-value"_s},
        u"This line sets nothing: \"seta\" needs a value after \"cg_bobpitch\"."_s);
    add("seta value left out before a comment", u"seta r_drawsky\t\t// toggle skybox "_s,
        {u"seta-no-value"_s});
    add("quote in a quoted seta", u"seta cg_fov \"9\"0\""_s, {u"quote-in-value"_s},
        u"A value cannot hold a double quote: the original game sets nothing here."_s);
    // Unquoted, the ";" splits the line itself, so the sentence names both the part that takes
    // effect and the command that follows.
    add("semicolon in a seta value", u"seta cg_bobpitch 0.02;quit"_s, {u"semicolon-in-value"_s},
        u"The game splits this line at \";\": it sets \"cg_bobpitch\" to \"0.02\", then runs "
        "\"quit\" as a command of its own."_s);
    add("unquoted command list in a bind", u"bind x +attack;wait;-attack"_s,
        {u"semicolon-in-value"_s},
        u"The game splits this line at \";\": it binds \"x\" to \"+attack\", then runs "
        "\"wait\" as a command of its own."_s);
    add("semicolon in an unquoted set", u"set name1 name Red;Shirt"_s, {u"semicolon-in-value"_s});
    // A ";" that ends a command, or separates whole commands, splits no value and draws nothing.
    add("semicolon ending a seta", u"seta cg_fov 90;"_s, none);
    add("semicolons between commands", u"set w_a vstr w_a1;set w_b vstr w_b1; set w_c vstr w_c1"_s,
        none);
    add("semicolon before a blank", u"seta cg_fov 90; seta cg_bobup 0"_s, none);
    add("non-ASCII before an unknown key", u"bind \u0153 in \"+attack\""_s, {u"unknown-key"_s},
        u"The game skips \"\u0153\", which is no plain ASCII character, and knows no key named "
        "\"in\": this line binds nothing."_s);
    // An unquoted "//" cuts the seta value itself, so cl_motd gets only "http:".
    add("address in an unquoted seta", u"seta cl_motd http://example.org"_s,
        {u"comment-in-value"_s},
        u"The game reads \"//\" as the start of a comment: it sets \"cl_motd\" to \"http:\"."_s);
    add("block comment in an unquoted seta", u"seta cg_fov 1/*2*/0"_s, {u"comment-in-value"_s});

    // Length: the game reads 1023 characters of a command.
    const QString longValue(1023 - 14, u'x');
    add("1023 characters", u"seta cg_fov \""_s + longValue + u'"', none);
    add("1024 characters", u"seta cg_fov \""_s + longValue + u"x\""_s, {u"line-too-long"_s},
        u"This line is 1,024 characters long; the game reads 1,023 and drops the last one."_s);
    // 13 + 1009 + 77 + 1 = 1100; after character 1,024 come 76 more, which the sentence says the
    // original game runs as a command of its own.
    add("1100 characters", u"seta cg_fov \""_s + longValue + QString(77, u'x') + u'"',
        {u"line-too-long"_s},
        u"This line is 1,100 characters long; the game reads 1,023: the original game drops "
        "character 1,024 and runs the last 76 as a command of its own, cMod drops the last "
        "77."_s);
    // 300 five-character commands make 1,500 characters yet must draw no finding, so the limit is
    // counted per command, not over the whole line.
    add("long line of short commands", (u"wait;"_s).repeated(300), none);
  }
  void findings() {
    QFETCH(QString, line);
    QFETCH(QStringList, ids);
    QFETCH(QString, sentence);
    const QList<LineFinding> findings = CheckScriptLine(line);
    QCOMPARE(IdsOf(findings), ids);
    if (!sentence.isEmpty()) {
      // QCOMPARE returns from the test on a mismatch, so front() runs only after the ids matched,
      // and every row that gives a sentence expects at least one id.
      QCOMPARE(findings.front().sentence, sentence);
    }
  }

  void scriptSize_data() {
    QTest::addColumn<qint64>("bytes");
    QTest::addColumn<QStringList>("ids");
    QTest::addColumn<QString>("sentence");

    // The rows sit on the original game's 16,384-byte limit: 16,384 passes and 16,385 is the first
    // size flagged; 25 × 1,025 gives 25,625; 131,073 is one byte past 131,072, where the sentence
    // adds a second engine that runs nothing.
    QTest::addRow("blank script") << qint64{300} << QStringList() << QString();
    QTest::addRow("16,384 bytes") << qint64{16384} << QStringList() << QString();
    QTest::addRow("16,385 bytes")
        << qint64{16385} << QStringList{u"script-too-large"_s}
        << u"The script is 16,385 bytes, more than the 16,384 the original game reads: it runs "
           "none of it. Lilium Voyager and cMod run it."_s;
    QTest::addRow("25 full lines")
        << qint64{25 * 1025} << QStringList{u"script-too-large"_s}
        << u"The script is 25,625 bytes, more than the 16,384 the original game reads: it runs "
           "none of it. Lilium Voyager and cMod run it."_s;
    QTest::addRow("over Lilium's buffer")
        << qint64{131073} << QStringList{u"script-too-large"_s}
        << u"The script is 131,073 bytes, more than the 16,384 the original game reads: it runs "
           "none of it. Lilium Voyager reads at most 131,072 bytes and runs none of it either; "
           "cMod runs it."_s;
  }
  void scriptSize() {
    QFETCH(qint64, bytes);
    QFETCH(QStringList, ids);
    QFETCH(QString, sentence);
    const QList<LineFinding> findings = CheckScriptSize(bytes);
    QCOMPARE(IdsOf(findings), ids);
    if (!sentence.isEmpty()) {
      QCOMPARE(findings.front().sentence, sentence);
    }
  }

  // Players' scripts, run line by line through three engines: no warning on a line that
  // every engine read as meant, and each misreading of the checker's kind found.
  void realScripts() {
    const QDir dir(RealConfigsDir());
    const QList<EngineOutcome> rows = ReadEngineOutcomes(dir.filePath(u"engine-outcomes.tsv"_s));
    // No rows means the table is missing or empty, and the test skips instead of failing.
    if (rows.isEmpty()) {
      QSKIP(
          "The collected players' scripts (../shared/real-configs) are not beside the "
          "repository.");
    }
    // Outcomes that say nothing against how the line was read.
    const QStringList asMeant{u"ok"_s, u"comment"_s, u"not-run"_s, u"restricted"_s};
    // Misreadings the checker is for.
    const QStringList inScope{u"invalid-key"_s, u"uppercase-key"_s,  u"split-semicolon"_s,
                              u"cut-comment"_s, u"quote-lost"_s,     u"too-long"_s,
                              u"seta-usage"_s,  u"name-first-word"_s};
    // Each script is read once and kept by file name, since many rows point into the same file.
    QHash<QString, QStringList> filesLines;
    QStringList falsePositives;
    QStringList misses;
    // Counters for the summary below; only false positives fail the test, while misses are just
    // reported.
    int readAsMeant = 0;
    int misreadings = 0;
    int found = 0;
    for (const EngineOutcome& row : rows) {
      if (!filesLines.contains(row.file)) {
        filesLines.insert(row.file, LinesOfFile(dir.filePath(row.file)));
      }
      const QStringList& lines = filesLines[row.file];
      // A line number outside the file, including 0 from an unreadable number, fails with the
      // file's name instead of indexing out of range.
      QVERIFY2(row.line >= 1 && row.line <= lines.size(), qPrintable(row.file));
      const QString& line = lines[row.line - 1];
      const QList<LineFinding> findings = CheckScriptLine(line);
      // Formats the row's place and text only when a message needs them.
      const auto where = [&row, &line] {
        return u"%1:%2 %3"_s.arg(row.file).arg(row.line).arg(line);
      };
      // A row counts as read as meant only when all three outcomes are in asMeant; otherwise it
      // counts when any outcome is a misreading in scope, and rows with only other misreadings are
      // left out of the counts.
      if (std::all_of(row.outcomes.begin(), row.outcomes.end(),
                      [&asMeant](const QString& outcome) { return asMeant.contains(outcome); })) {
        ++readAsMeant;
        // Any finding on such a line is a false positive; its ids and first sentence go into the
        // failure message.
        if (!findings.isEmpty()) {
          falsePositives.append(where() + u" -> "_s + IdsOf(findings).join(u',') + u": "_s +
                                findings.front().sentence);
        }
      } else if (std::any_of(
                     row.outcomes.begin(), row.outcomes.end(),
                     [&inScope](const QString& outcome) { return inScope.contains(outcome); })) {
        ++misreadings;
        // A finding of any id counts as found; which id it is goes unchecked here.
        if (findings.isEmpty()) {
          misses.append(where() + u" ("_s + row.outcomes.join(u'/') + u')');
        } else {
          ++found;
        }
      }
    }
    // Prints the totals and each missed line, so coverage shows even when the test passes.
    qInfo(
        "real scripts: %d lines read as meant, %d false positives; %d misreadings of the "
        "checker's kind, %d found, %d missed",
        readAsMeant, static_cast<int>(falsePositives.size()), misreadings, found,
        static_cast<int>(misses.size()));
    for (const QString& miss : misses) {
      qInfo("missed: %s", qPrintable(miss));
    }
    QVERIFY2(falsePositives.isEmpty(), qPrintable(falsePositives.join(u'\n')));
  }

  // The original game runs none of a file over its buffer, and all of the others.
  void realScriptSizes() {
    const QDir dir(RealConfigsDir());
    const QList<EngineOutcome> rows = ReadEngineOutcomes(dir.filePath(u"engine-outcomes.tsv"_s));
    if (rows.isEmpty()) {
      QSKIP(
          "The collected players' scripts (../shared/real-configs) are not beside the "
          "repository.");
    }
    // Later rows of a file overwrite earlier ones, so the file's last row decides; outcomes[0] is
    // the first engine's outcome for that line.
    QHash<QString, bool> notRun;
    for (const EngineOutcome& row : rows) {
      notRun[row.file] = row.outcomes[0] == u"not-run"_s;
    }
    for (auto file = notRun.cbegin(); file != notRun.cend(); ++file) {
      const qint64 bytes = QFileInfo(dir.filePath(file.key())).size();
      // Passes only when the size check flags a file exactly when the first engine ran none of it.
      QVERIFY2(CheckScriptSize(bytes).isEmpty() != file.value(), qPrintable(file.key()));
    }
  }
};

QTEST_GUILESS_MAIN(GameLineCheckerTest)
#include "tst_game_line_checker.moc"
