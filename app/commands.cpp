#include "app/commands.h"

#include <cstdio>
#include <vector>

namespace app {

std::string HelpText() {
    return "Usage: didactics [COMMAND [OPTIONS]]\n"
           "\n"
           "A teaching tool about how rough surfaces send light back in different\n"
           "directions. Without a command it opens the \"Didactics Menu\" window.\n"
           "\n"
           "Commands:\n"
           "  figure TOOL [OPTIONS] --output FILE\n"
           "        Draws the picture of a tool (geometric, view, plot or hdr) into a PNG\n"
           "        or JPEG file (by its extension), with no display needed.\n"
           "  hdr-data [OPTIONS] --output FOLDER\n"
           "        Computes directional-reflectance data sets into a folder that the\n"
           "        HDR Directivity tool opens.\n"
           "\n"
           "Options:\n"
           "  -h, --help     Shows this text and ends.\n"
           "      --version  Shows the version and ends.\n"
           "\n"
           "'didactics figure --help' and 'didactics hdr-data --help' list the options\n"
           "of each command. Exit status: 0 done, 1 failed, 2 wrong options.\n";
}

int RunCommand(int argc, char** argv) {
    std::vector<std::string> words(argv + 1, argv + argc);
    const std::string& first = words.front();
    if (first == "--help" || first == "-h") {
        std::fputs(HelpText().c_str(), stdout);
        return 0;
    }
    if (first == "--version") {
        std::printf("didactics %s\n", DIDACTICS_VERSION);
        return 0;
    }
    const std::span<const std::string> rest(words.begin() + 1, words.end());
    if (first == "figure") return RunFigure(argc, argv, rest);
    if (first == "hdr-data") return RunHdrData(rest);
    std::fprintf(stderr, "didactics: unknown %s '%s' (see didactics --help)\n",
                 first.starts_with("-") ? "option" : "command", first.c_str());
    return kExitUsage;
}

}  // namespace app
