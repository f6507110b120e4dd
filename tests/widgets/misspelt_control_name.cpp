// Built only by the test that expects its build to fail: a window's code that
// names a control no row of its tables carries must not compile.
#include "ui/control_names.h"

namespace {

constexpr ControlRow kRows[] = {
    {"Text1", ControlKind::Field, nullptr, nullptr, 120, 120, 1500, 285},
};
constexpr ControlTables kControls{kRows};

}  // namespace

FieldName MisspeltFieldName() {
  return kControls.field("Txet1");
}
