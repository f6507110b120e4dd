/*
 * Turns static ControlRow tables into Qt widgets on a window and records them by name in
 * BuiltControls. Each row is made by its kind, placed by its twips rectangle and given its font,
 * colours and tool tip. Labels designed for one line are narrowed to fit, and a row may name an
 * earlier row as its container. Once all the tables are built, fields and buttons are chained into
 * a tab order by tab index, and the first of them gets the focus. BuiltControls lookups end the
 * program on an unknown name or a wrong kind, so a mistaken name in a table or handler fails as
 * soon as it is looked up.
 */
#include "ui/control_builder.h"

#include "ui/caption_width.h"
#include "ui/clickable_label.h"
#include "ui/design_font.h"
#include "ui/shared_icon.h"
#include "ui/single_line_validator.h"
#include "ui/twips.h"

#include <QFont>
#include <QFontMetrics>
#include <QFrame>
#include <QGroupBox>
#include <QIcon>
#include <QLineEdit>
#include <QPushButton>
#include <QtGlobal>

#include <algorithm>
#include <climits>
#include <map>
#include <tuple>
#include <vector>

namespace {

QString Text(const char* text) {
  // A null pointer gives a null QString, so rows without a caption show no text.
  return text == nullptr ? QString() : QString::fromUtf8(text);
}

void ApplyFont(QWidget& widget, const ControlFont& font) {
  // A row with no family keeps the font the widget inherited.
  if (font.family == nullptr) {
    return;
  }
  // DesignFont gets the widget's current font as its second argument.
  widget.setFont(DesignFont(font, widget.font()));
}

QPalette WithColour(QPalette palette, QPalette::ColorRole role, ControlColour colour) {
  palette.setColor(role, QColor::fromRgba(colour));
  // WindowText also sets Text and ButtonText, so labels, fields and buttons take the colour
  // whichever role their style draws text with.
  if (role == QPalette::WindowText) {
    palette.setColor(QPalette::Text, QColor::fromRgba(colour));
    palette.setColor(QPalette::ButtonText, QColor::fromRgba(colour));
  }
  return palette;
}

void ApplyColour(QWidget& widget, QPalette::ColorRole role, ControlColour colour) {
  if (colour == kDefaultColour) {
    return;
  }
  // A widget that already has its own palette, or has no parent, is changed directly and not
  // cached.
  if (widget.testAttribute(Qt::WA_SetPalette) || widget.parentWidget() == nullptr) {
    widget.setPalette(WithColour(widget.palette(), role, colour));
    return;
  }
  // A control of its own palette yet has the one its kind inherits from its
  // parent: each such palette with a colour is made once and shared.
  using Key = std::tuple<qint64, const QMetaObject*, int, ControlColour>;
  static std::map<Key, QPalette> made;
  // The key joins the parent palette's cacheKey with the widget's class, the role and the colour.
  // For example, two white labels under one parent share a palette.
  const Key key{widget.parentWidget()->palette().cacheKey(), widget.metaObject(),
                static_cast<int>(role), colour};
  auto found = made.find(key);
  if (found == made.end()) {
    // The cap of 64 keeps the map from growing without end; clearing it only means palettes are
    // made again.
    if (made.size() >= 64) {
      made.clear();
    }
    found = made.emplace(key, WithColour(widget.palette(), role, colour)).first;
  }
  widget.setPalette(found->second);
}

QWidget* MakeWidget(const ControlRow& row, QWidget* parent) {
  switch (row.kind) {
    case ControlKind::Label: {
      auto* label = new ClickableLabel(parent);
      label->setText(Text(row.text));
      label->setWordWrap(true);
      label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
      label->setFocusPolicy(Qt::NoFocus);
      ApplyColour(*label, QPalette::WindowText, row.textColour);
      return label;
    }
    case ControlKind::Picture: {
      auto* picture = new ClickableLabel(parent);
      const QRect box = TwipsRect(row.left, row.top, row.width, row.height);
      // The icon is found by the row's text, and its pixmap is sized to the row's box.
      picture->setPixmap(SharedIcon(Text(row.text)).pixmap(box.size()));
      picture->setFocusPolicy(Qt::NoFocus);
      return picture;
    }
    case ControlKind::Field: {
      auto* field = new QLineEdit(parent);
      // The font first: every text set lays itself out again in the field's font.
      ApplyFont(*field, row.font);
      // The field's default length limit is lifted before the text is set, so a long table text is
      // not cut; the validator object is shared by every field.
      AllowAnyTextLength(*field);
      field->setValidator(SingleLineValidator::shared());
      field->setText(Text(row.text));
      // The cursor goes to the start, so a text longer than the field shows its beginning rather
      // than its end.
      field->setCursorPosition(0);
      ApplyColour(*field, QPalette::Base, row.background);
      ApplyColour(*field, QPalette::WindowText, row.textColour);
      return field;
    }
    case ControlKind::Button: {
      auto* button = new QPushButton(Text(row.text), parent);
      // Enter and Return press the focused button, as Space does.
      button->setAutoDefault(true);
      button->setFocusPolicy(Qt::StrongFocus);
      ApplyColour(*button, QPalette::Button, row.background);
      ApplyColour(*button, QPalette::WindowText, row.textColour);
      return button;
    }
    case ControlKind::Frame: {
      auto* frame = new QGroupBox(Text(row.text), parent);
      frame->setFocusPolicy(Qt::NoFocus);
      ApplyColour(*frame, QPalette::WindowText, row.textColour);
      return frame;
    }
    case ControlKind::Line: {
      auto* line = new QFrame(parent);
      line->setFrameShape(QFrame::HLine);
      line->setFrameShadow(QFrame::Plain);
      line->setFocusPolicy(Qt::NoFocus);
      return line;
    }
  }
  return nullptr;
}

// A caption designed for one line stays on one line. Where the substitute font
// makes it a little wider than its box, it is narrowed to fit rather than
// wrapped onto a line the box cannot show or cut at the edge.
void FitSingleLineCaption(QLabel& label) {
  const QFontMetrics metrics = label.fontMetrics();
  // A box two lines tall or more keeps its word wrap and its font.
  if (label.height() >= 2 * metrics.lineSpacing()) {
    return;
  }
  label.setWordWrap(false);
  const int textWidth = CaptionWidth(label.font(), metrics, label.text());
  // A width of zero, from an empty caption, returns here and so avoids dividing by zero below.
  if (textWidth <= label.width() || textWidth == 0) {
    return;
  }
  QFont narrowed = label.font();
  // For example, a 100-pixel box and a 125-pixel caption give a stretch of 80. The floor of 60
  // stops the narrowing, and a wider caption then overflows.
  narrowed.setStretch(std::max(60, label.width() * 100 / textWidth));
  label.setFont(narrowed);
}

bool TakesFocus(ControlKind kind) {
  return kind == ControlKind::Field || kind == ControlKind::Button;
}

}  // namespace

