#pragma once

#include <QString>

#include <array>

enum class FeatureSetting {
  BloodMarks,
  BobPitch,
  BobRoll,
  BobUp,
  FieldOfView,
  TeamOverlay,
  ThreeDIcons,
  Sun,
};

enum class FeatureLineForm {
  Bare,    // seta variable value
  Quoted,  // seta variable "value"
  Fixed,   // one of two whole lines (blood marks)
};

struct FeatureSettingInfo {
  int slot;              // 1-based
  const char* variable;  // the game variable
  FeatureLineForm form;
  bool isSwitch;             // on/off rather than a typed value
  const char* defaultValue;  // value settings only, else nullptr
};

FeatureSettingInfo DescribeFeatureSetting(FeatureSetting setting);

inline const QString kSwitchOnValue = QStringLiteral("1");
inline const QString kSwitchOffValue = QStringLiteral("0");

// The line of a setting. For a value setting the argument is the text of its
// value field, inserted as typed; for a switch it is kSwitchOnValue or
// kSwitchOffValue.
QString BuildFeatureLine(FeatureSetting setting, const QString& argument, const QString& quote);

// Texts ResetFeatureValues puts into the value fields, in this order:
// bob pitch, bob roll, bob up, field of view.
struct FeatureDefaultValues {
  QString bobPitch;
  QString bobRoll;
  QString bobUp;
  QString fieldOfView;
};
FeatureDefaultValues DefaultFeatureValues();
