// A damaged file of the pack or of the data folder. An input is the file's path, a line feed, and its content.

#include "platform/Files.h"

#include <algorithm>
#include <filesystem>

#include "account/screens/LoginScr.h"
#include "fuzz/support/Isolation.h"
#include "fuzz/support/Victim.h"
#include "game/GameScr.h"
#include "net/Cmd.h"
#include "platform/Log.h"
#include "platform/Settings.h"
#include "world/character/Char.h"

namespace fs = std::filesystem;

namespace {

constexpr std::string_view kPaths[] = {
    "pack/res/file/tv_arrow",
    "pack/res/file/tv_effect",
    "pack/res/file/tv_image",
    "pack/res/file/tv_part",
    "pack/res/file/tv_skill",
    "pack/res/map/0",
    "pack/res/map/0_port",
    "pack/res/mapitem/mapItem",
    "pack/res/mapitem/mapTable0",
    "data/acc",
    "data/pass",
    "data/autosetting",
    "data/quickslot",
};

// The pack to damage is a copy, inside the data folder.
void prepare() {
    Victim::instance();
    const std::string copy = Files::dataPath("pack");
    const std::string built = std::exchange(Settings::current().assetDir, copy);
    if (built != copy) fs::copy(built, copy, fs::copy_options::recursive);
}

void readEverythingAgain(Victim& victim) {
    // The game server's login makes the client read the tables, and the list of skills the quick slots.
    victim.play({{Step::Kind::GameMessage, {Cmd::LOGIN}}, {Step::Kind::GameMessage, {Cmd::CHAR_SKILL_STUDIED, 0, 0}}});
    guarded("the login screen", [] { LoginScr::gI()->switchToMe(); });
    victim.tick();
    guarded("the map", [] { GameScr::gI()->switchToMe(); });
    GameScr::vCharInMap.addElement(Victim::me());
}

// Puts the figures, the effects and each skill's animation to use.
void fight(Victim& victim) {
    constexpr int kAnimationFrames = 20;
    victim.play({{Step::Kind::Approach, {}}});
    for (const Ref<SkillPaint>& animation : GameScr::sks) {
        if (!animation) continue;
        guarded("a skill", [&] { Victim::me()->setSkillPaint(animation, 0); });
        victim.tick(kAnimationFrames);
    }
}

std::string nameIn(Input input) {
    return {input.begin(), std::find(input.begin(), input.end(), '\n')};
}

void playWithFile(Input input) {
    Victim& victim = Victim::instance();
    const std::string name = nameIn(input), path = Files::dataPath(name);
    const auto sound = Files::read(path);
    victim.suffer([&] {
        Files::write(path, Files::Content(input.begin() + name.size() + 1, input.end()));
        readEverythingAgain(victim);
        fight(victim);
    });
    if (sound) Files::write(path, *sound);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string name = nameIn({data, size});
    if (name.size() == size || std::count(std::begin(kPaths), std::end(kPaths), name) == 0) return 0;
    prepare();
    runIsolated({data, size}, playWithFile);
    return 0;
}