// An unknown name ends the program through qFatal rather than returning null, so callers never
// check the result.
QWidget* BuiltControls::widget(const QString& name) const {
  QWidget* found = byName_.value(name);
  if (found == nullptr) {
    qFatal("No control named %s", qUtf8Printable(name));
  }
  return found;
}

ClickableLabel* BuiltControls::label(const QString& name) const {
  auto* found = qobject_cast<ClickableLabel*>(widget(name));
  if (found == nullptr) {
    qFatal("Control %s is not a label", qUtf8Printable(name));
  }
  return found;
}

QLineEdit* BuiltControls::field(const QString& name) const {
  auto* found = qobject_cast<QLineEdit*>(widget(name));
  if (found == nullptr) {
    qFatal("Control %s is not a field", qUtf8Printable(name));
  }
  return found;
}

QPushButton* BuiltControls::button(const QString& name) const {
  auto* found = qobject_cast<QPushButton*>(widget(name));
  if (found == nullptr) {
    qFatal("Control %s is not a button", qUtf8Printable(name));
  }
  return found;
}

QGroupBox* BuiltControls::frame(const QString& name) const {
  auto* found = qobject_cast<QGroupBox*>(widget(name));
  if (found == nullptr) {
    qFatal("Control %s is not a frame", qUtf8Printable(name));
  }
  return found;
}

// Takes a label or a button under one name and picks the matching clicked signal. The connection
// ends when context is destroyed.
void BuiltControls::onClick(const char* name, const QObject* context,
                            std::function<void()> handler) const {
  QWidget* control = widget(QString::fromUtf8(name));
  if (auto* label = qobject_cast<ClickableLabel*>(control)) {
    QObject::connect(label, &ClickableLabel::clicked, context, std::move(handler));
  } else if (auto* button = qobject_cast<QPushButton*>(control)) {
    QObject::connect(button, &QPushButton::clicked, context, std::move(handler));
  } else {
    qFatal("Control %s is not clickable", name);
  }
}

