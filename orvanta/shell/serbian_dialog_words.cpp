#include "orvanta/shell/serbian_dialog_words.h"

namespace orvanta {

ui::DialogWords serbian_dialog_words() {
  ui::DialogWords words;
  words.look_in = QStringLiteral("Folder:");
  words.file_name = QStringLiteral("Ime fajla:");
  words.file_type = QStringLiteral("Tip fajla:");
  words.save = QStringLiteral("&Sačuvaj");
  words.cancel = QStringLiteral("Otkaži");
  words.ok = QStringLiteral("U redu");
  words.yes = QStringLiteral("&Da");
  words.no = QStringLiteral("&Ne");
  words.replace_title = QStringLiteral("Sačuvaj");
  words.replace_question = QStringLiteral("Fajl %1 već postoji.\nDa li želiš da ga zameniš?");
  return words;
}

}  // namespace orvanta
