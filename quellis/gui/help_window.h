#pragma once
// The notation and equations in a scrolled, read-only text.
#include <QWidget>

#include "quellis/gui/owned_window.h"

class QPlainTextEdit;

namespace quellis {

class HelpWindow : public OwnedWindow {
  Q_OBJECT

 public:
  explicit HelpWindow(QWidget* owner);
  QString text() const;

 private:
  QPlainTextEdit* text_ = nullptr;
};

}  // namespace quellis
