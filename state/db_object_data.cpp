/*
 * Passes this row's table data to the viewer's detail view.
 */
#include "state/db_object_data.h"

#include "state/db_editor_load_db.h"

void DBObjectData::OpenData() {
    DBEditor_LoadDB::Required().ShowData(data);
}
