#pragma once

// The captions of the program's windows measured ahead, for CaptionWidth.
// Written by bench/caption_width_table from the windows; do not edit, regenerate:
//   <build>/bench/caption_width_table src/ui/caption_width_table.h

// A font of the captions (families, pixel size and weight) and the width of
// one of its captions, by which the program tells that the font measures as here.
struct MeasuredCaptionFont {
  const char* key;
  const char* probeText;
  int probeWidth;
};

struct MeasuredCaption {
  const char* text;
  int font;  // row of kCaptionFonts
  int width;
};

// clang-format off
inline constexpr MeasuredCaptionFont kCaptionFonts[] = {
  {"Liberation Sans,Arial,Arial/11/700", "Value / Name", 68},
  {"Liberation Sans,Arial,Arial/13/700", "Photon Jump", 83},
  {"Liberation Sans,Arial,Arial/16/700", "Back To Main", 102},
  {"Liberation Sans,Arial,Arial/19/700", "Yes", 33},
  {"Liberation Sans,MS Sans Serif,Arial/16/700", "Vantrel", 53},
};

// Sorted by text, then font.
inline constexpr MeasuredCaption kMeasuredCaptions[] = {
  {"About", 2, 46},
  {"Add Your Code ", 2, 119},
  {"Back To Main", 2, 102},
  {"Back To Main ", 2, 106},
  {"Bind To This Key", 0, 89},
  {"Blank Script Generator", 2, 174},
  {"Bobpitch", 2, 69},
  {"Bobroll", 2, 56},
  {"Bobup", 2, 51},
  {"Clear All Fields", 2, 115},
  {"Clear Fields", 2, 91},
  {"Clear Line", 2, 77},
  {"Default", 2, 54},
  {"Disable Blood Marks", 2, 157},
  {"Do Not Draw 3D Icons", 2, 167},
  {"Do Not Draw Sun", 2, 131},
  {"Do Not Draw Teamoverlay", 2, 197},
  {"Double Click On The Icon To Activate", 1, 229},
  {"Draw 3D Icons", 2, 110},
  {"Draw Sun", 2, 74},
  {"Draw Teamoverlay", 2, 140},
  {"EF Files Depot", 2, 111},
  {"Enable Blood Marks", 2, 153},
  {"Exit Program", 2, 100},
  {"FOV", 2, 33},
  {"Generate A Blank Script", 2, 182},
  {"Help", 2, 35},
  {"Hide Color Codes", 2, 134},
  {"Hide Script Path", 2, 123},
  {"Important!", 2, 79},
  {"Key Bind Functions", 2, 150},
  {"Key Function 1", 1, 93},
  {"Key Function 1", 2, 115},
  {"Key Function 2", 1, 93},
  {"Key Function 2", 2, 115},
  {"Key Function 3", 1, 93},
  {"Key Function 3", 2, 115},
  {"Launch Holomatch", 2, 144},
  {"Launch Single Player", 2, 162},
  {"Line 01", 0, 38},
  {"Line 02", 0, 38},
  {"Line 03", 0, 38},
  {"Line 04", 0, 38},
  {"Line 05", 0, 38},
  {"Line 06", 0, 38},
  {"Links:", 2, 47},
  {"Load Script", 2, 88},
  {"Load To View Step 1", 2, 154},
  {"Load To View Step 2", 2, 154},
  {"Minimize To Icontray", 2, 157},
  {"Next", 2, 35},
  {"No", 3, 25},
  {"Other Features ", 2, 118},
  {"Photon Jump", 1, 83},
  {"Photon Jump", 2, 102},
  {"Quillmere Outpost", 2, 139},
  {"Refresh", 2, 60},
  {"Save Script", 2, 87},
  {"Show Color Codes", 2, 142},
  {"Show Script Path", 2, 131},
  {"Some Of My Maps:", 2, 143},
  {"Star Trek Elite Force Zorvandel 1.0", 2, 262},
  {"Start HM Mode", 2, 112},
  {"Start SP Mode", 2, 108},
  {"Step 1 Key Bind Functions", 2, 203},
  {"Step 2 Other Features", 2, 166},
  {"Step 3 View All Lines", 2, 159},
  {"Tidal Reactor", 2, 101},
  {"Value", 1, 34},
  {"Value / Name", 0, 68},
  {"Vantrel", 4, 53},
  {"View All Lines", 2, 107},
  {"Yes", 3, 33},
  {"^1 Red", 2, 53},
  {"^2 Green", 2, 69},
  {"^3 Yellow", 2, 72},
  {"^4 Blue Hard", 2, 98},
  {"^5 Blue Soft", 2, 93},
  {"^6 Pink", 2, 56},
  {"^7 White", 2, 66},
  {"^8 Black", 2, 65},
};
// clang-format on
