#include "windows/game_findings_display.h"

#include "platform/message.h"

#include <QColor>
#include <QLineEdit>
#include <QObject>
#include <QPalette>
#include <QStringList>
#include <QTextDocument>

#include <utility>

namespace {

// One colour for every field the game would read otherwise than meant: light enough to
// keep the text readable, and far enough from the designed greys and the tooltip yellow
// to be seen at a glance.
constexpr QRgb kWarningBackground = 0xFFFFA07A;

// Keeps the field's designed look and puts findings on it or takes them off. Only a
// change of findings touches the palette, tooltip or property: texts that the game
// reads as meant, the usual case, cost one check and nothing else. It lives in the
// field's textChanged connection, which goes with the field: a QObject of its own
// for each of a window's fields would cost more than the checks at opening.
class FieldFindingsDisplay final {
 public:
  FieldFindingsDisplay(QLineEdit& field, GameFindingsOf findingsOf)
      : field_(&field),
        findingsOf_(std::move(findingsOf)),
        designedPalette_(field.palette()),
        designedHasOwnPalette_(field.testAttribute(Qt::WA_SetPalette)),
        designedToolTip_(field.toolTip()) {}

  void operator()(const QString& text) {
    QList<LineFinding> findings = findingsOf_(text);
    if (findings == shown_) {
      return;
    }
    shown_ = std::move(findings);
    if (shown_.isEmpty()) {
      showDesign();
    } else {
      showFindings();
    }
  }

 private:
  void showDesign() {
    field_->setPalette(designedHasOwnPalette_ ? designedPalette_ : QPalette());
    field_->setToolTip(designedToolTip_);
    field_->setProperty(kGameFindingsProperty, QStringList());
  }

  void showFindings() {
    QPalette warning = designedPalette_;
    warning.setColor(QPalette::Base, QColor::fromRgba(kWarningBackground));
    field_->setPalette(warning);

    QStringList ids;
    QStringList toolTipLines;
    if (!designedToolTip_.isEmpty()) {
      toolTipLines.append(designedToolTip_);
    }
    for (const LineFinding& finding : std::as_const(shown_)) {
      ids.append(finding.id);
      toolTipLines.append(finding.sentence);
    }
    QString toolTip = toolTipLines.join(u'\n');
    // A tooltip that looks like markup would be drawn as markup; the sentences quote
    // what the player typed, so such a tooltip is shown as the plain text it is.
    if (Qt::mightBeRichText(toolTip)) {
      toolTip = Qt::convertFromPlainText(toolTip, Qt::WhiteSpaceNormal);
    }
    field_->setToolTip(toolTip);
    field_->setProperty(kGameFindingsProperty, ids);
  }

  QLineEdit* field_;
  GameFindingsOf findingsOf_;
  QPalette designedPalette_;
  bool designedHasOwnPalette_;
  QString designedToolTip_;
  QList<LineFinding> shown_;
};

}  // namespace

void ShowGameFindings(QLineEdit& field, GameFindingsOf findingsOf, TextAtStart atStart) {
  field.setProperty(kGameFindingsProperty, QStringList());
  FieldFindingsDisplay display(field, std::move(findingsOf));
  if (atStart == TextAtStart::Check) {
    display(field.text());
  }
  QObject::connect(&field, &QLineEdit::textChanged, &field, std::move(display));
}

void ShowScriptSizeNotice(qint64 savedBytes) {
  for (const LineFinding& finding : CheckScriptSize(savedBytes)) {
    ShowMessage(kInformationTitle, finding.sentence);
  }
}
