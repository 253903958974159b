#pragma once
// The "application/x-www-form-urlencoded" body of a form post.

#include <string>
#include <string_view>

#include "platform/http_client.h"

namespace platform {

// Percent-encodes every byte except the unreserved characters A-Z a-z 0-9 - . _ ~, so Base64's
// "+", "/" and "=" and blanks (as "%20") survive every form decoder.
std::string PercentEncode(std::string_view text);

// "name=value" pairs joined by "&", in the form's order, names and values percent-encoded.
std::string EncodeForm(const Form& form);
// The same text written into `out`, whose buffer is kept for the next form.
void EncodeForm(const Form& form, std::string& out);

}  // namespace platform
