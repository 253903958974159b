/*
 * Copies the fields of one JSON object into a row, one key per field, the shared BaseScriptable
 * part first and then what the row type adds. Item, Pet and Cloth go through the Equip overload,
 * so a key added there reaches them too. Nested arrays are gathered in a local list that replaces
 * the row's own only when ReadObjects returns true. References to other rows stay plain text here,
 * and TableSorter resolves them later. No overload returns a status: an error stays with the
 * reader, so the caller must ask it before using the row.
 */
#include "state/table_row_reader.h"

#include "state/table_enums.h"

namespace {

// An enumeration value of a row, which must be one of the kEnumCount values a row may hold.
template <class E>
void ReadEnum(platform::JsonReader& in, const char* key, E& out) {
    // The limit follows from the field's own type E, so a call cannot pair a field with another
    // enumeration's limit.
    in.ReadEnum(key, out, kEnumCount<E>);
}

}  // namespace

// The keys must keep the dump's spelling, "Thumnail_index" included: a key respelled here would
// count as missing, and the field would keep its old value without an error.
void TableRowReader::Read(platform::JsonReader& in, BaseScriptable& row) {
    in.Read("IndexOfList", row.IndexOfList);
    in.Read("LocalizationTextKey", row.LocalizationTextKey);
    in.Read("etcValue", row.etcValue);
    in.Read("TableID", row.TableID);
    in.Read("objectName", row.objectName);
    in.Read("AES", row.AES);
    // Kept as a name only; for equipment, buffs, shop cards, achievements and enemies
    // TableSorter::Sort copies it to spt.
    in.Read("spt_Index", row.spt_Index);
    in.Read("Thumnail_index", row.Thumnail_index);
}

// An ability is a part of an equipment row and not a row itself, so it has no BaseScriptable part
// to read.
void TableRowReader::Read(platform::JsonReader& in, Ability& ability) {
    in.Read("isLock", ability.isLock);
    ReadEnum(in, "status", ability.status);
    ReadEnum(in, "operation", ability.operation);
    in.Read("value", ability.value);
    in.Read("Default_Status_Value", ability.Default_Status_Value);
    in.Read("Level_Per_Status", ability.Level_Per_Status);
    in.Read("isLevelLimit", ability.isLevelLimit);
    in.Read("Level_Max", ability.Level_Max);
    in.Read("UItext", ability.UItext);
}

void TableRowReader::Read(platform::JsonReader& in, Equip& row) {
    // The cast picks the base overload; passing the row uncast would pick this same overload again
    // and recurse without end.
    Read(in, static_cast<BaseScriptable&>(row));
    ReadEnum(in, "Tabletype", row.Tabletype);
    ReadEnum(in, "grade", row.grade);
    in.Read("IndexOfMat", row.IndexOfMat);
    in.Read("MaxLevel", row.MaxLevel);
    in.Read("Information", row.Information);
    in.Read("PlaySize", row.PlaySize);
    in.Read("GetableStage", row.GetableStage);
    in.Read("Getable", row.Getable);
    ReadEnum(in, "SoundTarget", row.SoundTarget);
    std::vector<Ability> abilities;
    // emplace_back gives a reference into the growing list. It is valid here because each element
    // is read completely before the next one is appended, which may move the storage.
    if (in.ReadObjects("List_ability", [&abilities](platform::JsonReader& element, size_t) {
            Read(element, abilities.emplace_back());
        })) {
        // Replaces the whole list, so abilities the row held before do not mix with those of the
        // dump.
        row.List_ability = std::move(abilities);
    }
    ReadEnum(in, "Enhance_PriceType", row.Enhance_PriceType);
    in.Read("Default_Price", row.Default_Price);
    in.Read("Level_Per_Price", row.Level_Per_Price);
}

void TableRowReader::Read(platform::JsonReader& in, Item& row) {
    Read(in, static_cast<Equip&>(row));
    // Separate from the base part's IndexOfList, which is the key TableSorter orders the rows by.
    in.Read("Index", row.Index);
}

void TableRowReader::Read(platform::JsonReader& in, Pet& row) {
    // Brings in the base and equipment keys, abilities included, before the pet's own.
    Read(in, static_cast<Equip&>(row));
    ReadEnum(in, "petType", row.petType);
    in.Read("ratio_Attack", row.ratio_Attack);
    in.Read("ratio_Rate", row.ratio_Rate);
    in.Read("ratio_Cri", row.ratio_Cri);
    in.Read("ratio_Crid", row.ratio_Crid);
}

void TableRowReader::Read(platform::JsonReader& in, Cloth& row) {
    Read(in, static_cast<Equip&>(row));
    in.Read("clothStringData", row.clothStringData);
}

void TableRowReader::Read(platform::JsonReader& in, Buff& row) {
    Read(in, static_cast<BaseScriptable&>(row));
    in.Read("remainTime_max", row.remainTime_max);
}

