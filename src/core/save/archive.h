// Turns a save object into JSON and back. The object names its fields once, in their stored order:
//
//     void Fields(Archive& archive) {
//         archive.Field("Money", Money);
//     }
#pragma once

#include <functional>
#include <map>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>
#include <vector>

class Archive {
public:
    using Describe = std::function<void(Archive&)>;

    template <class Save>
    static std::string Write(Save save) {
        return WriteText([&](Archive& archive) { save.Fields(archive); });
    }

    /// `save` with what the text holds laid over it: a missing field keeps its value.
    /// Throws if the text is no JSON object or a field has the wrong type.
    template <class Save>
    static Save Read(std::string_view text, Save save) {
        ReadText(text, [&](Archive& archive) { save.Fields(archive); });
        return save;
    }

    void Field(const char* key, bool& value);
    void Field(const char* key, int& value);
    void Field(const char* key, float& value);
    void Field(const char* key, std::string& value);
    void Field(const char* key, std::vector<int>& value);
    void Field(const char* key, std::map<int, int>& value);

    /// Reading lays each stored entry over the one at its position, so a list that was stored shorter keeps its tail.
    template <class Entry>
    void Field(const char* key, std::vector<Entry>& list) {
        List(key, list.size(), [&](std::size_t i, Archive& entry) {
            if (i == list.size()) list.emplace_back();
            list[i].Fields(entry);
        });
    }

private:
    Archive(nlohmann::ordered_json& object, bool reading);

    static std::string WriteText(const Describe& describe);
    static void ReadText(std::string_view text, const Describe& describe);
    template <class T>
    void Value(const char* key, T& value);
    void List(const char* key, std::size_t size, const std::function<void(std::size_t, Archive&)>& entry);

    nlohmann::ordered_json& _object;
    bool _reading;
};
