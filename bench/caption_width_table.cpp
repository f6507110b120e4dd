// Writes src/ui/caption_width_table.h: the width of every one-line caption of
// every window of the program in the font it shows it in, measured here. The
// program measures one caption of each font to tell at run time that the font
// still measures as it did here.
//
//   caption_width_table <file>

#include "form_registry.h"
#include "platform/message.h"
#include "ui/form_names.h"
#include "ui/form_window.h"
#include "ui/navigator.h"
#include "ui/program_look.h"

#include <QApplication>
#include <QFile>
#include <QFont>
#include <QFontMetrics>
#include <QLabel>
#include <QStringList>
#include <QTemporaryDir>

#include <cstdio>
#include <map>
#include <set>
#include <utility>

namespace {

class IgnoreMessages final : public MessagePresenter {
 public:
  void present(const QString&, const QString&) override {}
};

QString FontKey(const QFont& font) {
  return font.families().join(u',') + u'/' + QString::number(font.pixelSize()) + u'/' +
         QString::number(font.weight());
}

bool IsPlainAscii(const QString& text) {
  for (const QChar c : text) {
    if (c.unicode() < 0x20 || c.unicode() > 0x7E) {
      return false;
    }
  }
  return true;
}

// The caption a font is probed with at run time: long enough that another
// font, or other hinting, measures it otherwise, short enough to cost little.
constexpr qsizetype kProbeLength = 12;

bool IsBetterProbe(const QString& text, const QString& than) {
  const qsizetype distance = qAbs(text.size() - kProbeLength);
  const qsizetype thanDistance = qAbs(than.size() - kProbeLength);
  return distance < thanDistance ||
         (distance == thanDistance &&
          (text.size() > than.size() || (text.size() == than.size() && text < than)));
}

QString Literal(const QString& text) {
  QString out = text;
  out.replace(u'\\', QStringLiteral("\\\\")).replace(u'"', QStringLiteral("\\\""));
  return u'"' + out + u'"';
}

}  // namespace

int main(int argc, char* argv[]) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: caption_width_table <file>\n");
    return 2;
  }
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QTemporaryDir prefix;
  qputenv("WINEPREFIX", prefix.path().toLocal8Bit());
  QApplication app(argc, argv);
  QApplication::setQuitOnLastWindowClosed(false);
  ApplyProgramLook(app);
  IgnoreMessages ignoreMessages;
  SetMessagePresenter(&ignoreMessages);

  Navigator navigator;
  RegisterForms(navigator);
  const QString forms[] = {
      FormName::kMainMenu,      FormName::kKeyBindFunctions, FormName::kViewAllLines,
      FormName::kOtherFeatures, FormName::kStep1Reminder,    FormName::kStep3Reminder,
      FormName::kStep2Reminder, FormName::kGameLauncher,     FormName::kExitWindow};
  struct Font {
    int index = 0;
    QString probeText;  // the caption it is probed with
    int probeWidth = 0;
  };
  std::map<QString, Font> fonts;
  std::set<std::pair<QString, std::pair<QString, int>>> captions;  // text, font key, width
  for (const QString& form : forms) {
    navigator.switchWindow(form);
    for (const QLabel* label : navigator.currentWindow()->findChildren<QLabel*>()) {
      if (label->wordWrap() || label->text().isEmpty() || !IsPlainAscii(label->text())) {
        continue;
      }
      // The font the caption was measured in, before any narrowing.
      QFont font = label->font();
      font.setStretch(QFont::AnyStretch);
      const QFontMetrics metrics(font);
      const QString key = FontKey(font);
      const int width = metrics.horizontalAdvance(label->text());
      Font& measured = fonts[key];
      if (measured.probeText.isEmpty() || IsBetterProbe(label->text(), measured.probeText)) {
        measured.probeText = label->text();
        measured.probeWidth = width;
      }
      captions.insert({label->text(), {key, width}});
    }
  }
  int index = 0;
  for (auto& [key, font] : fonts) {
    font.index = index++;
  }
  // Sorted by text, then font, as the program looks them up.
  std::set<std::pair<QString, std::pair<int, int>>> rows;
  for (const auto& [text, measured] : captions) {
    rows.insert({text, {fonts.at(measured.first).index, measured.second}});
  }

  QString out = QStringLiteral(
      "#pragma once\n\n"
      "// The captions of the program's windows measured ahead, for CaptionWidth.\n"
      "// Written by bench/caption_width_table from the windows; do not edit, regenerate:\n"
      "//   <build>/bench/caption_width_table src/ui/caption_width_table.h\n\n"
      "// A font of the captions (families, pixel size and weight) and the width of\n"
      "// one of its captions, by which the program tells that the font measures as here.\n"
      "struct MeasuredCaptionFont {\n  const char* key;\n  const char* probeText;\n"
      "  int probeWidth;\n};\n\n"
      "struct MeasuredCaption {\n  const char* text;\n  int font;  // row of kCaptionFonts\n"
      "  int width;\n};\n\n"
      "// clang-format off\n"
      "inline constexpr MeasuredCaptionFont kCaptionFonts[] = {\n");
  for (const auto& [key, font] : fonts) {
    out += QStringLiteral("  {%1, %2, %3},\n")
               .arg(Literal(key), Literal(font.probeText))
               .arg(font.probeWidth);
  }
  out += QStringLiteral(
      "};\n\n// Sorted by text, then font.\n"
      "inline constexpr MeasuredCaption kMeasuredCaptions[] = {\n");
  for (const auto& [text, measured] : rows) {
    out += QStringLiteral("  {%1, %2, %3},\n")
               .arg(Literal(text))
               .arg(measured.first)
               .arg(measured.second);
  }
  out += QStringLiteral("};\n// clang-format on\n");

  SetMessagePresenter(nullptr);
  QFile file(QString::fromLocal8Bit(argv[1]));
  const QByteArray bytes = out.toUtf8();
  if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.flush()) {
    std::fprintf(stderr, "cannot write %s\n", argv[1]);
    return 1;
  }
  return 0;
}
