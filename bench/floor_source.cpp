/*
 * Generates the source of a C++ function that rebuilds a shown window's widget tree in plain Qt,
 * so that the generated code makes the same widgets in the same places with the same look.
 * SourceWriter writes the top-level window first, then every child depth first, then the tab order
 * and focus. It keeps two lists: statements in the order they run, and declarations of fonts and
 * palettes that identical widgets share. A child's properties are written only where they differ
 * from a default-constructed widget of the same Qt class. Anything the writer cannot reproduce
 * ends the process through Fail, and FloorSource wraps the body with its includes and function
 * header.
 */
#include "floor_source.h"

#include "floors/floor_pictures.h"

#include <QBrush>
#include <QDir>
#include <QFont>
#include <QFrame>
#include <QGroupBox>
#include <QHash>
#include <QIcon>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMetaEnum>
#include <QPalette>
#include <QPushButton>
#include <QStringList>
#include <QWidget>

#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>

namespace {

// Exits with status 1 before any source is returned, so the caller writes nothing for the window
// that failed.
[[noreturn]] void Fail(const QString& what) {
  std::fprintf(stderr, "floor source: %s\n", qUtf8Printable(what));
  std::exit(1);
}

// A C++ literal of the text, for QStringLiteral.
QString Literal(const QString& text) {
  // Printable ASCII passes through as is, with quote and backslash escaped; every other UTF-16
  // unit becomes a four-digit hex escape followed by a closed and reopened literal. For example,
  // a, U+00E9, b becomes "a\x00e9" "b", so the b is not read as a fifth hex digit.
  QString out = QStringLiteral("\"");
  for (const QChar c : text) {
    const char16_t unit = c.unicode();
    if (unit == u'"' || unit == u'\\') {
      out += u'\\';
      out += c;
    } else if (unit >= 0x20 && unit < 0x7F) {
      out += c;
    } else {
      // A hex escape ends the literal, so that no following digit joins it.
      out += QStringLiteral("\\x%1\" \"").arg(unit, 4, 16, QLatin1Char('0'));
    }
  }
  return out + u'"';
}

QString StringValue(const QString& text) {
  return QStringLiteral("QStringLiteral(%1)").arg(Literal(text));
}

template <typename Enum>
QString EnumValue(Enum value, const char* scope) {
  // Flag types give every set key joined by '|', and plain enums give one key. Each key gets the
  // caller's scope, so AlignLeft|AlignVCenter becomes "Qt::AlignLeft | Qt::AlignVCenter". The
  // scope must be where the enum is declared, because it is not taken from the meta-enum.
  const QMetaEnum meta = QMetaEnum::fromType<Enum>();
  const QByteArray keys = meta.isFlag() ? meta.valueToKeys(static_cast<int>(value))
                                        : QByteArray(meta.valueToKey(static_cast<int>(value)));
  // A value with no key name, such as an unnamed integer, cannot be written as source.
  if (keys.isEmpty()) {
    Fail(QStringLiteral("no name for value %1 of %2")
             .arg(static_cast<int>(value))
             .arg(QLatin1String(meta.name())));
  }
  QStringList names;
  for (const QByteArray& key : keys.split('|')) {
    names << QLatin1String(scope) + QStringLiteral("::") + QString::fromLatin1(key);
  }
  return names.join(QStringLiteral(" | "));
}

QString Bool(bool value) {
  return value ? QStringLiteral("true") : QStringLiteral("false");
}

QString ColourValue(const QColor& colour) {
  // Only RGB colours are accepted, so the emitted QColor(r, g, b) constructor gives back exactly
  // the same colour.
  if (colour.spec() != QColor::Rgb) {
    Fail(QStringLiteral("a colour not given as RGB: %1").arg(colour.name(QColor::HexArgb)));
  }
  if (colour.alpha() == 255) {
    return QStringLiteral("QColor(%1, %2, %3)")
        .arg(colour.red())
        .arg(colour.green())
        .arg(colour.blue());
  }
  // Alpha is written only when the colour is not opaque, e.g. an alpha of 128 gives QColor(r, g,
  // b, 128).
  return QStringLiteral("QColor(%1, %2, %3, %4)")
      .arg(colour.red())
      .arg(colour.green())
      .arg(colour.blue())
      .arg(colour.alpha());
}

// The program's picture whose icon draws as icon does.
QString IconPicture(const QIcon& icon) {
  // Icons are matched by drawing: each picture folder's icon is rendered at 32x32 and compared
  // with the given icon pixel for pixel, and the first folder that matches in listing order wins.
  const QImage drawn = icon.pixmap(QSize(32, 32)).toImage();
  const QStringList pictures =
      QDir(QStringLiteral(":/zorvandel/pictures")).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
  for (const QString& picture : pictures) {
    const QIcon candidate = FloorIcon(picture);
    if (!candidate.isNull() && candidate.pixmap(QSize(32, 32)).toImage() == drawn) {
      return picture;
    }
  }
  Fail(QStringLiteral("an icon that no picture of the program draws"));
}

// Statements that build one window, collected in the order they run.
class SourceWriter {
 public:
  // Keeps a reference only, so the window must outlive the writer.
  explicit SourceWriter(const QWidget& window) : window_(window) {}

