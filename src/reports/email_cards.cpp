/*
 * Builds the cards' print views and writes their e-mail text to a file in the program folder. It
 * then reports where the file is, or, when a mail program is available and the user agrees, opens
 * a new message holding the same text.
 */
#include "reports/email_cards.h"

#include <cstring>

#include "reports/card_export.h"

namespace qvl {

namespace t = email_cards_text;

bool EmailCards(const ProgramFolder& folder, const std::vector<CardToPrint>& cards, const Settings& settings,
                const Date& today, Prompter& prompter, MailProgram* mail) {
    // Nothing asks questions on the way: e-mail text has a single format.
    ScriptedYesNoCancel none;
    PrintCardsSession session(cards, settings, today, prompter, none);
    const std::vector<CardPrintData> views = session.views(ProjectChoice::TotalHours);
    // With no views there is nothing to send, so no file is written and false is returned.
    if (views.empty()) return false;
    const std::string path = emailTextPath(folder);
    if (const int error = writeEmailText(folder, views); error != 0) {
        prompter.notify({std::string(t::NotWritten) + "\n" + path + "\n\n" + std::strerror(error), t::Title,
                         Icon::Critical});
        return false;
    }
    const std::string saved = std::string(t::SavedIn) + "\n" + path;
    if (!mail || !mail->available()) {
        prompter.notify({saved, t::Title, Icon::Information});
        return true;
    }
    if (!prompter.ask({saved + "\n\n" + t::OpenQuestion, t::Title, Icon::Question})) return true;
    std::string body;
    for (const CardPrintData& v : views) body += emailCardText(v);
    // The subject names only the first card's employee and dates, even when the body holds several
    // cards.
    const std::string subject = std::string(t::Subject) + " " + views.front().employeeName + "  " +
                                views.front().firstDate + " - " + views.front().lastDate;
    // True is still returned, since the text file was written whatever the mail program does.
    if (!mail->compose(subject, body)) prompter.notify({t::NoMailProgram, t::Title, Icon::Exclamation});
    return true;
}

}  // namespace qvl
