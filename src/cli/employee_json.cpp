/*
 * Converts one employee record to a JSON object and back, driving both directions through
 * employeeFields with the visitors of json_fields. Reading checks the key set, requires a slot in
 * 1..kEmployeeSlots, fills the record with plain texts, and then round-trips it through its byte
 * form to catch any text that would be cut.
 */
#include "cli/employee_json.h"

#include "store/record_fields.h"

namespace qvl::cli {

namespace {

constexpr const char* kSlot = "slot";

Json fieldsJson(const EmployeeRecord& r) {
    Json j = Json::object();
    employeeFields(r, FieldsToJson{j});
    return j;
}

}  // namespace

Json employeeToJson(int slot, const EmployeeRecord& r) {
    Json j = Json::object();
    j[kSlot] = slot;
    employeeFields(r, FieldsToJson{j});
    return j;
}

ImportedEmployee employeeFromJson(const Json& j, const std::string& prefix) {
    // The name for the whole object drops the prefix's trailing dot, so "[2]." gives "[2]"; with
    // no prefix it is "employee".
    const std::string self = prefix.empty() ? std::string("employee") : prefix.substr(0, prefix.size() - 1);
    if (!j.is_object()) throw InputError(self, "must be an object");
    std::set<std::string> names{kSlot};
    EmployeeRecord probe;
    employeeFields(probe, FieldNames{names});
    refuseUnknownKeys(j, names, prefix);

    ImportedEmployee e;
    const auto it = j.find(kSlot);
    if (it == j.end()) throw InputError(prefix + kSlot, "is missing: every employee names its slot");
    e.slot = static_cast<int>(FieldsFromJson::integer(*it, prefix + kSlot, 1, kEmployeeSlots));
    e.record.coded = false;
    employeeFields(e.record, FieldsFromJson{j, prefix});

    // A text longer than its field would be cut when written.
    EmployeeRecord back = EmployeeRecord::fromBytes(e.record.toBytes());
    const std::string key = firstDifference(fieldsJson(e.record), fieldsJson(back), prefix);
    if (!key.empty()) throw InputError(key, "is longer than its field");
    return e;
}


}  // namespace qvl::cli