  // The children come after the window, and the focus comes last, because writeFocus looks up the
  // variables the children got. Declarations go before the statements, which refer to them. Each
  // call appends to the lists again, so it is called once per writer.
  QString functionBody() {
    writeWindow();
    writeChildren(window_, QStringLiteral("window"));
    writeFocus();
    QString body;
    for (const QString& line : declarations_) {
      body += QStringLiteral("  ") + line + u'\n';
    }
    if (!declarations_.isEmpty()) {
      body += u'\n';
    }
    for (const QString& line : statements_) {
      // Empty entries are the blank lines that separate widget blocks, written without
      // indentation.
      body += line.isEmpty() ? QStringLiteral("\n") : QStringLiteral("  ") + line + u'\n';
    }
    return body;
  }

  // Filled by writeChild, so it is complete only after functionBody has run.
  QStringList includes() const { return includes_; }

 private:
  void include(const QString& header) {
    // Keeps the first-seen order without duplicates; FloorSource sorts the list later.
    if (!includes_.contains(header)) {
      includes_ << header;
    }
  }

  void statement(const QString& variable, const QString& call) {
    statements_ << variable + QStringLiteral("->") + call + u';';
  }

  // A variable for the font, declared once for every widget that shows it.
  QString fontVariable(const QFont& font) {
    // The family list is preferred over a single family. The pixel size is used when it is set
    // (above 0), otherwise the point size. Stretch is written only when it is not AnyStretch.
    // Lines on the font are not written, so a font with lines fails.
    QStringList setters;
    if (!font.families().isEmpty()) {
      QStringList families;
      for (const QString& family : font.families()) {
        families << StringValue(family);
      }
      setters << QStringLiteral("setFamilies({%1})").arg(families.join(QStringLiteral(", ")));
    } else {
      setters << QStringLiteral("setFamily(%1)").arg(StringValue(font.family()));
    }
    if (font.pixelSize() > 0) {
      setters << QStringLiteral("setPixelSize(%1)").arg(font.pixelSize());
    } else {
      setters << QStringLiteral("setPointSizeF(%1)").arg(font.pointSizeF());
    }
    setters << QStringLiteral("setWeight(%1)").arg(EnumValue(font.weight(), "QFont"));
    if (font.italic()) {
      setters << QStringLiteral("setItalic(true)");
    }
    if (font.stretch() != QFont::AnyStretch) {
      setters << QStringLiteral("setStretch(%1)").arg(font.stretch());
    }
    if (font.underline() || font.strikeOut() || font.overline()) {
      Fail(QStringLiteral("a font with lines"));
    }
    return declared(QStringLiteral("font"), QStringLiteral("QFont"), setters);
  }

