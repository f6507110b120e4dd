/*
 * Describes each feature setting (slot, game variable, line form, switch flag, default text) and
 * turns a setting plus an argument into one "seta" console line. BuildFeatureLine and
 * DefaultFeatureValues both read DescribeFeatureSetting, so a variable name or default changed
 * there changes both the built lines and the reset texts.
 */
#include "builders/feature_lines.h"

// Slots run 9 to 16 in enum order, and only the value settings carry a default text.
FeatureSettingInfo DescribeFeatureSetting(FeatureSetting setting) {
  switch (setting) {
    case FeatureSetting::BloodMarks:
      return {9, "com_blood", FeatureLineForm::Fixed, true, nullptr};
    case FeatureSetting::BobPitch:
      return {10, "cg_bobpitch", FeatureLineForm::Bare, false, "0.02"};
    case FeatureSetting::BobRoll:
      return {11, "cg_bobroll", FeatureLineForm::Bare, false, "0.02"};
    case FeatureSetting::BobUp:
      return {12, "cg_bobup", FeatureLineForm::Bare, false, "0.05"};
    case FeatureSetting::FieldOfView:
      return {13, "cg_fov", FeatureLineForm::Quoted, false, "90"};
    case FeatureSetting::TeamOverlay:
      return {14, "cg_drawTeamOverlay", FeatureLineForm::Quoted, true, nullptr};
    case FeatureSetting::ThreeDIcons:
      return {15, "cg_draw3dIcons", FeatureLineForm::Quoted, true, nullptr};
    case FeatureSetting::Sun:
      return {16, "r_drawSun", FeatureLineForm::Quoted, true, nullptr};
  }
  // Reached only for values outside the enum; the empty variable then makes BuildFeatureLine give
  // "seta " plus the argument.
  return {0, "", FeatureLineForm::Bare, false, nullptr};
}

QString BuildFeatureLine(FeatureSetting setting, const QString& argument, const QString& quote) {
  const FeatureSettingInfo info = DescribeFeatureSetting(setting);
  // Every form starts with "seta", the variable and one blank, e.g. "seta cg_fov ".
  const QString head = QStringLiteral("seta ") + QString::fromLatin1(info.variable) + u' ';
  switch (info.form) {
    case FeatureLineForm::Bare:
      return head + argument;
    case FeatureLineForm::Quoted:
      // The quote text goes on both sides: quote `"` and argument 90 give seta cg_fov "90".
      return head + quote + argument + quote;
    // Any argument but kSwitchOnValue, the empty string included, writes the off value.
    case FeatureLineForm::Fixed:
      // Blood marks is one of two whole lines, whatever else is passed.
      return head + (argument == kSwitchOnValue ? kSwitchOnValue : kSwitchOffValue);
  }
  return {};
}

FeatureDefaultValues DefaultFeatureValues() {
  const auto value = [](FeatureSetting setting) {
    return QString::fromLatin1(DescribeFeatureSetting(setting).defaultValue);
  };
  // Same order as the fields of FeatureDefaultValues: pitch, roll, up, field of view.
  return {value(FeatureSetting::BobPitch), value(FeatureSetting::BobRoll),
          value(FeatureSetting::BobUp), value(FeatureSetting::FieldOfView)};
}
