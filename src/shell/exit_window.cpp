/*
 * Builds the exit window from two control tables: the seen credits, links and Yes/No labels, and
 * the buttons and frames placed beyond the right edge. The constructor wires clicks to web or mail
 * links, the About message, ending the program, or returning to the main menu through the
 * navigator. The handle label in the Text Based frame turns blue on its mouseMoved signal. An
 * event filter on the frame turns it white again when a move lands on the frame's own ground.
 */
#include "shell/exit_window.h"

#include "platform/link_opener.h"
#include "platform/message.h"
#include "ui/clickable_label.h"
#include "ui/control_builder.h"
#include "ui/credits.h"
#include "ui/design_font.h"
#include "ui/form_names.h"
#include "ui/navigator.h"

#include <QEvent>
#include <QFont>
#include <QGroupBox>
#include <QMouseEvent>
#include <QPalette>
#include <QPushButton>
#include <QUrl>

namespace {

// Twips: left, top, width, height within the client area (3570 x 4155), or
// within the frame that holds the control.
// clang-format off
constexpr ControlRow kSeenControls[] = {
    {"Label101", ControlKind::Label, "Star Trek Elite Force Zorvandel 1.0", "Star Trek Elite Force Zorvandel 1.0", 120, 120, 3375, 255, kArial12Bold, kBlack},
    {"Label100", ControlKind::Label, Credits::kCreditLine, "Hit letter to mail", 120, 480, 2655, 495, kArial975Bold, kBlack},
    {"Image100", ControlKind::Picture, "letter", "Mail Me", 2880, 480, 480, 480},
    {"Line1", ControlKind::Line, nullptr, nullptr, 120, 1080, 3240, 15},
    {"Label201", ControlKind::Label, "Links:", "Links", 120, 1200, 3375, 255, kArial12Bold, kDarkBlue},
    {"Label200", ControlKind::Label, Credits::kWebsiteName, Credits::kWebsiteToolTip, 120, 1500, 3375, 255, kArial12Bold, kWhite},
    {"Label202", ControlKind::Label, "Some Of My Maps:", "Some of my maps i made.. the're not that special, but it was fun making them :-)", 120, 1900, 3375, 255, kArial12Bold, kDarkBlue},
    {"Label2", ControlKind::Label, Credits::kFirstMapName, "Download this map", 120, 2200, 3375, 255, kArial12Bold, kWhite},
    {"Label3", ControlKind::Label, Credits::kSecondMapName, "Download this map", 120, 2500, 3375, 255, kArial12Bold, kWhite},
    {"Label4", ControlKind::Label, "Are you sure you want to quit this program?", "Exit Yes/No?", 120, 3000, 3375, 600, kArial12Bold, kWhite},
    {"Label102", ControlKind::Label, "Yes", "Yes", 120, 3720, 615, 375, kArial1425Bold, kWhite},
    {"Label103", ControlKind::Label, "No", "No", 3050, 3720, 615, 375, kArial1425Bold, kWhite},
};

// Beyond the right edge, seen only when the window is widened. The two
// buttons take the focus in tab order.
constexpr ControlRow kOutsideControls[] = {
    {"Command2", ControlKind::Button, Credits::kSecondAuthorInvitation, nullptr, 5000, 0, 2130, 330, kSansSerif975Bold, kDefaultColour, kDefaultColour, 8},
    {"Frame1", ControlKind::Frame, "Button Based", nullptr, 5000, 0, 2400, 1080, kDefaultFont, kDefaultColour, kDefaultColour, 6},
    {"Command1", ControlKind::Button, "Mail The Author", nullptr, 165, 270, 2130, 330, kSansSerif975Bold, kDefaultColour, kDefaultColour, 7, "Frame1"},
    {"Frame2", ControlKind::Frame, "Text Based", nullptr, 8000, 0, 1830, 1080, kDefaultFont, kDefaultColour, kDefaultColour, 4},
    {"Label1", ControlKind::Label, Credits::kSecondAuthorHandle, nullptr, 150, 405, 1545, 300, kSansSerif12Bold, kWhite, kDefaultColour, 5, "Frame2"},
};
// clang-format on

inline const QString kAboutTitle = QStringLiteral("About");
// The About message begins with the same text as the maps heading's tooltip.
inline const QString kMapsNoteText = QStringLiteral(
    "Some of my maps i made.. the're not that special, but it was fun making them :-)");

QUrl WebAddress(const char* address) {
  return QUrl(QString::fromUtf8(address));
}

}  // namespace

