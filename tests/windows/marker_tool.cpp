// A stand-in for the system information tool: leaves "<own path>.started".
#include <windows.h>

#include <fstream>
#include <string>

int main() {
    char path[MAX_PATH * 4];
    DWORD n = GetModuleFileNameA(nullptr, path, sizeof path);
    std::ofstream(std::string(path, n) + ".started") << "started\n";
    return 0;
}
