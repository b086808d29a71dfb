#include "account/WaitDialog.h"

#include "app/GameCanvas.h"
#include "ui/dialog/MsgDlg.h"
#include "ui/text/mResources.h"

// All messages share one box; a wait is the one that can at most be cancelled.
bool WaitDialog::isOpen() {
    const auto box = GameCanvas::currentDialog.as<MsgDlg>();
    return box && (box->isWait || (box->center && box->center->caption == mResources::CANCEL));
}

void WaitDialog::close() {
    if (isOpen()) GameCanvas::endDlg();
}
