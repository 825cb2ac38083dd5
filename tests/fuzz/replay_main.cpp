// Runs a target's checks over committed inputs without libFuzzer:
//   numsys_fuzz_replay_TARGET FILE_OR_FOLDER...
// Every file of a folder is one input (names starting with "." are skipped); the run fails
// when any input fails a check, and names each such input.
#include "tests/fuzz/fuzz.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

namespace fs = std::filesystem;

namespace {

std::vector<fs::path> inputsOf(const fs::path &path)
{
    std::vector<fs::path> files;
    if (fs::is_directory(path)) {
        for (const auto &entry : fs::recursive_directory_iterator(path))
            if (entry.is_regular_file() && !entry.path().filename().string().starts_with("."))
                files.push_back(entry.path());
        std::sort(files.begin(), files.end());
    } else {
        files.push_back(path);
    }
    return files;
}

} // namespace

int main(int argc, char **argv)
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s FILE_OR_FOLDER...\n", argv[0]);
        return 2;
    }
    int inputs = 0;
    int failed = 0;
    for (int a = 1; a < argc; ++a) {
        if (!fs::exists(argv[a])) {
            std::fprintf(stderr, "%s: no such file or folder\n", argv[a]);
            return 2;
        }
        for (const fs::path &file : inputsOf(argv[a])) {
            std::ifstream in(file, std::ios::binary);
            const std::vector<std::uint8_t> data((std::istreambuf_iterator<char>(in)),
                                                 std::istreambuf_iterator<char>());
            ++inputs;
            try {
                numsys::fuzz::runOne(data);
            } catch (const numsys::fuzz::Failure &failure) {
                ++failed;
                std::fprintf(stderr, "FAILED %s\n  %s\n", file.c_str(), failure.what());
            }
        }
    }
    std::printf("%d inputs replayed, %d failed\n", inputs, failed);
    return failed == 0 ? 0 : 1;
}
