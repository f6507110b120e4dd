#include "builders/feature_lines.h"
#include "script/script_document.h"

#include <QTest>

Q_DECLARE_METATYPE(FeatureSetting)

class FeatureLinesTest final : public QObject {
  Q_OBJECT

 private slots:
  void lines_data() {
    QTest::addColumn<FeatureSetting>("setting");
    QTest::addColumn<QString>("argument");
    QTest::addColumn<QString>("line");

    const auto add = [](const char* name, FeatureSetting setting, const char* argument,
                        const char* line) {
      QTest::addRow("%s", name) << setting << QString::fromUtf8(argument)
                                << QString::fromUtf8(line);
    };
    using enum FeatureSetting;
    // The links of the other features window with the start values.
    add("blood marks on", BloodMarks, "1", "seta com_blood 1");
    add("blood marks off", BloodMarks, "0", "seta com_blood 0");
    add("bob pitch", BobPitch, "0.02", "seta cg_bobpitch 0.02");
    add("bob roll", BobRoll, "0.02", "seta cg_bobroll 0.02");
    add("bob up", BobUp, "0.05", "seta cg_bobup 0.05");
    add("field of view", FieldOfView, "90", "seta cg_fov \"90\"");
    add("team overlay on", TeamOverlay, "1", "seta cg_drawTeamOverlay \"1\"");
    add("team overlay off", TeamOverlay, "0", "seta cg_drawTeamOverlay \"0\"");
    add("3D icons on", ThreeDIcons, "1", "seta cg_draw3dIcons \"1\"");
    add("3D icons off", ThreeDIcons, "0", "seta cg_draw3dIcons \"0\"");
    add("sun on", Sun, "1", "seta r_drawSun \"1\"");
    add("sun off", Sun, "0", "seta r_drawSun \"0\"");

    add("empty bob pitch", BobPitch, "", "seta cg_bobpitch ");
    add("empty field of view", FieldOfView, "", "seta cg_fov \"\"");
    add("field of view with a blank", FieldOfView, "100 ", "seta cg_fov \"100 \"");
    add("field of view beyond the advice", FieldOfView, "200", "seta cg_fov \"200\"");
    add("bob up not a number", BobUp, " lots", "seta cg_bobup  lots");
    add("quote inside a quoted value", FieldOfView, "1\"0", "seta cg_fov \"1\"0\"");
  }
  void lines() {
    QFETCH(FeatureSetting, setting);
    QFETCH(QString, argument);
    QFETCH(QString, line);
    QCOMPARE(BuildFeatureLine(setting, argument, kQuoteText), line);
  }

  void defaultValues() {
    const FeatureDefaultValues values = DefaultFeatureValues();
    QCOMPARE(values.bobPitch, QStringLiteral("0.02"));
    QCOMPARE(values.bobRoll, QStringLiteral("0.02"));
    QCOMPARE(values.bobUp, QStringLiteral("0.05"));
    QCOMPARE(values.fieldOfView, QStringLiteral("90"));
  }

  // The windows pass the text of their quote field.
  void quoteIsTheCallersText() {
    QCOMPARE(BuildFeatureLine(FeatureSetting::Sun, kSwitchOnValue, QStringLiteral("'")),
             QStringLiteral("seta r_drawSun '1'"));
  }
};

QTEST_GUILESS_MAIN(FeatureLinesTest)
#include "tst_feature_lines.moc"
