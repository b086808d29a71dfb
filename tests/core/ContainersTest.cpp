/*
 * Pins down how the core containers behave at their edges: what Ref does when its object is
 * dropped in the middle of a call, and which wrong indices and sizes Array and mVector refuse or
 * let pass.
 */
#include <gtest/gtest.h>

#include "core/Array.h"
#include "core/Ref.h"
#include "core/mVector.h"

namespace {

struct Node : virtual Object {
    explicit Node(int& alive) : alive(alive) { ++alive; }
    ~Node() override { --alive; }

    // The owner is the very Ref that the call was made through. Reading the member afterwards
    // works only if the call itself keeps the object alive until it returns.
    int dropAndCount(Ref<Node>& owner) const {
        owner = nullptr;
        return alive;
    }

    int& alive;
};

TEST(Ref, KeepsItsObjectThroughACallThatDropsIt) {
    int alive = 0;
    Ref<Node> node = makeRef<Node>(alive);
    const Weak<Node> watcher = node;
    const int aliveInside = node->dropAndCount(node);
    EXPECT_EQ(aliveInside, 1);
    EXPECT_EQ(alive, 0);
    EXPECT_FALSE(watcher);
    EXPECT_ANY_THROW(node->dropAndCount(node));
    EXPECT_ANY_THROW(watcher->dropAndCount(node));
}

TEST(Array, ChecksEveryIndexAndSize) {
    const Array<int> array{1, 2};
    for (const int index : {-1, 2}) EXPECT_ANY_THROW(array[index]) << index;
    for (const int size : {-1, INT32_MAX}) EXPECT_ANY_THROW(Array<int>(size).clear()) << size;
}

TEST(mVector, ToleratesReadsAndRemovalsOutsideButNotInsertions) {
    mVector<int> list({5, 6, 5});
    // Index 3 is past the end and -1 before the start, so both calls change nothing. Then only the
    // first 5 goes, leaving 6, 5, and inserting at 2, the size, appends the 7. Index 4 is beyond
    // the size of 3 and throws.
    list.setElementAt(1, 3);
    list.removeElementAt(-1);
    list.removeElement(5);
    list.insertElementAt(7, 2);
    EXPECT_ANY_THROW(list.insertElementAt(8, 4));
    EXPECT_EQ(list.elementAt(3), 0);

    std::vector<int> seen;
    for (const int element : list) seen.push_back(element);
    EXPECT_EQ(seen, (std::vector{6, 5, 7}));
    EXPECT_ANY_THROW(mVector<int>().lastElement());
}

}  // namespace
