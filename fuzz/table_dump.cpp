// The server's table dump, read into plain row sets.

#include "fuzz/fuzz_input.h"
#include "state/table_loader.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    ItemTableRows items;
    ETCTableRows etc;
    DungeonTableRows dungeons;
    std::vector<AttendData> attendance;
    (void)TableLoader::LoadDumpText(InputText(data, size), {items, etc, dungeons, attendance});
    return 0;
}
