// idlethrow: the game's front ends (desktop window and headless runner).

#include <cstdio>
#include <cstring>

namespace {

void PrintHelp() {
    std::puts(
        "usage: idlethrow [options]\n"
        "  --help       this text\n"
        "  --version    the game's version");
}

}  // namespace

int main(int argc, char** argv) {
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--help") == 0) {
            PrintHelp();
            return 0;
        }
        if (std::strcmp(argv[i], "--version") == 0) {
            std::printf("idlethrow %s\n", IDLETHROW_VERSION);
            return 0;
        }
        std::fprintf(stderr, "idlethrow: unknown option %s (see --help)\n", argv[i]);
        return 2;
    }
    PrintHelp();
    return 0;
}
