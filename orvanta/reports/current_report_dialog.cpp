#include "orvanta/reports/current_report_dialog.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

#include "orvanta/module_frame/module_window.h"
#include "orvanta/reports/current_report_export.h"
#include "orvanta/window_kit/managed_toplevel.h"
#include "orvanta/window_kit/styled_widgets.h"

namespace orvanta {

QWidget* open_current_report_dialog(ModuleWindow& window) {
  QWidget* dialog = managed_toplevel(&window, "Report trenutnog prikaza",
                                     {.geometry = "520x250", .minsize = QSize(520, 250), .modal = true});
  dialog->setObjectName("current_report_dialog");
  const Palette palette = _wm_colors(&window);
  auto* outer = new QVBoxLayout(dialog);
  outer->setContentsMargins(12, 12, 12, 12);
  QFrame* card = styled::panel(styled::colour(palette, "card"), styled::colour(palette, "blue"), dialog);
  outer->addWidget(card);

  auto* layout = new QVBoxLayout(card);
  layout->setContentsMargins(18, 18, 18, 18);
  layout->setSpacing(0);
  layout->addWidget(styled::label("Report trenutnog prikaza", styled::colour(palette, "text"), 13, true, card));
  layout->addSpacing(8);
  QLabel* description = styled::label(
      "Eksportuje trenutni proračunski prikaz. PDF uključuje naslov, naziv modula, tabelu ulaznih veličina, "
      "grafički prikaz i sekcije izveštaja.",
      styled::colour(palette, "subtext"), 9, false, card);
  description->setWordWrap(true);
  description->setFixedWidth(455);  // the wrap length
  layout->addWidget(description, 0, Qt::AlignLeft);
  layout->addSpacing(14 + 8);

  auto* buttons = new QHBoxLayout;
  buttons->setSpacing(8);
  auto* save_txt = new QPushButton("Sačuvaj TXT", card);
  auto* save_pdf = new QPushButton("Sačuvaj PDF", card);
  auto* close = new QPushButton("Zatvori", card);
  buttons->addWidget(save_txt);
  buttons->addWidget(save_pdf);
  buttons->addStretch(1);
  buttons->addWidget(close);
  layout->addLayout(buttons);
  layout->addStretch(1);

  QPointer<ModuleWindow> owner(&window);
  QObject::connect(save_txt, &QPushButton::clicked, dialog, [owner, dialog] {
    // A file that could not be written keeps the dialog open for another try.
    if (owner && export_current_report_txt(*owner, dialog) == ExportOutcome::Failed) return;
    dialog->close();
  });
  QObject::connect(save_pdf, &QPushButton::clicked, dialog, [owner, dialog] {
    if (owner) export_current_report_pdf(*owner, dialog);
    dialog->close();
  });
  QObject::connect(close, &QPushButton::clicked, dialog, &QWidget::close);
  dialog->show();
  return dialog;
}

}  // namespace orvanta
