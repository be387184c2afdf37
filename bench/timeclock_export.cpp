// Writes the punch pairs of every card of a program folder as a timeclock
// file ("i DATE TIME ACCOUNT" / "o DATE TIME"), so that other time-keeping
// tools can total the same punches for comparison:
//
//   timeclock_export FOLDER > punches.timeclock
//   hyperfine "qvl --folder FOLDER card totals --all" "ledger -f punches.timeclock balance"
#include <cstdio>
#include <string>

#include "store/card.h"
#include "store/files.h"
#include "store/format.h"
#include "store/neighbour_cards.h"
#include "store/text.h"
#include "timecalc/entry.h"

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: timeclock_export FOLDER\n");
        return 2;
    }
    const qvl::DateFormats f = qvl::DateFormats::forCode('1');
    const std::string root = qvl::resolveCase(std::string(argv[1]) + "/QVLCards");
    long pairs = 0;
    for (const std::string& folder : qvl::listMatching(root, "*", true)) {
        const qvl::CardFolderListing listing(root + "/" + folder);
        for (const std::string& name : listing.names()) {
            const qvl::CardReadResult r = qvl::readCard(listing.folder() + "/" + name);
            if (!r.card) continue;
            for (const qvl::CardRecord& rec : r.card->records) {
                const std::string account = folder + ":" + qvl::trim(rec.ProjectName);
                for (int line = 0; line < 3; ++line)
                    for (int day = 0; day < 7; ++day)
                        for (int k = 0; k < 4; k += 2) {
                            const auto slot = [&](int kk) { return static_cast<size_t>(line * 28 + day * 4 + kk); };
                            const auto in = qvl::entryDateTime(rec.EntryDates[slot(k)], rec.Entries[slot(k)], f);
                            const auto out = qvl::entryDateTime(rec.EntryDates[slot(k + 1)], rec.Entries[slot(k + 1)], f);
                            if (!in || !out || *out < *in) continue;
                            std::printf("i %s %s\no %s\n", qvl::formatDateTime(*in, "yyyy/mm/dd hh:nn:ss").c_str(),
                                        account.c_str(), qvl::formatDateTime(*out, "yyyy/mm/dd hh:nn:ss").c_str());
                            ++pairs;
                        }
            }
        }
    }
    std::fprintf(stderr, "%ld punch pairs\n", pairs);
    return 0;
}
