#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Kestrune {

/// What a cloud function answers: texts by key, in the order in which they were added.
class Answer {
public:
    struct Entry {
        Entry(std::string name, std::string text) : key(std::move(name)), value(std::move(text)) {}
        Entry(std::string name, int number) : Entry(std::move(name), std::to_string(number)) {}

        std::string key;
        std::string value;
    };

    Answer() = default;
    Answer(std::initializer_list<Entry> entries) : _entries(entries) {}

    /// Empty when the text is not a JSON object.
    static Answer FromJson(std::string_view text);
    /// One object whose values are all strings.
    std::string ToJson() const;

    void Append(std::initializer_list<Entry> entries) { _entries.insert(_entries.end(), entries); }

    bool Has(std::string_view key) const;
    /// The empty text for a missing key.
    std::string operator[](std::string_view key) const;
    /// The code under "ret": 1 for an accepted request, negative for a refusal, 0 when there is none.
    int ret() const;
    bool accepted() const { return ret() == 1; }

private:
    std::vector<Entry> _entries;
};

}  // namespace Kestrune
