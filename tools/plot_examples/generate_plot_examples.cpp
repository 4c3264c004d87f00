// Writes the Plot Editor's four example measurements into a folder:
//   generate_plot_examples <folder>
// The committed files in plot/examples/ are this program's output; a test
// checks that regenerating reproduces them byte for byte.
#include <cstdio>
#include <fstream>
#include <iostream>

#include "tools/plot_examples/sky_model.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: generate_plot_examples <folder>\n";
        return 2;
    }
    for (int i = 0; i < sky_examples::kExampleCount; ++i) {
        const std::string path = std::string(argv[1]) + "/" + sky_examples::ExampleFileName(i);
        std::ofstream file(path, std::ios::binary);
        const std::string text = sky_examples::ExampleText(i);
        file.write(text.data(), static_cast<std::streamsize>(text.size()));
        if (!file.flush()) {
            std::cerr << "cannot write " << path << "\n";
            return 1;
        }
    }
    return 0;
}
