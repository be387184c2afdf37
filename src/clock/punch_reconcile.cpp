/*
 * Brings an employee's stored punch status up to date with the card when a station stopped after
 * writing the card. statusBehindCard compares the card's latest entry of today with the stored
 * status; reconcileStatuses runs that check over every slot in use, and for each candidate takes
 * the card's change lock, re-reads the card and the employee record from disk, checks again and
 * saves the status. A slot skipped or not saved is left for a later call.
 */
#include "clock/punch_reconcile.h"

#include "clock/rack.h"
#include "store/files.h"
#include "store/text.h"
#include "timecalc/entry.h"

namespace qvl {

std::optional<PunchStatusText> statusBehindCard(const EmployeeRecord& r, const Card& card, const DateTime& now,
                                                const Settings& settings) {
    const StatusOnCard onCard = EmployeeStatus(card, now.date, settings.dates);
    if (onCard.cardSlot < 0) return std::nullopt;  // nothing today: the status stands
    // Seconds since midnight become a time of today: 30600 gives 8:30.
    const DateTime latest = DateTime::make(now.date, onCard.seconds / 3600, onCard.seconds / 60 % 60);
    const auto status = entryDateTime(trim(r.StatusDate), trim(r.StatusTime), settings.dates);
    // A status that cannot be read as a moment does not return here, so the card's status is used.
    if (status && *status >= latest) return std::nullopt;
    PunchStatusText text;
    text.code = onCard.status == PunchStatus::In ? "IN" : "OUT";  // a break begins with an OUT
    text.time = lower(formatDateTime(latest, settings.timeDisplayFormat()));
    text.date = formatDate(now.date, settings.dates.card);
    text.project = trim(card.records[static_cast<size_t>(onCard.project)].ProjectName);
    return text;
}

std::vector<int> reconcileStatuses(const ProgramFolder& folder, EmployeeStore& employees, const DateTime& now,
                                   const Settings& settings) {
    std::vector<int> done;
    for (int n = 1; n <= kEmployeeSlots; ++n) {
        if (!employees.slots[static_cast<size_t>(n)].inUse()) continue;
        const EmployeeRecord& emp = employees.slots[static_cast<size_t>(n)];
        const auto current = findCurrentCard(folder.path(cardFolderName(emp)), now.date, settings.dates);
        // A first check without the lock keeps lock-taking to the cards that look behind.
        if (!current || !statusBehindCard(emp, current->card, now, settings)) continue;
        // A station that holds the card writes the status itself; under the
        // lock the card and the status are read again.
        const CardChangeLock lock(current->path);
        // The lock is not held while a station has the card; the slot is skipped.
        if (!lock.held()) continue;
        const CardReadResult fresh = readCard(current->path);
        const auto bytes = readRecord(folder.path(names::EmployeeFile), kEmployeeRecordLength, n);
        if (!fresh.card || !bytes) continue;
        EmployeeRecord onDisk = EmployeeRecord::fromBytes(*bytes);
        if (!onDisk.inUse()) continue;
        codeEmployeeRecord(onDisk, false);
        // Checked again on the freshly read card and record, so a status another station saved in
        // the meantime is not overwritten.
        const auto status = statusBehindCard(onDisk, *fresh.card, now, settings);
        if (!status) continue;
        // Not written now: the next round tries again.
        if (employees.SaveEmployeeStatus(n, status->code, status->time, status->date, status->project) == 0)
            done.push_back(n);
    }
    return done;
}

}  // namespace qvl
