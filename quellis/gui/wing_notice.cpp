#include "quellis/gui/wing_notice.h"

#include <QLabel>
#include <QVBoxLayout>

#include "common/ui/shown_text.h"
#include "quellis/gui/galerkin_app.h"
#include "quellis/gui/owned_window.h"
#include "quellis/solver/wing_summary.h"

namespace quellis {

WingNotice::WingNotice(QWidget* parent) : QWidget(parent) {
  wing_ = new QLabel(this);
  wing_->setObjectName(QStringLiteral("wing"));
  wing_->setWordWrap(true);
  out_of_date_ = new QLabel(
      ui::shown("Out of date: the main window's inputs have changed since this was computed. Calculate (or Enter "
                "in an input) there updates it."),
      this);
  out_of_date_->setObjectName(QStringLiteral("out_of_date"));
  out_of_date_->setWordWrap(true);
  out_of_date_->setStyleSheet(QStringLiteral("QLabel { background-color: #f59e0b; color: #111827; padding: 3px; }"));
  out_of_date_->hide();
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(2);
  layout->addWidget(out_of_date_);
  layout->addWidget(wing_);
}

void WingNotice::show_wing(const WingParameters& wing) {
  wing_->setText(QString::fromStdString(wing_summary(wing)));
  out_of_date_->hide();
}

void WingNotice::mark_out_of_date() { out_of_date_->show(); }

bool WingNotice::out_of_date() const { return !out_of_date_->isHidden(); }

QString WingNotice::wing_text() const { return wing_->text(); }

void follow_main_window(QWidget* window, WingNotice* notice, std::function<void(const WindowInputs&)> on_confirmed) {
  auto* app = qobject_cast<GalerkinApp*>(main_window_of(window));
  if (!app) return;
  QObject::connect(app, &GalerkinApp::inputs_edited, notice, &WingNotice::mark_out_of_date);
  QObject::connect(app, &GalerkinApp::inputs_confirmed, window,
                   [on_confirmed = std::move(on_confirmed)](const WindowInputs& inputs) { on_confirmed(inputs); });
}

}  // namespace quellis
