#include "windows/other_features_window.h"

#include "ui/form_names.h"
#include "ui/navigator.h"

OtherFeaturesWindow::OtherFeaturesWindow(Navigator& navigator)
    : FormWindow(FormName::kOtherFeatures, QStringLiteral("Step 2 - Other Features "), QSize(7095, 7830), WindowBorder::Sizable),
      navigator_(navigator) {}

void OtherFeaturesWindow::closeFromTitleBar() { navigator_.switchWindow(FormName::kMainMenu); }
