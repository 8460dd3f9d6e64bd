// Runs a fuzz entry point without libFuzzer, so the ordinary test run exercises it with any
// compiler: every file of the given corpus folders, then pseudo-random inputs from a fixed seed.
//
//   <program> [--random N] [--seed S] [--max-length L] [folder ...]

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <string_view>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

namespace {

void run(const std::vector<std::uint8_t>& input) {
    // An empty vector may hand out a null pointer; libFuzzer never does.
    static const std::uint8_t none = 0;
    LLVMFuzzerTestOneInput(input.empty() ? &none : input.data(), input.size());
}

std::vector<std::uint8_t> readFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Half of the bytes come from what a number is written with, so that inputs often reach past
// the first non-digit; the other half are anything.
std::vector<std::uint8_t> randomInput(std::mt19937& random, std::size_t maxLength) {
    static constexpr std::string_view kNumberBytes = " \t+-0123456789\n";
    std::uniform_int_distribution<std::size_t> length(0, maxLength);
    std::vector<std::uint8_t> input(length(random));
    for (auto& byte : input) {
        const auto r = random();
        byte = (r & 1) != 0
                   ? static_cast<std::uint8_t>(kNumberBytes[(r >> 1) % kNumberBytes.size()])
                   : static_cast<std::uint8_t>(r >> 8);
    }
    return input;
}

} // namespace

int main(int argc, char** argv) {
    long randomCount = 1000;
    std::uint32_t seed = 1;
    std::size_t maxLength = 64;
    std::vector<std::filesystem::path> files;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (arg == "--random" && i + 1 < argc) {
            randomCount = std::strtol(argv[++i], nullptr, 10);
        } else if (arg == "--seed" && i + 1 < argc) {
            seed = static_cast<std::uint32_t>(std::strtoul(argv[++i], nullptr, 10));
        } else if (arg == "--max-length" && i + 1 < argc) {
            maxLength = std::strtoul(argv[++i], nullptr, 10);
        } else if (std::filesystem::is_directory(arg)) {
            for (const auto& entry : std::filesystem::directory_iterator(arg)) {
                if (entry.is_regular_file()) {
                    files.push_back(entry.path());
                }
            }
        } else {
            files.emplace_back(arg);
        }
    }
    std::sort(files.begin(), files.end());

    for (const auto& file : files) {
        run(readFile(file));
    }
    std::mt19937 random(seed);
    for (long i = 0; i < randomCount; ++i) {
        run(randomInput(random, maxLength));
    }
    std::printf("%zu corpus inputs and %ld random inputs (seed %u) passed\n", files.size(),
                randomCount, seed);
    return 0;
}
