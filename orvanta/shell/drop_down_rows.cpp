#include "orvanta/shell/drop_down_rows.h"

#include <algorithm>

#include <QAbstractItemView>
#include <QComboBox>
#include <QEvent>
#include <QScreen>
#include <QWidget>

namespace orvanta {
namespace {

// Grows the popup, when it is shown, until its list holds every row, within the screen.
class EveryRow final : public QObject {
 public:
  explicit EveryRow(QComboBox* list) : QObject(list), list_(list) {}

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Show) grow(static_cast<QWidget*>(watched));
    return false;
  }

 private:
  void grow(QWidget* popup) const {
    QAbstractItemView* view = list_->view();
    int rows_height = 0;
    for (int row = 0; row < list_->count(); ++row) rows_height += view->sizeHintForRow(row);
    const int missing = rows_height - view->viewport()->height();
    if (missing <= 0) return;
    QRect at = popup->geometry();
    at.setHeight(at.height() + missing);
    const QRect area = popup->screen()->availableGeometry();
    if (at.height() > area.height()) return;  // the screen is too short: the list scrolls
    if (at.bottom() > area.bottom()) at.moveBottom(area.bottom());
    popup->setGeometry(at);
  }

  QComboBox* list_;
};

}  // namespace

void show_every_row(QComboBox* list) {
  list->setMaxVisibleItems(std::max(list->maxVisibleItems(), 30));
  // The popup's window exists once the list has its view.
  list->view()->window()->installEventFilter(new EveryRow(list));
}

}  // namespace orvanta
