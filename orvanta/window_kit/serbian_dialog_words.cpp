/*
 * Returns a fresh ui::DialogWords on each call, filled with the Serbian texts of the open and save
 * dialogs, the replace question and the figure-saving messages.
 */
#include "orvanta/window_kit/serbian_dialog_words.h"

namespace orvanta {

ui::DialogWords serbian_dialog_words() {
  ui::DialogWords words;
  words.look_in = QStringLiteral("Folder:");
  words.file_name = QStringLiteral("Ime fajla:");
  words.file_type = QStringLiteral("Tip fajla:");
  // An ampersand before a letter makes that letter the button's Alt shortcut; Otkaži and U redu
  // have none.
  words.save = QStringLiteral("&Sačuvaj");
  words.open = QStringLiteral("&Otvori");
  words.cancel = QStringLiteral("Otkaži");
  words.ok = QStringLiteral("U redu");
  words.yes = QStringLiteral("&Da");
  words.no = QStringLiteral("&Ne");
  words.replace_title = QStringLiteral("Sačuvaj");
  // %1 is left for a later QString::arg substitution, and the \n breaks the text onto a second
  // line.
  words.replace_question = QStringLiteral("Fajl %1 već postoji.\nDa li želiš da ga zameniš?");
  words.save_figure = QStringLiteral("Sačuvaj grafik");
  words.png_filter = QStringLiteral("PNG slika (*.png)");
  words.figure_saved_title = QStringLiteral("Snimanje grafa");
  words.figure_saved = QStringLiteral("Graf je uspešno sačuvan:\n%1");
  words.save_failed = QStringLiteral("Greška pri snimanju");
  words.file_language = files::Language::Serbian;
  return words;
}

}  // namespace orvanta
