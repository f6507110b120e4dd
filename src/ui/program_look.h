#pragma once

class QApplication;

// The look every window of the program shares: the classic style the designs
// were drawn for, which also honours the designed button and field colours.
void ApplyProgramLook(QApplication& application);
