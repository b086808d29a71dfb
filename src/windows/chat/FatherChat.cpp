/*
 * Gives each page its position and a scroll of its own.
 */
#include "windows/chat/FatherChat.h"

#include "windows/common/WindowKit.h"

FatherChat::FatherChat(int x, int y) : popx(x), popy(y), scrMain(WindowKit::makeUnselectedScroll()) {}

FatherChat::~FatherChat() = default;
