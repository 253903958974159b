/*
 * Writes a key's current text into its label, if there is one.
 */
#include "shell/language_set.h"

#include "shell/localization.h"

void LanguageSet::SetText() const {
    if (txt) txt->text = Localization::GetText(key);
}
