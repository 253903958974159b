#pragma once
// Fields every table row shares; the field names are the keys of the table dump.

#include <cstdint>
#include <optional>
#include <string>

struct BaseScriptable {
    virtual ~BaseScriptable() = default;

    int32_t IndexOfList = 0;
    std::string LocalizationTextKey;
    std::string etcValue;
    std::string TableID;
    std::string objectName;
    std::string AES;
    // Sprite name the registry resolves (an unknown name draws its placeholder); none means
    // the row shows no picture. Set after loading, never from the dump.
    std::optional<std::string> spt;
    std::string spt_Index;
    std::string Thumnail_index;

    // "[TableID]_objectName" with blanks and dots made safe; set by the loader.
    std::string name;
};
