#pragma once

#include "standin/StandIn.h"

// Serves the stand-in servers until the network is still: every byte that either side wrote has been read, and the
// client's network threads wait with nothing left to do. A frame then finds the same messages, however the threads
// were scheduled. A thread asleep on a timer counts as done too, so this holds for threads that wait only for bytes
// and for each other, as the client's network threads do. False if the network did not come to rest within some real
// seconds.
bool serveUntilStill(standin::StandIn& servers);
