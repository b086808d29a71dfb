/*
 * Holds the interface pictures as static fields, so that code can reach them without an instance.
 * The fields start out null and the arrays start with their full number of null slots; the two
 * loaders then fill them in place. A reader must therefore expect null before loading as well as
 * after a failed load.
 */
#pragma once

#include "core/Array.h"
#include "core/Ref.h"
#include "graphics/mBitmap.h"

// The fixed interface pictures, loaded once at start. One that the pack lacks stays null.
class loadImageInterface {
    using Picture = Ref<mBitmap>;
    using Pictures = Array<Picture>;

public:
    static void loadImage();
    static void loadImageHuman();

    // Inline, so that the whole program shares one copy of each field without a definition in a
    // source file.
    static inline Picture imgLa, imgTf, imgTf0, imgTf1, imgTf2, imgTf3, imgRock, imgTatus, imgTrangtri, bongChar, khu,
        imgIconDeoCo, imgfocusActor, imgCharIcon, imgMissionIcon, imgShopIcon, imgContactIcon, imgImproveIcon,
        imgTradeIcon, imgLogout, imgSettingIcon, imgFriendIcon, imgTeamIcon, bgQuestConner, bgQuestLine,
        bgQuestConnerFocus, bgQuestLineFocus, smallTest, charPic, imgLineTrade, imgName, imgGocChat, imgShortQuest,
        imgShortQuest_Close, imgBoxName, imgBoxName_1, closeTab, btnTab, btnTabFocus, ImgItem, imgsub_frame_info,
        imgsub_frame_info_2, imgsub_info_conner, imgsub_stone_01, img_use, img_use_focus, imgCharacter_info, imgBlood,
        imgMp, imgExp, imgAttack, imgAttack_1, imgFocusSelectItem, imgFocusSelectItem0, imgFocusSelectItem1,
        imgChatConner, imgChatRec, imgChatConner_1, imgChatRec_1, imgChatButton, imgChatButtonFocus, btnSendChat,
        btnSendChatFocus, imgMoveCenter, imgMoveNormal, imgMoveFocus, imgXinCho, imgMap, chardie, iconpk, icn_Mail,
        btnChangeFocus0, btnChangeFocus1, imgIconSocial0, imgIconSocial1, imgIconGuest0, imgIconGuest1, btnLogin0,
        btnLogin1, imgCheckSetting, imgPortEfect;

    // The sizes of the numbered series are also their load counts: 64 here means 64 files.
    static inline Pictures imgEmo = Pictures(64);
    // Slot 0 is the offline picture and slot 1 the online one.
    static inline Pictures imgOnline = Pictures(2);
    static inline Pictures imgConerGui = Pictures(3);
    static inline Pictures coins = Pictures(2);
    static inline Pictures imgHumanEightGate = Pictures(25);
    static inline Pictures imgBGMenuIcon = Pictures(10);
    static inline Pictures imgSubMenu = Pictures(3);
    static inline Pictures imgHotKey = Pictures(2);
    static inline Pictures changeFocus = Pictures(2);
    static inline Pictures btnChatMap = Pictures(2);
    static inline Pictures btnUseHP = Pictures(2);
    static inline Pictures btnUseMP = Pictures(2);
    // Only slots 0 (run) and 1 (attack) are loaded; 2 and 3 stay null.
    static inline Pictures img_char_kovalt = Pictures(4);

    // Never loaded.
    static inline Picture imgPopup, imgChat, imgCharPoint, img_bg_char_wearing;
    // The slots exist, so an index up to 12 is valid but yields null.
    static inline Pictures imgInside = Pictures(13);
    static inline Pictures imgLine = Pictures(4);
};
