#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "app/tScreen.h"
#include "ui/IActionListener.h"

class Iconchat;
class OtherChar;
class Scroll;
class TField;

// The private-chat screen: the conversations on the left, the selected one on the right, over the running world.
class TabChat : public tScreen, public IActionListener {
public:
    static inline Ref<TField> tfCharFriend;
    // These two go to the game screen's dispatcher, which calls sendLine and openPicker.
    static inline Ref<Command> cmdchat, cmdIconChat;
    static inline Ref<Iconchat> iconChat;

    TabChat();
    static Ref<TabChat> gI();

    // Shows the screen on the conversation with that player, new if need be. An offline player has no id.
    void openConversation(std::optional<std::int16_t> id, const std::string& name);
    // Sends the field's text to the selected conversation's partner, then empties the field.
    void sendLine();
    void openPicker();
    // A new login has conversations of its own: the draft and the choice of the last one go.
    static void forgetConversation();

    void switchToMe() override;
    void keyPress(int keyCode) override;
    void update() override;
    void updateKey() override;
    void updatePointer() override;
    void paint(mGraphics& g) override;
    void perform(int idAction, const std::any& p) override;

    // The selected conversation's position in ChatPrivate::vOtherchar.
    int indexRow = 0;
    bool isPaintListIcon = false;

private:
    Ref<OtherChar> selectedConversation() const;
    void initTfied();
    void hidePicker();
    void updatePicker();
    void updateConversations();
    void paintListFiendChat(mGraphics& g);

    Ref<Scroll> scrListActor;
};
