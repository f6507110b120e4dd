#pragma once

class QFont;
class QFontMetrics;
class QString;

// The width of a caption in a font, exactly as metrics.horizontalAdvance(text)
// gives it. The captions of the program's windows were measured ahead, in
// caption_width_table.h; their widths are used wherever the font measures a
// caption as it did then. Any other caption or font is measured.
int CaptionWidth(const QFont& font, const QFontMetrics& metrics, const QString& text);
