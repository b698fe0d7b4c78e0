// Prints one value of a settings file as the system reads it
// (GetPrivateProfileStringA), for the real-window test under Wine:
//   profile_value FILE SECTION KEY
#include <windows.h>

#include <cstdio>

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fputs("usage: profile_value FILE SECTION KEY\n", stderr);
        return 2;
    }
    char value[4096];
    const DWORD n =
        GetPrivateProfileStringA(argv[2], argv[3], "<missing>", value, sizeof value, argv[1]);
    std::fwrite(value, 1, n, stdout);
    return 0;
}
