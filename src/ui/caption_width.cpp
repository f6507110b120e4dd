/*
 * Gives a caption's width from a table made ahead when the font proves to measure as it did then,
 * and from QFontMetrics otherwise. A font is accepted by matching its families, pixel size and
 * weight against a table row and then measuring that row's probe caption. The verdict is kept for
 * each font for the rest of the run. Captions are found by binary search on text, then font row.
 */
#include "ui/caption_width.h"

#include "ui/caption_width_table.h"

#include <QFont>
#include <QFontMetrics>
#include <QLatin1String>
#include <QString>
#include <QStringList>

#include <algorithm>
#include <iterator>
#include <utility>
#include <vector>

namespace {

// The row of kCaptionFonts for the font, where the font measures that row's
// probe caption as it did when the table was made; -1 otherwise. Each font
// is probed once a run, with a caption the windows show anyway.
int MeasuredFontIndex(const QFont& font, const QFontMetrics& metrics) {
  // Fonts that fail are kept too, as -1, so no font is probed twice.
  static std::vector<std::pair<QFont, int>> probed;
  for (const auto& [known, index] : probed) {
    if (known == font) {
      return index;
    }
  }
  int index = -1;
  // Italics, stretch, spacing or capitalization change widths in ways the key does not record, so
  // such fonts are never matched.
  if (!font.italic() && font.stretch() == QFont::AnyStretch && font.letterSpacing() == 0 &&
      font.wordSpacing() == 0 && font.capitalization() == QFont::MixedCase) {
    // For example, families Liberation Sans, Arial, Arial at 16 pixels and weight 700 give
    // "Liberation Sans,Arial,Arial/16/700", the third row.
    const QString key = font.families().join(u',') + u'/' + QString::number(font.pixelSize()) +
                        u'/' + QString::number(font.weight());
    for (int i = 0; i < static_cast<int>(std::size(kCaptionFonts)); ++i) {
      const MeasuredCaptionFont& row = kCaptionFonts[i];
      if (key == QLatin1String(row.key)) {
        if (metrics.horizontalAdvance(QLatin1String(row.probeText)) == row.probeWidth) {
          index = i;
        }
        // Each key appears in one row, so the first match decides; a failed probe leaves -1.
        break;
      }
    }
  }
  probed.emplace_back(font, index);
  return index;
}

}  // namespace

int CaptionWidth(const QFont& font, const QFontMetrics& metrics, const QString& text) {
  const int fontIndex = MeasuredFontIndex(font, metrics);
  if (fontIndex >= 0) {
    // Orders rows like kMeasuredCaptions, by text and then font row, as lower_bound requires.
    const auto before = [](const MeasuredCaption& row, const auto& wanted) {
      const int order = QString::compare(QLatin1String(row.text), wanted.first);
      return order < 0 || (order == 0 && row.font < wanted.second);
    };
    const std::pair<const QString&, int> wanted{text, fontIndex};
    const auto* row = std::lower_bound(std::begin(kMeasuredCaptions), std::end(kMeasuredCaptions),
                                       wanted, before);
    // lower_bound only gives the first row not before the wanted one; it counts as a hit only if
    // both the font and the text are equal.
    if (row != std::end(kMeasuredCaptions) && row->font == fontIndex &&
        text == QLatin1String(row->text)) {
      return row->width;
    }
  }
  return metrics.horizontalAdvance(text);
}
