#include "app/GameCanvas.h"
#include "game/GameScr.h"
#include "ui/Command.h"
#include "windows/chat/TabChat.h"
#include "world/effect/Effect2.h"

void GameScr::resetAllvector() {
    vCharInMap.removeAllElements();
    vMob.removeAllElements();
    vNpc.removeAllElements();
    vItemMap.removeAllElements();
    vNhatItemMap.removeAllElements();
    veffClient.removeAllElements();
    listInfoServer.removeAllElements();
    Effect2::vEffect2.removeAllElements();
    Effect2::vEffect2Outside.removeAllElements();
}

void GameScr::openUIChatTab() {
    TabChat::gI()->switchToMe();
    setPopupSize(175, 200);
}

void GameScr::showChatPopup(const std::string& contendChat, int iYes, const std::any& pYes, int iNo,
                            const std::any& pNo) {
    GameCanvas::startCommandDlg(contendChat, makeRef<Command>("Giao Tiếp", gI(), iYes, pYes),
                                makeRef<Command>("Hủy", gI(), iNo, pNo));
}
