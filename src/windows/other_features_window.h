#pragma once

#include "windows/editor_window.h"

#include <array>

class BuiltControls;
class ClickableLabel;
class Navigator;
class QLineEdit;
enum class FeatureSetting;

// Step 2 of the tool: the eight feature settings written into slots 9 to 16,
// the player's own lines in slots 17 to 24, and slots 1 to 8 shown small for
// reference.
class OtherFeaturesWindow final : public EditorWindow {
  Q_OBJECT

 public:
  explicit OtherFeaturesWindow(Navigator& navigator);
  Q_DISABLE_COPY_MOVE(OtherFeaturesWindow)

 private:
  // The two links of a switch setting share one place; one of them is shown.
  struct SwitchLinks {
    FeatureSetting setting;
    ClickableLabel* on = nullptr;
    ClickableLabel* off = nullptr;
  };
  // The "&Clear All Fields" button spares the bob roll, bob up and field of
  // view values; the "Clear All Fields" link empties them too.
  enum class ValueFieldsToClear { BobPitchOnly, All };

  void connectHandlers(const BuiltControls& controls);
  void loadWindow();

  void writeValueSetting(FeatureSetting setting, const QLineEdit* valueField);
  void flipSwitch(const SwitchLinks& links, bool clickedOn);
  void clearLine(int slot);
  void resetFeatureValues();
  void clearAllFields(ValueFieldsToClear valueFields);

  QLineEdit* bobPitchField_ = nullptr;
  QLineEdit* bobRollField_ = nullptr;
  QLineEdit* bobUpField_ = nullptr;
  QLineEdit* fieldOfViewField_ = nullptr;
  std::array<SwitchLinks, 4> switches_{};
};
