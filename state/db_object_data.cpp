#include "state/db_object_data.h"

#include "state/db_editor_load_db.h"

void DBObjectData::OpenData() {
    if (DBEditor_LoadDB* viewer = DBEditor_LoadDB::i()) viewer->ShowData(data);
}
