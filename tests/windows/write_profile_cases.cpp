// Writes each shared profile case as DIR/<name>.ini and lists them with
// their section, key and expected value in DIR/cases.txt (tab-separated).
#include <fstream>
#include <iostream>

#include "support/profile_cases.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: write_profile_cases DIR\n";
        return 2;
    }
    const std::string dir = argv[1];
    std::ofstream list(dir + "/cases.txt", std::ios::binary);
    for (const auto& c : testing_support::profileCases()) {
        std::ofstream(dir + "/" + c.name + ".ini", std::ios::binary) << c.file;
        list << c.name << '\t' << c.section << '\t' << c.key << '\n';
    }
    return list ? 0 : 1;
}
