#pragma once

#include "ui/control_names.h"
#include "ui/control_table.h"

#include <QHash>
#include <QString>

#include <functional>
#include <initializer_list>
#include <span>

class ClickableLabel;
class QGroupBox;
class QLineEdit;
class QObject;
class QPushButton;
class QWidget;

// The widgets made from a window's control tables, found by control name.
// Windows look their controls up once, when they are built; names checked
// against the tables at build time (control_names.h) always find their control.
class BuiltControls {
 public:
  QWidget* widget(ControlName name) const;
  ClickableLabel* label(LabelName name) const;
  QLineEdit* field(FieldName name) const;
  QPushButton* button(ButtonName name) const;

  QWidget* widget(const QString& name) const;
  ClickableLabel* label(const QString& name) const;
  QLineEdit* field(const QString& name) const;
  QPushButton* button(const QString& name) const;
  QGroupBox* frame(const QString& name) const;

  void add(const QString& name, QWidget* widget);

  // Runs handler, in context, on a click of the label or button of that name.
  void onClick(const char* name, const QObject* context, std::function<void()> handler) const;
  void onClick(LabelName name, const QObject* context, std::function<void()> handler) const;
  void onClick(ButtonName name, const QObject* context, std::function<void()> handler) const;
  // Runs handler, in context, on a double click of the label or picture of that name.
  void onDoubleClick(const char* name, const QObject* context, std::function<void()> handler) const;

 private:
  QHash<QString, QWidget*> byName_;
};

// Makes one widget a row, each named after its control, placed and styled as
// the row says. Controls with a tab index take the keyboard focus in that order,
// and the lowest one holds the focus when the window first shows.
BuiltControls BuildControls(QWidget& window, std::span<const std::span<const ControlRow>> tables);
BuiltControls BuildControls(QWidget& window,
                            std::initializer_list<std::span<const ControlRow>> tables);
template <std::size_t N>
BuiltControls BuildControls(QWidget& window, const ControlTables<N>& tables) {
  return BuildControls(window, tables.tables());
}

// Slot fields and key fields hold texts of any length.
void AllowAnyTextLength(QLineEdit& field);