void TableRowReader::Read(platform::JsonReader& in, Enemy& row) {
    Read(in, static_cast<BaseScriptable&>(row));
    in.Read("playSize", row.playSize);
    ReadEnum(in, "enemyType", row.enemyType);
    in.Read("Index", row.Index);
    in.Read("IncountStage", row.IncountStage);
    // Matched by TableSorter against the name of an equipment row, not its TableID as the dungeon
    // drops are.
    in.Read("DropItem_index", row.DropItem_index);
}

void TableRowReader::Read(platform::JsonReader& in, Dungeon& row) {
    Read(in, static_cast<BaseScriptable&>(row));
    in.Read("TimeLimit", row.TimeLimit);
    in.Read("RequireStage", row.RequireStage);
    in.Read("RecommandStage", row.RecommandStage);
    in.Read("Sprite_Background_index", row.Sprite_Background_index);
    in.Read("Sprite_Enemy_index", row.Sprite_Enemy_index);
    in.Read("Sprite_Enemy_Thumnail_index", row.Sprite_Enemy_Thumnail_index);
    in.Read("PlaySize", row.PlaySize);
    in.Read("RequireDia", row.RequireDia);
    in.Read("GetMoneyIndex", row.GetMoneyIndex);
    in.Read("Dia", row.Dia);
    in.Read("Dia_per", row.Dia_per);
    in.Read("Soul", row.Soul);
    in.Read("Soul_per", row.Soul_per);
    // Both drop indexes hold the TableID of an equipment row; an empty one means no drop.
    in.Read("DropItem_01_index", row.DropItem_01_index);
    in.Read("DropItem_01_Chance", row.DropItem_01_Chance);
    in.Read("DropItem_02_index", row.DropItem_02_index);
    in.Read("DropItem_02_Chance", row.DropItem_02_Chance);
    in.Read("Information", row.Information);
}

void TableRowReader::Read(platform::JsonReader& in, ShopCard& row) {
    Read(in, static_cast<BaseScriptable&>(row));
    ReadEnum(in, "productID", row.productID);
    ReadEnum(in, "type", row.type);
    ReadEnum(in, "type_purchase", row.type_purchase);
    in.Read("puchase_dia_value", row.puchase_dia_value);
    ReadEnum(in, "PackagePrice", row.PackagePrice);
    in.Read("PackageSalesPrice", row.PackageSalesPrice);
    in.Read("Date_Start_posting", row.Date_Start_posting);
    in.Read("Date_End_posting", row.Date_End_posting);
    // These two do not affect the order TableSorter gives the cards, which comes from IndexOfList
    // alone.
    ReadEnum(in, "orderLayer", row.orderLayer);
    in.Read("orderLayerValue", row.orderLayerValue);
    in.Read("salePer", row.salePer);
    in.Read("isDisplay", row.isDisplay);
    in.Read("ShowBundleLevel", row.ShowBundleLevel);
    in.Read("SimpleExplanationLine_01", row.SimpleExplanationLine_01);
    in.Read("SimpleExplanationLine_02", row.SimpleExplanationLine_02);
    in.Read("SimpleExplanationLine_03", row.SimpleExplanationLine_03);
    in.Read("Gift_Dia", row.Gift_Dia);
    in.Read("Gift_Soul", row.Gift_Soul);
    in.Read("Gift_Potion", row.Gift_Potion);
    // A list of TableIDs; TableSorter turns each into one entry of GiftsList at the same position.
    in.Read("GiftsList_index", row.GiftsList_index);
}

// TableSorter::Sort calls BuildSheet on the row afterwards, so the row has to be filled completely
// before it is sorted.
void TableRowReader::Read(platform::JsonReader& in, Achievement& row) {
    Read(in, static_cast<BaseScriptable&>(row));
    ReadEnum(in, "type", row.type);
    in.Read("infomation", row.infomation);
    in.Read("value", row.value);
    in.Read("reward", row.reward);
    in.Read("sheet_Index_Max", row.sheet_Index_Max);
    in.Read("sheet_Section_StartPoint", row.sheet_Section_StartPoint);
    in.Read("sheet_Section_dist", row.sheet_Section_dist);
    ReadEnum(in, "sheet_PriceType", row.sheet_PriceType);
    in.Read("sheet_Default_Price", row.sheet_Default_Price);
    in.Read("sheet_IndexPer_Price", row.sheet_IndexPer_Price);
}

// One element of an attendance row's list; like an ability it carries no BaseScriptable part.
void TableRowReader::Read(platform::JsonReader& in, AttendItem& item) {
    in.Read("Index", item.Index);
    ReadEnum(in, "priceType", item.priceType);
    in.Read("GiftAction", item.GiftAction);
    in.Read("GiftInfomation", item.GiftInfomation);
}

void TableRowReader::Read(platform::JsonReader& in, AttendData& row) {
    Read(in, static_cast<BaseScriptable&>(row));
    in.Read("info", row.info);
    std::vector<AttendItem> days;
    // The days keep the order of the array, since each is appended as it is read and nothing here
    // sorts them.
    if (in.ReadObjects("list",
                       [&days](platform::JsonReader& element, size_t) { Read(element, days.emplace_back()); })) {
        row.list = std::move(days);
    }
}
