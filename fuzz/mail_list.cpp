// The mailbox list the server sends, read into the mailbox and its rows.

#include "fuzz/fuzz_input.h"
#include "fuzz/quiet_scene.h"
#include "shell/sprite_loader.h"
#include "social/mailbox.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static QuietScene world;
    // The rows show the icons of their gifts.
    [[maybe_unused]] static SpriteLoader* sprites = SpriteLoader::Create(world.canvas);
    static Mailbox* mailbox = Mailbox::Create(world.canvas);
    const platform::HttpReply reply{.ok = true, .status = 200, .body = std::string(InputText(data, size))};
    (void)mailbox->ReadMailList(reply, size % 2 == 0);
    return 0;
}
