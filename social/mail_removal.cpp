/*
 * Writes the form fields that name the mails to remove.
 */
#include "social/mail_removal.h"

#include <string>

namespace {

constexpr std::string_view kCountField = "AddFieldCount";
constexpr std::string_view kIndexField = "mailIndex_";
constexpr std::string_view kSaveField = "savedata_";

}  // namespace

// Appends after the fields already in the form. Two mails with CountField::Last give mailIndex_0,
// savedata_0, mailIndex_1, savedata_1, then AddFieldCount 2.
void MailRemoval::AddFields(platform::Form& form, const std::vector<MAIL>& mails, CountField count) {
    const auto addCount = [&] { form.push_back({std::string(kCountField), std::to_string(mails.size())}); };
    if (count == CountField::First) addCount();
    for (size_t i = 0; i < mails.size(); ++i) {
        form.push_back({std::string(kIndexField) + std::to_string(i), mails[i].mailIndex});
        form.push_back({std::string(kSaveField) + std::to_string(i), mails[i].SaveInfo});
    }
    if (count == CountField::Last) addCount();
}
