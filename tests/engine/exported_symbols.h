#pragma once

// Reads the dynamic symbol table of a shared library straight from its ELF file, so a test
// can prove which names a library really exports without loading it.

#include <elf.h>

#include <algorithm>
#include <cstring>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>
#include <vector>

namespace korvina::test {

namespace detail {

template <typename T>
T read_elf_struct(const std::vector<char>& image, std::size_t offset, const std::string& path) {
    if (offset > image.size() || image.size() - offset < sizeof(T)) {
        throw std::runtime_error(path + ": truncated ELF structure");
    }
    T value;
    std::memcpy(&value, image.data() + offset, sizeof(T));
    return value;
}

} // namespace detail

// Names of all symbols in `.dynsym` that the library defines itself (section index not
// SHN_UNDEF) with global, weak or unique binding, sorted. Undefined imports are left out.
// Throws std::runtime_error when the file is missing or not a 64-bit ELF object.
inline std::vector<std::string> defined_dynamic_symbols(const std::string& so_path) {
    std::ifstream file(so_path, std::ios::binary);
    if (!file) {
        throw std::runtime_error(so_path + ": cannot open");
    }
    const std::vector<char> image{std::istreambuf_iterator<char>(file),
                                  std::istreambuf_iterator<char>()};

    const auto header = detail::read_elf_struct<Elf64_Ehdr>(image, 0, so_path);
    if (std::memcmp(header.e_ident, ELFMAG, SELFMAG) != 0 ||
        header.e_ident[EI_CLASS] != ELFCLASS64) {
        throw std::runtime_error(so_path + ": not a 64-bit ELF file");
    }

    const auto section = [&](std::size_t index) {
        if (index >= header.e_shnum) {
            throw std::runtime_error(so_path + ": section index out of range");
        }
        return detail::read_elf_struct<Elf64_Shdr>(
            image, header.e_shoff + index * header.e_shentsize, so_path);
    };

    std::vector<std::string> names;
    for (std::size_t i = 0; i < header.e_shnum; ++i) {
        const Elf64_Shdr symbols = section(i);
        if (symbols.sh_type != SHT_DYNSYM || symbols.sh_entsize == 0) {
            continue;
        }
        const Elf64_Shdr strings = section(symbols.sh_link);
        const std::size_t count = symbols.sh_size / symbols.sh_entsize;
        for (std::size_t s = 0; s < count; ++s) {
            const auto symbol = detail::read_elf_struct<Elf64_Sym>(
                image, symbols.sh_offset + s * symbols.sh_entsize, so_path);
            const unsigned binding = ELF64_ST_BIND(symbol.st_info);
            const bool visible =
                binding == STB_GLOBAL || binding == STB_WEAK || binding == STB_GNU_UNIQUE;
            if (!visible || symbol.st_shndx == SHN_UNDEF) {
                continue;
            }
            const std::size_t name_offset = strings.sh_offset + symbol.st_name;
            if (symbol.st_name >= strings.sh_size || name_offset >= image.size()) {
                throw std::runtime_error(so_path + ": symbol name out of range");
            }
            const char* name = image.data() + name_offset;
            const std::size_t limit =
                std::min<std::size_t>(strings.sh_size - symbol.st_name, image.size() - name_offset);
            names.emplace_back(name, strnlen(name, limit));
        }
    }
    std::sort(names.begin(), names.end());
    return names;
}

} // namespace korvina::test
