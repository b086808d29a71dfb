/*
 * Runs the bake program as a process of its own on made-up asset folders and judges it by its exit
 * status, its complaint on stderr and the files in the pack. smallestAssets() is a set that bakes,
 * and bakeWith() lays a test's changes over it, writes the result to a fresh folder and starts the
 * program. The pack folder stays between the runs of one test, so a test can see what a later bake
 * keeps, replaces or removes. The last test bakes the real assets and compares them with the
 * build's pack.
 */
#include <gmock/gmock.h>

#include <cstdlib>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <sstream>

#include "Source.h"

namespace bake {
namespace {

using nlohmann::json;
using testing::HasSubstr;
using Files = std::map<std::string, std::string>;

std::string svg(const std::string& content) {
    return "<svg xmlns='http://www.w3.org/2000/svg'>" + content + "</svg>";
}

std::string picture(const std::string& name, const std::string& content = "<circle r='2'/>") {
    return "<symbol data-picture='" + name + "' viewBox='0 0 4 4'>" + content + "</symbol>";
}

/// A map with a floor in row 17, and `cell` written over it all at (x, y).
std::string mapWith(char cell, int x, int y, const json& legend = json::object()) {
    // The grid has 23 rows of 40 columns and is indexed by row first. The cell is written after
    // the floor, so it can also cut a hole: mapWith('.', 8, 17) takes the ground from column 8.
    // Nothing checks x and y, which must stay within 0 to 39 and 0 to 22.
    std::vector<std::string> grid(23, std::string(40, '.'));
    grid[17].assign(40, '#');
    grid[y][x] = cell;
    return json{{"legend", legend}, {"grid", grid}}.dump();
}

std::string figuresWith(const std::string& figure) {
    // Gives an array of that many nulls, which is enough where a test needs poses to exist but not
    // to show anything.
    const auto blank = [](std::size_t count) { return json(std::vector<json>(count)); };
    return json{{"poses", {{"head", blank(8)}, {"body", blank(18)}, {"legs", blank(10)}}},
                {"defaults", {{"hair", "#000"}}},
                {"figures", json::array({json::parse(figure)})}}
        .dump();
}

// The map's exit is at row 16, right on the floor of row 17, and leads back to map 0, so the set
// needs no second map.
Files smallestAssets() {
    return {
        {"fonts/LICENSE.txt", "free"},
        {"pictures/a.svg", svg(picture("/a"))},
        {"sprites/icons.svg", svg("")},
        {"sprites/figures.svg", svg("")},
        {"sprites/figures.json", figuresWith(R"({"head": 0, "look": {}})")},
        {"sprites/effects.svg", svg("")},
        {"sprites/effects.json", R"({"effects": [], "projectiles": []})"},
        {"sprites/skills.json", "[]"},
        {"maps/decorations.svg", svg("")},
        {"maps/0.json", mapWith('x', 30, 16, {{"x", 0}})},
    };
}

// The keys are relative to the folder, so packs in different places can be compared. Only regular
// files count: an empty folder leaves no trace here.
Files filesIn(const fs::path& folder) {
    Files files;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        if (entry.is_regular_file()) files[entry.path().lexically_relative(folder)] = readFile(entry.path());
    }
    return files;
}

// Runs the program itself, as the build does.
class Bake : public testing::Test {
protected:
    void SetUp() override {
        // mkdtemp() writes over the six X's in place, so the name has to be a string that can be
        // changed.
        std::string name = fs::temp_directory_path() / "kovalt-bake-XXXXXX";
        ASSERT_TRUE(mkdtemp(name.data()));
        folder = name;
    }
    void TearDown() override { fs::remove_all(folder); }

    bool bakeFolder(const fs::path& assets) {
        std::ostringstream command;
        // A path goes into the stream in double quotes, so a folder with a space stays one
        // argument in the shell. That is why the macros are wrapped in fs::path.
        command << fs::path(KOVALT_BAKE) << ' ' << assets << ' ' << fs::path(KOVALT_TYPEFACE) << ' ' << pack() << " 2>"
                << folder / "complaint";
        // Any status but zero counts as a failed bake, whether the program refuses its sources or
        // crashes.
        return std::system(command.str().c_str()) == 0;
    }

    /// Bakes the smallest assets, with `changes` added or put in their place.
    bool bakeWith(Files changes) {
        const fs::path assets = folder / "assets";
        // Only the sources are cleared. What an earlier call added is gone from them, while its
        // pack is still there.
        fs::remove_all(assets);
        // merge() takes over only the names that are not there yet, so an entry of the test wins
        // over the standard one of the same name.
        changes.merge(smallestAssets());
        for (const auto& [name, text] : changes) {
            fs::create_directories((assets / name).parent_path());
            std::ofstream(assets / name) << text;
        }
        return bakeFolder(assets);
    }