  // A variable for the colours in which the widget's palette differs from
  // its parent's, declared once for every widget that shows them.
  QString paletteVariable(const QPalette& palette, const QPalette& inherited) {
    // A role is kept when any of the three groups differs from the inherited palette. Only one
    // brush per role is emitted, however, so a role whose groups differ from one another fails.
    QStringList setters;
    for (int role = 0; role < QPalette::NColorRoles; ++role) {
      const auto colourRole = static_cast<QPalette::ColorRole>(role);
      if (colourRole == QPalette::NoRole) {
        continue;
      }
      bool differs = false;
      for (const auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        differs = differs || palette.brush(group, colourRole) != inherited.brush(group, colourRole);
      }
      if (!differs) {
        continue;
      }
      const QBrush& brush = palette.brush(QPalette::Active, colourRole);
      if (palette.brush(QPalette::Inactive, colourRole) != brush ||
          palette.brush(QPalette::Disabled, colourRole) != brush) {
        Fail(QStringLiteral("a colour that differs between the window's states"));
      }
      const QString roleName = EnumValue(colourRole, "QPalette");
      // The only picture brush accepted is the background, which the generated code builds with
      // FloorBackground.
      if (brush.style() == Qt::TexturePattern) {
        if (brush.texture().toImage() != FloorBackground().toImage()) {
          Fail(QStringLiteral("a picture brush other than the background"));
        }
        setters << QStringLiteral("setBrush(%1, QBrush(FloorBackground()))").arg(roleName);
      } else if (brush.style() == Qt::SolidPattern) {
        setters << QStringLiteral("setColor(%1, %2)").arg(roleName, ColourValue(brush.color()));
      } else {
        Fail(QStringLiteral("a brush that is neither a colour nor the background"));
      }
    }
    // An empty result tells writeLook to emit no setPalette.
    if (setters.isEmpty()) {
      return QString();
    }
    return declared(QStringLiteral("palette"), QStringLiteral("QPalette"), setters);
  }

  QString declared(const QString& stem, const QString& type, const QStringList& setters) {
    // The key is the type followed by every setter, so widgets with identical settings share one
    // variable. Names are numbered per stem: the first distinct font is font1, the next one font2.
    const QString key = type + setters.join(u';');
    auto found = values_.find(key);
    if (found != values_.end()) {
      return found->second;
    }
    const QString variable = stem + QString::number(++counts_[stem]);
    declarations_ << type + u' ' + variable + u';';
    for (const QString& setter : setters) {
      declarations_ << variable + u'.' + setter + u';';
    }
    values_.emplace(key, variable);
    return variable;
  }

  QString variableFor(const QWidget& widget) {
    // The first letter is lowercased, non-alphanumerics become '_', and an unnamed widget becomes
    // "widget". Clashes get _2, _3 and so on, and "window" is kept for the top level. For example,
    // "Label4" gives label4, and a second "Label4" gives label4_2.
    QString name = widget.objectName();
    if (name.isEmpty()) {
      name = QStringLiteral("widget");
    }
    name[0] = name[0].toLower();
    for (QChar& c : name) {
      if (!c.isLetterOrNumber()) {
        c = u'_';
      }
    }
    QString variable = name;
    for (int n = 2; taken_.contains(variable) || variable == QStringLiteral("window"); ++n) {
      variable = name + u'_' + QString::number(n);
    }
    taken_ << variable;
    variables_.insert(&widget, variable);
    return variable;
  }

