/*
 * Turns the raw bytes of packaged files into tables of parts, effects, arrows, skills and map
 * decorations. Reading runs through readFile, which takes the count, hands the stream to a
 * callback and turns an exception into false. The callbacks write into tables or lists that live
 * outside the try block, so records finished before a break survive. Decorations take two stages:
 * readMapItems appends models to TileMap::vItemBg, and readMapTable appends placed copies of the
 * models that TileMap::getBIById finds.
 */
#include "world/data/DataFiles.h"

#include <algorithm>
#include <exception>

#include "core/DataInputStream.h"
#include "platform/Log.h"
#include "world/data/Arrowpaint.h"
#include "world/data/EffectCharPaint.h"
#include "world/data/Part.h"
#include "world/data/SkillPaint.h"
#include "world/map/TileMap.h"
#include "world/scenery/BgItem.h"

namespace {

// Every file starts with a count. False when the reading breaks off.
template <class Read>
bool readFile(const Bytes& file, Read read) {
    try {
        myReader in(file);
        const int count = in.readShort();
        // A negative count is read as zero, so the callbacks can resize and loop without checking
        // it.
        read(in, std::max(count, 0));
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

template <class Record>
Array<Ref<Record>> readTable(const Bytes& file, Record (*readRecord)(myReader&)) {
    Array<Ref<Record>> table;
    readFile(file, [&](myReader& in, int count) {
        // Sizing the table first leaves an empty Ref in each slot that a break in the data keeps
        // from being filled.
        table.resize(count);
        for (Ref<Record>& slot : table) slot = makeRef<Record>(readRecord(in));
    });
    return table;
}

// None for an unknown type.
int imageCountOf(int partType) {
    // Indexed by part type. A picture takes four bytes in the file, so a part of type 1 has 18
    // pictures and 72 bytes after its type byte.
    static const Array<int> counts = {8, 18, 10, 2};
    return counts.valueOr(partType);
}

Part readPart(myReader& in) {
    Part part;
    part.type = in.readByte();
    part.pi.resize(imageCountOf(part.type));
    // The braces matter: they evaluate the reads from left to right, which a parenthesised
    // argument list would not promise.
    for (PartImage& image : part.pi) image = {in.readShort(), in.readByte(), in.readByte()};
    return part;
}

EffectCharPaint readEffect(myReader& in) {
    EffectCharPaint effect;
    effect.idEf = in.readShort();
    effect.arrEfInfo.resize(in.readByte());
    for (EffectInfoPaint& frame : effect.arrEfInfo) frame = {in.readShort(), in.readByte(), in.readByte()};
    return effect;
}

Arrowpaint readArrow(myReader& in) {
    return {in.readShort(), {in.readShort(), in.readShort(), in.readShort()}};
}

Array<SkillInfoPaint> readSteps(myReader& in) {
    Array<SkillInfoPaint> steps(in.readByte());
    for (SkillInfoPaint& step : steps) {
        step.status = in.readByte();
        // The order of this list is the order in the file: twelve shorts after the status byte, 25
        // bytes a step. Moving an entry would shift the values of the fields around it.
        for (int* field : {&step.effS0Id, &step.e0dx, &step.e0dy, &step.effS1Id, &step.e1dx, &step.e1dy, &step.effS2Id,
                           &step.e2dx, &step.e2dy, &step.arrowId, &step.adx, &step.ady}) {
            *field = in.readShort();
        }
    }
    return steps;
}

SkillPaint readSkill(myReader& in) {
    // The two step lists follow each other in the file, standing first and flying second, each
    // with its own count.
    return {in.readShort(), in.readShort(), in.readByte(), readSteps(in), readSteps(in)};
}

Ref<BgItem> readDecoration(myReader& in, int id) {
    auto item = makeRef<BgItem>();
    // The file holds no id; a model is known by its position, counted from 0.
    item->id = id;
    item->idImage = in.readShort();
    item->layer = in.readByte();
    item->dx = in.readShort();
    item->dy = in.readShort();
    for (int tiles = in.readByte(); tiles > 0; --tiles) {
        item->tileX.push_back(in.readByte());
        item->tileY.push_back(in.readByte());
    }
    return item;
}

void placeDecoration(myReader& in) {
    const Ref<BgItem> model = TileMap::getBIById(in.readShort());
    const int column = in.readShort();
    const int row = in.readShort();
    // Checked only after all three shorts are read, so that an unknown model is skipped and the
    // next placement still starts at the right byte.
    if (!model) return;
    // A copy, because one model can be placed many times and each placement has its own x and y.
    auto placed = makeRef<BgItem>(*model);
    placed->x = column * TileMap::size;
    placed->y = row * TileMap::size;
    TileMap::vCurrItem.addElement(placed);
}

}  // namespace

namespace DataFiles {

std::optional<Bytes> find(const std::string& path) {
    const auto stream = DataInputStream::getResourceAsStream(path);
    if (!stream) return std::nullopt;
    Bytes file(stream->available());
    stream->read(file);
    return file;
}

std::optional<Bytes> load(const std::string& path) {
    auto file = find(path);
    if (!file) Log::error("The resource pack lacks " + path);
    return file;
}

Array<Ref<Part>> readParts(const Bytes& file) {
    Array<Ref<Part>> parts;
    readFile(file, [&](myReader& in, int count) {
        parts.resize(count);
        for (Ref<Part>& slot : parts) {
            slot = makeRef<Part>(readPart(in));
            // The length of an unknown type is unknown, so nothing after it can be found.
            if (slot->pi.empty()) break;
        }
    });
    return parts;
}

Array<Ref<EffectCharPaint>> readEffects(const Bytes& file) {
    return readTable(file, readEffect);
}

Array<Ref<Arrowpaint>> readArrows(const Bytes& file) {
    return readTable(file, readArrow);
}

// The first and the last slot stay empty.
Array<Ref<SkillPaint>> readSkills(const Bytes& file) {
    Array<Ref<SkillPaint>> skills;
    readFile(file, [&](myReader& in, int count) {
        // The count takes in the empty slot 0, so count - 1 records follow. A count of 5 gives six
        // slots, of which 1 to 4 are filled and 0 and 5 stay empty.
        skills.resize(count + 1);
        for (int slot = 1; slot < count; ++slot) skills[slot] = makeRef<SkillPaint>(readSkill(in));
    });
    return skills;
}

void readMapItems(const Bytes& file) {
    readFile(file, [](myReader& in, int count) {
        // Nothing is cleared first: a second call would append the same ids again.
        for (int id = 0; id < count; ++id) TileMap::vItemBg.addElement(readDecoration(in, id));
    });
}

bool readMapTable(const Bytes& file) {
    // On false, the decorations placed before the break are still in the list.
    return readFile(file, [](myReader& in, int count) {
        for (int i = 0; i < count; ++i) placeDecoration(in);
    });
}

}  // namespace DataFiles
