#pragma once
// Maps one element of a table dump array onto a row by field name. Keys no field names are
// ignored; a missing key keeps the new row's value; a wrong type or an enumeration value out of
// range stops the reader with an error naming the field.

#include "state/achievement.h"
#include "state/attend_data.h"
#include "state/buff.h"
#include "state/cloth.h"
#include "state/dungeon.h"
#include "state/enemy.h"
#include "state/item.h"
#include "state/json_field_reader.h"
#include "state/pet.h"
#include "state/shop_card.h"

class TableRowReader {
  public:
    static void Read(JsonFieldReader& in, BaseScriptable& row);
    static void Read(JsonFieldReader& in, Equip& row);
    static void Read(JsonFieldReader& in, Item& row);
    static void Read(JsonFieldReader& in, Pet& row);
    static void Read(JsonFieldReader& in, Cloth& row);
    static void Read(JsonFieldReader& in, Buff& row);
    static void Read(JsonFieldReader& in, Enemy& row);
    static void Read(JsonFieldReader& in, Dungeon& row);
    static void Read(JsonFieldReader& in, ShopCard& row);
    static void Read(JsonFieldReader& in, Achievement& row);
    static void Read(JsonFieldReader& in, AttendData& row);

  private:
    static void Read(JsonFieldReader& in, Ability& ability);
    static void Read(JsonFieldReader& in, AttendItem& item);
};