  void writeWindow() {
    const QWidget& w = window_;
    variables_.insert(&w, QStringLiteral("window"));
    statements_ << QStringLiteral("auto* window = new QWidget;");
    statement(QStringLiteral("window"),
              QStringLiteral("setObjectName(%1)").arg(StringValue(w.objectName())));
    statement(QStringLiteral("window"),
              QStringLiteral("setWindowTitle(%1)").arg(StringValue(w.windowTitle())));
    // An icon is written only if the window set it itself, not one it shows through the
    // application.
    if (!w.windowIcon().isNull() && w.testAttribute(Qt::WA_SetWindowIcon)) {
      statement(QStringLiteral("window"), QStringLiteral("setWindowIcon(FloorIcon(%1))")
                                              .arg(StringValue(IconPicture(w.windowIcon()))));
    }
    if (!w.testAttribute(Qt::WA_QuitOnClose)) {
      statement(QStringLiteral("window"),
                QStringLiteral("setAttribute(Qt::WA_QuitOnClose, false)"));
    }
    // A default QWidget's palette stands for what a new top-level window would inherit, so only
    // the colours the window changes are written.
    QWidget plain;
    writeLook(w, QStringLiteral("window"), plain.palette());
    // Equal minimum and maximum sizes mean the window is fixed, which is reproduced with
    // setFixedSize; any other window is only resized to its current size.
    if (w.minimumSize() == w.maximumSize()) {
      statement(QStringLiteral("window"),
                QStringLiteral("setFixedSize(%1, %2)").arg(w.width()).arg(w.height()));
    } else {
      statement(QStringLiteral("window"),
                QStringLiteral("resize(%1, %2)").arg(w.width()).arg(w.height()));
    }
    if (w.windowFlags().testFlag(Qt::MSWindowsFixedSizeDialogHint)) {
      statement(QStringLiteral("window"),
                QStringLiteral(
                    "setWindowFlags(window->windowFlags() | Qt::MSWindowsFixedSizeDialogHint)"));
    }
  }

  // Font, palette and background filling, where the widget sets them itself.
  void writeLook(const QWidget& w, const QString& variable, const QPalette& inherited) {
    // Only a font or palette set on the widget itself is emitted; an inherited one reaches the
    // floor's widget through its parent in the same way.
    if (w.testAttribute(Qt::WA_SetFont)) {
      statement(variable, QStringLiteral("setFont(%1)").arg(fontVariable(w.font())));
    }
    if (w.testAttribute(Qt::WA_SetPalette)) {
      const QString palette = paletteVariable(w.palette(), inherited);
      if (!palette.isEmpty()) {
        statement(variable, QStringLiteral("setPalette(%1)").arg(palette));
      }
    }
    if (w.autoFillBackground()) {
      statement(variable, QStringLiteral("setAutoFillBackground(true)"));
    }
  }

  // Each class gets one default-constructed, never-shown widget per writer, owned by plain_, as
  // the baseline for "differs from the default" checks.
  const QWidget& plainOf(const QString& className) {
    auto found = plain_.find(className);
    if (found == plain_.end()) {
      std::unique_ptr<QWidget> made;
      if (className == QLatin1String("QLabel")) {
        made = std::make_unique<QLabel>();
      } else if (className == QLatin1String("QLineEdit")) {
        made = std::make_unique<QLineEdit>();
      } else if (className == QLatin1String("QPushButton")) {
        made = std::make_unique<QPushButton>();
      } else if (className == QLatin1String("QGroupBox")) {
        made = std::make_unique<QGroupBox>();
      } else if (className == QLatin1String("QFrame")) {
        made = std::make_unique<QFrame>();
      } else {
        made = std::make_unique<QWidget>();
      }
      found = plain_.emplace(className, std::move(made)).first;
    }
    return *found->second;
  }

  static QString QtClassOf(const QWidget& widget) {
    // Walks from the widget's own class up through its bases, and the first of the six supported
    // Qt classes wins, so a program subclass of QLabel is written as a QLabel. Classes not
    // starting with Q are passed over as the program's own. Another Q class met first, such as
    // QCheckBox on the way to QPushButton, fails.
    for (const QMetaObject* meta = widget.metaObject(); meta != nullptr;
         meta = meta->superClass()) {
      const QString name = QString::fromLatin1(meta->className());
      if (name == QLatin1String("QLabel") || name == QLatin1String("QLineEdit") ||
          name == QLatin1String("QPushButton") || name == QLatin1String("QGroupBox") ||
          name == QLatin1String("QFrame") || name == QLatin1String("QWidget")) {
        return name;
      }
      if (name.startsWith(u'Q')) {
        Fail(QStringLiteral("a widget of class %1, which the floors do not build yet").arg(name));
      }
    }
    Fail(QStringLiteral("a widget of no Qt class"));
  }

  void writeChildren(const QWidget& parent, const QString& parentVariable) {
    // Children are written in child-list order, which is also the order the generated code creates
    // them, so siblings stack the same way. Children named qt_ are skipped, and each child is
    // written before its own children so that their parent variable exists.
    for (const QObject* object : parent.children()) {
      if (!object->isWidgetType() || object->objectName().startsWith(QStringLiteral("qt_"))) {
        continue;
      }
      const auto& child = *static_cast<const QWidget*>(object);
      writeChild(child, parentVariable);
      writeChildren(child, variables_.value(&child));
    }
  }

