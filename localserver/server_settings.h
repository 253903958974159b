#pragma once
// What the server takes from data/settings.json (the file the client reads too): the access
// word, the procedure script name and the AES pass phrase. Never logged.

#include <string>

namespace localserver {

struct ServerSettings {
    std::string allowedkey;
    std::string procedure_script;
    std::string aes_key;

    // Reads the file; throws std::runtime_error naming the file and the field that is wrong.
    static ServerSettings Load(const std::string& path);
    // The procedure endpoint's path below the base address.
    std::string ProcedurePath() const { return "PHP/" + procedure_script + ".php"; }
};

}  // namespace localserver
