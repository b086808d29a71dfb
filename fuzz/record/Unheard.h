#pragma once

#include "fuzz/support/Script.h"

// Well-formed messages that the stand-in servers never send, about those who are on the map now.
Script unheardMessages();
