#pragma once

// The dialog that stands while a server's answer is awaited.
namespace WaitDialog {

bool isOpen();
// Any other dialog stays.
void close();

}  // namespace WaitDialog