QWidget* BuiltControls::widget(ControlName name) const {
  return widget(QString::fromUtf8(name.text));
}

ClickableLabel* BuiltControls::label(LabelName name) const {
  return label(QString::fromUtf8(name.text));
}

QLineEdit* BuiltControls::field(FieldName name) const {
  return field(QString::fromUtf8(name.text));
}

QPushButton* BuiltControls::button(ButtonName name) const {
  return button(QString::fromUtf8(name.text));
}

void BuiltControls::onClick(LabelName name, const QObject* context,
                            std::function<void()> handler) const {
  QObject::connect(label(name), &ClickableLabel::clicked, context, std::move(handler));
}

void BuiltControls::onClick(ButtonName name, const QObject* context,
                            std::function<void()> handler) const {
  QObject::connect(button(name), &QPushButton::clicked, context, std::move(handler));
}

// Only labels emit doubleClicked, so a button's name here ends the program in label().
void BuiltControls::onDoubleClick(const char* name, const QObject* context,
                                  std::function<void()> handler) const {
  QObject::connect(label(QString::fromUtf8(name)), &ClickableLabel::doubleClicked, context,
                   std::move(handler));
}

void BuiltControls::add(const QString& name, QWidget* widget) {
  byName_.insert(name, widget);
}

BuiltControls BuildControls(QWidget& window,
                            std::initializer_list<std::span<const ControlRow>> tables) {
  // Views the initializer list as a span of tables; the list lives until the full expression ends,
  // which covers this call.
  return BuildControls(window, std::span(tables.begin(), tables.size()));
}

BuiltControls BuildControls(QWidget& window, std::span<const std::span<const ControlRow>> tables) {
  BuiltControls controls;
  struct FocusEntry {
    int order;
    QWidget* widget;
  };
  std::vector<FocusEntry> focusOrder;
  int rowNumber = 0;
  for (const auto& table : tables) {
    for (const ControlRow& row : table) {
      // A container must be an earlier row, of this table or an earlier one in the same call;
      // otherwise the lookup ends the program.
      QWidget* parent =
          row.container == nullptr ? &window : controls.widget(QString::fromUtf8(row.container));
      QWidget* widget = MakeWidget(row, parent);
      widget->setObjectName(QString::fromUtf8(row.name));
      widget->setGeometry(TwipsRect(row.left, row.top, row.width, row.height));
      // A field got its font inside MakeWidget before its text. Other kinds get it here, before
      // FitSingleLineCaption measures the caption.
      if (row.kind != ControlKind::Field) {
        ApplyFont(*widget, row.font);
      }
      if (row.kind == ControlKind::Label) {
        FitSingleLineCaption(*static_cast<QLabel*>(widget));
      }
      if (row.toolTip != nullptr) {
        widget->setToolTip(QString::fromUtf8(row.toolTip));
      }
      controls.add(widget->objectName(), widget);
      if (TakesFocus(row.kind)) {
        // Controls the design gives no tab index follow, in table order.
        const int order = row.tabIndex == kNoTabIndex ? INT_MAX / 2 + rowNumber : row.tabIndex;
        focusOrder.push_back({order, widget});
      }
      ++rowNumber;
    }
  }
  // stable_sort keeps table order among equal indexes.
  std::stable_sort(focusOrder.begin(), focusOrder.end(),
                   [](const FocusEntry& a, const FocusEntry& b) { return a.order < b.order; });
  for (std::size_t i = 1; i < focusOrder.size(); ++i) {
    // Each pair is chained in turn, so the tab order runs through every focus-taking control built
    // in this call.
    QWidget::setTabOrder(focusOrder[i - 1].widget, focusOrder[i].widget);
  }
  if (!focusOrder.empty()) {
    // The first control in tab order gets the focus; with no such control, the focus is left
    // alone.
    focusOrder.front().widget->setFocus(Qt::OtherFocusReason);
  }
  return controls;
}

void AllowAnyTextLength(QLineEdit& field) {
  // INT_MAX lifts QLineEdit's default limit of 32767 characters.
  field.setMaxLength(INT_MAX);
}
