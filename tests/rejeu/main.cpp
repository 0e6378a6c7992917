// SPDX-License-Identifier: GPL-3.0-or-later
// solvane-rejeu [SCRIPT]: replays SCRIPT (or the standard input) and prints the trace.
#include <fstream>
#include <iostream>
#include <string>

#include <sys/stat.h>

#include "rejeu.h"

int main(int argc, char** argv)
{
    if (argc > 2 || (argc == 2 && (std::string(argv[1]) == "-h" || std::string(argv[1]) == "--help"))) {
        std::cerr << "usage: solvane-rejeu [SCRIPT]   (the standard input when SCRIPT is absent or -)\n";
        return argc > 2 ? 2 : 0;
    }
    if (argc == 2 && std::string(argv[1]) != "-") {
        // A directory opens as a file would and reads as an empty script.
        struct stat etat;
        if (::stat(argv[1], &etat) == 0 && S_ISDIR(etat.st_mode)) {
            std::cerr << "solvane-rejeu: " << argv[1] << " is a directory, not a script\n";
            return 2;
        }
        std::ifstream f(argv[1], std::ios::binary);
        if (!f) {
            std::cerr << "solvane-rejeu: cannot read " << argv[1] << "\n";
            return 2;
        }
        return rejouer(f, std::cout, std::cerr);
    }
    return rejouer(std::cin, std::cout, std::cerr);
}
