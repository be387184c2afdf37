/*
 * Works out what the clock window's card rack shows. EmpSlider turns the rack list, or one
 * personalised rack read from this computer's QVLPersonalized file, into at most kRackPlaces
 * places. It skips unused, hidden and other-workstation employees, and for each remaining one
 * finds the current card and derives the punch status with EmployeeStatus. findCardPlace reruns
 * EmpSlider at successive positions to locate one employee. With a RackWatch, each folder and card
 * is registered before it is read.
 */
#include "clock/rack.h"

#include <algorithm>

#include "messages/message_store.h"
#include "store/files.h"
#include "store/text.h"
#include "timecalc/entry.h"

namespace qvl {

// The name is trimmed and upper-cased ahead of the fixed notice text.
std::string rack_text::idleClosed(const std::string& employeeName) {
    return upper(trim(employeeName)) +
           " . . . .\n\nDue to in-activity your card has been automatically closed.\n\n"
           "Maximum time for card in-activity is 1 minute.\n\nAny times entered have been saved.";
}

std::optional<std::string> emptyRackHint(const EmployeeStore& employees, bool managementAccess) {
    // Slots are counted from 1, and any slot in use means the rack has someone to show, so no hint
    // is given.
    for (int n = 1; n <= kEmployeeSlots; ++n)
        if (employees.slots[static_cast<size_t>(n)].inUse()) return std::nullopt;
    return managementAccess ? rack_text::EmptyHint : rack_text::EmptyHintNoManagement;
}

std::string placeCaption(const EmployeeRecord& r) {
    return "  " + trimRight(r.LastName) + " , " + trimRight(r.FirstName) + " " + trimRight(r.MiddleInitial);
}

bool hasNewMail(const ProgramFolder& folder, const EmployeeRecord& r) {
    return hasNewMail(folder, std::string_view(mailboxName(r)));
}

bool mayUseThisComputer(const EmployeeRecord& r, const std::string& computer, bool managementAccess) {
    if (managementAccess) return true;
    const std::string bound = trimRight(r.CardWorkstation);
    if (bound.empty() || bound[0] != '~') return true;
    // "~ Front Desk" loses the "~", is trimmed and upper-cased to "FRONT DESK", and is compared
    // with the upper-cased computer name.
    const std::string name = upper(trim(bound.substr(1)));
    return name == upper(computer) || name == "ANY WORKSTATION";
}

StatusOnCard EmployeeStatus(const Card& card, const Date& today, const DateFormats& f) {
    StatusOnCard result;
    std::optional<int> latest;  // seconds of the latest entry today
    const std::string todayText = formatDate(today, f.card);
    for (int p = 0; p < card.projectCount(); ++p) {
        const CardRecord& rec = card.records[static_cast<size_t>(p)];
        const CardRecord& header = card.header();
        // Finds the day column whose header date, in the card format, is today; a project without
        // one is skipped.
        int day = -1;
        for (int d = 1; d <= card.dayCount(); ++d)
            if (trim(header.DayDates[static_cast<size_t>(d)]) == todayText) day = d - 1;
        if (day < 0) continue;
        bool found = false;
        // Scans today's slots backwards from the last line and last position. The first slot
        // holding a ":" ends the search for this project, even when its time does not parse, and
        // it replaces the result only if its time is later than every earlier project's.
        for (int line = 2; line >= 0 && !found; --line) {
            for (int k = 3; k >= 0 && !found; --k) {
                const int slot = timeSlot(line, day, k);
                const std::string& entry = rec.Entries[static_cast<size_t>(slot)];
                if (entry.find(':') == std::string::npos) continue;
                found = true;
                const auto seconds = parseTime(entryClockTime(entry));
                if (!seconds) continue;
                if (latest && *seconds <= *latest) continue;
                latest = seconds;
                result.project = p;
                result.cardSlot = slot;
                result.seconds = static_cast<int>(*seconds);
                // Even positions within a line are IN punches and odd ones are OUT; an OUT marked
                // "b" is a break.
                if (k % 2 == 0)
                    result.status = PunchStatus::In;
                else
                    result.status = entryHasMark(entry, "b") ? PunchStatus::Break : PunchStatus::Out;
            }
        }
    }
    return result;
}

PersonalRacks readPersonalRacks(const ProgramFolder& folder) {
    PersonalRacks racks;
    const auto bytes = readWholeFile(folder.computerFile("QVLPersonalized"));
    // The file is made of 80-byte records: record 0 holds the count, record 1 "yes" or not, and
    // entries start at record 2. A file shorter than two records gives no personal racks.
    if (!bytes || bytes->size() < 160) return racks;
    const auto count = parseInt(getText(*bytes, 0, 80));
    racks.inUse = iequals(trim(getText(*bytes, 80, 80)), "yes");
    if (!count || *count < 0) return racks;
    // Stops at the stated count or when record i+2 would run past the file: 400 bytes hold five
    // records, so at most three entries are read (i = 0..2).
    for (long long i = 0; i < *count && (static_cast<size_t>(i) + 3) * 80 <= bytes->size(); ++i) {
        const std::string rec = getText(*bytes, static_cast<size_t>(i + 2) * 80, 80);
        const size_t tab = rec.find('\t');
        // An entry needs a tab followed by a rack number; anything else is dropped.
        if (tab == std::string::npos) continue;
        const auto rack = parseInt(rec.substr(tab + 1));
        if (rack) racks.entries.emplace_back(rec.substr(0, tab), static_cast<int>(*rack));
    }
    return racks;
}

std::vector<CardPlace> EmpSlider(const ProgramFolder& folder, const EmployeeStore& employees,
                                 const std::vector<RackEntry>& list, const RackRequest& request, const Date& today,
                                 const DateFormats& f, RackWatch* watch) {
    // The employees to show, in order.
    std::vector<int> slots;
    if (request.personalRack) {
        const PersonalRacks racks = readPersonalRacks(folder);
        for (const auto& [text, rack] : racks.entries) {
            if (rack != *request.personalRack) continue;
            // Entries are taken in file order, and each rack list entry whose trimmed text matches
            // adds its slot.
            for (const RackEntry& e : list)
                if (trim(e.text) == trim(text)) slots.push_back(e.slot);
        }
    } else {
        // A negative position counts as 0, and the places then follow the list from there.
        for (size_t i = static_cast<size_t>(std::max(0, request.position)); i < list.size(); ++i)
            slots.push_back(list[i].slot);
    }

    std::vector<CardPlace> places;
    for (int slot : slots) {
        // Stops at ten places; employees skipped below take no place, so the ten can reach further
        // down the list.
        if (static_cast<int>(places.size()) >= kRackPlaces) break;
        const EmployeeRecord& r = employees.slots[static_cast<size_t>(slot)];
        if (!r.inUse() || r.hidden() || !mayUseThisComputer(r, request.computer, request.managementAccess)) continue;
        CardPlace place;
        place.slot = slot;
        place.caption = placeCaption(r);
        place.number = trim(r.EmployeeNumber);
        const std::string mailbox = folder.path(mailboxFolder(mailboxName(r)));
        const std::string cards = folder.path(cardFolderName(r));
        if (watch) {
            // A message, a new card or a closed card changes these folders.
            watch->watch(folder, mailbox);
            watch->watch(folder, cards);
        }
        place.newMail = hasNewMail(folder, r);
        // Without a current card the place gets no status and keeps a blank card path.
        if (auto current = findCurrentCard(cards, today, f)) {
            if (watch) watch->watch(current->path, current->stamp);  // a punch changes the card
            place.cardPath = current->path;
            const StatusOnCard s = EmployeeStatus(current->card, today, f);
            place.status = s.status;
            place.project = s.project;
        } else {
            place.status = PunchStatus::None;
        }
        places.push_back(std::move(place));
    }
    return places;
}

std::optional<FoundPlace> findCardPlace(const ProgramFolder& folder, const EmployeeStore& employees,
                                        const std::vector<RackEntry>& list, RackRequest request, int slot,
                                        const Date& today, const DateFormats& f) {
    const EmployeeRecord& wanted = employees.slots[static_cast<size_t>(slot)];
    const std::string caption = upper(trim(placeCaption(wanted)));
    const std::string number = trim(wanted.EmployeeNumber);
    // The search always runs over the full rack list, never over a personal rack.
    request.personalRack.reset();
    // Tries positions 0 to 19 and returns the first hit. With nobody skipped, list index 13 first
    // shows at position 4, as place 9, since that position shows indices 4..13.
    for (int position = 0; position < 20; ++position) {
        request.position = position;
        const std::vector<CardPlace> places = EmpSlider(folder, employees, list, request, today, f);
        // A place matches by its upper-cased, trimmed caption together with the employee number,
        // not by slot.
        for (size_t i = 0; i < places.size(); ++i)
            if (upper(trim(places[i].caption)) == caption && places[i].number == number)
                return FoundPlace{position, static_cast<int>(i)};
    }
    return std::nullopt;
}

}  // namespace qvl
