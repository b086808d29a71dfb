#include "fuzz/support/Mutator.h"

#include <algorithm>
#include <map>
#include <random>

#include "net/Cmd.h"
#include "platform/Files.h"
#include "platform/room/RoomCodec.h"

extern "C" std::size_t LLVMFuzzerMutate(std::uint8_t* data, std::size_t size, std::size_t maxSize);

namespace {

constexpr std::size_t kMaxSteps = 80;

constexpr std::int64_t kEdges[] = {-1,  -2,   INT8_MIN,  INT8_MAX,  255,       256,       999,       1000,     20000,
                                   100, -100, INT16_MIN, INT16_MAX, INT32_MIN, INT32_MAX, INT64_MIN, INT64_MAX};
constexpr const char* kScraps[] = {"",  " ", "\n",  "W", "a b ",     ",",    "|",
                                   "#", "0", "-1,", "ệ", "\xCC\x81", "\xFF", "../"};

// The recorded messages, grouped by what they are, so that the rare ones are drawn as often as the common ones.
std::vector<Script> recorded(Step::Kind kind) {
    const std::string folder = KOVALT_SEED_DIR "/scripts/";
    std::map<std::string, Script> groups;
    for (const std::string& name : Files::list(folder)) {
        for (const Step& step : loadScript(folder + name)) {
            if (step.kind != kind) continue;
            std::string group{static_cast<char>(step.byte(0)), static_cast<char>(step.byte(1))};
            if (kind == Step::Kind::RoomFrame) {
                const RoomObject body = RoomCodec::decode(step.data).body;
                if (body.has("cmd")) group += body.getText("cmd") + body.getObject("params").entries().rbegin()->first;
            }
            groups[group].push_back(step);
        }
    }
    std::vector<Script> result;
    for (const auto& group : groups) result.push_back(group.second);
    return result;
}

void mutateBytes(Blob& data) {
    constexpr std::size_t kGrowth = 16;
    const std::size_t size = data.size();
    data.resize(size + kGrowth);
    data.resize(LLVMFuzzerMutate(data.data(), size, data.size()));
}

Blob bigEndian(std::int64_t value, std::size_t width) {
    Blob bytes(width);
    for (std::size_t i = width; i-- > 0; value >>= 8) bytes[i] = static_cast<std::uint8_t>(value);
    return bytes;
}

bool startsText(const Blob& data, std::size_t at) {
    const std::size_t length = data[at] << 8 | data[at + 1];
    if (length < 2 || at + 2 + length > data.size()) return false;
    return std::all_of(&data[at + 2], &data[at + 2] + length, [](std::uint8_t byte) { return byte >= '\n'; });
}

class Mutator {
public:
    Mutator(unsigned seed, Step::Kind hostile) : random_(seed), hostile_(hostile) {}

    void mutate(Script& script) {
        const auto gap = script.begin() + below(script.size() + 1);
        const std::size_t choice = script.empty() ? 0 : below(32);
        if (choice < 12) {
            script.insert(gap, oneIn(4) ? message(hostile_) : spoiled(message(hostile_)));
        } else if (choice < 13) {
            script.insert(gap, message(oneIn(2) ? Step::Kind::GameMessage : Step::Kind::RoomFrame));
        } else if (choice < 17) {
            script.insert(gap, action());
        } else if (choice < 18) {
            script.insert(gap, 1 + below(8), Step(anyOf(script)));
        } else if (choice < 20) {
            script.erase(gap, gap + below(script.end() - gap + 1));
        } else {
            Step* step = &anyOf(script);
            for (int tries = 0; tries < 3 && step->kind != hostile_; ++tries) step = &anyOf(script);
            *step = spoiled(*step);
        }
        while (script.size() > kMaxSteps) script.erase(script.begin() + below(script.size()));
    }

    std::size_t below(std::size_t limit) { return random_() % limit; }

private:
    bool oneIn(std::size_t cases) { return below(cases) == 0; }

    template <class Items>
    auto anyOf(Items& items) -> decltype(items[0]) {
        return items[below(std::size(items))];
    }

    // Mostly small, as kinds, counts and ids are.
    std::int64_t number() {
        return oneIn(3) ? anyOf(kEdges) : static_cast<std::int64_t>(below(oneIn(3) ? 1024 : oneIn(2) ? 32 : 4));
    }

    std::string text() {
        const std::string piece = std::string(anyOf(kScraps)) + anyOf(kScraps);
        std::string result;
        for (std::size_t left = oneIn(64) ? below(4000) : below(30); left > 0; --left) result += piece;
        return result;
    }

