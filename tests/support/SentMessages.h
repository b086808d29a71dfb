#pragma once

#include <initializer_list>
#include <ostream>
#include <vector>

#include "net/Cmd.h"
#include "net/session/Request.h"

// Numbers from -128 to 255, a byte each.
Bytes bytes(std::initializer_list<int> values);

// The game server's requests, as they wait in the unconnected session.
namespace SentMessages {

// Those made since the last call, oldest first: EXPECT_EQ(take(), (List{{Cmd::SELL_ITEM, bytes({3})}})).
using List = std::vector<Request>;
List take();
// The payloads of one command; the other requests are dropped.
std::vector<Bytes> take(int command);

}  // namespace SentMessages

void PrintTo(const Request& request, std::ostream* out);
