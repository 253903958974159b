#pragma once
// One reward popup waiting in the queue: its title, icon and two lines, and the amount or name text
// it carries for callers (the popup does not show that one).

#include <string>

struct GetItemData {
    std::string name;
    std::string spt_index;
    std::string EquipName;
    std::string Line_01;
    std::string Line_02;

    friend bool operator==(const GetItemData&, const GetItemData&) = default;
};
