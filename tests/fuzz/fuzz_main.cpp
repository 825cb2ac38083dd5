// The libFuzzer entry: a failing check is reported and ends the process, which libFuzzer
// records as a finding with the input that caused it.
#include "tests/fuzz/fuzz.h"

#include <cstdio>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    try {
        numsys::fuzz::runOne(numsys::fuzz::Bytes(data, size));
    } catch (const numsys::fuzz::Failure &failure) {
        std::fprintf(stderr, "\n==== check failed: %s\n", failure.what());
        std::abort();
    }
    return 0;
}
