#pragma once

// Lengths at which to cut a shared library short, read from its own headers: inside the header
// table, right behind it, inside every loaded segment, one byte short of the last one and one
// byte short of the whole file. Plain C++, so a test can build its table of rows before main.

#include <elf.h>
#include <link.h>

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <ostream>
#include <string>
#include <vector>

namespace librarycuts {

struct Cut {
    std::string name;
    std::uint64_t length;
    // Whether everything the loader maps is still whole.
    bool loadable;
};

inline void PrintTo(const Cut& cut, std::ostream* out) {
    *out << cut.name << " (" << cut.length << " bytes)";
}

inline std::vector<Cut> cutsOf(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    ElfW(Ehdr) header{};
    if (!file.read(reinterpret_cast<char*>(&header), sizeof header)) {
        return {};
    }
    std::vector<ElfW(Phdr)> table(header.e_phnum);
    file.seekg(static_cast<std::streamoff>(header.e_phoff));
    if (!file.read(reinterpret_cast<char*>(table.data()),
                   static_cast<std::streamsize>(table.size() * sizeof(ElfW(Phdr))))) {
        return {};
    }
    file.seekg(0, std::ios::end);
    const auto size = static_cast<std::uint64_t>(file.tellg());

    const std::uint64_t tableEnd = header.e_phoff + table.size() * sizeof(ElfW(Phdr));
    std::uint64_t loadEnd = 0;
    std::vector<Cut> cuts = {
        {"InsideTheElfHeader", sizeof header / 2, false},
        {"InsideTheProgramHeaders", header.e_phoff + sizeof(ElfW(Phdr)) * table.size() / 2, false},
        {"HeadersOnly", tableEnd, false},
    };
    int segment = 0;
    for (const ElfW(Phdr) & p : table) {
        if (p.p_type != PT_LOAD) {
            continue;
        }
        const std::uint64_t end = p.p_offset + p.p_filesz;
        loadEnd = std::max(loadEnd, end);
        // The first segment holds the headers themselves; cut it behind them.
        const std::uint64_t from = std::max<std::uint64_t>(p.p_offset, tableEnd);
        if (end > from + 1) {
            cuts.push_back(
                {"InsideLoadedSegment" + std::to_string(segment), from + (end - from) / 2, false});
        }
        ++segment;
    }
    cuts.push_back({"OneByteShortOfTheLastSegment", loadEnd - 1, false});
    if (size - 1 >= loadEnd) {
        // What follows the segments (section headers, symbols) the loader never reads.
        cuts.push_back({"OneByteShortOfTheWholeFile", size - 1, true});
    }
    return cuts;
}

} // namespace librarycuts