  void writeChild(const QWidget& w, const QString& parentVariable) {
    const QString className = QtClassOf(w);
    include(className);
    const QWidget& plain = plainOf(className);
    const QString v = variableFor(w);
    statements_ << QString();
    statements_ << QStringLiteral("auto* %1 = new %2(%3);").arg(v, className, parentVariable);
    if (!w.objectName().isEmpty()) {
      statement(v, QStringLiteral("setObjectName(%1)").arg(StringValue(w.objectName())));
    }
    // Children of a shown window are visible unless hidden explicitly, so hide() reproduces only
    // those.
    if (w.isHidden()) {
      statement(v, QStringLiteral("hide()"));
    }
    statement(v, QStringLiteral("setGeometry(%1, %2, %3, %4)")
                     .arg(w.x())
                     .arg(w.y())
                     .arg(w.width())
                     .arg(w.height()));
    // The parent's actual palette is the baseline, so a child repeats only the colours it changes
    // itself.
    writeLook(w, v, w.parentWidget()->palette());
    if (className == QLatin1String("QLabel")) {
      writeLabel(static_cast<const QLabel&>(w), static_cast<const QLabel&>(plain), v);
    } else if (className == QLatin1String("QLineEdit")) {
      writeField(static_cast<const QLineEdit&>(w), static_cast<const QLineEdit&>(plain), v);
    } else if (className == QLatin1String("QPushButton")) {
      writeButton(static_cast<const QPushButton&>(w), static_cast<const QPushButton&>(plain), v);
    } else if (className == QLatin1String("QGroupBox")) {
      writeGroupBox(static_cast<const QGroupBox&>(w), static_cast<const QGroupBox&>(plain), v);
    } else if (className == QLatin1String("QFrame")) {
      writeFrame(static_cast<const QFrame&>(w), static_cast<const QFrame&>(plain), v);
    }
    if (!w.toolTip().isEmpty()) {
      statement(v, QStringLiteral("setToolTip(%1)").arg(StringValue(w.toolTip())));
    }
    if (w.focusPolicy() != plain.focusPolicy()) {
      statement(v, QStringLiteral("setFocusPolicy(%1)").arg(EnumValue(w.focusPolicy(), "Qt")));
    }
    if (w.hasMouseTracking() != plain.hasMouseTracking()) {
      statement(v, QStringLiteral("setMouseTracking(%1)").arg(Bool(w.hasMouseTracking())));
    }
    if (w.testAttribute(Qt::WA_Hover) != plain.testAttribute(Qt::WA_Hover)) {
      statement(v, QStringLiteral("setAttribute(Qt::WA_Hover, %1)")
                       .arg(Bool(w.testAttribute(Qt::WA_Hover))));
    }
    if (!w.isEnabled()) {
      statement(v, QStringLiteral("setEnabled(false)"));
    }
    // Properties the writer does not emit must still equal the defaults; otherwise the floor would
    // differ silently, so the writer fails instead.
    if (w.testAttribute(Qt::WA_SetCursor) != plain.testAttribute(Qt::WA_SetCursor) ||
        w.cursor().shape() != plain.cursor().shape() || w.minimumSize() != plain.minimumSize() ||
        w.maximumSize() != plain.maximumSize()) {
      Fail(QStringLiteral("%1 sets a cursor or a size bound").arg(w.objectName()));
    }
  }

  void writeFrameShape(const QFrame& w, const QFrame& plain, const QString& v) {
    if (w.frameShape() != plain.frameShape()) {
      statement(v, QStringLiteral("setFrameShape(%1)").arg(EnumValue(w.frameShape(), "QFrame")));
    }
    if (w.frameShadow() != plain.frameShadow()) {
      statement(v, QStringLiteral("setFrameShadow(%1)").arg(EnumValue(w.frameShadow(), "QFrame")));
    }
    if (w.lineWidth() != plain.lineWidth()) {
      statement(v, QStringLiteral("setLineWidth(%1)").arg(w.lineWidth()));
    }
    if (w.midLineWidth() != plain.midLineWidth()) {
      statement(v, QStringLiteral("setMidLineWidth(%1)").arg(w.midLineWidth()));
    }
  }

