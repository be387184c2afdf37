/*
 * Edits a card buffer's entry records in memory only. addCardProject appends a record and keeps
 * the header's ProjectCount equal to the record count, and replaceCardProject renames one existing
 * record.
 */
#include "cards/card_projects.h"

#include "store/text.h"

namespace qvl {

std::optional<int> addCardProject(Card& card, const std::string& name, Prompter& prompter) {
    // The card is tested for room before the name, so a full card is reported even for a blank
    // name.
    if (card.projectCount() >= kMaxProjects) {
        prompter.notify({card_projects_text::MaxProjects, card_projects_text::MaxProjectsTitle, Icon::Exclamation});
        return std::nullopt;
    }
    std::string project = trim(name);
    if (project.empty()) return std::nullopt;
    CardRecord record;
    record.ProjectName = std::move(project);
    card.records.push_back(std::move(record));
    // Keeps the header's count in step. Adding to a card of three records sets ProjectCount to 4
    // and returns index 3.
    card.header().ProjectCount = static_cast<int16_t>(card.projectCount());
    return card.projectCount() - 1;
}

bool replaceCardProject(Card& card, int record, const std::string& name) {
    if (record < 0 || record >= card.projectCount()) return false;
    std::string project = trim(name);
    if (project.empty()) return false;
    card.records[static_cast<size_t>(record)].ProjectName = std::move(project);
    return true;
}

}  // namespace qvl
