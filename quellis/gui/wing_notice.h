#pragma once
// The lines a window beside the main window carries: which wing it shows and,
// once the main window's inputs have changed, that it shows the previous ones
// until it is computed again. The window follows the main window's signals.
#include <functional>

#include <QWidget>

#include "quellis/solver/parameter_fields.h"

class QLabel;

namespace quellis {

class WingNotice : public QWidget {
 public:
  explicit WingNotice(QWidget* parent);

  // The wing shown; the out-of-date line goes.
  void show_wing(const WingParameters& wing);
  void mark_out_of_date();
  bool out_of_date() const;
  QString wing_text() const;

 private:
  QLabel* wing_ = nullptr;
  QLabel* out_of_date_ = nullptr;
};

// Connects `window` to the main window that opened it (none in a window made
// on its own): every confirmed set of inputs goes to `on_confirmed`, every
// edit of the inputs marks the notice out of date.
void follow_main_window(QWidget* window, WingNotice* notice, std::function<void(const WindowInputs&)> on_confirmed);

}  // namespace quellis