  void writeLabel(const QLabel& w, const QLabel& plain, const QString& v) {
    writeFrameShape(w, plain, v);
    if (w.textFormat() != plain.textFormat()) {
      statement(v, QStringLiteral("setTextFormat(%1)").arg(EnumValue(w.textFormat(), "Qt")));
    }
    if (w.wordWrap() != plain.wordWrap()) {
      statement(v, QStringLiteral("setWordWrap(%1)").arg(Bool(w.wordWrap())));
    }
    if (w.alignment() != plain.alignment()) {
      statement(v, QStringLiteral("setAlignment(%1)").arg(EnumValue(w.alignment(), "Qt")));
    }
    // Margin, indent, interaction, links and scaling are not emitted, so a label must keep their
    // defaults.
    if (w.indent() != plain.indent() || w.margin() != plain.margin() ||
        w.textInteractionFlags() != plain.textInteractionFlags() ||
        w.openExternalLinks() != plain.openExternalLinks() || w.hasScaledContents()) {
      Fail(QStringLiteral("label %1 sets a margin, an indent or text interaction")
               .arg(w.objectName()));
    }
    if (!w.pixmap().isNull()) {
      Fail(QStringLiteral("label %1 shows a picture").arg(w.objectName()));
    }
    if (!w.text().isEmpty()) {
      statement(v, QStringLiteral("setText(%1)").arg(StringValue(w.text())));
    }
  }

  void writeField(const QLineEdit& w, const QLineEdit& plain, const QString& v) {
    if (w.maxLength() != plain.maxLength()) {
      statement(v, QStringLiteral("setMaxLength(%1)").arg(w.maxLength()));
    }
    if (!w.text().isEmpty()) {
      statement(v, QStringLiteral("setText(%1)").arg(StringValue(w.text())));
    }
    // After setText the cursor sits at the end of the text, so a position is emitted only when it
    // is elsewhere, e.g. 0 for text of length 5.
    if (w.cursorPosition() != w.text().size()) {
      statement(v, QStringLiteral("setCursorPosition(%1)").arg(w.cursorPosition()));
    }
    if (w.isReadOnly()) {
      statement(v, QStringLiteral("setReadOnly(true)"));
    }
    if (w.alignment() != plain.alignment()) {
      statement(v, QStringLiteral("setAlignment(%1)").arg(EnumValue(w.alignment(), "Qt")));
    }
    if (w.hasFrame() != plain.hasFrame()) {
      statement(v, QStringLiteral("setFrame(%1)").arg(Bool(w.hasFrame())));
    }
    if (w.echoMode() != plain.echoMode()) {
      statement(v, QStringLiteral("setEchoMode(%1)").arg(EnumValue(w.echoMode(), "QLineEdit")));
    }
    if (!w.placeholderText().isEmpty()) {
      statement(v, QStringLiteral("setPlaceholderText(%1)").arg(StringValue(w.placeholderText())));
    }
  }

  void writeButton(const QPushButton& w, const QPushButton& plain, const QString& v) {
    if (!w.text().isEmpty()) {
      statement(v, QStringLiteral("setText(%1)").arg(StringValue(w.text())));
    }
    if (w.autoDefault() != plain.autoDefault()) {
      statement(v, QStringLiteral("setAutoDefault(%1)").arg(Bool(w.autoDefault())));
    }
    // An auto-default button becomes the default one while it holds the focus.
    const bool focusDefault = w.autoDefault() && w.window()->focusWidget() == &w;
    // A focused auto-default button reports itself as default. writeFocus gives it the focus
    // again, which makes it default in the floor too, so only other default buttons fail.
    if ((w.isDefault() && !focusDefault) || w.isFlat() || w.isCheckable()) {
      Fail(QStringLiteral("button %1 is a default, flat or checkable button").arg(w.objectName()));
    }
    if (!w.icon().isNull()) {
      statement(v,
                QStringLiteral("setIcon(FloorIcon(%1))").arg(StringValue(IconPicture(w.icon()))));
    }
    if (w.iconSize() != plain.iconSize()) {
      statement(v, QStringLiteral("setIconSize(QSize(%1, %2))")
                       .arg(w.iconSize().width())
                       .arg(w.iconSize().height()));
    }
  }

