#include "ui/clickable_label.h"

#include <QMouseEvent>

#include <utility>

ClickableLabel::ClickableLabel(QWidget* parent) : QLabel(parent) {
  setTextFormat(Qt::PlainText);
  setAttribute(Qt::WA_Hover);
  setMouseTracking(true);
}

void ClickableLabel::mousePressEvent(QMouseEvent* event) {
  event->accept();
  inDoubleClick_ = false;
}

void ClickableLabel::mouseReleaseEvent(QMouseEvent* event) {
  event->accept();
  if (event->button() != Qt::LeftButton) {
    return;
  }
  // The second press of a double click arrives as the double click itself;
  // its release is no click of its own.
  if (std::exchange(inDoubleClick_, false)) {
    return;
  }
  if (rect().contains(event->position().toPoint())) {
    emit clicked();
  }
}

void ClickableLabel::mouseDoubleClickEvent(QMouseEvent* event) {
  event->accept();
  if (event->button() == Qt::LeftButton) {
    inDoubleClick_ = true;
    emit doubleClicked();
  }
}

void ClickableLabel::mouseMoveEvent(QMouseEvent* event) {
  QLabel::mouseMoveEvent(event);
  emit mouseMoved();
}

void ClickableLabel::enterEvent(QEnterEvent* event) {
  QLabel::enterEvent(event);
  emit mouseMoved();
}
