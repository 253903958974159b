#pragma once
// The game's data tables as the server hands them out: one JSON object with one array per
// table name, read once from the dump file.

#include <map>
#include <string>
#include <vector>

namespace localserver {

class TableDump {
  public:
    // Reads the file; throws std::runtime_error when it is missing, not a JSON object, or
    // holds a member that is not an array.
    static TableDump Load(const std::string& path);

    // A JSON object of the named tables, in the order asked; names the dump lacks are left out.
    std::string Select(const std::vector<std::string>& names) const;

  private:
    std::map<std::string, std::string> tables_;  // name -> the table's array as JSON text
};

}  // namespace localserver
