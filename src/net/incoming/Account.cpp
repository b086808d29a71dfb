/*
 * Handles the replies around login: images, game data, the outcome of a registration and the list
 * of characters. Images and game data go through saveWhole into the Rms store, under a path built
 * from the image id or under a fixed key. The character list fills the selection screen and then
 * switches to DownloadImageScreen, whose isOKNext flag is raised by onImage.
 */
#include <optional>
#include <stdexcept>
#include <string>

#include "account/screens/DownloadImageScreen.h"
#include "account/screens/LoginScr.h"
#include "account/screens/SelectCharScr.h"
#include "app/GameCanvas.h"
#include "core/DataInputStream.h"
#include "core/Rms.h"
#include "core/Util.h"
#include "core/mSystem.h"
#include "game/GameScr.h"
#include "graphics/SmallImage.h"
#include "net/Controller.h"
#include "net/Message.h"
#include "net/incoming/Incoming.h"
#include "platform/Log.h"

namespace {

constexpr int kWholeImage = 0, kImageInParts = 1;

// A stored record is never fetched again, so a cut one must not be stored.
void saveWhole(const std::string& key, const std::optional<Bytes>& data) {
    // Thrown before the write, so whatever is stored under this key stays as it was.
    if (!data) throw std::runtime_error("the data is cut short");
    Rms::saveRMS(key, *data);
}

void saveImageParts(myReader& in, const std::string& path) {
    const int count = in.readByte();
    // Names count from 1: three parts are stored as _1, _2 and _3, but two parts as _1 and _4.
    for (int part = 1; part <= count; ++part) {
        // A monster with only two pictures has a walking and an attacking one.
        const int number = count == 2 && part == 2 ? 4 : part;
        const int length = in.readInt();
        // Parts are stored one by one, so those before a cut one are kept when this throws.
        saveWhole(mSystem::getPathRMS(path + "/_" + std::to_string(number)), Util::readByteArray(in, length));
    }
}

// The order of the reads is the layout of the message; a read that is moved or left out shifts the
// fields after it.
void readCharacterSlot(myReader& in, SelectCharScr& screen, int slot) {
    screen.charIDDB[slot] = in.readInt();
    screen.name[slot] = in.readUTF();
    screen.gender[slot] = in.readByte();
    screen.type[slot] = in.readByte();
    screen.lv[slot] = in.readShort();
    in.readByte();  // The count of parts; three always follow.
    screen.parthead[slot] = in.readShort();
    screen.partbody[slot] = in.readShort();
    screen.partleg[slot] = in.readShort();
}

}  // namespace

void Incoming::onImage(Message& msg) {
    myReader& in = msg.reader();
    const int kind = in.readByte();
    const int id = in.readInt();
    const std::string path = SmallImage::getPathImage(id) + std::to_string(id);
    if (kind == kWholeImage) {
        // Raised before the image is stored, so the flag is set even if the data turns out to be
        // cut short.
        if (GameCanvas::currentScreen.as<DownloadImageScreen>()) DownloadImageScreen::isOKNext = true;
        saveWhole(mSystem::getPathRMS(path), Util::readByteArray(in));
    } else if (kind == kImageInParts) {
        saveImageParts(in, path);
    }
}

void Controller::createData(DataInputStream& d) {
    guarded("Controller::createData", [&] {
        // The stream does not name its blobs, so this order alone decides which key a blob is
        // stored under.
        for (const char* key : {"tv_arrow", "tv_effect", "tv_image", "tv_part", "tv_skill"}) {
            saveWhole(key, Util::readByteArray(d));
        }
    });
}

void Incoming::onLogin(Message& msg) {
    DataInputStream blobs(msg.reader());
    // The new records have to be stored before the read calls below.
    Controller::createData(blobs);

    GameScr::readArrow();
    GameScr::readEfect();
    SmallImage::readImage();
    GameScr::readPart();
    GameScr::readSkill();
}

void Incoming::onRegister(Message& msg) {
    myReader& in = msg.reader();
    in.readbool();  // The text tells the outcome too.
    GameCanvas::startOK(in.readUTF(), GameCanvas::ENDDLG, {});
}

void Incoming::onCharList(Message& msg) {
    myReader& in = msg.reader();
    const Ref<SelectCharScr> screen = SelectCharScr::gI();
    LoginScr::isLoggingIn = false;
    screen->initSelectChar();
    GameCanvas::endDlg();

    const int count = in.readByte();
    // A larger count fills the slots there are and leaves the other entries unread, so the arrays
    // of the screen are not overrun.
    for (int slot = 0; slot < count && slot < SelectCharScr::kSlots; ++slot) readCharacterSlot(in, *screen, slot);
    // Both ways lead through the download screen; an account without characters enters it with
    // kToCreation.
    if (count < 1) {
        DownloadImageScreen::gI()->switchToMe(DownloadImageScreen::kToCreation);
    } else {
        DownloadImageScreen::gI()->switchToMe();
    }
    GameCanvas::endDlg();
}
