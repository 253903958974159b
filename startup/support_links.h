#pragma once
// The settings panel's fixed addresses, from data/settings.json: the support mail, the developer's
// copy of it and the link to the maker's other games; and the support mail's "mailto:" link.

#include <string>
#include <string_view>

#include "platform/result.h"

struct SupportLinks {
    static constexpr std::string_view kResourceName = "settings.json";

    std::string supportMail;
    std::string developerMail;
    std::string moreGamesLink;

    // The addresses of a settings text; one it does not hold stays empty. Fails on a mail address
    // that is not a plain "name@domain" or a link that is not an "https://" address, so nothing but
    // such an address can reach the desktop's opener.
    static platform::Result<SupportLinks> FromText(std::string_view text);
    // The addresses of the game's settings file; all empty (logged) when they do not read.
    static SupportLinks Load();

    // What the support mail's body tells about the player and the device.
    struct MailFacts {
        std::string date;     // the server clock in the invariant date-and-time text
        std::string version;  // "{projectVersion}/{BundleVersionCode}"
        std::string playerId;
        std::string deviceModel;
        std::string deviceOs;
    };
    // "mailto:{support}?subject={subject}&cc={developer}&body={body}", subject and body
    // percent-encoded (blanks as "%20").
    std::string MailtoUrl(const MailFacts& facts) const;
};
