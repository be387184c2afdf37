/*
 * Filters one key at a time for the employee editor's in-place box, returning the new text and
 * cursor, a refusal, or a finished leave field. typeKey clamps the cursor and looks up the field's
 * kind and width through fieldInfo. It sends hours fields to hoursKey before any other check, then
 * handles Backspace and Delete, drops keys outside 0x20..0xff, and dispatches on kind. In hours
 * fields, typed digits go to the whole hours and "." cycles the fraction through nextFraction's
 * fixed lists.
 */
#include "admin/employee_keys.h"

#include <algorithm>
#include <array>
#include <cstring>

namespace qvl {

namespace {

// Index 0 is the empty fraction, so the cycle comes back to whole hours.
constexpr std::array<const char*, 4> kQuarters = {"", ".25", ".50", ".75"};
constexpr std::array<const char*, 7> kFiveMinutes = {"", ".08", ".17", ".25", ".33", ".42", ".50"};

bool digit(int key) { return key >= '0' && key <= '9'; }

KeyResult refused(std::string_view text, int cursor) { return {KeyVerdict::Refused, std::string(text), cursor, {}}; }

KeyResult inserted(std::string_view text, int cursor, char c) {
    std::string out(text);
    out.insert(static_cast<size_t>(cursor), 1, c);
    return {KeyVerdict::Taken, out, cursor + 1, {}};
}

// Backspace and Delete as a plain text box does them.
KeyResult erase(std::string_view text, int cursor, int key) {
    std::string out(text);
    if (key == kKeyBackspace) {
        // Backspace at the start and Delete at the end leave the text unchanged but still count as
        // taken.
        if (cursor == 0) return {KeyVerdict::Taken, out, 0, {}};
        out.erase(static_cast<size_t>(cursor - 1), 1);
        return {KeyVerdict::Taken, out, cursor - 1, {}};
    }
    if (cursor < static_cast<int>(out.size())) out.erase(static_cast<size_t>(cursor), 1);
    return {KeyVerdict::Taken, out, cursor, {}};
}

KeyResult moneyKey(std::string_view text, int cursor, int key, int maxChars) {
    const size_t dot = text.find('.');
    if (key == '.') {
        if (dot != std::string_view::npos) return refused(text, cursor);
        // The point may not leave more than two decimals behind it.
        if (text.size() - static_cast<size_t>(cursor) > 2) return refused(text, cursor);
    } else if (!digit(key)) {
        return refused(text, cursor);
    } else if (dot != std::string_view::npos && static_cast<size_t>(cursor) > dot && text.size() - dot - 1 >= 2) {
        return refused(text, cursor);
    }
    // The width check comes last, so even a valid point or digit is refused in a full box.
    if (static_cast<int>(text.size()) >= maxChars) return refused(text, cursor);
    return inserted(text, cursor, static_cast<char>(key));
}

KeyResult hoursKey(int number, std::string_view text, int cursor, int key, int maxChars) {
    const size_t dot = text.find('.');
    const std::string whole(text.substr(0, dot));
    const std::string fraction = dot == std::string_view::npos ? std::string() : std::string(text.substr(dot));
    // Erasing anywhere inside the fraction drops the whole fraction: "7.25" with the cursor at 4
    // becomes "7" with the cursor at 1.
    if ((key == kKeyBackspace || key == kKeyDelete) && dot != std::string_view::npos &&
        static_cast<size_t>(cursor) > dot) {
        return {KeyVerdict::Taken, whole, static_cast<int>(whole.size()), {}};
    }
    if (key == kKeyBackspace || key == kKeyDelete) return erase(text, cursor, key);
    if (key == '.') {
        // "." replaces the fraction with the next one and puts the cursor at the end, so "7.25"
        // becomes "7.50" and "7.75" becomes "7".
        const std::string out = whole + nextFraction(number, fraction);
        return {KeyVerdict::Taken, out, static_cast<int>(out.size()), {}};
    }
    if (!digit(key) || static_cast<int>(text.size()) >= maxChars) return refused(text, cursor);
    // Digits go into the whole hours, never into the fraction.
    const int at = std::min(cursor, static_cast<int>(whole.size()));
    // For example, "1" typed into "7.25" with the cursor at 3 gives "71.25".
    return inserted(text, at, static_cast<char>(key));
}

}  // namespace

bool refusedTextCharacter(int key) {
    static constexpr const char* kRefused = "?=!#$%^&*()_+{}|:<>,./\\;'[]@\"";
    // key > 0 stops the string's terminating NUL from matching, and Latin-1 characters above 0x7f
    // are never refused.
    return key > 0 && key < 0x80 && std::strchr(kRefused, key) != nullptr;
}

std::string nextFraction(int number, std::string_view current) {
    const auto step = [&](const auto& list) {
        const auto at = std::find_if(list.begin(), list.end(), [&](const char* s) { return current == s; });
        // A fraction not in the list steps as if it were empty, that is, to the list's second
        // entry.
        const size_t i = at == list.end() ? 0 : static_cast<size_t>(at - list.begin());
        return std::string(list[(i + 1) % list.size()]);
    };
    return number == field::AutoClockOut ? step(kFiveMinutes) : step(kQuarters);
}

KeyResult typeKey(int number, bool overtimeAsComp, std::string_view text, int cursor, int key) {
    // A cursor outside the text is pulled to 0 or to its end before any filter uses it.
    cursor = std::clamp(cursor, 0, static_cast<int>(text.size()));
    const FieldInfo info = fieldInfo(number, overtimeAsComp);
    const bool full = static_cast<int>(text.size()) >= info.maxChars;
    switch (info.kind) {
    case FieldKind::QuarterHours:
    // Hours fields come first because they treat Backspace and Delete in their own way.
    case FieldKind::FiveMinutes: return hoursKey(number, text, cursor, key, info.maxChars);
    default: break;
    }
    if (key == kKeyBackspace || key == kKeyDelete) return erase(text, cursor, key);
    // Other control codes, and keys beyond Latin-1, are refused.
    if (key < 0x20 || key > 0xff) return refused(text, cursor);
    switch (info.kind) {
    case FieldKind::Money: return moneyKey(text, cursor, key, info.maxChars);
    case FieldKind::Leave:
        // "H" or "M" ends the field and leaves its text unchanged, even when the box is full.
        if (key == 'H' || key == 'h') return {KeyVerdict::FinishField, std::string(text), cursor, LeaveUnit::Hours};
        if (key == 'M' || key == 'm') return {KeyVerdict::FinishField, std::string(text), cursor, LeaveUnit::Minutes};
        if (!digit(key) || full) return refused(text, cursor);
        return inserted(text, cursor, static_cast<char>(key));
    case FieldKind::Date:
        // Digits, and the separators a date may be typed with.
        if ((!digit(key) && key != '/' && key != '-' && key != '.') || full) return refused(text, cursor);
        return inserted(text, cursor, static_cast<char>(key));
    case FieldKind::FilingStatus: {
        const char c = static_cast<char>(key >= 'a' && key <= 'z' ? key - 32 : key);
        if (c != 'M' && c != 'S' && c != 'H' && c != 'E') return refused(text, cursor);
        // The status is one letter: an accepted letter, upper-cased first, replaces any text.
        return {KeyVerdict::Taken, std::string(1, c), 1, {}};
    }
    case FieldKind::Department:
        if (full) return refused(text, cursor);
        return inserted(text, cursor, static_cast<char>(key));
    // Text, EmployeeId and Pin reject the listed refused characters, and reject "-" everywhere
    // except in EmployeeId.
    default:
        if (full || refusedTextCharacter(key) || (key == '-' && info.kind != FieldKind::EmployeeId))
            return refused(text, cursor);
        return inserted(text, cursor, static_cast<char>(key));
    }
}

}  // namespace qvl