// The client size 3570 x 4155 is in twips, the same unit as the control tables.
ExitWindow::ExitWindow(Navigator& navigator)
    : FormWindow(FormName::kExitWindow, QStringLiteral("Exit Program"), QSize(3570, 4155),
                 WindowBorder::Sizable),
      navigator_(navigator) {
  // The window's own font, Arial 9.75 pt bold, is what the frames show.
  setFont(DesignFont(kArial975Bold, font()));

  // Command1 and Label1 name their frames in the table, so they are placed inside Frame1 and
  // Frame2.
  const BuiltControls controls = BuildControls(*this, {kSeenControls, kOutsideControls});
  // "Visit Vantrel" and the "Button Based" frame share their top left corner;
  // the button stays above the frame so that it takes the clicks it shows.
  controls.button(QStringLiteral("Command2"))->raise();
  handleLabel_ = controls.label(QStringLiteral("Label1"));
  handleLabel_->setCursor(Qt::UpArrowCursor);
  textBasedFrame_ = controls.frame(QStringLiteral("Frame2"));
  // Mouse tracking makes the frame get moves with no button pressed, so the filter sees the
  // pointer passing.
  textBasedFrame_->setMouseTracking(true);
  textBasedFrame_->installEventFilter(this);

  // The address is captured by value because the click handler outlives this lambda and the
  // constructor.
  const auto openOnClick = [this, &controls](const char* name, QUrl address) {
    controls.onClick(name, this, [address] { OpenLink(address); });
  };
  const auto authorMail = QString::fromUtf8(Credits::kAuthorMailAddress);
  // The author's link passes the same address twice, while Command1's link pairs the second
  // author's handle with that author's mail address.
  openOnClick("Image100", MailLink(authorMail, authorMail));
  openOnClick("Label200", WebAddress(Credits::kWebsiteIndexAddress));
  openOnClick("Label2", WebAddress(Credits::kFirstMapAddress));
  openOnClick("Label3", WebAddress(Credits::kSecondMapAddress));
  openOnClick("Label1", WebAddress(Credits::kSecondAuthorHomePage));
  openOnClick("Command2", WebAddress(Credits::kWebsiteIndexAddress));
  openOnClick("Command1", MailLink(QString::fromUtf8(Credits::kSecondAuthorHandle),
                                   QString::fromUtf8(Credits::kSecondAuthorMailAddress)));

  // Clicking the maps heading shows the About message rather than opening a link.
  controls.onClick("Label202", this, [this] { showAbout(); });
  controls.onClick("Label102", this, [this] { endProgram(); });
  controls.onClick("Label103", this, [this] { backToMain(); });
  connect(handleLabel_, &ClickableLabel::mouseMoved, this, [this] { setHandleColour(kBlue); });
}

// Closing by the title bar acts as No: it returns to the main menu instead of ending the program.
void ExitWindow::closeFromTitleBar() {
  backToMain();
}

bool ExitWindow::eventFilter(QObject* watched, QEvent* event) {
  if (watched == textBasedFrame_ && event->type() == QEvent::MouseMove) {
    // A move over the handle reaches the frame too once the label has passed
    // it on; only the frame's own ground turns the handle white again.
    const auto* move = static_cast<QMouseEvent*>(event);
    // The position is local to the frame, and Label1 is its only child, so only a spot with no
    // label under it resets the colour.
    if (textBasedFrame_->childAt(move->position().toPoint()) == nullptr) {
      setHandleColour(kWhite);
    }
  }
  // The filter never swallows the event itself; the result is FormWindow's own answer.
  return FormWindow::eventFilter(watched, event);
}

void ExitWindow::backToMain() {
  navigator_.closeAndSwitchWindow(FormName::kMainMenu);
}

void ExitWindow::endProgram() {
  navigator_.endProgram();
}

void ExitWindow::showAbout() {
  // The maps note and the about line are joined by one space.
  ShowMessage(kAboutTitle, kMapsNoteText + u' ' + QString::fromUtf8(Credits::kAboutLine));
}

void ExitWindow::setHandleColour(QRgb colour) {
  // Only WindowText changes in a copy of the label's palette, so its other roles stay as they
  // were; the colour is read with its alpha channel.
  QPalette palette = handleLabel_->palette();
  palette.setColor(QPalette::WindowText, QColor::fromRgba(colour));
  handleLabel_->setPalette(palette);
}
