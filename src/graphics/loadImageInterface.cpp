/*
 * Fills the static picture fields of loadImageInterface through ImageLoader. Pictures with a name
 * of their own go through a table that pairs a field with a path, and numbered ones through a
 * helper that builds each path from a prefix and a running number. The array sizes given in the
 * class decide how many numbered files are asked for, so growing an array also loads more files.
 * The two public loaders fill different fields and do not depend on each other.
 */
#include "graphics/loadImageInterface.h"

#include "graphics/ImageLoader.h"

namespace {

// The length comes from `pictures`, which must already have its slots: an empty array loads
// nothing.
void loadSeries(Array<Ref<mBitmap>>& pictures, const std::string& prefix, int number) {
    // The path uses the number before it is raised: the two slots of coins, starting at 1, take
    // coins1.png and coins2.png. No slot is skipped when a load gives null, so slot and file
    // number stay in step.
    for (Ref<mBitmap>& picture : pictures) picture = ImageLoader::loadImage(prefix + std::to_string(number++) + ".png");
}

}  // namespace

// Covers everything that gets loaded except the human series. A second call asks for each file
// again and overwrites the fields.
void loadImageInterface::loadImage() {
    // A new picture needs a field in the class and a row here; a field without a row or a series
    // stays null.
    const struct {
        // A reference, so that assigning through a row changes the class's own field and not a
        // copy. Some rows bind to a single array slot, so those arrays must keep their size while
        // the table is in use.
        Picture& picture;
        const char* path;
    } table[] = {
        {imgLa, "/eff/cobay.png"},
        {imgTf, "/screen/tf.png"},
        {imgTf0, "/screen/tf/0.png"},
        {imgTf1, "/screen/tf/1.png"},
        {imgTf2, "/screen/tf/2.png"},
        {imgTf3, "/screen/tf/3.png"},
        {img_char_kovalt[0], "/char/kovalt_run.png"},
        {img_char_kovalt[1], "/char/kovalt_attack.png"},
        {imgRock, "/screen/rockchar1.png"},
        {imgTatus, "/screen/statue.png"},
        {imgTrangtri, "/screen/trangtri.png"},
        {bongChar, "/GuiKovalt/bong.png"},
        {khu, "/GuiKovalt/khu.png"},
        {imgIconDeoCo, "/GuiKovalt/iconMap/pk.png"},
        {imgfocusActor, "/GuiKovalt/focusActor.png"},
        {imgCharIcon, "/GuiKovalt/iconMap/char.png"},
        {imgMissionIcon, "/GuiKovalt/iconMap/mission.png"},
        {imgShopIcon, "/GuiKovalt/iconMap/shop.png"},
        {imgContactIcon, "/GuiKovalt/iconMap/contact.png"},
        {imgImproveIcon, "/GuiKovalt/iconMap/improve.png"},
        {imgTradeIcon, "/GuiKovalt/iconMap/trade.png"},
        {imgLogout, "/GuiKovalt/iconMap/logout.png"},
        {imgSettingIcon, "/GuiKovalt/iconMap/setting.png"},
        {imgFriendIcon, "/GuiKovalt/iconMap/bestfriend.png"},
        {imgTeamIcon, "/GuiKovalt/iconMap/team.png"},
        {bgQuestConner, "/GuiKovalt/quest/listConner.png"},
        {bgQuestLine, "/GuiKovalt/quest/list.png"},
        {bgQuestConnerFocus, "/GuiKovalt/quest/listConner_focus.png"},
        {bgQuestLineFocus, "/GuiKovalt/quest/list_focus.png"},
        {smallTest, "/GuiKovalt/Small20.png"},
        {charPic, "/GuiKovalt/char_pic.png"},
        {imgLineTrade, "/GuiKovalt/Trade/line.png"},
        {imgName, "/GuiKovalt/Trade/name.png"},
        {imgGocChat, "/gocChat.png"},
        {imgShortQuest, "/GuiKovalt/show.png"},
        {imgShortQuest_Close, "/GuiKovalt/hide.png"},
        {imgBoxName, "/GuiKovalt/box_name.png"},
        {imgBoxName_1, "/GuiKovalt/box_name_1.png"},
        {closeTab, "/GuiKovalt/close.png"},
        {btnTab, "/GuiKovalt/button_tab.png"},
        {btnTabFocus, "/GuiKovalt/button_TabFocus.png"},
        {ImgItem, "/GuiKovalt/item_box.png"},
        {imgsub_frame_info, "/GuiKovalt/sub_frame_info.png"},
        {imgsub_frame_info_2, "/GuiKovalt/sub_frame_info_2.png"},
        {imgsub_info_conner, "/GuiKovalt/sub_info_conner.png"},
        {imgsub_stone_01, "/GuiKovalt/sub_stone_01.png"},
        {img_use, "/GuiKovalt/button2.png"},
        {img_use_focus, "/GuiKovalt/button1.png"},
        {imgCharacter_info, "/GuiKovalt/charBoard/character_info.png"},
        {imgBlood, "/GuiKovalt/charBoard/blood.png"},
        {imgMp, "/GuiKovalt/charBoard/mana.png"},
        {imgExp, "/GuiKovalt/charBoard/exp.png"},
        {imgAttack, "/GuiKovalt/attack.png"},
        {imgAttack_1, "/GuiKovalt/attack_1.png"},
        {imgFocusSelectItem, "/GuiKovalt/focus.png"},
        {imgFocusSelectItem0, "/GuiKovalt/focusitem.png"},
        {imgFocusSelectItem1, "/GuiKovalt/focus1.png"},
        {imgChatConner, "/GuiKovalt/frameChat/chat_frame.png"},
        {imgChatRec, "/GuiKovalt/frameChat/chat_frame_1.png"},
        {imgChatConner_1, "/GuiKovalt/frameChat/chat_frame_2.png"},
        {imgChatRec_1, "/GuiKovalt/frameChat/chat_frame3.png"},
        {imgChatButton, "/GuiKovalt/frameChat/chat_button2.png"},
        {imgChatButtonFocus, "/GuiKovalt/frameChat/chat_button1.png"},
        {btnSendChat, "/GuiKovalt/frameChat/btnChat.png"},
        {btnSendChatFocus, "/GuiKovalt/frameChat/btnChatFocus.png"},
        {imgMoveCenter, "/GuiKovalt/movecenter.png"},
        {imgMoveNormal, "/GuiKovalt/move.png"},
        {imgMoveFocus, "/GuiKovalt/movefocus.png"},
        {imgXinCho, "/GuiKovalt/imgXinCho.png"},
        {imgMap, "/GuiKovalt/imgMap.png"},
        {chardie, "/GuiKovalt/chardie.png"},
        {iconpk, "/GuiKovalt/iconpk.png"},
        {icn_Mail, "/GuiKovalt/icn_Mail.png"},
        {btnChangeFocus0, "/GuiKovalt/btnChangeFocus0.png"},
        {btnChangeFocus1, "/GuiKovalt/btnChangeFocus1.png"},
        {imgIconSocial0, "/GuiKovalt/iconSocial0.png"},
        {imgIconSocial1, "/GuiKovalt/iconSocial1.png"},
        {btnLogin0, "/GuiKovalt/btnLogin0.png"},
        {btnLogin1, "/GuiKovalt/btnLogin1.png"},
        {imgCheckSetting, "/GuiKovalt/check.png"},
        {imgPortEfect, "/eff/port.png"},
        {imgOnline[0], "/GuiKovalt/offline.png"},
        {imgOnline[1], "/GuiKovalt/online.png"},
        {imgConerGui[0], "/GuiKovalt/frame_conner.png"},
        {imgConerGui[1], "/GuiKovalt/frame.png"},
        {imgConerGui[2], "/GuiKovalt/frame_01.png"},
        {imgIconGuest0, "/GuiKovalt/iconGuest.png"},
        {imgIconGuest1, "/GuiKovalt/iconGuest.png"},
    };
    // The row is const, yet its picture can be assigned, because const does not reach through a
    // reference member. Both imgIconGuest fields name the same file, so that path is asked for
    // twice.
    for (const auto& row : table) row.picture = ImageLoader::loadImage(row.path);

    // The first three series count from 1, so slot i holds file i + 1: imgBGMenuIcon[9] comes from
    // map_icon_10.png.
    loadSeries(imgSubMenu, "/GuiKovalt/iconMap/frame_sub_icon_", 1);
    loadSeries(coins, "/GuiKovalt/myseft/coins", 1);
    loadSeries(imgBGMenuIcon, "/GuiKovalt/MapMenu/map_icon_", 1);
    // From here on the files count from 0 and slot and file number agree: the 64 slots take
    // emo0.png to emo63.png.
    loadSeries(imgEmo, "/iconChat/emo", 0);
    loadSeries(imgHotKey, "/GuiKovalt/Pad_", 0);
    loadSeries(changeFocus, "/GuiKovalt/changeFocus_", 0);
    loadSeries(btnUseHP, "/GuiKovalt/btnHp_", 0);
    loadSeries(btnUseMP, "/GuiKovalt/btnMp_", 0);
    loadSeries(btnChatMap, "/GuiKovalt/IcnChat_", 0);
}

// These pictures are there only after this call; loadImage does not touch them.
void loadImageInterface::loadImageHuman() {
    // The prefix ends in a slash, so the number alone is the file name: slot 0 takes 1.png and
    // slot 24 takes 25.png.
    loadSeries(imgHumanEightGate, "/GuiKovalt/human/", 1);
}
