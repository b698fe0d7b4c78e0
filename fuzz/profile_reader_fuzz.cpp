// Any file bytes, section and key through the portable profile reader.
// Input: one byte n, n bytes of section, one byte m, m bytes of key, then
// the file's bytes.
#include <cstdint>
#include <cstring>
#include <string>

#include "fuzz_support.h"
#include "startup/profile_reader.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view input(reinterpret_cast<const char*>(data), size);
    auto take = [&input]() {
        if (input.empty()) return std::string();
        std::size_t n = static_cast<unsigned char>(input[0]) % 32;
        input.remove_prefix(1);
        n = std::min(n, input.size());
        std::string part(input.substr(0, n));
        input.remove_prefix(n);
        return part;
    };
    std::string section = take();
    std::string key = take();
    std::string path = fuzz::writeScratchFile(input);

    char buffer[4096];
    std::memset(buffer, 'x', sizeof buffer);
    std::size_t n = startup::portableProfileString(section, key, "", buffer, sizeof buffer, path);
    if (n > 4095) fuzz::fail("value longer than 4095 characters", input);
    if (buffer[n] != '\0') fuzz::fail("value not terminated", input);

    char small[3];
    n = startup::portableProfileString(section, key, "default", small, sizeof small, path);
    if (n > 2 || small[n] != '\0') fuzz::fail("small buffer overrun", input);
    return 0;
}