    Blob textField() {
        const std::string content = text();
        Blob field = bigEndian(std::ssize(content), 2);
        field.insert(field.end(), content.begin(), content.end());
        return field;
    }

    Blob numberField() { return bigEndian(number(), std::size_t{1} << below(3)); }

    Step action() {
        constexpr int kFirst = static_cast<int>(Step::Kind::Wait);
        // Losing a server, the last kind, leaves little for the later steps to do.
        const int kinds = Step::kKinds - kFirst - (oneIn(4) ? 0 : 1);
        return {static_cast<Step::Kind>(kFirst + below(kinds)), bigEndian(random_(), 4)};
    }

    Step message(Step::Kind kind) {
        static const auto game = recorded(Step::Kind::GameMessage), room = recorded(Step::Kind::RoomFrame);
        if (kind == Step::Kind::RoomFrame) return anyOf(anyOf(room));
        if (oneIn(2)) return anyOf(anyOf(game));

        // The stand-in does not send every command, nor every kind of each. Most go on with a kind and an id.
        const auto small = [this](std::size_t limit) { return static_cast<std::uint8_t>(below(limit)); };
        Step invented{kind, {oneIn(2) ? anyOf(game).front().data.front() : small(Cmd::UPDATE_CHAR + 1)}};
        if (!oneIn(4)) invented.data.push_back(small(10));
        if (oneIn(2)) invented.data.insert(invented.data.end(), {0, small(4)});
        for (std::size_t fields = below(16); fields > 0; --fields) {
            const Blob field = oneIn(6) ? textField() : numberField();
            invented.data.insert(invented.data.end(), field.begin(), field.end());
        }
        return invented;
    }

    Step spoiled(Step step) {
        if (step.kind == Step::Kind::RoomFrame) {
            spoilFrame(step.data);
        } else if (step.kind == Step::Kind::GameMessage && step.data.size() > 1 && !oneIn(4)) {
            spoilField(step.data);
        } else {
            mutateBytes(step.data);
        }
        return step;
    }

    void spoilField(Blob& data) {
        std::size_t at = 1 + below(oneIn(4) ? std::min<std::size_t>(data.size() - 1, 4) : data.size() - 1);
        Blob field = numberField();
        std::size_t replaced = std::min(field.size(), data.size() - at);
        if (oneIn(4)) {
            while (at + 2 < data.size() && !startsText(data, at)) ++at;
            if (at + 2 >= data.size()) return data.resize(1 + below(data.size()));
            field = textField();
            replaced = 2 + (data[at] << 8 | data[at + 1]);
        }
        data.insert(data.erase(data.begin() + at, data.begin() + at + replaced), field.begin(), field.end());
    }

    void spoilFrame(Blob& data) try {
        RoomFrame frame = RoomCodec::decode(data);
        spoil(frame.body);
        data = stepOf(frame).data;
    } catch (const RoomError&) {
        mutateBytes(data);
    }

    void spoil(RoomObject& object) {
        if (object.entries().empty()) return;
        const auto anyKey = [&] { return std::next(object.entries().begin(), below(object.entries().size()))->first; };
        const std::string key = object.has("params") && !oneIn(16) ? "params" : anyKey();
        RoomObject::Value value = object.entries().at(oneIn(32) ? anyKey() : key);
        std::visit([this](auto& held) { this->spoil(held); }, value);
        object.put(key, std::move(value));
        if (oneIn(32)) object.remove(key);
    }

    void spoil(RoomObject::Nested& nested) {
        RoomObject copy = *nested;
        spoil(copy);
        nested = std::make_shared<const RoomObject>(std::move(copy));
    }

    template <class Element>
    void spoil(std::vector<Element>& list) {
        if (list.empty()) return;
        oneIn(8) ? list.resize(below(2 * list.size() + 4), Element(list.back())) : spoil(anyOf(list));
    }

    void spoil(std::string& held) {
        Blob bytes(held.begin(), held.end());
        mutateBytes(bytes);
        held = oneIn(2) ? text() : std::string(bytes.begin(), bytes.end());
    }

    template <class Number>
    void spoil(Number& held) {
        held = static_cast<Number>(number());
    }

    std::mt19937 random_;
    Step::Kind hostile_;
};

}  // namespace

std::size_t mutateScript(std::uint8_t* data, std::size_t size, std::size_t maxSize, unsigned seed, Step::Kind hostile) {
    Script script = parseScript({data, size});
    Mutator mutator(seed, hostile);
    // An input costs far more to run than to make, so each gets several changes.
    for (std::size_t changes = std::size_t{1} << mutator.below(7); changes > 0; --changes) mutator.mutate(script);
    const Blob result = serialise(script, maxSize);
    return std::copy(result.begin(), result.end(), data) - data;
}