    fs::path pack() const { return folder / "pack"; }
    std::string complaint() const { return readFile(folder / "complaint"); }

    fs::path folder;
};

TEST_F(Bake, ABadSourceFailsWithItsNameAndTheReasonAndLeavesThePackAlone) {
    // Each case adds or replaces one file, and the rest stays good, so the complaint can only be
    // about that file. The floor and size of a map count by its number: the grid of 23 rows that
    // suits map 0 is too short for map 1, which needs 25.
    const struct {
        std::string file;
        std::string text;
        const char* reason;
    } cases[] = {
        {"pictures/b.svg", "<svg>\n<g></svg>", "line 2"},
        {"pictures/b.svg", svg(picture("/b", "<use href='#ghost'/>")), "nothing has the id ghost"},
        {"pictures/b.svg", svg("<symbol data-picture='/b'/>"), "needs a viewBox"},
        {"pictures/b.svg", svg(picture("/b /b")), "is already made"},
        {"pictures/b.svg", svg(picture("/../../../b")), "not a plain path"},
        {"sprites/icons.svg", svg("<symbol data-sprite='1000' viewBox='0 0 4 4'/>"), "out of range"},
        {"sprites/icons.svg", svg("<symbol data-sprite='1' viewBox='0 0 320 4'/>"), "must be smaller"},
        {"sprites/figures.json", figuresWith(R"({"head": 4, "look": {}})"), "multiple of three"},
        {"sprites/figures.json", figuresWith(R"({"head": 0, "look": {"hare": "#fff"}})"), "no hare"},
        {"sprites/effects.json", "{", "parse error"},
        {"sprites/skills.json", R"([{"steps": [{"frame": 30}]}])", "no body frame 30"},
        {"sprites/skills.json", R"([{"steps": [{"frame": 1, "effects": [["boom", 0, 0]]}]}])", "named boom"},
        {"maps/0.json", mapWith('.', 8, 17), "column 8 has no ground"},
        {"maps/0.json", mapWith('x', 30, 16, {{"x", 5}}), "map 5 leads nowhere"},
        {"maps/0.json", mapWith('x', 30, 10, {{"x", 0}}), "does not stand on ground"},
        {"maps/0.json", mapWith('x', 8, 16, {{"x", 0}}), "under the entry point"},
        {"maps/0.json", mapWith('x', 30, 16, {{"x", "castle"}}), "no decoration is named \"castle\""},
        {"maps/0.json", mapWith('x', 30, 16), "'x' is not in the legend"},
        {"maps/1.json", mapWith('.', 0, 0), "needs 25 rows"},
        {"maps/30.json", mapWith('.', 0, 0), "from 0 to 29"},
        {"sounds/effects/0.notes", "step 100", "no notes"},
    };
    ASSERT_TRUE(bakeWith({})) << complaint();
    // The pack of a good bake is the measure: after each failure below it must still have the same
    // files and bytes.
    const Files good = filesIn(pack());

    for (const auto& c : cases) {
        EXPECT_FALSE(bakeWith({{c.file, c.text}})) << c.reason;
        EXPECT_THAT(complaint(), testing::AllOf(HasSubstr(c.file + ": "), HasSubstr(c.reason)));
        // Comparing inside EXPECT_TRUE keeps a failure from printing the whole contents of both
        // packs.
        EXPECT_TRUE(filesIn(pack()) == good) << c.reason;
    }
}

TEST_F(Bake, RemovesWhatNoSourceMakesAnyMoreAndNothingElse) {
    ASSERT_TRUE(bakeWith({{"pictures/b.svg", svg(picture("/old/b"))}})) << complaint();
    ASSERT_TRUE(fs::exists(pack() / "res/x2/old/b.png"));
    std::ofstream(pack() / "notes.txt") << "not the baker's";

    // This bake no longer has b.svg, so its picture must go along with the folder that it leaves
    // empty. The note, which no bake wrote, must stay.
    ASSERT_TRUE(bakeWith({})) << complaint();

    EXPECT_FALSE(fs::exists(pack() / "res/x2/old"));
    EXPECT_TRUE(fs::exists(pack() / "res/x2/a.png"));
    EXPECT_TRUE(fs::exists(pack() / "notes.txt"));
}

TEST_F(Bake, GivesTheSameBytesAsTheBuildDid) {
    ASSERT_TRUE(bakeFolder(KOVALT_SOURCE_DIR "/assets")) << complaint();

    Files again = filesIn(pack());
    const Files built = filesIn(KOVALT_PACK_DIR);
    // The sizes are compared before the loop because again[name] adds an empty entry for a missing
    // file. This is also the only check that sees a file too many.
    EXPECT_EQ(again.size(), built.size());
    for (const auto& [name, bytes] : built) EXPECT_TRUE(again[name] == bytes) << name;
}

}  // namespace
}  // namespace bake
