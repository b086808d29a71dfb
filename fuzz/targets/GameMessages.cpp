// A hostile game server, and a player who plays on.

#include "fuzz/support/Mutator.h"
#include "fuzz/support/Victim.h"

extern "C" size_t LLVMFuzzerCustomMutator(uint8_t* data, size_t size, size_t maxSize, unsigned seed) {
    return mutateScript(data, size, maxSize, seed, Step::Kind::GameMessage);
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Victim::playIsolated({data, size});
    return 0;
}
