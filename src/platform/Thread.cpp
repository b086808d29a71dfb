/*
 * Keeps a name for each thread in thread-local storage, which makes isMain() a plain comparison
 * without locks.
 */
#include "platform/Thread.h"

#include <sys/resource.h>
#include <unistd.h>

namespace Thread {
namespace {

thread_local std::string currentName;

}  // namespace

void setName(const std::string& name) {
    currentName = name;
}

const std::string& name() {
    return currentName;
}

bool isMain() {
    return currentName == kMainName;
}

void raisePriority() {
    constexpr int kNiceness = -5;
    // Linux applies this to the single thread whose id is given. A refusal is ignored.
    setpriority(PRIO_PROCESS, gettid(), kNiceness);
}

}  // namespace Thread
