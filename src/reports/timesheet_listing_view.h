// The time sheet's list: lines of tab-separated fields drawn at the
// listing's tab stops (in dialog units, a quarter of the font's average
// character width; a negative stop ends its field there, right-aligned).
#pragma once

#include <QListWidget>
#include <span>
#include <vector>

#include "reports/timesheet_listing.h"

namespace qvl {

class TimesheetListingView : public QListWidget {
    Q_OBJECT
public:
    explicit TimesheetListingView(QWidget* parent = nullptr);

    // `pushOn`: a field that would run into the text before it goes to the
    // next stop (the condensed listing has more stops than fields); else
    // each field stands at its own stop.
    void showLines(const std::vector<ListingLine>& lines, std::span<const int> tabStops, bool pushOn = false);
    // Makes the line the top line and the selected one.
    void showLine(int line);
    const std::vector<int>& tabStops() const { return stops_; }
    bool pushOn() const { return pushOn_; }

    // Where each field of a line starts, in pixels, for a font whose
    // average character is `charWidth` pixels wide and whose fields are
    // `widths` pixels wide. Field n stands at stop n; with `pushOn` it goes
    // to the next stop it fits at without running into the text before it,
    // as a tab does.
    static std::vector<int> fieldPositions(const std::vector<int>& widths, std::span<const int> stops,
                                           double charWidth, bool pushOn = true);

private:
    std::vector<int> stops_;
    bool pushOn_ = false;
};

}  // namespace qvl
