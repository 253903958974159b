/*
 * Caches one looked-up text together with its language; the empty language_ forces the first
 * lookup, and a later language change replaces the text behind the returned reference.
 */
#include "combat/effects/localized_label.h"

#include "shell/localization.h"

const std::string& LocalizedLabel::Text() {
    if (language_.empty() || language_ != Localization::language()) {
        language_ = Localization::language();
        text_ = Localization::GetText(key_);
    }
    return text_;
}
