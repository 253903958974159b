/*
 * Loads the support addresses, checks their form and builds the feedback mail's link. Load fetches
 * the resource text and gives it to FromText, which parses it and refuses the whole set if one
 * filled-in address has the wrong form. Load turns each such failure into a log entry and an empty
 * SupportLinks, so its callers see empty strings and never an error.
 */
#include "startup/support_links.h"

#include <algorithm>

#include "engine/log.h"
#include "engine/resources.h"
#include "platform/form_encoding.h"
#include "platform/json.h"
#include "platform/json_reader.h"

namespace {

constexpr std::string_view kSubject = "[Zandrel]Feedback";
constexpr std::string_view kBodyHead = "\n\n\n\n\n\n--- Do Not Delete ---\nDate : ";
constexpr std::string_view kBodyGame = "\nGame : zandrel\nVersion : ";
constexpr std::string_view kBodyPlayer = "\nPlayerID : ";
constexpr std::string_view kBodyModel = "\nDevice Model : ";
constexpr std::string_view kBodyOs = "\nDevice OS : ";
constexpr std::string_view kBodyTail = "\n-------------------------";
constexpr std::string_view kWebScheme = "https://";
// Neither this set nor the domain's holds '?', '&' or '=', which would divide a mailto link;
// MailtoUrl inserts the addresses without encoding them.
constexpr std::string_view kMailNameSigns = "._%+-";
constexpr std::string_view kDomainSigns = ".-";
// What may follow the web scheme: the unreserved and reserved signs of a link, nothing that could
// end it or start another (no blanks, quotes or control characters).
constexpr std::string_view kLinkSigns = "-._~:/?#[]@!$&'()*+,;=%";

// Plain range tests do not depend on the locale and accept negative char values, which
// std::isalnum does not.
bool IsAsciiAlnum(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
}

bool AllOf(std::string_view text, std::string_view signs) {
    return !text.empty() && std::all_of(text.begin(), text.end(), [signs](char c) {
        return IsAsciiAlnum(c) || signs.find(c) != std::string_view::npos;
    });
}

bool IsMailAddress(std::string_view text) {
    const size_t at = text.find('@');
    if (at == std::string_view::npos) return false;
    const std::string_view domain = text.substr(at + 1);
    return AllOf(text.substr(0, at), kMailNameSigns) && AllOf(domain, kDomainSigns) &&
           domain.find('.') != std::string_view::npos;
}

bool IsWebLink(std::string_view text) {
    return text.starts_with(kWebScheme) && AllOf(text.substr(kWebScheme.size()), kLinkSigns);
}

}  // namespace

platform::Result<SupportLinks> SupportLinks::FromText(std::string_view text) {
    auto json = platform::ParseJson(text);
    if (!json) return platform::Fail("settings: " + json.Error());
    SupportLinks links;
    platform::JsonReader reader(json.Value(), "settings");
    reader.Read("support_mail", links.supportMail)
        .Read("developer_mail", links.developerMail)
        .Read("more_games_link", links.moreGamesLink);
    if (!reader.Ok()) return platform::Fail(reader.Error());
    // An empty address passes, because a field the text leaves out stays empty.
    for (const auto& [name, mail] :
         {std::pair{"support_mail", &links.supportMail}, std::pair{"developer_mail", &links.developerMail}}) {
        if (!mail->empty() && !IsMailAddress(*mail))
            return platform::Fail(std::string("settings: field ") + name + ": not a mail address");
    }
    if (!links.moreGamesLink.empty() && !IsWebLink(links.moreGamesLink))
        return platform::Fail("settings: field more_games_link: not an https:// link");
    return links;
}

SupportLinks SupportLinks::Load() {
    const auto text = engine::Resources::LoadText(kResourceName);
    // A missing resource becomes a failed result like a bad text, so both take the same path
    // below.
    auto links = text ? FromText(*text) : platform::Fail("no " + std::string(kResourceName));
    if (links) return std::move(links).Value();
    engine::Log::Error("support links: " + links.Error());
    return {};
}

std::string SupportLinks::MailtoUrl(const MailFacts& facts) const {
    std::string body(kBodyHead);
    body.append(facts.date)
        .append(kBodyGame)
        .append(facts.version)
        .append(kBodyPlayer)
        .append(facts.playerId);
    body.append(kBodyModel)
        .append(facts.deviceModel)
        .append(kBodyOs)
        .append(facts.deviceOs)
        .append(kBodyTail);
    // The body is encoded as a whole after it is assembled, so line breaks and any '&' within the
    // facts cannot cut the link short.
    return "mailto:" + supportMail + "?subject=" + platform::PercentEncode(kSubject) +
           "&cc=" + developerMail + "&body=" + platform::PercentEncode(body);
}