  void writeGroupBox(const QGroupBox& w, const QGroupBox& plain, const QString& v) {
    if (!w.title().isEmpty()) {
      statement(v, QStringLiteral("setTitle(%1)").arg(StringValue(w.title())));
    }
    if (w.isFlat() || w.isCheckable() || w.alignment() != plain.alignment()) {
      Fail(QStringLiteral("frame %1 is flat, checkable or aligned").arg(w.objectName()));
    }
  }

  void writeFrame(const QFrame& w, const QFrame& plain, const QString& v) {
    writeFrameShape(w, plain, v);
  }

  // The tab order among the widgets the tab key reaches, and the widget that
  // holds the focus when the window first shows.
  void writeFocus() {
    QStringList chain;
    // Goes once around the window's focus chain, keeping the written widgets that take tab focus.
    // Neighbours are paired, so a, b, c gives setTabOrder(a, b) and setTabOrder(b, c), and a
    // single widget gives no call.
    for (QWidget* w = window_.nextInFocusChain(); w != &window_; w = w->nextInFocusChain()) {
      if ((w->focusPolicy() & Qt::TabFocus) != 0 && variables_.contains(w)) {
        chain << variables_.value(w);
      }
    }
    if (chain.size() > 1) {
      statements_ << QString();
    }
    for (qsizetype i = 1; i < chain.size(); ++i) {
      statements_ << QStringLiteral("QWidget::setTabOrder(%1, %2);").arg(chain[i - 1], chain[i]);
    }
    // The focus is set last, once every widget exists.
    if (const QWidget* focus = window_.focusWidget(); focus != nullptr && focus != &window_) {
      statements_ << QString();
      statement(variables_.value(focus), QStringLiteral("setFocus(Qt::OtherFocusReason)"));
    }
  }

  // The window being written; its variable is always "window".
  const QWidget& window_;
  QStringList declarations_;
  QStringList statements_;
  QStringList includes_;
  // The variable of each widget written, used by writeChildren for parents and by writeFocus.
  QHash<const QWidget*, QString> variables_;
  // Every child variable handed out, for the suffix numbering in variableFor.
  QStringList taken_;
  // The setter key of each font or palette declared, mapped to its variable name.
  std::map<QString, QString> values_;
  // The last number used for each stem, so that "font" gives font1, font2, and so on.
  std::map<QString, int> counts_;
  std::map<QString, std::unique_ptr<QWidget>> plain_;
};

}  // namespace

// The body is built first because the includes are collected while writing it. Headers are named
// after the Qt classes used, and QFont, QPalette and QWidget are always added for the declarations
// and the window.
QString FloorSource(const QWidget& window, const QString& formName, const QString& functionName) {
  SourceWriter writer(window);
  const QString body = writer.functionBody();
  QStringList includes = writer.includes();
  includes << QStringLiteral("QFont") << QStringLiteral("QPalette") << QStringLiteral("QWidget");
  includes.removeDuplicates();
  includes.sort();
  QString source =
      QStringLiteral(
          "// The %1 window built by hand in plain Qt: the floor its opening is measured "
          "against.\n// Generated by floor_generator from the program's own window; do "
          "not edit, regenerate:\n//   <build>/bench/floor_generator bench/floors\n\n"
          "#include \"floors/floor_pictures.h\"\n#include \"floors/floors.h\"\n\n")
          .arg(formName);
  for (const QString& header : includes) {
    source += QStringLiteral("#include <%1>\n").arg(header);
  }
  source += QStringLiteral("\n// clang-format off\nQWidget* %1() {\n").arg(functionName);
  source += body;
  source += QStringLiteral("  return window;\n}\n// clang-format on\n");
  return source;
}
