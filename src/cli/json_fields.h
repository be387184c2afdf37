// Record fields as JSON values: texts (bytes of the record, Latin-1) as JSON
// strings, numbers as JSON numbers, arrays whole. The same field list of a
// record drives output and input through the visitors below.
#pragma once

#include <array>
#include <cstdint>
#include <set>
#include <stdexcept>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "store/text.h"

namespace qvl::cli {

using Json = nlohmann::ordered_json;

// Bad input: `key` names the offending key ("records[1].Entries[4]").
class InputError : public std::runtime_error {
public:
    InputError(std::string key, const std::string& what) : std::runtime_error(what), key_(std::move(key)) {}
    const std::string& key() const { return key_; }

private:
    std::string key_;
};

// Record texts are bytes, one a character (Latin-1); JSON texts are UTF-8
// (latin1ToUtf8 of store/text.h the other way).
// Fails (returns false) on a character outside Latin-1.
bool utf8ToLatin1(std::string_view utf8, std::string& out);

// Writes each field into a JSON object under its name.
struct FieldsToJson {
    Json& j;
    void operator()(const char* k, const std::string& s) const { j[k] = latin1ToUtf8(s); }
    void operator()(const char* k, int16_t v) const { j[k] = v; }
    void operator()(const char* k, int32_t v) const { j[k] = v; }
    void operator()(const char* k, uint8_t v) const { j[k] = v; }
    void operator()(const char* k, float v) const;
    template <size_t N>
    void operator()(const char* k, const std::array<std::string, N>& a) const {
        Json arr = Json::array();
        for (const auto& s : a) arr.push_back(latin1ToUtf8(s));
        j[k] = std::move(arr);
    }
    template <size_t N>
    void operator()(const char* k, const std::array<uint8_t, N>& a) const {
        Json arr = Json::array();
        for (uint8_t v : a) arr.push_back(v);
        j[k] = std::move(arr);
    }
};

// Collects the field names, to refuse unknown keys.
struct FieldNames {
    std::set<std::string>& names;
    template <class T>
    void operator()(const char* k, const T&) const {
        names.insert(k);
    }
};

// Reads each field from a JSON object; a missing key leaves the field blank
// or zero, a shorter array is padded with blanks (or zeros). Texts are taken
// without trailing blanks, as a record stores them. Throws InputError.
struct FieldsFromJson {
    const Json& j;
    std::string prefix;  // put before key names in errors ("records[2].")

    void operator()(const char* k, std::string& s) const;
    void operator()(const char* k, int16_t& v) const;
    void operator()(const char* k, int32_t& v) const;
    void operator()(const char* k, uint8_t& v) const;
    void operator()(const char* k, float& v) const;
    template <size_t N>
    void operator()(const char* k, std::array<std::string, N>& a) const {
        const Json* arr = array(k, N);
        for (size_t i = 0; i < N; ++i) {
            a[i].clear();
            if (arr && i < arr->size()) a[i] = text((*arr)[i], element(k, i));
        }
    }
    template <size_t N>
    void operator()(const char* k, std::array<uint8_t, N>& a) const {
        const Json* arr = array(k, N);
        for (size_t i = 0; i < N; ++i) {
            a[i] = 0;
            if (arr && i < arr->size())
                a[i] = static_cast<uint8_t>(integer((*arr)[i], element(k, i), 0, 255));
        }
    }

    std::string key(const char* k) const { return prefix + k; }
    std::string element(const char* k, size_t i) const { return prefix + k + "[" + std::to_string(i) + "]"; }
    const Json* array(const char* k, size_t max) const;
    static std::string text(const Json& v, const std::string& key);
    static int64_t integer(const Json& v, const std::string& key, int64_t lo, int64_t hi);
};



// Refuses keys of `obj` that are not in `known`.
void refuseUnknownKeys(const Json& obj, const std::set<std::string>& known, const std::string& prefix);

// Compares two objects of the same field list and names the first key
// (element of an array) whose values differ; empty when none does.
std::string firstDifference(const Json& a, const Json& b, const std::string& prefix);

}  // namespace qvl::cli
