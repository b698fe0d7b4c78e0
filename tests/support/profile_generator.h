// Small profile (INI) files made from a seed, for comparing our reader with
// the platform's: random mixes of brackets, "=", quotes, blanks, tabs, every
// control byte, NUL, 0x7F, bytes above 0x7F, CR, LF and CR LF line ends,
// empty and very long lines; with queries for sections and keys that are
// there, differ by letter case or blanks, or are missing. The same seed
// gives the same files on every platform.
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace testing_support {

struct GeneratedProfile {
    std::string file;
    std::vector<std::pair<std::string, std::string>> queries;  // section, key
};

class ProfileGenerator {
  public:
    explicit ProfileGenerator(std::uint64_t seed) : m_state(seed * 2 + 1) {}

    GeneratedProfile next() {
        GeneratedProfile profile;
        const int lines = static_cast<int>(below(9));
        for (int i = 0; i < lines; ++i) {
            profile.file += line();
            const bool last = i + 1 == lines;
            if (!last || below(3) != 0) profile.file += lineEnd();
        }
        for (int i = 0; i < 6; ++i) profile.queries.emplace_back(queryName(), queryName());
        return profile;
    }

  private:
    // splitmix64: small, fast and the same everywhere.
    std::uint64_t random() {
        std::uint64_t z = (m_state += 0x9E3779B97F4A7C15ULL);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
        return z ^ (z >> 31);
    }
    std::uint64_t below(std::uint64_t n) { return random() % n; }

    static const std::vector<std::string>& names() {
        static const std::vector<std::string> list = {"Settings", "OverNum", "AllowSuccess",
                                                      "A",        "k",       "x y"};
        return list;
    }

    // One byte of the kinds that trouble readers.
    char noiseByte() {
        switch (below(8)) {
            case 0:
                return ' ';
            case 1:
                return '\t';
            case 2:
                return static_cast<char>(1 + below(31));  // control bytes, CR and LF too
            case 3:
                return '\0';
            case 4:
                return '\x7f';
            case 5:
                return static_cast<char>(0x80 + below(128));
            default: {
                static const char punctuation[] = "\"'=[];#";
                return punctuation[below(sizeof punctuation - 1)];
            }
        }
    }
    std::string noise(std::uint64_t most) {
        std::string s;
        for (std::uint64_t n = below(most + 1); n > 0; --n) s += noiseByte();
        return s;
    }
    // A name, sometimes in other letter case, sometimes with a byte inside.
    std::string name() {
        std::string s = names()[below(names().size())];
        if (below(3) == 0) {
            for (char& c : s) {
                if (below(2) == 0 && c >= 'a' && c <= 'z') c = static_cast<char>(c - 32);
            }
        }
        if (below(6) == 0) s.insert(below(s.size() + 1), 1, noiseByte());
        return s;
    }
    std::string value() {
        std::string s;
        switch (below(4)) {
            case 0:
                s = std::to_string(below(100));
                break;
            case 1:
                s = "\"" + std::to_string(below(100)) + (below(2) ? "\"" : "'");
                break;
            case 2:
                s = noise(6) + std::to_string(below(10)) + noise(6);
                break;
            default:
                break;
        }
        return s;
    }
    std::string line() {
        switch (below(10)) {
            case 0:
                return "";
            case 1:
                return noise(12);
            case 2:
            case 3:
                return noise(2) + "[" + name() + (below(5) ? "]" : "") + noise(3);
            case 4: {
                // A very long line.
                std::string s = name() + "=";
                s.append(300 + below(5000), static_cast<char>('0' + below(10)));
                return s;
            }
            case 5:
                return noise(2) + name() + noise(2);  // a key without "="
            default:
                return noise(2) + name() + noise(2) + "=" + noise(2) + value() + noise(2);
        }
    }
    std::string lineEnd() {
        switch (below(5)) {
            case 0:
                return "\r";
            case 1:
                return "\n";
            default:
                return "\r\n";
        }
    }
    // What a program asks for: a name as written, in other letter case,
    // with blanks or tabs around it, or one that is not there.
    std::string queryName() {
        std::string s = names()[below(names().size())];
        switch (below(5)) {
            case 0:
                for (char& c : s) c = static_cast<char>(c >= 'a' && c <= 'z' ? c - 32 : c);
                break;
            case 1:
                s = (below(2) ? " " : "\t") + s + (below(2) ? " " : "");
                break;
            case 2:
                s = "Missing";
                break;
            default:
                break;
        }
        return s;
    }

    std::uint64_t m_state;
};

}  // namespace testing_support
