#pragma once

#include "standin/StandIn.h"

// Serves the stand-in servers until the network is still: every byte that either side wrote has been read, and the
// client's network threads wait with nothing left to do. A frame then finds the same messages, however the threads
// were scheduled. False if that did not come within some real seconds.
bool serveUntilStill(standin::StandIn& servers);
