/*
 * Makes a catalogue of damaged save files and tries them on the game one by one. The constructor
 * plays until there is a full save, then derives damages from its files: cuts, zeros, deep
 * nesting, flipped bits and extreme values. Inflict copies that save for a trial, notes the
 * progress it gives, overwrites one file and compares the progress after a new start. A trial's
 * number picks the damage, so the list must come out in the same order on each run.
 */
#include <fmt/ranges.h>

#include <climits>
#include <fstream>

#include "engine/base/base64.h"
#include "engine/storage/files.h"
#include "stress/attempts.h"
#include "stress/game.h"

namespace stress {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

constexpr int kFlipsPerFile = 24;

/// Is given where a value was changed and to what, and the whole with that change.
using Changed = std::function<void(const std::string& what, const json& whole)>;

// Gives edge values of the same type and some of a wrong one, such as "7" for a number or 7 for a
// text. A null is treated like a text.
std::vector<json> ExtremesLike(const json& value) {
    if (value.is_number()) return {0, -1, 999, 2'000'000'000, INT_MAX, INT_MIN, 1e30, "7"};
    if (value.is_array()) return {json::array(), json::array({999, -1, 999}), nullptr};
    if (value.is_object()) return {json::object(), json{{"999", INT_MAX}}, nullptr};
    if (value.is_boolean()) return {!value.get<bool>(), nullptr};
    return {"",
            "-1",
            std::to_string(INT_MAX),
            std::to_string(LLONG_MAX),
            std::to_string(LLONG_MIN),
            "0001-01-01T00:00:00",
            "9999-12-31T23:59:59",
            std::string(3000, 'W'),
            7};
}

json ParseOrNull(const std::string& text) {
    const json parsed = json::parse(text, nullptr, false);
    // Text that is a bare number or word parses, but has nothing inside to change, so it gives
    // null like broken text.
    return parsed.is_structured() ? parsed : json();
}

json DecodeOrNull(const std::string& text) {
    try {
        return ParseOrNull(engine::DecodeBase64(text));
    } catch (const std::exception&) {
        return nullptr;
    }
}

/// Also goes into texts that hold JSON, plain or as Base64. A list's first entry stands for them all.
void ForEachExtreme(const json& value, const std::string& where, const Changed& changed) {
    // The description keeps 24 characters of the value, as one of the extremes is a text of 3000
    // letters.
    for (const json& extreme : ExtremesLike(value)) changed(fmt::format("{} = {:.24}", where, extreme.dump()), extreme);

    if (value.is_string()) {
        const json plain = ParseOrNull(value), inner = plain.is_null() ? DecodeOrNull(value) : plain;
        if (inner.is_null()) return;
        // The inner change is packed as the text was, in Base64 or plain. {"a": "{\"b\": 1}"}
        // gives "/a:/b = 0", where the colon marks the step into the text.
        ForEachExtreme(inner, where + ':', [&](const std::string& what, const json& whole) {
            changed(what, plain.is_null() ? engine::EncodeBase64(whole.dump()) : whole.dump());
        });
    } else if (value.is_structured()) {
        for (const auto& item : value.items()) {
            ForEachExtreme(item.value(), where + '/' + item.key(), [&](const std::string& what, const json& part) {
                // Each change is made on a fresh copy, so exactly one value differs. The nested
                // calls hand the copy outwards until `whole` is the entire file.
                json whole = value;
                (value.is_array() ? whole.front() : whole[item.key()]) = part;
                changed(what, whole);
            });
            if (value.is_array()) break;
        }
    }
}

}  // namespace

Damages::Damages(const std::string& only) {
    Game game({.number = 1, .folder = _sound.path()});
    game.Do(R"(record DataUser {"CompletedTutorial": true, "Money": 9000})");
    game.Do(R"(pref profile_data {"Level": 3})");
    game.Exercise();
    game.Reopen();

    std::vector<fs::path> files;
    for (const auto& each : fs::recursive_directory_iterator(_sound.path())) {
        if (each.is_regular_file()) files.push_back(relative(each.path(), _sound.path()));
    }
    // A directory is listed in no particular order. Without sorting, the same trial number could
    // mean another damage next time.
    std::ranges::sort(files);
    for (const fs::path& file : files) AddDamagesOf(file);
    std::erase_if(_damages, [&](const Damage& each) {
        return (each.file.string() + ' ' + each.what).find(only) == std::string::npos;
    });
    // Inflict divides by the number of damages, so there must be at least one.
    Require(!_damages.empty(), "There is no such damage");
}

void Damages::AddDamagesOf(const fs::path& file) {
    const std::string sound = engine::ReadFile(_sound.path() / file).value();
    // A file of 100 bytes is cut to 0, 1, 50 and 98.
    for (const std::size_t size : {std::size_t(0), std::size_t(1), sound.size() / 2, sound.size() - 2}) {
        _damages.push_back({file, fmt::format("cut to {} bytes", size), sound.substr(0, size)});
    }
    _damages.push_back({file, "zeroed", std::string(sound.size(), '\0')});
    // A parser that calls itself for each bracket would go 200,000 calls deep here.
    _damages.push_back({file, "nested without end", std::string(200'000, '[') + std::string(200'000, ']')});

    const json values = ParseOrNull(sound);
    if (values.is_null()) return;
    // The default seed gives the same flips on each run, as long as the file keeps its size.
    std::mt19937_64 dice;
    for (int flip = 0; flip < kFlipsPerFile; ++flip) {
        const std::size_t bit = dice() % (sound.size() * 8);
        _damages.push_back({file, fmt::format("bit {} flipped", bit), sound});
        // Bit 19 is bit 3 of byte 2, since 19 / 8 is 2 and 19 % 8 is 3.
        _damages.back().bytes[bit / 8] ^= static_cast<char>(1 << bit % 8);
    }
    if (file == "prefs.previous.json") return;  // It is read as prefs.json is, and only when that fails.
    ForEachExtreme(values, "", [&](const std::string& what, const json& whole) {
        // A store that holds other keys, or none, is as sound as any.
        if (file != "prefs.json" || whole.size() == values.size()) _damages.push_back({file, what, whole.dump()});
    });
}

void Damages::Inflict(Trial& trial) const {
    // Trials count from 1, and start over with the first damage after the last.
    const auto& [file, what, bytes] = _damages[(trial.number - 1) % size()];
    trial.result.update({{"file", file}, {"damage", what}});
    fs::copy(_sound.path(), trial.folder, fs::copy_options::recursive);
    // Must come before the damage is written. The same trial gives this game and the next the same
    // seed and clock, which leaves the damage as the difference between them.
    const Progress before = Game(trial).Reopen();
    // The stream is a temporary, so the file is written and closed before the game starts.
    std::ofstream(trial.folder / file) << bytes;

    Game game(trial);
    std::vector<std::string> lost = Differences(before, game.Reopen());
    if (std::ranges::count(lost, "Decor.DataDecor")) {
        std::erase(lost, "profile_data");  // Her avatar goes with her look.
    }
    trial.result.update({{"said", game.Said("damaged")}, {"changed", lost}});
    const bool readable = json::accept(bytes) && bytes.find('\0') == std::string::npos;
    const bool needed = file != "prefs.previous.json" && file.extension() != ".log";
    Require(readable || !needed || game.Said("damaged"), "The game did not say that the file is damaged");
    // A changed value in a readable prefs.json may alter the one record that holds it. After any
    // other damage, all records must be as before.
    Require(lost.size() <= (readable && file == "prefs.json" ? 1 : 0), fmt::format("Lost: {}", lost));
    game.Exercise();
    game.Reopen();
}

}  // namespace stress
