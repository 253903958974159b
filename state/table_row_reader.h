#pragma once
// Maps one element of a table dump array onto a row by field name. Keys no field names are
// ignored; a missing key keeps the new row's value; a wrong type or an enumeration value out of
// range stops the reader with an error naming the field.

#include "platform/json_reader.h"
#include "state/achievement.h"
#include "state/attend_data.h"
#include "state/buff.h"
#include "state/cloth.h"
#include "state/dungeon.h"
#include "state/enemy.h"
#include "state/item.h"
#include "state/pet.h"
#include "state/shop_card.h"

class TableRowReader {
  public:
    static void Read(platform::JsonReader& in, BaseScriptable& row);
    static void Read(platform::JsonReader& in, Equip& row);
    static void Read(platform::JsonReader& in, Item& row);
    static void Read(platform::JsonReader& in, Pet& row);
    static void Read(platform::JsonReader& in, Cloth& row);
    static void Read(platform::JsonReader& in, Buff& row);
    static void Read(platform::JsonReader& in, Enemy& row);
    static void Read(platform::JsonReader& in, Dungeon& row);
    static void Read(platform::JsonReader& in, ShopCard& row);
    static void Read(platform::JsonReader& in, Achievement& row);
    static void Read(platform::JsonReader& in, AttendData& row);

  private:
    static void Read(platform::JsonReader& in, Ability& ability);
    static void Read(platform::JsonReader& in, AttendItem& item);
};
