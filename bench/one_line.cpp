// A C++ program that only prints one line: what korvessan-roll's start-up
// is measured against (startup_bench.sh).
#include <cstdio>
#include <string>

int main() {
    const std::string line = "11 07 05 02 01 \n";
    return std::fwrite(line.data(), 1, line.size(), stdout) == line.size() ? 0 : 1;
}
