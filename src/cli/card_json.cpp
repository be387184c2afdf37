/*
 * Converts a Card to and from one JSON object by running the same field lists, cardHeaderFields
 * and cardRecordFields, with different visitors. FieldsToJson writes the fields, FieldNames
 * collects the allowed keys, and FieldsFromJson reads them. Reading checks the keys and the record
 * count first, then reads each record and then the header. Any text the record's bytes would cut
 * is refused by comparing against a byte round trip.
 */
#include "cli/card_json.h"

#include "store/record_fields.h"
#include "store/text.h"

namespace qvl::cli {

namespace {

constexpr const char* kRecords = "records";

Json headerJson(const CardRecord& r) {
    Json j = Json::object();
    cardHeaderFields(r, FieldsToJson{j});
    return j;
}

Json recordJson(const CardRecord& r) {
    Json j = Json::object();
    cardRecordFields(r, FieldsToJson{j});
    return j;
}

// A text longer than its field would be cut when written: store the record
// and read it back, and name the first field that did not survive.
void refuseLongTexts(const CardRecord& r, bool header, const std::string& prefix) {
    // A field cut by toBytes reads back different, so the two JSON views differ at that key. The
    // first differing key is named with the caller's prefix.
    const CardRecord back = CardRecord::fromBytes(r.toBytes());
    const std::string key = header ? firstDifference(headerJson(r), headerJson(back), prefix)
                                   : firstDifference(recordJson(r), recordJson(back), prefix);
    if (!key.empty()) throw InputError(key, "is longer than its field");
}

}  // namespace

Json cardToJson(const Card& card) {
    Json j = headerJson(card.header());
    Json records = Json::array();
    for (const CardRecord& r : card.records) records.push_back(recordJson(r));
    j[kRecords] = std::move(records);
    return j;
}

Card cardFromJson(const Json& j) {
    if (!j.is_object()) throw InputError("", "a card must be a JSON object");
    // headerNames starts with "records" so that the top-level key check accepts the array key
    // beside the header fields.
    std::set<std::string> headerNames{kRecords}, recordNames;
    CardRecord probe;
    cardHeaderFields(probe, FieldNames{headerNames});
    cardRecordFields(probe, FieldNames{recordNames});
    refuseUnknownKeys(j, headerNames, "");

    Card card;
    card.records.clear();
    const auto it = j.find(kRecords);
    // A missing or empty "records" is read as one record from an empty object, so the loop below
    // always builds at least one project record.
    Json none = Json::array({Json::object()});
    const Json* records = &none;
    if (it != j.end()) {
        if (!it->is_array()) throw InputError(kRecords, "must be an array");
        if (it->size() > static_cast<size_t>(kMaxProjects))
            throw InputError(kRecords, "has " + std::to_string(it->size()) + " project records, at most " +
                                           std::to_string(kMaxProjects));
        if (!it->empty()) records = &*it;
    }
    for (size_t i = 0; i < records->size(); ++i) {
        const Json& rj = (*records)[i];
        const std::string prefix = std::string(kRecords) + "[" + std::to_string(i) + "].";
        if (!rj.is_object()) throw InputError(prefix.substr(0, prefix.size() - 1), "must be an object");
        refuseUnknownKeys(rj, recordNames, prefix);
        CardRecord r;
        cardRecordFields(r, FieldsFromJson{rj, prefix});
        refuseLongTexts(r, false, prefix);
        card.records.push_back(std::move(r));
    }
    cardHeaderFields(card.header(), FieldsFromJson{j, ""});
    refuseLongTexts(card.header(), true, "");
    // Every project record names its project; the clock cannot show a
    // record without one, and a card is only written scrambled with it.
    for (size_t i = 0; i < card.records.size(); ++i)
        if (trim(card.records[i].ProjectName).empty())
            throw InputError(std::string(kRecords) + "[" + std::to_string(i) + "].ProjectName",
                             "is blank: every project record names its project");
    // ProjectCount is set last, so any value read from the header is replaced by the actual number
    // of records.
    card.header().ProjectCount = static_cast<int16_t>(card.records.size());
    return card;
}


}  // namespace qvl::cli
